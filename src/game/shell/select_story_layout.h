#pragma once

#include <array>
#include <vector>

#include "game/shell/shell_kit.h"

namespace lantern::game {

struct SelectStoryLayout {
  // From the middle of the frame to where a portrait is out of sight.
  static constexpr float kPortraitSlide = 1100;

  struct SiteTag {
    Image& emblem;
    Label& text;
  };

  // The left half: the portrait in its frame, and the means to change it.
  struct Gallery {
    Node& lensTrans;
    std::array<Image*, 2> characterImgs;
    Button& lastCharacterBt;
    Button& nextCharacterBt;
    std::vector<Button*> characterBts;
  };

  // The right half: all that is written about the story.
  struct Sheet {
    Image& characterHeadIcon;
    Label& nameText;
    Label& teamText;
    Label& descriptionText;
    Label& skillText;
    std::vector<SiteTag> siteTextList;
    Stepper hardLevel;
  };

  Gallery gallery;
  Sheet sheet;
  Button& backBt;
  Button& storyBt;
  Button& startBt;
};

SelectStoryLayout BuildSelectStory(Node& root);

}  // namespace lantern::game
