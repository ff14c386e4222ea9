// Every widget, and text that mixes Chinese and English, laid out as the game lays out its screens, at the smallest and
// the largest window the game is played in. With LANTERN_SHOTS naming a folder, each size is drawn in a real window and
// saved there as gallery_WIDTHxHEIGHT.png, to be looked at.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/driver.h"
#include "engine/text/label.h"
#include "engine/text/text_input.h"
#include "engine/widgets/arranger.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/mesh_graphic.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/scrollbar.h"
#include "engine/widgets/toggle.h"

namespace lantern::engine {
namespace {

// Null when the variable isn't set. The engine member and the test both ask here, so a screenshot
// is saved only when the engine has a real window.
const char* ShotsFolder() { return std::getenv("LANTERN_SHOTS"); }

constexpr Color kInk = Rgb(0x3b2a1e);
constexpr Color kRed = Rgb(0xb5371f);

// A five-pointed star that takes the pointer only on its own triangles.
class Star : public MeshGraphic {
 public:
  Star() { SetHittable(true); }

  // Measures the angle from straight up and folds it to the nearest point of the star, giving 0 at
  // a tip and 1 at a notch. The reach falls evenly with that angle from Outer to Inner: 18 degrees
  // off a tip is halfway, 0.725 of Outer.
  bool TakesPointerAt(Vec2 screen) const override {
    const Vec2 local = GetNode().FromScreen(screen);
    const float radius = glm::length(local);
    const float angle = std::atan2(local.y, local.x) - std::numbers::pi_v<float> / 2;
    const float sector = 2 * std::numbers::pi_v<float> / kPoints;
    const float fromPoint = std::abs(std::remainder(angle, sector)) / (sector / 2);
    return radius < Outer() * (1 - fromPoint) + Inner() * fromPoint;
  }

 protected:
  // A fan round the centre, vertex 0, with ten rim vertices that alternate between tips and
  // notches, starting with the tip at the top. The remainder closes the ring: the last triangle
  // joins vertex 10 to vertex 1.
  void FillMesh(Mesh& mesh, const Rect&) override {
    mesh.AddVertex({0, 0}, Rgb(0xf2c14e));
    for (int i = 0; i < 2 * kPoints; ++i) {
      const float angle = std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / kPoints;
      const float radius = i % 2 ? Inner() : Outer();
      mesh.AddVertex(radius * Vec2(std::cos(angle), std::sin(angle)), i % 2 ? kRed : Rgb(0xf7dc8b));
    }
    for (int i = 0; i < 2 * kPoints; ++i) mesh.AddTriangle(0, 1 + i, 1 + (i + 1) % (2 * kPoints));
  }

 private:
  static constexpr int kPoints = 5;
  // Both radii come from the node's height alone, and both the mesh and the pointer test use them,
  // so they stay in step when the node is resized. A height of 400 gives 200 and 90.
  float Outer() const { return GetNode().Size().y / 2; }
  float Inner() const { return Outer() * 0.45f; }
};

class GalleryTest : public testing::TestWithParam<PixelSize> {
 protected:
  GalleryTest() {
    // GetParam already works in the constructor of a parameterised test. The backdrop is added
    // before any section so that it is drawn behind them.
    engine_.GetWindow().SetResolution(GetParam(), false);
    engine_.Overlay().Add("Backdrop").Stretched().Attach<Image>(Rgb(0xf3e7cc));
  }

  // A titled area of the page.
  Node& Section(Vec2 at, Vec2 size, std::string_view title) {
    // Returns the body, not the section, so callers place their widgets in the part below the
    // title. A section 620 high has a body of 520, with 20 between it and the title's 80. The
    // title is also the node's name, by which the test finds the star.
    Node& section = engine_.Overlay().Add(std::string(title)).At(at).Sized(size);
    section.Add("Title").Docked(kTopLeft).Sized(size.x, 80).Attach<Label>(title, 56).Bold().Tinted(kInk).Aligned(kLeft);
    return section.Add("Body").Docked(kBottom).Sized(size.x, size.y - 100);
  }

  Label& Text(Node& parent, Vec2 at, Vec2 size, std::string_view text, float em = 48) {
    return parent.Add().At(at).Sized(size).Attach<Label>(text, em).Tinted(kInk);
  }

  Button& AddButton(Node& parent, Vec2 at, Sprite picture, std::string_view caption) {
    Node& node = parent.Add(std::string(caption)).At(at).Sized(460, 140);
    node.Attach<Image>(picture).Sliced(48);
    // The caption may shrink, so the longer of the two languages' captions need not overflow the
    // fixed button.
    node.Add().Stretched(30, 10).Attach<Label>(caption, 56).Bold().ShrinkToFit();
    return node.Attach<Button>();
  }

