#pragma once

#include <array>
#include <memory>
#include <vector>

#include "model/view_data.h"
#include "rules/slot.h"

namespace lantern {

// One unit of a side: a character, or an animal summoned into battle. It carries its card, its equipment, and the state
// that blows and acts change.
//
// Its side's list owns it. One that leaves the list is kept until the next command begins, so a command may refer to it
// by plain pointer; what outlives a command holds a shared pointer, or between fighters a weak one.
class Fighter : public std::enable_shared_from_this<Fighter> {
 public:
  static constexpr int kEquipSlots = 2;
  static constexpr int kFullRatio = 100;

  Fighter(CloudHandler& run, ItemPtr card, bool site);

  int life() const { return GetLife(false); }
  int attack() const { return GetAttack(false); }
  // May be 0 or less.
  int GetLife(bool withEquipment = true) const;
  int GetAttack(bool withEquipment = true) const;
  // What the card's life formula gives, before fixed life, helmet, extra property and wounds.
  int GetCardLife() const;

  void SetLife(int value);
  void SetLifeAtHalfLifeMax();
  // Only in battle. Fixed life goes first.
  void LoseLife(int amount);

  const Slot* GetWeaponSlot() const { return FindEquipSlot(ItemType::Weapon); }
  const Slot* GetHelmetSlot() const { return FindEquipSlot(ItemType::Helmet); }
  int WeaponAttack() const;
  Slot* GetEmptyEquipSlot();
  // Null when `slot` is not this fighter's.
  Slot* GetTheOtherEquipSlot(const Slot& slot);
  bool IfAttackCoverSecondEnemy() const;

  void ResetBattleProperty();
  // The same, and then its `Equip` acts fire.
  void UpdateEquip();

  void AddBuff(BuffType type, int number);
  Buff* GetBuff(BuffType type) const;
  // The buff's count; 0 without it.
  int hasBuff(BuffType type) const;

  ItemPtr fighterDetails;  // never null; an animal shares it with its bag slot
  const bool site;
  const std::shared_ptr<std::vector<Buff>> buffList;  // shared with the view records
  std::array<Slot, kEquipSlots> equipSlots;
  Slot foodSlot;

  int baseIndex = 0;      // the stand; -1 for one that joined during a battle
  int bagSlotIndex = -1;  // the bag slot it was summoned from
  int battleFighterID = 0;
  bool tempSummoned = false;
  bool liveLastBattle = false;

  // Restored by `ResetBattleProperty`.
  bool alive = true;
  int loseLife = 0;
  int attackRatio = kFullRatio;
  float changeEnemyAttackRatio = 1;  // applied to its opponent's `attackRatio` at every exchange
  int AttackImmuneChances = 0;
  bool dieConditionCaused = false;
  bool poisonous = false;
  bool poisoned = false;

  std::weak_ptr<Fighter> lastAttacker;
  bool attackMakeEnemyOneLife = false;
  bool firstAttackFinish = false;  // its one hit on the second enemy is spent

  int eatNumInTurn = 0;
  int extraEatResultTimes = 0;
  int extraDressTimes = 0;
  int extraTurnStartBuff = 0;
  int extraTurnEndBuff = 0;

 private:
  const Slot* FindEquipSlot(ItemType type) const;
  int HelmetLife() const;
  int ExtraProperty() const;
  int UnwoundedLife(bool withEquipment) const;

  CloudHandler& run_;
};

using FighterPtr = std::shared_ptr<Fighter>;

}  // namespace lantern
