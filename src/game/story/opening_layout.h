/*
 * Describes what BuildOpening hands to the code that plays the opening: references into the node
 * tree, which are good only as long as those nodes live.
 */
#pragma once

#include "engine/animator.h"
#include "engine/text/text_input.h"
#include "game/widgets/kit.h"

namespace lantern::game {

// A picture's camera move. Its name is the animator's trigger.
enum class StoryAnim { ZoomUp, ZoomOut };
// The clips are registered and triggered through this one function, so their names cannot differ.
constexpr const char* TriggerOf(StoryAnim anim) { return anim == StoryAnim::ZoomUp ? "ZoomUp" : "ZoomOut"; }

struct NameWindowLayout {
  Node& root;
  TextInput& nameInput;
  Label& refusal;
  Button& startBt;
};

struct OpeningLayout {
  Image& storyImg;
  Animator& storyAnimator;
  Label& upText;
  Label& downText;
  Node& blackBlock;
  NameWindowLayout nameWindow;
};

OpeningLayout BuildOpening(Node& root);

}  // namespace lantern::game