  Toggle& AddToggle(Node& parent, Vec2 at, std::string_view caption) {
    Node& box = parent.Add().At(at).Sized(110, 110).With<Image>("ui/toggle_box");
    Node& mark = box.Add().Stretched().With<Image>("ui/toggle_check");
    // The text is 500 wide and centred 330 to the right, so it starts at 80, which is 25 past the
    // edge of the box.
    Text(parent, at + Vec2(330, 0), {500, 100}, caption).Aligned(kLeft);
    return box.Attach<Toggle>(mark);
  }

  Scrollbar& AddSlider(Node& parent, Vec2 at, float width) {
    Node& bar = parent.Add().At(at).Sized(width, 100);
    bar.Add().Stretched(16, 23).Attach<Image>("ui/bar_track").Sliced(28);
    Node& handle = bar.Add().Sized(100, 100).With<Image>("ui/bar_handle");
    return bar.Attach<Scrollbar>(handle);
  }

  TextInput& AddInput(Node& parent, Vec2 at, std::string_view placeholder) {
    Node& node = parent.Add().At(at).Sized(760, 120);
    node.Attach<Image>("ui/input_box").Sliced(40);
    return node.Attach<TextInput>(56.f, kInk).SetPlaceholder(placeholder).Padded(36);
  }

  void BuildPage() {
    Node& pictures = Section({-1330, 700}, {1000, 620}, "Image 图片");
    pictures.Add().At(-380, 40).Sized(180, 180).Attach<Image>("ui/coin");
    pictures.Add().At(-80, 40).Sized(300, 180).Attach<Image>("ui/logo").PreserveAspect();
    pictures.Add().At(300, 40).Sized(380, 260).Attach<Image>("ui/panel_paper").Sliced(96);
    pictures.Add().At(-230, -200).Sized(500, 120).Attach<Image>("ui/panel_paper").Sliced(96);
    pictures.Add().At(250, -200).Sized(160, 160).Attach<Image>("ui/panel_paper").Sliced(96);

    Node& buttons = Section({-1330, 30}, {1000, 620}, "Button 按钮 · Toggle 开关");
    AddButton(buttons, {-250, 140}, "ui/button_red", "Start 启程");
    AddButton(buttons, {250, 140}, "ui/button_jade", "Enter the contest 进入比试").SetInteractable(false);
    AddToggle(buttons, {-400, -60}, "Hide names 隐藏名字").SetOn(true);
    AddToggle(buttons, {-400, -200}, "Local teams 本地队伍");

    Node& scrolling = Section({-1330, -700}, {1000, 620}, "Scrollbar 滑条 · Scroll view 滚动");
    AddSlider(scrolling, {0, 170}, 900).SetValue(0.3f);
    Node& frame = scrolling.Add().At(-40, -110).Sized(820, 320);
    frame.Attach<Image>("ui/panel_inset").Sliced(60);
    Node& view = frame.Add().Stretched(20, 20).Clipped();
    // Twelve lines of 70 make 840, far more than the frame's 320, so there is something to scroll.
    // The column places the lines, which is why they are all given the same position.
    Node& lines = view.Add().Sized(780, 12 * 70).With<Column>();
    for (int i = 1; i <= 12; ++i) Text(lines, {}, {780, 70}, fmt::format("第{}天 · Day {}", i, i)).Aligned(kLeft);
    Node& track = scrolling.Add().At(440, -110).Sized(50, 320);
    track.Attach<Image>("ui/bar_track").Sliced(24);
    Node& handle = track.Add().Sized(36, 50).With<Image>(Rgb(0xd9a441));
    view.Attach<ScrollView>(lines, &track.Attach<Scrollbar>(handle, Scrollbar::Direction::TopToBottom)).ScrollTo(200);

    Node& inputs = Section({-100, 700}, {1000, 620}, "Text input 输入");
    // Kept for Fill and the checks, which need BuildPage to have run. The third input is left
    // alone and so shows its placeholder.
    caret_ = &AddInput(inputs, {0, 130}, "Your name 你的名字");
    composing_ = &AddInput(inputs, {0, -30}, "");
    AddInput(inputs, {0, -190}, "Your name 你的名字");

    Node& mesh = Section({-100, 30}, {1000, 620}, "Mesh graphic 网格");
    mesh.Add().At(-220, 0).Sized(400, 400).Attach<Star>();
    Text(mesh, {260, 0}, {440, 400}, "Only the star's own triangles take the pointer. 只有星形本身接受点击。", 44)
        .Wrapped()
        .Aligned(kLeft);

    Node& rich = Section({1300, 350}, {1100, 1320}, "Rich text 富文本");
    Text(rich, {0, 400}, {1100, 420},
         "<b>提灯行</b> Lantern Road: 每击杀一名敌人，下回合多得<color=#B5371F>1</color><sprite=10>。Each kill earns "
         "<color=#B5371F><b>+1</b></color><sprite=10> next turn, and <size=64>bigger</size> words wrap as words.")
        .Wrapped()
        .Aligned(kTopLeft);
    Text(rich, {0, 90}, {1100, 160}, "攻击 <b>+3</b><sprite=0>  生命 <color=#2E7357><b>+2</b></color><sprite=1>", 56)
        .Aligned(kCenter);
    Text(rich, {0, -90}, {1100, 160}, "右对齐 Aligned right, <b>粗体 bold</b>", 48).Aligned(kRight);
    Text(rich, {0, -260}, {1100, 120}, "A name from afar: <b>玩家</b>\n二号", 48).Literal().Aligned(kLeft);
    Node& panel = rich.Add().At(-280, -470).Sized(540, 240);
    panel.Attach<Image>("ui/panel_dark").Sliced(60);
    Text(panel, {}, {440, 200}, "描边 Outlined on a dark panel", 64)
        .Bold()
        .Tinted(kWhite)
        .Outlined(kInk, 6)
        .Wrapped()
        .ShrinkToFit();
    Text(rich, {300, -470}, {480, 240}, "标点不落行首：“提灯”、“行路”，皆可。Commas, too.", 44)
        .Wrapped()
        .Aligned(kTopLeft);
  }

