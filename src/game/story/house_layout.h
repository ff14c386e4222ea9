#pragma once

#include <array>

#include "engine/animator.h"
#include "game/widgets/fold_button.h"
#include "model/story_records.h"

namespace lantern::game {

// The moving part of a house: the abacus that rattles, or the dice cup that is shaken and lifted.
class EventStoryAnim : public Component {
 public:
  // `anim` has the trigger "Act1" and the float "Result".
  EventStoryAnim(Animator& anim, Reply goWhere) : anim_(anim), goWhere_(goWhere) {}

  void PlayDefault();
  void PlayAct1Anim();
  void PlayActSound() const;

 private:
  void OnEnable() override { anim_.SetFloat("Result", hasActed_ ? 1 : 0); }

  Animator& anim_;
  Reply goWhere_;
  bool hasActed_ = false;
};

// What the keeper of a house says.
class DialogBubble : public Component {
 public:
  explicit DialogBubble(Label& contentText) : contentText_(contentText) {}

  void SetContent(std::string text);

 private:
  Label& contentText_;
};

struct HouseLayout {
  Node& content;
  Node& contentWithoutBg;
  EventStoryAnim& moneyHouseAnim;
  EventStoryAnim& gambleHouseAnim;
  Image& diceImg;
  DialogBubble& bubble;
  std::array<Button*, DialogPiece::kOptions> optionBts;
  FoldButton hideOrShowBt;
};

HouseLayout BuildHouseLayout(Node& root);

}  // namespace lantern::game
