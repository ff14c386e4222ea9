/*
 * Gathers the bonuses that held cards give to their side and answers what a single card receives
 * from them. Outside battle, UpdateGlobalBuffData clears and rebuilds the sums of each side, then
 * the marks for covering attacks, and last the player's extra turn rounds. The results stay in the
 * side, its slots and its fighters, where GetGlobalPropertyBuff and other rules read them. They go
 * stale when a held card changes, so the rebuild has to follow such a change.
 */
#include "rules/global_buffs.h"

#include "rules/arithmetic.h"
#include "rules/cloud_handler.h"
#include "rules/targets.h"

namespace lantern {
namespace {

// The list holds attack at index 0 and life at index 1.
void AddPair(Bonus& sum, const std::vector<int>& attackAndLife) {
  Raise(sum.attack, ValueAt(attackAndLife, 0));
  Raise(sum.life, ValueAt(attackAndLife, 1));
}

void AddSlotBuffs(GlobalBuffs& buffs, const Slot& slot) {
  if (slot.empty()) return;
  // Every item of a stack counts: three that give 1 attack and 2 life add 3 and 6.
  for (const ItemPtr& item : slot.items()) {
    AddPair(buffs.animals, item->animalPropertyBuff);
    AddPair(buffs.equipment, item->equipPropertyBuff);
    AddPair(buffs.characters, item->CharacterPropertyBuff);
    Raise(buffs.tradeFee, item->tradeFee);
    // Equipment of a dead fighter is left out of this sum, while slots without an owner count.
    if (!slot.owner || slot.owner->alive) Raise(buffs.copyGetItemInBattle, item->copyGetItemInBattle);
  }
  buffs.getItemBeWine |= slot.front().getItemBeWine;
  // The first slot that qualifies, in the order of ForEachSlot, decides who eats. The shared
  // pointer keeps that fighter alive until the sums are next cleared.
  if (slot.owner && slot.front().eatGetItem && !buffs.eatGetItem) buffs.eatGetItem = slot.owner->shared_from_this();
}

void AddCardBuffs(GlobalBuffs& buffs, const ItemDetails& card) {
  Raise(buffs.eatGetExtraProperty, card.eatGetExtraProperty);
  Raise(buffs.tradeFee, card.tradeFee);
  buffs.copyFirstBuyItem |= card.copyFirstBuyItem;
  // The lowest positive price wins, and 0 or less sets no limit.
  if (card.characterMaxPrice > 0) buffs.characterMaxPrice = std::min(buffs.characterMaxPrice, card.characterMaxPrice);
}

void UpdateSums(Side& side) {
  // Cleared first, or every call would add the same cards again.
  side.globalBuffs = {};
  side.ForEachSlot([&](const Slot& slot) { AddSlotBuffs(side.globalBuffs, slot); });
  for (const FighterPtr& fighter : side.fighters) AddCardBuffs(side.globalBuffs, *fighter->fighterDetails);
}

void UpdateAttackCoverSecondEnemyBuff(const CloudHandler& run, const Side& side) {
  // All marks are cleared before any is set, so one left by a card that has since moved does not
  // survive.
  side.ForEachSlot([](Slot& slot) { slot.attackCoverSecondEnemy = false; });
  for (const Slot* source : side.equipSlots) {
    if (source->empty() || !source->front().columnWeaponAttackCoverSecondEnemy) continue;
    // Combined with or, so that several sources can mark the same column. Slots without equipment
    // stay unmarked.
    for (Slot* slot : GetSlotsOfSameColumn(run, source)) slot->attackCoverSecondEnemy |= slot->ContainEquip();
  }
}

// The extra rounds of the player's turn-start and turn-end acts.
void UpdateRepetitions(const CloudHandler& run) {
  const Side& side = run.player;
  int turnStart = 0;
  int turnEnd = 0;
  side.ForEachSlot([&](const Slot& slot) {
    for (const ItemPtr& item : slot.items()) {
      // A negative value counts as 0 and cannot cancel another card's rounds.
      Raise(turnStart, std::max(item->extraTurnStartBuff, 0));
      Raise(turnEnd, std::max(item->extraTurnEndBuff, 0));
    }
  });
  const auto setShared = [&](auto& holder) {
    holder.extraTurnStartBuff = turnStart;
    holder.extraTurnEndBuff = turnEnd;
  };
  // This assigns and the pass below adds, so it has to come first or it would wipe out the
  // neighbours' share. With 1 shared round and a neighbour that gives 2, a slot ends at 3.
  side.ForEachSlot(setShared);
  for (const FighterPtr& teammate : side.fighters) setShared(*teammate);

  side.ForEachSlot([&](const Slot& slot) {
    const auto raiseNeighbour = [&](Direction direction, int Slot::*buff, int amount) {
      // The neighbour is looked up only for a positive amount. A slot at the edge may have none in
      // that direction, and the buff is then dropped.
      if (Slot* neighbour = amount > 0 ? GetSlot(run, &slot, direction) : nullptr) Raise(neighbour->*buff, amount);
    };
    for (const ItemPtr& item : slot.items()) {
      raiseNeighbour(Direction::Up, &Slot::extraTurnStartBuff, item->upItemTurnStartBuff);
      for (const Direction direction : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
        raiseNeighbour(direction, &Slot::extraTurnEndBuff, item->closeItemTurnEndBuff);
      }
    }
  });
}

bool HasKindBonus(const GlobalBuffs& buffs) {
  return buffs.characters != Bonus{} || buffs.animals != Bonus{} || buffs.equipment != Bonus{};
}

// Weapons and helmets share one bonus, and other kinds, such as food, get none.
Bonus KindBonus(const GlobalBuffs& buffs, const ItemDetails& row) {
  if (row.IsType(ItemType::Character)) return buffs.characters;
  if (row.IsType(ItemType::Animal)) return buffs.animals;
  return row.IsType(ItemType::Weapon) || row.IsType(ItemType::Helmet) ? buffs.equipment : Bonus{};
}

}  // namespace

void UpdateGlobalBuffData(CloudHandler& run) {
  // Returning here keeps the earlier values, as the clearing happens further down.
  if (run.inBattle) return;
  for (Side* side : {&run.player, &run.opponent}) {
    UpdateSums(*side);
    UpdateAttackCoverSecondEnemyBuff(run, *side);
  }
  UpdateRepetitions(run);
}

Bonus GetGlobalPropertyBuff(const CloudHandler& run, bool site, int itemID, bool shopItem) {
  const Side& side = run.side(site);
  // Every value of every record comes through here, and most sides have nothing to add.
  if (side.blessings.empty() && !HasKindBonus(side.globalBuffs)) return {};
  // The kind comes from the row of the item's ID, not from the card in hand. An unknown ID gets no
  // bonus, not even a blessing.
  const ItemDetails* row = run.GetItemDetails(itemID);
  if (!row) return {};
  const Bonus kind = shopItem ? Bonus{} : KindBonus(side.globalBuffs, *row);
  const auto blessing = std::ranges::find(side.blessings, itemID, &Blessing::itemID);
  if (blessing == side.blessings.end()) return kind;
  // The blessing comes on top of the kind's bonus: 1/1 for the kind and 2/3 for the blessing give
  // 3/4, but a market card gets just the 2/3.
  return {Sum(kind.attack, blessing->bonus.attack), Sum(kind.life, blessing->bonus.life)};
}

}  // namespace lantern
