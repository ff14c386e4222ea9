// The labels of the small buttons, drawn in Chinese and in English.

#include <gmock/gmock.h>

#include <map>

#include "engine/engine.h"
#include "engine/text/font.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "harness/test_game.h"

namespace lantern::test {
namespace {

using testing::IsEmpty;

constexpr int kMeasuringPixels = 400;

// In ems.
struct Ink {
  float above = 0;  // the baseline
  float below = 0;
};

Ink InkOf(Font& font, char32_t code) {
  const GlyphBitmap glyph = font.Rasterize(code, kMeasuringPixels, 0);
  const float top = static_cast<float>(glyph.top);
  return {top / kMeasuringPixels, (static_cast<float>(glyph.height) - top) / kMeasuringPixels};
}

// Each button's label as it stands, in canvas units: the height of a Latin line from its ascenders to its
// descenders, or the mean height of the Chinese signs.
struct Measure {
  float latinLine = 0;
  float signs = 0;
};

Measure MeasureLabel(const Label& label) {
  static Font font(EngineOptions().boldFont);
  static const Ink ascender = InkOf(font, U'b');
  static const Ink descender = InkOf(font, U'p');
  Measure measure;
  int signs = 0;
  for (const PlacedCharacter& character : label.Layout().characters) {
    const char32_t code = character.styled.code;
    if (code >= U'\u4E00' && code <= U'\u9FFF') {
      const Ink ink = InkOf(font, code);
      measure.signs += (ink.above + ink.below) * character.size;
      ++signs;
    } else if (code != U' ') {
      measure.latinLine = std::max(measure.latinLine, (ascender.above + descender.below) * character.size);
    }
  }
  if (signs > 0) measure.signs /= static_cast<float>(signs);
  return measure;
}

// Clicks through the title page, the main menu, the story selection and the market's menu, measuring the label of
// each small button on the way.
std::map<std::string, Measure> SmallButtonLabels(Language language) {
  std::map<std::string, Measure> labels;
  TestGame game({.language = language});
  const auto measure = [&](const char* path) {
    const Label& label = *game.Find(path).GetInChildren<Label>();
    EXPECT_EQ(label.Layout().size, label.Style().size) << path << " is shrunk";
    labels[path] = MeasureLabel(label);
  };
  measure("TitlePage/OpenSettings");
  game.ClickOn("TitlePage/Start");
  game.Wait(1);
  for (const char* path : {"MainMenu/OpenRanking", "MainMenu/OpenSettings", "MainMenu/Quit"}) measure(path);
  game.ClickOn("MainMenu/Story");
  game.Wait(1);
  measure("Back");
  game.Screenshot(fmt::format("small_buttons_{}", static_cast<int>(language)));
  EXPECT_THAT(game.OverflowingTexts(), IsEmpty());

  game.StartStory();
  game.Screenshot(fmt::format("market_{}", static_cast<int>(language)));
  EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
  game.PressKey(Key::Escape);
  game.Wait(0.5f);
  for (const char* path : {"EscapeMenu/Resume", "EscapeMenu/OpenSettings", "EscapeMenu/Leave"}) measure(path);
  game.Screenshot(fmt::format("escape_menu_{}", static_cast<int>(language)));
  EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
  return labels;
}

// A Chinese label has two to four signs where the English one has a word, and it reads as large only when its
// signs stand a little taller than the word's line, from the top of a b to the foot of a p.
TEST(ButtonLabels, ReadAsLargeInChineseAsInEnglish) {
  const std::map<std::string, Measure> english = SmallButtonLabels(Language::English);
  const std::map<std::string, Measure> chinese = SmallButtonLabels(Language::ChineseSimplified);
  ASSERT_EQ(chinese.size(), english.size());
  for (const auto& [path, measure] : chinese) {
    const float line = english.at(path).latinLine;
    ASSERT_GT(line, 0) << path;
    EXPECT_GE(measure.signs, 1.1f * line) << path;
  }
}

void CollectButtons(const Node& node, std::vector<const Node*>& buttons) {
  if (!node.IsShown()) return;
  if (node.Get<Button>()) buttons.push_back(&node);
  for (const Node* child : node.Children()) CollectButtons(*child, buttons);
}

// The face of a button has a thin line 25 units under its top edge and 41 over its bottom edge. Larger Chinese signs
// must not cross it, as they would on the low buttons of the top bar.
TEST(ButtonLabels, KeepTheirChineseSignsInsideTheFacesInnerLine) {
  constexpr float kLeastMargin = 6;  // above and below together
  TestGame game({.language = Language::ChineseSimplified});
  game.StartStory();
  std::vector<const Node*> buttons;
  CollectButtons(game.Find("Prepare"), buttons);
  int measured = 0;
  for (const Node* button : buttons) {
    const Label* label = button->GetInChildren<Label>();
    if (!label) continue;
    const Measure measure = MeasureLabel(*label);
    if (measure.signs == 0) continue;
    ++measured;
    EXPECT_LE(measure.signs, button->Size().y - (25 + 41) - kLeastMargin) << button->Name();
  }
  EXPECT_GE(measured, 5);
}

}  // namespace
}  // namespace lantern::test
