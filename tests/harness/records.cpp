/*
 * Builds the records in layers: the battle's start is a preparation record with enemies added, and
 * a moment of battle is that start with both teams replaced. Card ids count up from a first id for
 * each kind, so equal arguments give equal records.
 */
#include "harness/records.h"

namespace lantern::test {
namespace {

constexpr int kFirstCharacter = 101;
constexpr int kFirstWeapon = 1001;
constexpr int kFirstHelmet = 2001;
constexpr int kFirstAnimal = 3004;
constexpr int kStands = 3;

// The first three are characters on stands 0 to 2 with a weapon and a helmet. Later ones are
// animals with no equipment and stand -1, so index 3 gets id 3004 + 3 = 3007. Battle ids of the
// two sides stay apart up to 100 fighters each.
std::vector<FighterAnimPiece> Team(int count, bool site) {
  std::vector<FighterAnimPiece> team;
  for (int i = 0; i < count; ++i) {
    const bool character = i < kStands;
    team.push_back({.fighterID = (character ? kFirstCharacter : kFirstAnimal) + i,
                    .site = site,
                    .life = 1000,
                    .attack = 1000,
                    .equipIds = {character ? kFirstWeapon + i : 0, character ? kFirstHelmet + i : 0},
                    .baseIndex = character ? i : -1,
                    .battleFighterID = (site ? 1 : 101) + i});
  }
  return team;
}

SlotAnimPiece Card(int itemID) { return {.itemID = itemID, .buyPrice = 3, .itemAmount = 1, .life = 12, .attack = 34}; }

std::vector<SlotAnimPiece> Cards(int firstID, int count) {
  std::vector<SlotAnimPiece> cards;
  cards.reserve(count);
  for (int i = 0; i < count; ++i) cards.push_back(Card(firstID + i));
  return cards;
}

// Weapon and helmet alternate, so two teammates give 1001, 2001, 1002, 2002, the ids that Team
// puts on the same fighters. Beyond three, Team's animals wear nothing and the two no longer
// match.
std::vector<SlotAnimPiece> Equipment(int teammates) {
  std::vector<SlotAnimPiece> cards;
  for (int i = 0; i < teammates; ++i) cards.insert(cards.end(), {Card(kFirstWeapon + i), Card(kFirstHelmet + i)});
  return cards;
}

}  // namespace

ViewData PreparationRecord(int teammates) {
  return {.turn = 5,
          .playerMoney = 20,
          .heartNum = 3,
          .level = 2,
          .teammatesAnim = Team(teammates, true),
          .playerEquipSlotsAnim = Equipment(teammates),
          .marketSlotsAnim = Cards(kFirstWeapon, 5),
          .playerBagSlotsAnim = Cards(kFirstAnimal, 6),
          .characterSlotsAnim = Cards(kFirstCharacter, 2)};
}

ViewData BattleStartRecord() {
  ViewData record = PreparationRecord();
  record.reply = Reply::BattleStart;
  record.replyStr = "Rivals";
  record.enemiesAnim = Team(kStands, false);
  record.enemyEquipSlotsAnim = record.playerEquipSlotsAnim;
  record.enemyBagSlotsAnim = record.playerBagSlotsAnim;
  return record;
}

// The equipment slots keep the three pairs of the starting record, however many fighters are asked
// for.
ViewData BattleRecord(int fightersPerSide) {
  ViewData record = BattleStartRecord();
  record.reply = Reply::None;
  record.inBattle = true;
  record.teammatesAnim = Team(fightersPerSide, true);
  record.enemiesAnim = Team(fightersPerSide, false);
  return record;
}

}  // namespace lantern::test
