// The record writer of `CloudHandler`.

#include <array>

#include "rules/arithmetic.h"
#include "rules/cloud_handler.h"
#include "rules/market.h"
#include "rules/trade.h"
#include "rules/variables.h"

namespace lantern {
namespace {

using Pieces = std::span<const SimpleAnimPiece>;

constexpr int kNoPrice = -1;

int GetLevelUpNeedBuyNum(int level) {
  static constexpr std::array kPurchases{0, 3, 6, 12, 18, 21};
  return ValueAt(kPurchases, level);
}

// Only the first piece of a fighter or a slot is shown.
template <typename Owner>
SimpleAnimPiece FirstPiece(Pieces pieces, const Owner* SimpleAnimPiece::*field, const Owner& owner) {
  const auto found = std::ranges::find(pieces, &owner, field);
  return found == pieces.end() ? SimpleAnimPiece{} : *found;
}

FighterAnimPiece Snapshot(const Fighter& fighter, Pieces pieces) {
  const SimpleAnimPiece anim = FirstPiece(pieces, &SimpleAnimPiece::f, fighter);
  const ItemDetails& card = *fighter.fighterDetails;
  return {.fighterID = card.itemID,
          .animType = anim.animType,
          .AnimNumber = anim.animNumber,
          .site = fighter.site,
          .hasFixLife = card.fixLife != 0,
          .hasFixAttack = card.fixAttack != 0,
          .life = fighter.GetLife(),
          .attack = fighter.GetAttack(),
          .buffList = fighter.buffList,
          .equipIds = {fighter.equipSlots[0].itemID(), fighter.equipSlots[1].itemID()},
          .baseIndex = fighter.baseIndex,
          .battleFighterID = fighter.battleFighterID};
}

SlotAnimPiece Snapshot(const CloudHandler& run, const Slot& slot, Pieces pieces) {
  const SimpleAnimPiece anim = FirstPiece(pieces, &SimpleAnimPiece::s, slot);
  SlotAnimPiece shown{.animType = anim.animType,
                      .animNumber = anim.animNumber,
                      .buyPrice = kNoPrice,
                      .improveAmount = run.side(slot.site).improveAmount,
                      .locked = slot.locked,
                      .died = slot.died,
                      .summoned = slot.summoned};
  if (slot.empty()) return shown;

  shown.itemID = slot.itemID();
  shown.free = slot.isFree();
  shown.buyPrice = GetBuyPrice(run, slot.front(), slot.site);
  shown.itemAmount = slot.itemAmount();
  shown.life = slot.GetItemLife();
  shown.attack = slot.GetItemAttack();
  shown.overridePlayResultID = slot.front().overridePlayResultID;
  for (const ItemPtr& item : slot.items()) {
    const Reading reading{.item = item.get(), .site = slot.site};
    shown.var1.push_back(GetVariable(run, item->var1, reading));
    shown.var2.push_back(GetVariable(run, item->var2, reading));
  }
  return shown;
}

std::vector<FighterAnimPiece> ShowFighters(const Side& side, Pieces pieces) {
  std::vector<FighterAnimPiece> shown;
  shown.reserve(side.CountLiving());
  for (const FighterPtr& fighter : side.fighters) {
    if (fighter->alive) shown.push_back(Snapshot(*fighter, pieces));
  }
  return shown;
}

template <typename Slots>
std::vector<SlotAnimPiece> ShowSlots(const CloudHandler& run, const Slots& slots, Pieces pieces) {
  std::vector<SlotAnimPiece> shown;
  shown.reserve(slots.size());
  for (const auto& slot : slots) shown.push_back(Snapshot(run, *slot, pieces));
  return shown;
}

}  // namespace

ViewData* CloudHandler::NewRecord(Reply reply, Pieces pieces) {
  if (disableAddAnim) return nullptr;
  if (inBattle && Count(animQueue_) >= kMaxBattleRecords && reply != Reply::BattleFinish) return nullptr;
  return &animQueue_.emplace_back(ViewData{
      .reply = reply,
      .inBattle = inBattle,
      .turn = counters.turn,
      .playerMoney = counters.playerMoney,
      .moneyNextTurn = counters.moneyNextTurn,
      .heartNum = counters.heartNum,
      .level = player.level,
      .exp = player.exp,
      .freeRefreshTimes = counters.freeRefreshTimes,
      .refreshPrice = GetRefreshPrice(*this),
      .winProgress = counters.winProgress,
      .bankMoney = counters.bankMoney,
      .levelUpNeedBuyNum = GetLevelUpNeedBuyNum(player.level),
      .teammatesAnim = ShowFighters(player, pieces),
      .enemiesAnim = ShowFighters(opponent, pieces),
      .playerEquipSlotsAnim = ShowSlots(*this, player.equipSlots, pieces),
      .enemyEquipSlotsAnim = ShowSlots(*this, opponent.equipSlots, pieces),
      .marketSlotsAnim = ShowSlots(*this, offers.marketSlots, pieces),
      .playerBagSlotsAnim = ShowSlots(*this, player.bagSlots, pieces),
      .enemyBagSlotsAnim = ShowSlots(*this, opponent.bagSlots, pieces),
      .characterSlotsAnim = ShowSlots(*this, offers.characterSlots, pieces),
      .taskSlotsAnim = ShowSlots(*this, offers.taskSlots, pieces),
  });
}

void CloudHandler::AddAnim(Reply reply, int answer1, int answer2, std::string_view text) {
  ViewData* record = NewRecord(reply, {});
  if (!record) return;
  record->replyAnswer1 = answer1;
  record->replyAnswer2 = answer2;
  record->replyStr = text;
}

void CloudHandler::AddAnim(Pieces pieces) { NewRecord(Reply::None, pieces); }

void CloudHandler::OfferChoices(std::vector<int> choices) {
  offers.selectChoices = std::move(choices);
  if (offers.selectChoices.empty()) return;
  if (ViewData* record = NewRecord(Reply::SelectItem, {})) record->choices = offers.selectChoices;
}

}  // namespace lantern