  void Fill() {
    // Typing goes to the input clicked last, so each click comes before its text. The composed
    // text is still unfinished, with its caret after all 7 characters; it is shown in the field
    // but isn't yet part of its text, which the test expects to be "Road " alone.
    driver_.Click(*caret_);
    driver_.Type("Lantern 提灯");
    driver_.Click(*composing_);
    driver_.Type("Road ");
    driver_.Send(TextComposed{"ti'deng", 7});
    driver_.Step(2);
  }

  // Declared before the driver, which is built from it.
  Engine engine_{{.headless = !ShotsFolder()}};
  Driver driver_{engine_};
  TextInput* caret_ = nullptr;
  TextInput* composing_ = nullptr;
};

template <class Visit>
void ForEachLabel(const Node& node, const Visit& visit) {
  // A hidden node ends the walk for its whole branch. Clipping doesn't, so lines scrolled out of
  // view are checked as well.
  if (!node.IsShown()) return;
  if (const Label* label = node.Get<Label>()) visit(*label);
  for (const Node* child : node.Children()) ForEachLabel(*child, visit);
}

TEST_P(GalleryTest, EveryWidgetAndMixedTextFitsItsPlace) {
  BuildPage();
  Fill();
  // Collecting the texts makes a failure name every label that overflows, not just the first.
  std::vector<std::string> overflowing;
  ForEachLabel(engine_.Overlay(), [&](const Label& label) {
    if (label.Overflows()) overflowing.push_back(label.Text());
  });
  EXPECT_THAT(overflowing, testing::IsEmpty());
  EXPECT_EQ(caret_->Text(), "Lantern 提灯");
  EXPECT_EQ(composing_->Text(), "Road ");

  // The star must stay the first child that BuildPage adds to this body.
  const Node& star = *engine_.Overlay().Find("Mesh graphic 网格/Body")->Children().front();
  const Vec2 middle = star.ScreenBounds().Center();
  const float radius = star.ScreenBounds().Size().y / 2;
  // Straight up, at 0.9 of the radius, is inside the top tip. The second point is about 0.85 out
  // and 27 degrees from the nearest tip, where the star reaches only 0.25 + 0.75 * 0.45, or about
  // 0.59. It misses the star though it lies within its bounds.
  EXPECT_EQ(engine_.GetInput().NodeAt(middle + Vec2(0, radius * 0.9f)), &star);
  EXPECT_NE(engine_.GetInput().NodeAt(middle + Vec2(radius * 0.6f, radius * 0.6f)), &star);

  if (ShotsFolder()) {
    const PixelSize size = GetParam();
    EXPECT_TRUE(engine_.SaveScreenshot(fmt::format("{}/gallery_{}x{}.png", ShotsFolder(), size.x, size.y)));
  }
}

// The suffix names each size in the test's name, such as 1280x720; googletest allows only letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Windows, GalleryTest, testing::Values(PixelSize(1280, 720), PixelSize(3840, 2160)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace lantern::engine
