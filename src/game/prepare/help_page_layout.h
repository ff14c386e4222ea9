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

  // At the foot of the page, what the marks on the cards mean: of the marks a catalogue slot can carry, those that
  // some card of the page shows.
  void ShowLegend(bool notForSaleShown) const;
};

struct LevelRowLayout {
  Label& levelText;
  LocalizationText& caption;
  Node& slots;  // keeps its children in a grid
};

HelpPageLayout BuildHelpPage(Node& root);
LevelRowLayout BuildLevelRow(Node& root);

}  // namespace lantern::game
