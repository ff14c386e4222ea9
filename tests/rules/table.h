#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "cards.h"
#include "rules/cloud_handler.h"
#include "rules/command_dispatcher.h"

namespace lantern::test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

using Ids = std::vector<int>;
using Records = std::vector<ViewData>;

// The one card of the market pool, unless a test brings its own.
constexpr int kFiller = 9000;
// A dialog whose first option performs `Scenario::dialogActs`.
constexpr int kDialog = 7;

// Keeps all that the rules say, and plays the server.
class RecordingHost : public RulesHost {
 public:
  void TransferReply(Records records) override { batches.push_back(std::move(records)); }
  void ShowNotice(NoticeType notice) override { notices.push_back(notice); }
  void Log(std::string_view line) override { log.emplace_back(line); }
  RulesSwitches GetSwitches() const override { return switches; }
  bool IsTutorialFinished() const override { return tutorialFinished; }
  const UserData* GetUserData() const override { return user ? &*user : nullptr; }
  void SaveTeamData(const TeamData& team, bool upLoad) override;
  int ReportBattleResult(int turn, int wins) override;
  void PrefetchTeamData(int turn, int heartNum) override;
  std::optional<TeamData> GetTeamData(int turn, int heartNum) override;

  RulesSwitches switches;
  bool tutorialFinished = true;
  std::optional<UserData> user;
  std::optional<TeamData> serverTeam;
  bool prefetchArrives = false;
  bool reportThrows = false;
  int addScore = 0;

  std::vector<Records> batches;
  std::vector<NoticeType> notices;
  std::vector<std::string> log;
  std::vector<std::string> requests;  // to the server, such as "report 1 0", and "keep" for a team kept locally
  std::vector<TeamData> captured;
};

struct Scenario {
  std::vector<Card> cards;  // the item table, with `given`
  std::vector<Card> given;  // put into the bag or the team in this order, once the game has begun
  std::vector<TeamData> opponents;
  std::vector<ActionUnit> dialogActs;
  int money = 20;
  GameMode mode = GameMode::Story;
  RecordingHost host;
  std::uint64_t seed = 1;
};

// A game in progress on a few cards. Commands go in, records come out.
class Table {
 public:
  explicit Table(Scenario scenario);

  // The command's records, over all its batches.
  Records Do(Command command, int para1 = 0, int para2 = 0);
  // The records that have come since the last call.
  Records Take();
  // A fresh record of the state.
  ViewData View();

  void Give(int itemID) { Do(Command::TestAddBagItem, itemID); }
  // Puts that card on offer, and drags it to the target.
  Records Buy(int itemID, Command command, int target);
  // Fires `Refresh`, the condition that tests use to set a card off.
  Records Refresh() { return Do(Command::ManualRefreshMarket); }
  Records EndTurn() { return Do(Command::EndTurn); }

  int money() const { return run().counters.playerMoney; }
  // The identifiers of the bag's first cards, without the empty slots at its end.
  Ids Bag();
  Ids Equipment();
  Ids Teammates();
  int Pool(int itemID) const;
  const CloudHandler& run() const { return *rules.cloudHandler(); }

  Content content;
  RecordingHost host;
  Random random;
  CommandDispatcher rules;
};

Ids IdsOf(const std::vector<SlotAnimPiece>& slots);
// Such as "3/5", for attack and life.
std::string Values(const FighterAnimPiece& fighter);
std::string Values(const SlotAnimPiece& slot);

// One line a record: its reply with any answers, or its animations. A record with neither is left out.
// Such as "Buy 1", or "p0:SufferAttack 3, e0:Die, bag2:GetItem" for fighters and slots by their position.
std::vector<std::string> Story(const Records& records);

// Throws when there is none.
ViewData FirstOf(const Records& records, Reply reply);
int ResultOf(const Records& records);

}  // namespace lantern::test
