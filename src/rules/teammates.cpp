/*
 * Keeps a side's list of fighters in order while they are bought, summoned, moved and sold.
 * Outside a battle a fighter's place is its `baseIndex`, and the list stays sorted by it. A
 * fighter summoned in battle has no stand, so its place is its position in the list. Buying and
 * selling also move money and equipment and then fire conditions, so the order of steps decides
 * what the answering cards see.
 */
#include "rules/teammates.h"

#include "model/settings.h"
#include "rules/arithmetic.h"
#include "rules/cloud_handler.h"
#include "rules/formulas.h"
#include "rules/global_buffs.h"
#include "rules/item_gain.h"
#include "rules/pools.h"
#include "rules/trade.h"
#include "rules/triggers.h"
#include "rules/turns.h"

namespace lantern {
namespace {

// The unit limit counts only the living, and only for a summoner. Every record walks the whole list, so a stranger's
// card must not grow it without end.
constexpr int kMaxListedFighters = 64;

bool IsStand(int stand) { return stand >= 0 && stand < kStands; }

// Null when the stand is free. Fighters summoned in battle carry -1 and so never match a real
// stand.
Fighter* TeammateOn(const CloudHandler& run, int stand) {
  const auto found = std::ranges::find(run.player.fighters, stand, &Fighter::baseIndex);
  return found == run.player.fighters.end() ? nullptr : found->get();
}

// The player's stands are consulted whichever side asks.
int FreeStand(const CloudHandler& run, int fallback) {
  for (int stand = 0; stand < kStands; ++stand) {
    if (!TeammateOn(run, stand)) return stand;
  }
  // With stands 0 and 1 taken the loop has returned 2; only a full team gets here.
  return fallback;
}

// Works for a newcomer and for a fighter already listed, since erasing an absent one does nothing.
// Moving the fighter on stand 0 to stand 2 among 0, 1 and 3 gives the order 1, 2, 3. Whether the
// stand is taken is not checked. The pointer comes by value, so the fighter outlives its removal
// from the list.
void PlaceOnStand(CloudHandler& run, FighterPtr fighter, int stand) {
  const bool site = fighter->site;
  std::vector<FighterPtr>& fighters = run.side(site).fighters;
  std::erase(fighters, fighter);
  fighter->baseIndex = stand;
  const auto behind = std::ranges::find_if(fighters, [&](const FighterPtr& other) { return other->baseIndex > stand; });
  fighters.insert(behind, std::move(fighter));
  run.UpdateEquipSlotList(site);
}

FighterPtr JoinAsSummon(CloudHandler& run, const ItemPtr& card, bool site, int position) {
  Side& side = run.side(site);
  auto fighter = std::make_shared<Fighter>(run, card, site);
  // Compares pointers, so only the very card in the bag gives the summon a bag index; a copy of it
  // does not.
  const auto home = std::ranges::find_if(side.bagSlots, [&](const auto& slot) { return slot->GetSlotItem() == card; });
  if (home != side.bagSlots.end()) fighter->bagSlotIndex = static_cast<int>(home - side.bagSlots.begin());
  if (run.inBattle) {
    // Here `position` is a list index: a summon entering at 2 pushes the summoner from 2 to 3.
    // Outside a battle the same number is only the stand to fall back on.
    fighter->baseIndex = -1;
    side.fighters.insert(side.fighters.begin() + position, fighter);
  } else {
    PlaceOnStand(run, fighter, FreeStand(run, position));
  }
  fighter->tempSummoned = true;
  fighter->battleFighterID = run.counters.givenBattleFighterIdsNum++;
  ++side.battle.summonNum;
  if (Contains(Settings::BearIDList, card->itemID)) ++side.battle.summonBearAmount;
  return fighter;
}

void ApplyShopBuff(FuncNumber& formula, int bonus) {
  if (bonus > 0) formula.baseAmount = CapProperty(Sum(formula.baseAmount, bonus));
}

// Equipment is left out, so what a recruit inherited does not answer the recruit's own purchase.
void FireOwnBuy(CloudHandler& run, Fighter& recruit) {
  ReleaseSkill(run, recruit, ConditionType::Buy, Equipment::Excluded);
}

}  // namespace

// The side's list shares ownership, so the returned reference holds while the fighter stays
// listed.
Fighter& AddFighter(CloudHandler& run, ItemPtr card, bool site, int stand) {
  const auto fighter = std::make_shared<Fighter>(run, std::move(card), site);
  PlaceOnStand(run, fighter, stand);
  return *fighter;
}

Fighter& AddTeammate(CloudHandler& run, ItemPtr card) {
  return AddFighter(run, std::move(card), kPlayer, FreeStand(run, 0));
}

bool IsTeamFull(const CloudHandler& run) { return Count(run.player.fighters) >= kStands; }

void SummonFighter(CloudHandler& run, ItemPtr card, bool site, Fighter* summoner, int multipleProperty) {
  if (!card || (!card->IsType(ItemType::Animal) && !card->IsType(ItemType::Character))) return;
  const Side& side = run.side(site);
  if ((summoner && side.CountLiving() >= Settings::BattleUnitLimit) || Count(side.fighters) >= kMaxListedFighters) {
    if (summoner) run.AddAnim(SimpleAnimPiece{AnimType::SummonNoSpace, card->itemID, summoner});
    return;
  }
  // A summoner that is not on the list has a negative index, and its summon then goes to the
  // front.
  const FighterPtr fighter = JoinAsSummon(run, card, site, std::max(side.IndexOf(summoner), 0));
  run.AddAnim(SimpleAnimPiece{AnimType::Summoned, 0, fighter.get()});

  // Set only while the conditions below fire, so that acts can refer to the newcomer, and reset at
  // the end.
  run.latest.summonedFighter = fighter;
  ReleaseSkill(run, *fighter, ConditionType::Prepare);
  FightersReleaseSkill(run, site, ConditionType::Summon);
  // Comes after the conditions, so what they added is multiplied too. With attack 4 and a multiple
  // of 3, 8 is added to make 12.
  if (multipleProperty > 1) {
    Raise(fighter->fighterDetails->fixAttack, Product(fighter->GetAttack(), multipleProperty - 1));
    Raise(fighter->fighterDetails->fixLife, Product(fighter->GetLife(), multipleProperty - 1));
  }
  run.latest.summonedFighter = nullptr;
}

void RemoveFighter(CloudHandler& run, Fighter& fighter, Leaving leaving) {
  if (run.side(fighter.site).IndexOf(&fighter) < 0) return;  // its equipment must not be handed out twice
  // The card and the equipment are still read after this call, so the fighter object must outlive
  // its dismissal.
  run.Dismiss(fighter);
  ReturnItemToPool(run, *fighter.fighterDetails);
  for (Slot& slot : fighter.equipSlots) {
    const ItemPtr item = slot.GetSlotItem();
    // A piece that GetItem places is done with. One that finds no room is sold, or goes back to
    // the pool if selling is not wanted.
    if (!item || (leaving.keepEquips && GetItem(run, item, Source::Gift, fighter.site))) continue;
    if (leaving.sellEquips) {
      Sell(run, slot, 1, kPlayer);
    } else if (leaving.keepEquips) {
      ReturnItemToPool(run, *item);
    }
  }
}

void SellTeammate(CloudHandler& run, Fighter& teammate, Leaving leaving) {
  // Fires while the teammate is still on the team. The price is read afterwards, so a change its
  // acts make to it counts.
  ReleaseSkill(run, teammate, ConditionType::Sell, Equipment::Excluded);
  RemoveFighter(run, teammate, leaving);
  const int price = teammate.fighterDetails->sellPrice;
  AddMoney(run, price);
  SlotsReleaseSkill(run, kPlayer, ConditionType::SellCharacter);
  UpdateGlobalBuffData(run);
  run.AddAnim(Reply::Sell, price);
}

void InheritEquipment(Fighter& newcomer, const Fighter& predecessor) {
  for (int i = 0; i < Fighter::kEquipSlots; ++i) {
    // The list is copied but the cards are shared, which suits a predecessor who has left the
    // team.
    newcomer.equipSlots[i].SetSlotItems(std::vector(predecessor.equipSlots[i].items()));
  }
}

void PlayerAddFighter(CloudHandler& run, int offerIndex, int stand) {
  Slot* offer = PointerAt(run.offers.characterSlots, offerIndex);
  const ItemPtr offered = offer ? offer->GetSlotItem() : nullptr;
  // Every refusal comes before the payment, so a bad index, an empty offer or a wrong stand costs
  // nothing.
  if (!offered || !IsStand(stand) || !CheckMoney(run, *offered, false)) return;
  SpendMoney(run, GetBuyPrice(run, *offered, kPlayer));
  // Read while the offer still holds the card, since its slot is cleared further down.
  run.latest.buyAttack = offer->GetItemAttack();
  run.latest.buyLife = offer->GetItemLife();

  Fighter* occupant = TeammateOn(run, stand);
  const bool replaces = occupant && IsTeamFull(run);
  if (replaces) {
    // With neither flag set the equipment stays on the occupant, from whom the recruit takes it
    // below.
    SellTeammate(run, *occupant, {});
  } else if (occupant) {
    // The occupant still holds its stand during the search, so a different, free one is found.
    PlaceOnStand(run, occupant->shared_from_this(), FreeStand(run, stand));
  }

  // Raises the offered card itself, before the copy is made, so the recruit carries the shop's
  // bonus.
  ApplyShopBuff(offered->attack, run.offers.shopCharacterBuff.attack);
  ApplyShopBuff(offered->life, run.offers.shopCharacterBuff.life);
  Fighter& recruit = AddFighter(run, offered->Copy(), kPlayer, stand);
  if (replaces) InheritEquipment(recruit, *occupant);
  offer->ClearSlot();
  UpdateGlobalBuffData(run);
  run.AddAnim(Reply::Buy);
  // Must precede the side-wide condition below, which recognises the recruit by this card and
  // passes it over.
  run.latest.lastBuyItem = recruit.fighterDetails;
  FireOwnBuy(run, recruit);
  SlotsReleaseSkill(run, kPlayer, ConditionType::BuyAnimalOrCharacter);
}

void PlayerExchangeTeammate(CloudHandler& run, int index1, int index2) {
  std::vector<FighterPtr>& team = run.player.fighters;
  if (HasIndex(team, index1) && HasIndex(team, index2)) {
    // Stands and list positions are swapped together, which keeps the list sorted by stand. The
    // queue reset below is recorded even for a refused exchange, as it is for a refused move.
    std::swap(team[index1]->baseIndex, team[index2]->baseIndex);
    std::swap(team[index1], team[index2]);
    run.UpdateEquipSlotList(kPlayer);
    UpdateGlobalBuffData(run);
  }
  run.AddAnim(Reply::ResetFightersQueue);
}

void PlayerMoveTeammate(CloudHandler& run, int index, int stand) {
  if (HasIndex(run.player.fighters, index) && IsStand(stand)) {
    PlaceOnStand(run, run.player.fighters[index], stand);
    UpdateGlobalBuffData(run);
  }
  run.AddAnim(Reply::ResetFightersQueue);
}

void PlayerSellTeammate(CloudHandler& run, int index) {
  if (Fighter* teammate = PointerAt(run.player.fighters, index)) {
    SellTeammate(run, *teammate, {.keepEquips = true, .sellEquips = true});
  }
}

void PlayerAddSelectItem(CloudHandler& run, int choiceIndex) {
  const ItemPtr card = run.NewItem(ValueAt(run.offers.selectChoices, choiceIndex));
  if (!card) return;
  if (!card->IsType(ItemType::Character)) {
    Slot* slot = GetItem(run, card, Source::Pool, kPlayer);
    // Fires only when GetItem returned a slot, since the card acts from there.
    if (slot) ReleaseSkill(run, *slot, card, nullptr, ConditionType::Buy);
  } else if (!IsTeamFull(run)) {
    FireOwnBuy(run, AddTeammate(run, card));
  }
  UpdateGlobalBuffData(run);
  run.AddAnim();
}

void TestAddBagItem(CloudHandler& run, int itemID) {
  const ItemPtr card = run.NewItem(itemID);
  if (!card) return;
  if (!card->IsType(ItemType::Character)) {
    // Unlike a picked card, an item given here does not fire its buying condition.
    GetItem(run, card, Source::Gift, kPlayer);
  } else if (!IsTeamFull(run)) {
    FireOwnBuy(run, AddTeammate(run, card));
    SlotsReleaseSkill(run, kPlayer, ConditionType::BuyAnimalOrCharacter);
    UpdateGlobalBuffData(run);
    run.AddAnim(Reply::ResetFightersQueue);
  }
  run.AddAnim();
}

}  // namespace lantern
