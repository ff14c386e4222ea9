#pragma once

#include <string>
#include <vector>

#include "game/services/event_handler.h"

namespace lantern::game {

// A vector as a data file spells it.
struct DataVec2 {
  float x = 0;
  float y = 0;

  operator Vec2() const { return {x, y}; }

  LANTERN_FIELDS(DataVec2, x, y)
};

// One step of the tutorial. Its three positions count from its anchor, a point of the window.
struct TutorialItem {
  // In place of a next step: finishing this one finishes the tutorial.
  static constexpr int kLast = -1;

  int tutorialID = 0;
  int dialogTextID = 0;  // the text may hold "[LOCKUI]"
  int continueTextID = 0;
  int nextTutorialID = 0;  // above 0, the step that follows at once
  DataVec2 highlightAnchor{0.5f, 0.5f};
  DataVec2 highlightPos;
  DataVec2 highlightSize;
  DataVec2 dialogPos;
  bool hasArrow = false;
  DataVec2 arrowPos;
  float arrowAngle = 0;  // degrees counter-clockwise from pointing right
  TutorialFinishCondition finishCondition = TutorialFinishCondition::Click;

  LANTERN_FIELDS(TutorialItem, tutorialID, dialogTextID, continueTextID, nextTutorialID, highlightAnchor, highlightPos,
                 highlightSize, dialogPos, hasArrow, arrowPos, arrowAngle, finishCondition)
};

struct TutorialData_SO {
  std::vector<TutorialItem> tutorialItemList;

  // The first step with that identifier, or null.
  const TutorialItem* Find(int tutorialID) const;

  LANTERN_FIELDS(TutorialData_SO, tutorialItemList)
};

// Throws `DataError`.
TutorialData_SO LoadTutorialData(const std::string& path);

}  // namespace lantern::game
