#pragma once

namespace lantern {

// Everything a screen can ask of the rules. Each command comes with two integers, named here where it reads them.
//
// A bag, market, offer or teammate index is a position in that list. An equipment index is the teammate index times two
// plus 0 or 1. A stand is a fighter's `baseIndex`, 0 to 2. A place is 0 for the bag and 1 for the equipment.
enum class Command {
  ManualRefreshMarket,
  BagSell,                 // bag
  EquipSell,               // equipment
  RightClickBagSell,       // bag; sells one item of the stack
  BuyToBag,                // market, bag
  BuyToEquip,              // market, equipment
  BuyToFighter,            // market, teammate
  BagToBag,                // bag, bag
  BagToEquip,              // bag, equipment
  BagToFighter,            // bag, teammate
  EquipToBag,              // equipment, bag
  EquipToEquip,            // equipment, equipment
  EquipToFighter,          // equipment, teammate
  RightClickBagToBag,      // bag, bag; moves one item of the stack
  RightClickBagToFighter,  // bag, teammate; feeds one item of the stack
  RecruitToFighter,        // character offer, teammate
  Lock,                    // offer, its SlotType; toggles
  Unlock,                  // not dispatched
  EndTurn,
  ExchangeFighter,       // teammate, teammate
  FinishSelect,          // index into the open choices
  RecruitTeammate,       // character offer, stand
  TestAddMarketItem,     // item identifier
  TestAddBagItem,        // item identifier
  MoveTeammate,          // teammate, stand
  SellTeammate,          // teammate
  NewCloudHandler,       // makes an empty state for the team database
  LoadDatabaseTeamData,  // index into the opponent list in use
  DeleteTeamData,        // not dispatched
  BattleSimulate,        // two indexes into the opponent list in use
  AddMoney,              // amount
  AddExp,                // amount
  AddFighter,            // item identifier
  SubstituteFighter,     // teammate
  DestroyItem,           // slot index, place
  EventSubmitItem,       // slot index, place
  EventDestroyNoteItem,
  EventReturnNoteItem,
  EventUpgradeItem,       // slot index, place
  BurnTask,               // task offer
  BurnTaskWithBagItem,    // task offer, bag
  BurnTaskWithEquipItem,  // task offer, equipment
  ClickDialogOption,      // dialog identifier, option
  DealBetResult,          // die, 0 to 5
};

inline constexpr int kCommandCount = static_cast<int>(Command::DealBetResult) + 1;

// Why a command was refused: the first answer of its record.
inline constexpr int kNotEnoughMoney = 1;  // `Buy` and `ManualRefreshMarket`
inline constexpr int kWrongItemKind = 2;   // `Move`
inline constexpr int kNoFreeSlot = 3;      // `Move`

}  // namespace lantern
