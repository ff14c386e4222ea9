#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/enums.h"
#include "model/stack_values.h"

namespace lantern {

struct Buff {
  BuffType type = BuffType::Strength;
  int number = 0;  // stacks
  bool show = true;

  bool operator==(const Buff&) const = default;
};

// What one living fighter shows after a step.
struct FighterAnimPiece {
  int fighterID = 0;
  AnimType animType = AnimType::None;
  int AnimNumber = 0;
  bool site = false;  // true for the player's side
  bool hasFixLife = false;
  bool hasFixAttack = false;
  int life = 0;
  int attack = 0;
  // The fighter's own list, so the screen sees the buffs as they are when the record plays. May be null.
  std::shared_ptr<const std::vector<Buff>> buffList;
  std::array<int, 2> equipIds{};  // 0 for an empty slot
  int baseIndex = 0;
  int battleFighterID = 0;
};

// What one slot shows after a step.
struct SlotAnimPiece {
  int itemID = 0;  // 0 for an empty slot
  AnimType animType = AnimType::None;
  int animNumber = 0;
  bool free = false;
  int buyPrice = 0;  // -1 for an empty slot
  int improveAmount = 0;
  int itemAmount = 0;
  int life = 0;
  int attack = 0;
  bool locked = false;
  StackValues var1;
  StackValues var2;
  int overridePlayResultID = 0;
  bool died = false;
  bool summoned = false;

  bool operator==(const SlotAnimPiece&) const = default;
};

// One visible step of the rules: what happened, and a snapshot of everything on screen after it.
// The screens redraw from this record alone.
struct ViewData {
  Reply reply = Reply::None;
  int replyAnswer1 = 0;
  int replyAnswer2 = 0;
  std::string replyStr;

  bool inBattle = false;
  int turn = 0;
  int playerMoney = 0;
  int moneyNextTurn = 0;
  int heartNum = 0;
  int level = 0;
  int exp = 0;
  int freeRefreshTimes = 0;
  int refreshPrice = 0;
  int winProgress = 0;
  int bankMoney = 0;
  int alreadyBuyNumForLevelUp = 0;
  int levelUpNeedBuyNum = 0;

  std::vector<FighterAnimPiece> teammatesAnim;
  std::vector<FighterAnimPiece> enemiesAnim;
  std::vector<SlotAnimPiece> playerEquipSlotsAnim;
  std::vector<SlotAnimPiece> enemyEquipSlotsAnim;
  std::vector<SlotAnimPiece> marketSlotsAnim;
  std::vector<SlotAnimPiece> playerBagSlotsAnim;
  std::vector<SlotAnimPiece> enemyBagSlotsAnim;
  std::vector<SlotAnimPiece> characterSlotsAnim;
  std::vector<SlotAnimPiece> taskSlotsAnim;

  std::vector<int> choices;  // the cards on offer in a `SelectItem` step
};

// The counters on screen after the last record that has played.
struct PropertyData {
  int round = 0;
  int heartNum = 0;
  int winProgress = 0;
  int level = 0;
  int exp = 0;
  int playerMoney = 0;
  int bankMoney = 0;
  int moneyNextTurn = 0;

  static PropertyData Of(const ViewData& view) {
    return {view.turn, view.heartNum,    view.winProgress, view.level,
            view.exp,  view.playerMoney, view.bankMoney,   view.moneyNextTurn};
  }
};

}  // namespace lantern
