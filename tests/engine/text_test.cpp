/*
 * Checks the way from bytes to drawn glyphs: UTF-8 decoding, markup parsing, glyph rasterising,
 * label layout and the final draw list. The first tests call the functions, fonts and atlases
 * directly. The label tests put labels on an engine's overlay, step it frame by frame and read the
 * layout or the vertices. Counters of layouts and rasters, kept by the engine's fonts, show
 * whether work was repeated, so these tests are sensitive to how many frames have been drawn
 * before a count is read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/driver.h"
#include "engine/error.h"
#include "engine/text/fonts.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"
#include "support/files.h"

namespace lantern::engine {
namespace {

using testing::ElementsAre;

TEST(Utf8, CountsAndCutsByCharacterAndTakesBrokenBytesOneAtATime) {
  const struct {
    std::string text;
    size_t count;
    std::string firstTwo;
  } cases[] = {
      {"", 0, ""},
      {"a灯🏮b", 4, "a灯"},
      {"\xff灯x", 3, "\xff灯"},
      {"a\xe7\x81", 3, "a\xe7"},        // Cut short.
      {"\xc0\xaf", 2, "\xc0\xaf"},      // Overlong.
      {"\xed\xa0\x80", 3, "\xed\xa0"},  // A surrogate.
  };
  // A broken sequence counts one character for each byte: an a and two bytes of an unfinished
  // ideograph make 3. Cutting keeps the broken bytes as they are; only decoding replaces them with
  // U+FFFD.
  for (const auto& [text, count, firstTwo] : cases) {
    EXPECT_EQ(CountCharacters(text), count) << text;
    EXPECT_EQ(FirstCharacters(text, 2), firstTwo) << text;
  }
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("a灯🏮\xff")), "a灯🏮\uFFFD");
}

TEST(Markup, TagsNestAndCloseOneLevelAtATime) {
  const auto text =
      ParseMarkup("<color=#ff0000>a<b><size=50>b<color=#00FF0033>c</color></b>d</size></color><sprite=11>");
  constexpr auto kNone = std::nullopt;
  const auto is = [](auto code, bool bold, std::optional<Color> color, std::optional<float> size, auto sprite) {
    return testing::FieldsAre(code, bold, color, size, sprite);
  };
  // The bold tag closes while the later size tag is still open, so d loses the bold and keeps size
  // 50: each kind of tag closes on its own. The last two of eight colour digits are the opacity,
  // 0x33 of 0xff being 0.2.
  EXPECT_THAT(text, ElementsAre(is(U'a', false, Rgb(0xff0000), kNone, kNone), is(U'b', true, Rgb(0xff0000), 50, kNone),
                                is(U'c', true, Rgb(0x00ff00, 0.2f), 50, kNone),
                                is(U'd', false, Rgb(0xff0000), 50, kNone), is(testing::_, false, kNone, kNone, 11)));
}

TEST(Markup, WhatIsNoTagShowsAsText) {
  const auto shown = [](std::string_view text) {
    std::u32string codes;
    for (const StyledCharacter& character : ParseMarkup(text)) codes += character.code;
    return EncodeUtf8(codes);
  };
  for (const char* text : {"1 < 2 > 0", "<b", "<>", "<i>x</i>", "<color=#12345>", "<color=#gggggg>", "<size=0>",
                           "<size=-5>", "<size=99999999>", "<sprite=>"}) {
    EXPECT_EQ(shown(text), text);
  }
  // Closing tags with nothing to close vanish. The first of the two angle brackets opens no tag
  // and stays as text, while the second begins a valid one.
  EXPECT_EQ(shown("</b></color></size>a<<b>b"), "a<b");
}

TEST(Font, AMissingOrBrokenFileIsNamed) {
  const test::TempFolder folder;
  test::WriteBytes(folder.Path() / "broken.ttf", "no font");
  for (const char* name : {"missing.ttf", "broken.ttf"}) {
    EXPECT_THAT([&] { Font font(folder.Path() / name); }, testing::ThrowsMessage<StartError>(testing::HasSubstr(name)));
  }
}

TEST(Font, AnOutlineSurroundsItsGlyphEvenly) {
  Font font(EngineOptions().regularFont);
  for (const char32_t code : {U'j', U'灯', U'.'}) {
    const GlyphBitmap plain = font.Rasterize(code, 100, 0);
    const GlyphBitmap grown = font.Rasterize(code, 100, 8);
    // An outline of 8 moves the left edge 8 to the left and the top 8 up, and so adds 16 to the
    // width. One pixel of slack allows for rounding.
    EXPECT_NEAR(grown.left, plain.left - 8, 1);
    EXPECT_NEAR(grown.top, plain.top + 8, 1);
    EXPECT_NEAR(grown.width, plain.width + 16, 1);
  }
  const GlyphBitmap capital = font.Rasterize(U'H', 100, 0);
  // Top is measured upwards from the baseline, so top less height is where the glyph's lower edge
  // lies.
  EXPECT_NEAR(capital.top - capital.height, 0, 4) << "it stands on the baseline";
}

TEST(Font, GlyphsRasterisedSideBySideAreTheOnesRasterisedInTurn) {
  Font font(EngineOptions().regularFont);
  const std::u32string text = U"提灯行 Lantern Road, 夜市的灯笼亮了。Wayside Inn 野店";
  std::vector<GlyphAtlas::Request> requests;
  // Odd codes get an outline and the last field runs from 0 to 3, so the requests differ in more
  // than the character: an a, code 97, asks for outline 3 and 1. The text also repeats some
  // characters, which makes some requests equal.
  for (const char32_t code : text)
    requests.push_back({&font, code, 28, code % 2 ? 3.f : 0.f, static_cast<int>(code % 4)});

  GlyphAtlas inTurn, sideBySide;
  sideBySide.Prepare(requests);
  const int prepared = sideBySide.RasterCount();
  EXPECT_GT(prepared, 20);
  for (const GlyphAtlas::Request& request : requests) {
    const AtlasGlyph& expected = inTurn.Find(request);
    const AtlasGlyph& found = sideBySide.Find(request);
    EXPECT_EQ(found.bounds.min, expected.bounds.min);
    EXPECT_EQ(found.bounds.max, expected.bounds.max);
    // Equal texture coordinates mean that the order of the requests decides the place in the
    // atlas, not the order in which parallel work finishes.
    EXPECT_EQ(found.uv.min, expected.uv.min) << "placed in the same order";
  }
  EXPECT_EQ(sideBySide.RasterCount(), prepared) << "nothing was left to find one by one";
  EXPECT_EQ(sideBySide.RasterCount(), inTurn.RasterCount());
  font.OpenLanes(4);
  for (const char32_t code : {U'灯', U'W'}) {
    const GlyphBitmap own = font.Rasterize(code, 40, 2);
    const GlyphBitmap lane = font.RasterizeIn(3, code, 40, 2);
    EXPECT_EQ(lane.coverage, own.coverage);
  }
}

class LabelTest : public testing::Test {
 protected:
  Label& NewLabel(std::string_view text, Vec2 box, float size = 50) {
    return engine_.Overlay().Add().Sized(box).Attach<Label>(text, size);
  }

  static std::vector<std::string> Lines(const Label& label) {
    std::vector<std::string> lines;
    // NaN equals nothing, so the first character opens a line too and back() has a string to add
    // to. After that a change of baseline marks a new line.
    float baseline = NAN;
    for (const PlacedCharacter& character : label.Layout().characters) {
      if (character.baseline != baseline) lines.emplace_back();
      baseline = character.baseline;
      lines.back() += EncodeUtf8({&character.styled.code, 1});
    }
    return lines;
  }

  const DrawList& DrawFrames(int frames) {
    // The earlier frames are drawn as well as stepped, since text that is not drawn would add
    // nothing to the counters. The list comes back by reference, and the tests read it before they
    // draw again.
    for (; frames > 1; --frames) DrawFrames(1);
    driver_.Step();
    return engine_.BuildDrawList();
  }

  // Whether each glyph's pixels land exactly on the window's.
  static bool IsCrisp(const DrawList& frame) {
    // For a glyph drawn one texel to one pixel, position less texel is the same at all four
    // corners. Each vertex is compared with the rounded value of its quad's first, vertex 6 with
    // vertex 4 for example, so both a scaled glyph and one shifted by half a pixel fail. An empty
    // frame fails as well.
    const auto texelToPixel = [](const DrawList::Vertex& v) {
      return v.position - v.uv * float{GlyphAtlas::kPageSide};
    };
    for (size_t i = 0; i < frame.vertices.size(); ++i) {
      const Vec2 offset = glm::round(texelToPixel(frame.vertices[i / 4 * 4]));
      if (glm::distance(texelToPixel(frame.vertices[i]), offset) > 0.01f) return false;
    }
    return !frame.vertices.empty();
  }

  Engine engine_;
  Driver driver_{engine_};
  Fonts& fonts_ = engine_.GetFonts();
};

TEST_F(LabelTest, WrapsEnglishAtWordsAndChineseAnywhereButAtPunctuation) {
  // Widths are in ems of 50 units. A comma may not open a line, so 行 moves down with it although
  // four characters would fit; an opening quote may not end one, and +12 stays whole. A word is
  // split only when a line cannot hold it, and a box narrower than one character still takes one a
  // line.
  const struct {
    const char* text;
    float ems;
    std::vector<std::string> lines;
  } cases[] = {
      {"Gain +2 attack now", 3.1f, {"Gain ", "+2 ", "attack ", "now"}},
      {"提灯夜行山路", 4, {"提灯夜行", "山路"}},
      {"提灯夜行，山路。", 4, {"提灯夜", "行，山", "路。"}},
      {"提灯夜“行山”", 4, {"提灯夜", "“行山”"}},
      {"获得攻击+12点", 5, {"获得攻击", "+12点"}},
      {"a\n\nb", 10, {"a\n", "\n", "b"}},
      {"mmmmm", 2, {"mm", "mm", "m"}},
      {"提灯", 0.1f, {"提", "灯"}},
  };
  for (const auto& [text, ems, lines] : cases) EXPECT_EQ(Lines(NewLabel(text, {ems * 50, 1000}).Wrapped()), lines);
}

TEST_F(LabelTest, AlignsEachLineAndIgnoresTheBlankAtItsEnd) {
  Label& label = NewLabel("提灯行 \n<size=100>灯</size>", {400, 400}).Aligned(kBottomRight);
  // Three characters of 50 leave 250 of 400 units to their left; counting the blank would give
  // less. Centred, half of that remains, 125.
  EXPECT_FLOAT_EQ(label.Layout().characters.front().x, 250);
  EXPECT_FLOAT_EQ(label.Layout().characters.back().x, 300);
  const float atBottom = label.Layout().characters.front().baseline;

  label.Aligned(kTop);
  EXPECT_FLOAT_EQ(label.Layout().characters.front().x, 125);
  // The lines of size 50 and 100 are together 150 line heights tall, and going from bottom to top
  // moves the text by all the height left over.
  EXPECT_FLOAT_EQ(atBottom - label.Layout().characters.front().baseline, 400 - 150 * kLineHeight);
}

TEST_F(LabelTest, ABoxOfThePreferredSizeHoldsTheText) {
  Label& label = NewLabel("When your <b>turn ends</b>, 右侧的武器<sprite=0>获得 +2 攻击。", {500, 60}).Wrapped();
  EXPECT_TRUE(label.Overflows());
  const std::vector<std::string> lines = Lines(label);

  label.GetNode().Sized(label.PreferredSize(500));
  EXPECT_FALSE(label.Overflows());
  // The preferred size must not be a hair too small, or the text would wrap anew in a box made for
  // it.
  EXPECT_EQ(Lines(label), lines);
  EXPECT_FLOAT_EQ(label.PreferredHeight(), lines.size() * 50 * kLineHeight);

  label.GetNode().Sized(label.PreferredWidth(), 60);
  EXPECT_EQ(label.Layout().lineCount, 1);
}

TEST_F(LabelTest, ShrinksRatherThanSplitAWordButNotBelowItsSmallestSize) {
  Label& label = NewLabel("Notebook", {200, 400}, 80).Wrapped().ShrinkToFit(20);
  EXPECT_THAT(Lines(label), ElementsAre("Notebook"));
  // The lower bound shows that the text shrinks no further than it must.
  EXPECT_THAT(label.Layout().extent.x, testing::AllOf(testing::Gt(185), testing::Le(200)));

  label.Wrapped(false).SetText("Far too much for such a small button");
  EXPECT_EQ(label.Layout().size, 20);
  EXPECT_TRUE(label.Overflows());
  // A short text returns to 80, so shrinking starts from the label's own size and not from the
  // last result.
  EXPECT_EQ(label.SetText("OK").Layout().size, 80);
}

TEST_F(LabelTest, ALiteralNameShowsItsTagsOnOneLineAndIsCutToItsBox) {
  Label& label = NewLabel("<size=900>a\nb", {1000, 60}).Literal();
  EXPECT_THAT(Lines(label), ElementsAre("<size=900>a b"));

  label.SetText("一二三四五六").GetNode().Sized(200, 60);
  // The box holds four characters of 50, and the ellipsis takes the place of one. Exactly four fit
  // without it.
  EXPECT_THAT(Lines(label), ElementsAre("一二三…"));
  EXPECT_FALSE(label.Overflows());
  EXPECT_THAT(Lines(label.SetText("一二三四")), ElementsAre("一二三四"));

  label.SetText("一二三四五六七八九").Wrapped().GetNode().Sized(200, 130);
  EXPECT_THAT(Lines(label), ElementsAre("一二三四", "五六七…"));
}

TEST_F(LabelTest, TypingRevealsCharactersButNoTagsAndNewTextEndsIt) {
  Label& label = NewLabel("", {1000, 100});
  TypeText(label, "<color=#ff0000>一二三四五</color>六七八九十", 1);
  EXPECT_EQ(DrawFrames(1).vertices.size(), 0u);
  EXPECT_EQ(DrawFrames(32).vertices.size(), 5 * 4u);
  EXPECT_EQ(DrawFrames(30).vertices.size(), 10 * 4u);
  // One layout serves the whole reveal: each frame draws more of the same placed characters, at
  // four vertices a glyph.
  EXPECT_EQ(fonts_.LayoutCount(), 1);

  TypeText(label, "一二三四五", 1);
  DrawFrames(5);
  label.SetText("新的");
  EXPECT_EQ(DrawFrames(2).vertices.size(), 2 * 4u);
}

TEST_F(LabelTest, TagsKeepTheirColourButFadeWithTheLabel) {
  NewLabel("a<color=#00ff00>b</color>", {}).Tinted(Rgb(0xff0000, 0.2f)).Outlined(Rgb(0x0000ff), 4);
  std::vector<Pixel> colors;
  const DrawList& frame = DrawFrames(1);
  for (size_t i = 0; i < frame.vertices.size(); i += 4) colors.push_back(frame.vertices[i].color);
  // Both outlines come before both letters, so no outline covers a neighbour. The label's opacity
  // of 0.2, or 51 of 255, applies to the outlines and to the tagged letter too.
  EXPECT_THAT(colors,
              ElementsAre(Pixel{0, 0, 255, 51}, Pixel{0, 0, 255, 51}, Pixel{255, 0, 0, 51}, Pixel{0, 255, 0, 51}));
}

TEST_F(LabelTest, UnchangedLabelsShareOneDrawAndCostNoLayoutOrRaster) {
  std::vector<Label*> labels;
  labels.reserve(20);
  // Twenty sizes from 40 to 59 need a layout each; setting equal text, tinting and moving must add
  // none to those 20.
  for (int i = 0; i < 20; ++i) labels.push_back(&NewLabel("Day <b>第五天</b>", {600, 100}, 40.f + i));
  EXPECT_EQ(DrawFrames(1).batches.size(), 1u);
  const int rasters = fonts_.Atlas().RasterCount();

  for (Label* label : labels) {
    label->SetText("Day <b>第五天</b>").Aligned(kCenter).Tinted(kBlack);
    Move(label->GetNode(), {301, 77}, 0.2f);
  }
  EXPECT_TRUE(IsCrisp(DrawFrames(20)));
  EXPECT_EQ(fonts_.LayoutCount(), 20);
  EXPECT_EQ(fonts_.Atlas().RasterCount(), rasters);
}

TEST_F(LabelTest, AScaleTweenRasterisesAFewSizesAndEndsCrisp) {
  Node& node = NewLabel("灯", {}, 100).GetNode().Scaled(0.1f);
  Scale(node, 2.37f, 2);
  EXPECT_TRUE(IsCrisp(DrawFrames(125)));
  EXPECT_LE(fonts_.Atlas().RasterCount(), 8);

  // The scale swings between 0.97 and 1.03 on both axes. So small a change must reuse the glyph
  // instead of rasterising it again in each frame.
  Scale(node.Scaled(0.97f, 1.03f), {1.03f, 0.97f}, 1).Eased(Ease::Linear).Looped(kForever, LoopMode::Yoyo);
  DrawFrames(1);
  const int rasters = fonts_.Atlas().RasterCount();
  DrawFrames(240);
  EXPECT_EQ(fonts_.Atlas().RasterCount(), rasters);
}

TEST_F(LabelTest, ALargerWindowGetsLargerGlyphsForTheSameLayout) {
  NewLabel("灯", {}, 90);
  const auto glyphWidth = [&] {
    const DrawList& frame = DrawFrames(3);
    EXPECT_TRUE(IsCrisp(frame));
    // Vertices 0 and 2 are opposite corners of the glyph's quad.
    return std::abs(frame.vertices.at(2).position.x - frame.vertices.at(0).position.x);
  };
  EXPECT_NEAR(glyphWidth(), 30, 3);
  engine_.GetWindow().SetResolution({3840, 2160}, false);
  EXPECT_NEAR(glyphWidth(), 85, 6);
  EXPECT_EQ(fonts_.LayoutCount(), 1);
}

TEST_F(LabelTest, AFullAtlasLetsGoOfItsOldestPageAndTextOnShowComesBack) {
  Label& giant = NewLabel("", {}, 1500);
  NewLabel("stays", {});
  DrawFrames(1);
  // Holding the old page keeps its address from being used again, so the comparison with the new
  // first page means something.
  const std::shared_ptr<Texture> oldest = fonts_.Atlas().Page(0);
  char32_t code = U'\u9F00';
  for (; fonts_.Atlas().Generation() == 0; ++code) {
    // Ends the search after 160 characters should the atlas never drop a page.
    ASSERT_LT(code, U'\u9FA0');
    giant.SetText(EncodeUtf8({&code, 1}));
    DrawFrames(1);
  }
  ASSERT_EQ(fonts_.Atlas().PageCount(), GlyphAtlas::kPageBudget);
  EXPECT_NE(fonts_.Atlas().Page(0), oldest);

  // The glyph last drawn is on the newest page, which stays.
  const int rasters = fonts_.Atlas().RasterCount();
  // The loop has stepped once past the character it drew last.
  --code;
  giant.SetText(EncodeUtf8({&code, 1}));
  DrawFrames(1);
  EXPECT_EQ(fonts_.Atlas().RasterCount(), rasters);

  giant.SetText("");
  const DrawList& frame = DrawFrames(1);
  // The small text lay on the page that was dropped, so its five glyphs must now come from the
  // newest one.
  EXPECT_EQ(frame.batches.at(0).texture, fonts_.Atlas().Page(fonts_.Atlas().PageCount() - 1));
  EXPECT_EQ(frame.vertices.size(), 5 * 4u);
  EXPECT_EQ(fonts_.Atlas().PageCount(), GlyphAtlas::kPageBudget);
}

TEST_F(LabelTest, AnyJumbleOfTagsAndBrokenBytesDraws) {
  const std::vector<std::string> pieces = {
      "<",  ">",        "<b>",  "</b>", "<size=300>", "</size>", "<color=#", "<sprite=999>",      "\n", "\r", " ",
      "灯", "\xe7\x81", "\xff", "🏮",    "word",       "。",      "\u0301",   std::string(1, '\0')};
  // A fixed seed gives the same texts on each run, so a failure can be repeated.
  std::mt19937 chance(7);
  Label& label = NewLabel("", {});
  for (int round = 0; round < 300; ++round) {
    std::string text;
    for (int count = chance() % 12; count > 0; --count) text += pieces[chance() % pieces.size()];
    // The low four bits of the round switch the four options, which covers all sixteen
    // combinations: round 5 wraps and shrinks. The last bit also gives the outline its width, 8 or
    // 0.
    label.SetText(text)
        .Wrapped(round & 1)
        .Literal(round & 2)
        .ShrinkToFit(round & 4 ? 20 : 0)
        .Outlined(kBlack, round & 8);
    label.GetNode().Sized(chance() % 300, chance() % 200);
    for (const DrawList::Vertex& vertex : DrawFrames(1).vertices) {
      // If either coordinate is infinite or NaN, so is the sum, and one check serves both.
      ASSERT_TRUE(std::isfinite(vertex.position.x + vertex.position.y)) << text;
    }
  }
}

}  // namespace
}  // namespace lantern::engine
