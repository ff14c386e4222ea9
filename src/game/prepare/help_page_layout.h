#pragma once

#include <vector>

#include "game/services/localization.h"
#include "game/widgets/kit.h"

namespace lantern::engine {
class ScrollView;
}

namespace lantern::game {

struct HelpPageLayout {
  Node& content;
  Button& closeBt;
  ScrollView& scroll;
  Node& rows;
  Node& legend;

  // The run's sites and the mark on the cards, at the foot of the page.
  void ShowLegend(const std::vector<Site>& runSites) const;
};

struct LevelRowLayout {
  Label& levelText;
  LocalizationText& caption;
  Node& slots;  // keeps its children in a grid
};

HelpPageLayout BuildHelpPage(Node& root);
LevelRowLayout BuildLevelRow(Node& root);

}  // namespace lantern::game
