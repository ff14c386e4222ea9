#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "model/chance.h"
#include "model/content.h"
#include "model/view_data.h"
#include "rules/pieces.h"
#include "rules/run_state.h"
#include "rules/work_budget.h"

namespace lantern {

class RulesHost;

// The authoritative state of one run, and the writer of its view records. The rules that change it are free functions,
// by topic, that take it as `run`:
//
//   preparation   turns, market, pools, trade, item_moves, item_gain, eating, teammates, story_events, global_buffs
//   battle        battle_launch, battle, battle_finish, team_records
//   programs      triggers -> formulas, variables -> acts -> targets -> player_acts, slot_acts, fighter_acts
//
// Everything is synchronous and nests: any call that can fire a trigger can change any list of cards or fighters.
class CloudHandler {
 public:
  // A stranger's team can make a battle of any length, and the player has to sit through its records. Past this many
  // it is fought on unseen, and its finish comes next. The longest battles of our own cards have about 300.
  static constexpr int kMaxBattleRecords = 500;

  CloudHandler(const Content& content, RulesHost& host, Random& random);
  CloudHandler(const CloudHandler&) = delete;
  CloudHandler& operator=(const CloudHandler&) = delete;

  Side& side(bool site) { return site ? player : opponent; }
  const Side& side(bool site) const { return site ? player : opponent; }

  // The table's own row, or null.
  const ItemDetails* GetItemDetails(int itemID) const { return content.items.Find(itemID); }
  // A fresh card of that row, or null.
  ItemPtr NewItem(int itemID) const;
  // The bag or equipment slot, of either side, that holds this very card.
  Slot* GetItemSlot(const ItemDetails& item) const;
  // The teammates, then the opponent's fighters, as a list that stays as it is while they come and go.
  std::vector<FighterPtr> GetAllFighters() const;
  // The hearts ran out or the goal was reached; no turn follows.
  bool IsOver() const { return over_; }

  // Starts an operation with an empty queue and a full budget.
  void BeginHandle();
  // Hands the queued records to the host.
  void FinishHandle();

  // Each queues one record: the step, and a snapshot of everything on screen.
  void AddAnim(Reply reply = Reply::None, int answer1 = 0, int answer2 = 0, std::string_view text = {});
  void AddAnim(std::span<const SimpleAnimPiece> pieces);
  void AddAnim(const SimpleAnimPiece& piece) { AddAnim(std::span(&piece, 1)); }
  // Makes `choices` the open pick-one offer, with a record unless it is empty.
  void OfferChoices(std::vector<int> choices);

  // Takes a fighter off its side. It stays valid until the next operation begins.
  void Dismiss(Fighter& fighter);
  void DismissAll(bool site);
  void UpdateEquipSlotList(bool site);
  // Ends the run, and lets go of the team, the bag and the pool.
  void EndRun();

  const Content& content;
  RulesHost& host;
  Random& random;

  std::vector<Site> siteList;
  bool isTutorial = false;
  bool isStoryMode = false;
  bool inBattle = false;
  bool disableAddAnim = false;

  Side player;
  Side opponent;
  RunCounters counters;
  TurnCounters thisTurn;
  Offers offers;
  LatestEvent latest;

  // Reading a value pays into it, so it changes where nothing else does.
  mutable WorkBudget budget;
  mutable OpenFormulas openFormulas;

 private:
  // Null for a step that is not shown.
  ViewData* NewRecord(Reply reply, std::span<const SimpleAnimPiece> pieces);

  std::vector<ViewData> animQueue_;
  std::vector<FighterPtr> dismissed_;
  bool over_ = false;
};

}  // namespace lantern
