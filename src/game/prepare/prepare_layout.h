#pragma once

#include <vector>

#include "game/widgets/kit.h"

namespace lantern::engine {
class TextInput;
}

namespace lantern::game {

class FighterBase;
class SlotUI;

// The tags of the two buttons that cards can be dropped on.
inline constexpr std::string_view kSellTag = "Sell";
inline constexpr std::string_view kLockTag = "Lock";

struct TopBarLayout {
  Image& userHead;
  Label& userNameText;
  Node& heartsParent;
  Label& progressText;
  Label& turnText;
  Label& playerMoneyText;
  Label& moneyNextTurnText;
  Label& levelText;
  Node& levelUpBar;
  Node& levelUpProgressBar;
  Label& levelUpProgressText;
  Node& topLevelMark;
  Button& catalogueBt;
  Button& menuBt;
};

struct StallLayout {
  Image& marketLevelIcon;
  Label& marketPriceText;
  Label& marketRefreshPriceText;
  Node& marketTrans;
  Node& characterSlotsTrans;
  Node& taskSlotsTrans;
  Button& refreshBt;
  Button& lockItemBt;
  Button& sellItemBt;
};

struct EscapeMenuLayout {
  Dialog dialog;
  Node& rankedScore;
  Button& resumeBt;
  Button& settingsBt;
  Button& leaveBt;
};

struct DebugInputLayout {
  Node& root;
  TextInput& itemIDInput;
  Button& toMarketBt;
  Button& toBagBt;
};

struct PrepareLayout {
  std::vector<FighterBase*> fighterBases;
  Node& playerBagTrans;
  StallLayout stall;
  Button& notebookBt;
  Button& boardBt;
  Button& endTurnButton;
  TopBarLayout topBar;
  DebugInputLayout debug;
  EscapeMenuLayout escToMainMenu;
};

// The ground takes no pointer events, so a card dropped there is dropped on nothing. The escape menu goes on `panels`.
PrepareLayout BuildPrepare(Node& root, Node& panels);
TopBarLayout BuildTopBar(Node& root);
StallLayout BuildStall(Node& root);

// Gives a node that takes the pointer a tip, which opens below it and towards the middle of the screen.
Node& Explained(Node& node, int tipKey);
// Shows exactly `count` hearts, making those that are missing and keeping those that are spare.
void ShowHearts(Node& heartsParent, int count);
// Puts each bag slot in the column of the equipment slot below it, the first row lowest, and fits the rack to them.
void ArrangeBag(Node& playerBagTrans, const std::vector<SlotUI*>& slots);

}  // namespace lantern::game
