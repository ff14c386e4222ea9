/*
 * Drives a text input through simulated clicks, keys, typed text and composition events, and
 * checks its text, its caret, the line it draws and the changes it reports. The driver sends each
 * event to an engine whose overlay holds the input, and a listener gathers the reported texts.
 * Several tests compare that list as a whole, so a key that changes nothing must also report
 * nothing.
 */
#include "engine/text/text_input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/driver.h"
#include "engine/text/utf8.h"

namespace lantern::engine {
namespace {

// Ten ideographs of 50 units fill the box, which reaches from -250 to 250.
class TextInputTest : public testing::Test {
 protected:
  TextInputTest() {
    input_.Padded(0).OnChange([this](const std::string& text) { changes_.push_back(text); });
    driver_.Step();
  }

  void Select(Key key) { driver_.Send(KeyPressed{.key = key, .shift = true}); }
  Label& Line() const { return *input_.GetNode().Find("Line")->Get<Label>(); }

  Engine engine_;
  Driver driver_{engine_};
  TextInput& input_ = engine_.Overlay().Add().Sized(500, 100).Attach<TextInput>(50.f);
  std::vector<std::string> changes_;
};

TEST_F(TextInputTest, TakesTextOnlyBetweenAClickOnItAndAClickElsewhere) {
  int submits = 0;
  input_.SetPlaceholder("Name").OnSubmit([&] { ++submits; });
  driver_.Type("lost");
  EXPECT_TRUE(input_.PlaceholderLabel().IsEnabled());

  driver_.Click(input_);
  driver_.Type("<b>");
  driver_.PressKey(Key::Enter);
  driver_.Click({900, 900});
  driver_.Type("lost");
  EXPECT_THAT(changes_, testing::ElementsAre("<b>"));
  EXPECT_EQ(submits, 1);
  EXPECT_EQ(Line().CharacterCount(), 3u);
  EXPECT_FALSE(input_.PlaceholderLabel().IsEnabled());
}

TEST_F(TextInputTest, EditingKeysWorkOnWholeCharactersAndStopAtTheEnds) {
  driver_.Click(input_);
  driver_.Type("a提灯b");
  // From caret 4, Right and Delete find nothing to act on; Left and Backspace then take 灯. After
  // Home only Delete acts, taking the a, and X without its modifier types nothing.
  for (const Key key : {Key::Right, Key::Delete, Key::Left, Key::Backspace, Key::Home, Key::Left, Key::Backspace,
                        Key::Delete, Key::End, Key::X}) {
    driver_.PressKey(key);
  }
  driver_.Type("行");
  EXPECT_THAT(changes_, testing::ElementsAre("a提灯b", "a提b", "提b", "提b行"));
}

TEST_F(TextInputTest, ThePointerPlacesTheCaretAndSelects) {
  input_.SetText("一二三四五");
  // -160 lies 90 units into the line, or 1.8 characters, which is nearest to caret 2. The drag
  // below runs from 1.1 to 3.9 characters and so selects from caret 1 to caret 4.
  driver_.Click({-160, 0});
  EXPECT_EQ(input_.Caret(), 2u);

  driver_.Drag({-195, 0}, {-55, 0});
  driver_.Type("x");
  EXPECT_EQ(input_.Text(), "一x五");
}

TEST_F(TextInputTest, CutsAndPastesOneCleanLine) {
  input_.SetText("提灯行").Focus();
  // Focus has selected the whole text, so Shift with Left draws the end back from 3 to 2 and
  // leaves 提灯 selected.
  Select(Key::Left);
  driver_.PressKey(Key::X, true);
  EXPECT_EQ(input_.Text(), "行");
  EXPECT_EQ(engine_.GetWindow().Clipboard(), "提灯");

  engine_.GetWindow().SetClipboard("a\r\nb\xff");
  driver_.PressKey(Key::A, true);
  driver_.PressKey(Key::V, true);
  EXPECT_EQ(input_.Text(), "ab\uFFFD");
}

TEST_F(TextInputTest, ACompositionShowsAtTheCaretButIsNoTextUntilItIsFinished) {
  driver_.Click(input_);
  driver_.Type("提行");
  driver_.PressKey(Key::Left);
  driver_.Send(TextComposed{"deng", 4});
  driver_.PressKey(Key::Backspace);
  EXPECT_EQ(Line().Text(), "提deng行");

  driver_.Type("灯");
  // The cursor position 99 lies far past the two letters and must do no harm.
  driver_.Send(TextComposed{"lu", 99});
  driver_.Click({900, 900});
  EXPECT_EQ(Line().Text(), "提灯行");
  EXPECT_THAT(changes_, testing::ElementsAre("提行", "提灯行"));
}

TEST_F(TextInputTest, AListenerMayCutTheText) {
  input_.OnChange([&](const std::string& text) { input_.SetText(FirstCharacters(text, 3)); });
  driver_.Click(input_);
  driver_.Type("一二三四五");
  driver_.Type("六");
  EXPECT_EQ(input_.Text(), "一二三");
  EXPECT_EQ(input_.Caret(), 3u);
}

TEST_F(TextInputTest, ALongLineScrollsToKeepTheCaretInTheBox) {
  driver_.Click(input_);
  driver_.Type("一二三四五六七八九十一二三四五");
  // Fifteen characters take 750 units, so the line has scrolled by 250 and the click falls 490 +
  // 250 = 740 units into it, nearest to caret 15. After Home the scroll is gone, and 490 is
  // nearest to caret 10.
  driver_.Click({240, 0});
  EXPECT_EQ(input_.Caret(), 15u);

  driver_.PressKey(Key::Home);
  driver_.Click({240, 0});
  EXPECT_EQ(input_.Caret(), 10u);
}

}  // namespace
}  // namespace lantern::engine
