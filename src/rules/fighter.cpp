/*
 * Works out a fighter's attack and life on demand from its card, fixed bonuses, equipment and the
 * side's bonus. Current life is not stored: it is the unwounded life less `loseLife`, so changing
 * life means changing the wound, and a change of helmet or bonus shifts it at once.
 */
#include "rules/fighter.h"

#include "rules/arithmetic.h"
#include "rules/cloud_handler.h"
#include "rules/formulas.h"
#include "rules/triggers.h"

namespace lantern {

// The slots are given this fighter's address, so it has to stay where it was built.
Fighter::Fighter(CloudHandler& run, ItemPtr card, bool site)
    : fighterDetails(std::move(card)),
      site(site),
      buffList(std::make_shared<std::vector<Buff>>()),
      equipSlots{Slot(run, site, SlotType::Equipment, this), Slot(run, site, SlotType::Equipment, this)},
      foodSlot(run, site, SlotType::FoodSlot, this),
      run_(run) {}

int Fighter::GetLife(bool withEquipment) const { return Difference(UnwoundedLife(withEquipment), loseLife); }

int Fighter::GetAttack(bool withEquipment) const {
  const int cardAttack = GetDecodeAttack(run_, *fighterDetails, this, site, SlotType::None, 0);
  const int sum = Sum(cardAttack, fighterDetails->fixAttack, withEquipment ? WeaponAttack() : 0, ExtraProperty());
  // In whole numbers: 60% of 50 in floating point is a hair over 30, and would round up to 31.
  const std::int64_t scaled = std::int64_t{CapProperty(sum)} * attackRatio;
  // Adding `kFullRatio - 1` before dividing rounds up: half of 7 gives 4. That only works for
  // positive values, so the rest become 0 first. The product is 64-bit so that it cannot overflow.
  return scaled <= 0 ? 0 : Saturate((scaled + kFullRatio - 1) / kFullRatio);
}

int Fighter::GetCardLife() const { return GetDecodeLife(run_, *fighterDetails, this, site, SlotType::None, 0); }

void Fighter::SetLife(int value) {
  // Zeroed first, because `UnwoundedLife` counts it. With 10 left unwounded, a value of 4 sets
  // `loseLife` to 6, and 12 sets it to -2.
  fighterDetails->fixLife = 0;
  loseLife = Difference(UnwoundedLife(true), value);
}

// The card's life already holds the side's bonus.
void Fighter::SetLifeAtHalfLifeMax() {
  // The half becomes the wound and rounds down: 9 gives a `loseLife` of 4.
  loseLife = CapProperty(Sum(GetCardLife(), HelmetLife(), fighterDetails->fixLife)) / 2;
}

void Fighter::LoseLife(int amount) {
  if (amount <= 0 || !run_.inBattle) return;
  int& fixLife = fighterDetails->fixLife;
  // `fixLife` takes the damage first; as it is part of the life, the total still falls by the full
  // amount.
  if (fixLife >= amount) {
    fixLife -= amount;
    return;
  }
  // With a `fixLife` of 2 and a life of 10, losing 5 leaves 3 to take. Clearing `fixLife` brings
  // `GetLife` to 8, and 8 - 3 = 5.
  Lower(amount, fixLife);
  fixLife = 0;
  SetLife(Difference(GetLife(), amount));
}

int Fighter::WeaponAttack() const {
  const Slot* weapon = GetWeaponSlot();
  return weapon ? weapon->GetItemAttack() : 0;
}

Slot* Fighter::GetEmptyEquipSlot() {
  const auto found = std::ranges::find_if(equipSlots, &Slot::empty);
  return found == equipSlots.end() ? nullptr : &*found;
}

// Compares addresses, so a slot of another fighter gives null.
Slot* Fighter::GetTheOtherEquipSlot(const Slot& slot) {
  if (&slot == &equipSlots[0]) return &equipSlots[1];
  return &slot == &equipSlots[1] ? &equipSlots[0] : nullptr;
}

bool Fighter::IfAttackCoverSecondEnemy() const {
  return std::ranges::any_of(equipSlots, &Slot::attackCoverSecondEnemy);
}

// Leaves `fixLife`, `fixAttack` and the buffs alone.
void Fighter::ResetBattleProperty() {
  alive = true;
  loseLife = 0;
  attackRatio = kFullRatio;
  changeEnemyAttackRatio = 1;
  AttackImmuneChances = 0;
  dieConditionCaused = false;
  poisonous = false;
  poisoned = false;
}

// The reset must come first, or it would wipe what the `Equip` acts set. It also heals the wound
// and marks the fighter alive.
void Fighter::UpdateEquip() {
  ResetBattleProperty();
  ReleaseSkill(run_, *this, ConditionType::Equip);
}

// One entry per type: adding 2 and then 3 leaves a single buff of 5.
void Fighter::AddBuff(BuffType type, int number) {
  if (Buff* buff = GetBuff(type)) {
    Raise(buff->number, number);
  } else {
    buffList->push_back({type, number});
  }
}

// The pointer goes into the vector, so adding a buff of a new type can invalidate it.
Buff* Fighter::GetBuff(BuffType type) const {
  const auto found = std::ranges::find(*buffList, type, &Buff::type);
  return found == buffList->end() ? nullptr : &*found;
}

// A buff whose number is 0 reads the same as none.
int Fighter::hasBuff(BuffType type) const {
  const Buff* buff = GetBuff(type);
  return buff ? buff->number : 0;
}

const Slot* Fighter::FindEquipSlot(ItemType type) const {
  for (const Slot& slot : equipSlots) {
    if (slot.ContainItemType(type)) return &slot;
  }
  return nullptr;
}

int Fighter::HelmetLife() const {
  const Slot* helmet = GetHelmetSlot();
  return helmet ? helmet->GetItemLife() : 0;
}

int Fighter::ExtraProperty() const { return DecodeSimpleFuncNum(run_, fighterDetails->extraProperty, site); }

// The cap applies before the wound is subtracted, so life above it does not cushion damage.
int Fighter::UnwoundedLife(bool withEquipment) const {
  return CapProperty(Sum(GetCardLife(), fighterDetails->fixLife, withEquipment ? HelmetLife() : 0, ExtraProperty()));
}

}  // namespace lantern
