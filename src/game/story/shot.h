#pragma once

#include "game/common.h"

namespace lantern::game {

enum class ShowUpMode { None, Fade, Pop, SlideUp };

// One picture of a story board, which makes an entrance and then shows its bubbles one by one.
// Its node must stand in its place before this is attached.
class Shot : public Component {
 public:
  struct Script {
    ShowUpMode showUpMode = ShowUpMode::None;
    // Null for a bubble that the shot does not have.
    Node* baseBubble = nullptr;
    Node* shockBubble = nullptr;
    Node* soundBubble = nullptr;
    float bubbleWaitTime = 0;  // before each bubble
    float waitTime = 0;        // after the last
  };

  explicit Shot(const Script& script) : script_(script) {}

  Routine Play();
  // As it stands when it has been played.
  void ShowWhole();

 private:
  void Enter();
  Routine ShowBubble(Node* bubble, float seconds, Ease ease);

  Script script_;
  Vec2 home_ = GetNode().Position();
};

}  // namespace lantern::game
