/*
 * Builds the opening's screen on a black root: a picture that slowly zooms inside a clipped frame,
 * a line of text above and below, a black sheet for fades and a hidden-close name window.
 */
#include "game/story/opening_layout.h"

#include "game/widgets/input_examine.h"

namespace lantern::game {
namespace {

constexpr int kNameTitle = 130001020;
constexpr int kNamePrompt = 130001021;
constexpr int kSetOut = 130001022;

Clip Zoom(Node& picture, float from, float to) {
  constexpr float kMoveSeconds = 16;
  // The scale runs evenly for 16 seconds, and Hold keeps the last size if the picture stays up
  // longer.
  return Clip().Scale(picture, {{0, Vec2(from)}, {kMoveSeconds, Vec2(to), Ease::Linear}}).Hold();
}

Label& AddLine(Node& root, std::string name, float y) {
  return OverPicture(AddLabel(root.Add(std::move(name)).At(0, y), {.size = {3400, 200}}, 112)).Bold();
}

NameWindowLayout AddNameWindow(Node& root) {
  const Dialog dialog = AddDialog(root, "NameWindow", kNameTitle, {1660, 940});
  // Without its close button, the window is left to the Start button and the name field.
  dialog.close.GetNode().Hide();
  AddText(dialog.frame, kNamePrompt, {{0, 215}, {1380, 90}});
  return {dialog.root, AddNameInput(dialog.frame, {0, 60}),
          AddLabel(dialog.frame, {{0, -75}, {1380, 80}}, theme::kBodyText, theme::kVermilion),
          AddButton(dialog.frame, "Start", {{0, -245}, {640, 190}}, {.textKey = kSetOut, .style = ButtonStyle::Red})};
}

}  // namespace

OpeningLayout BuildOpening(Node& root) {
  // The lines stand in the pictures' calm bands, so another window shape gets black bars rather than a crop.
  constexpr float kClosest = 1.08f;
  root.With<Image>(kBlack).With<HitArea>();
  // The frame clips and the picture inside it scales. At 1.08 the picture is 4% larger on each
  // side, which would otherwise spill over the bars.
  Node& picture = AddBox(root, "Screen", {.size = kCanvasSize}).Clipped().Add("Picture").Stretched();
  // Braces evaluate from left to right, so the black sheet is added after the picture and the
  // lines but before the name window.
  return {picture.Attach<Image>(),
          picture.Attach<Animator>()
              .On(TriggerOf(StoryAnim::ZoomUp), Zoom(picture, 1, kClosest))
              .On(TriggerOf(StoryAnim::ZoomOut), Zoom(picture, kClosest, 1)),
          AddLine(root, "UpperLine", 925),
          AddLine(root, "LowerLine", -945),
          root.Add("Black").Stretched().With<Image>(kBlack).SetAlpha(0),
          AddNameWindow(root)};
}

}  // namespace lantern::game
