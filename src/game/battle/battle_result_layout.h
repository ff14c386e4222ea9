#pragma once

#include <vector>

#include "engine/animator.h"
#include "game/widgets/kit.h"

namespace lantern::game {

// The result's ornament and word. It pops in when shown.
struct ResultHeading {
  Node& root;
  Image& ornament;
  Label& contentText;
  Graphic& rays;
  Node& stars;  // for a victory
};

struct WinCounter {
  Animator& anim;  // trigger "explode"
  Label& number;
  std::vector<Image*> cups;  // one for each win of the goal
};

struct LevelRow {
  Node& root;
  Label& levelText;
  Label& expText;
  Node& expBarContent;  // filled by its horizontal scale
};

// The last word of a run.
struct FinishPanel {
  Node& root;
  Label& text;
  Image& head;
};

struct BattleResultLayout {
  Node& contentGroup;  // dims the screen, takes the pointer, starts hidden
  ResultHeading heading;
  Node& propertyObj;  // holds the wins and the hearts
  WinCounter wins;
  Node& heartSockets;
  Node& heartsObj;
  LevelRow level;
  Node& moneyObj;
  Label& moneyText;
  FinishPanel gameWin;
  FinishPanel gameFail;
  Node& continueText;
};

BattleResultLayout BuildBattleResult(Node& root);
// Shows the prompt to go on: on the sheet of a finished run, else under the rewards.
void AskToGoOn(const BattleResultLayout& layout);
// Appends a heart to the row. Its trigger is "explode".
Animator& AddHeart(const BattleResultLayout& layout);
// Centres the row for that many hearts, and puts an empty one behind each.
void FitHeartRow(const BattleResultLayout& layout, int count);

}  // namespace lantern::game
