#include "game/shell/title_page_layout.h"

#include "engine/widgets/arranger.h"
#include "game/shell/shell_kit.h"
#include "game/shell/shell_texts.h"
#include "game/shell/title_scene.h"
#include "game/widgets/scenery_motion.h"

namespace lantern::game {
namespace {

using namespace shell_text;

constexpr Vec2 kCastSize{1260, 1155};
constexpr Box kMainButton{{0, -230}, {900, 250}};

// `inward` is the direction from its corner to the middle of the screen.
TitlePageLayout::Cast AddCast(Node& root, Sprite picture, Vec2 corner, float inward, float breathSeconds) {
  Node& cast = root.Add("Cast").Docked(corner).Sized(kCastSize);
  Breathe(cast.Add("Picture").Docked(kBottom).Sized(kCastSize).With<Image>(picture), breathSeconds);
  return {cast, {inward * 60, 20}, {-inward * (kCastSize.x + 60), 20}};
}

Node& AddLogo(Node& root) {
  Node& logo = root.Add("Logo").At(0, 520);
  logo.Attach<TweenActivator>(
      kTitlePageFade, [](Node& node) { Scale(node.Scaled(1), 1.25f, 0.6f).Eased(Ease::InBack); }, Vec2(1));
  AddPicture(logo, "ui/logo", {.size = {1980, 946}}).GetNode().Attach<AnimateWhileShown>([](Node& node) {
    Move(node.At(0, -12), {0, 12}, 2.6f).Eased(Ease::InOutSine).Looped(kForever, LoopMode::Yoyo);
  });
  return logo;
}

// The refusal's panel: our line, and under it the store's words on one line, or on two in smaller type. Between the
// logo's banner and the start button, no wider than the banner, and clear of both as the logo floats and the button
// grows under the pointer.
constexpr float kRefusalWidth = 1260;
constexpr float kRefusalTextWidth = 1120;
struct RefusalLines {
  Box panel;
  float textSize;
  float line;
};
// Both reach down alike, as near the button as it comes when it grows.
constexpr RefusalLines kOneLine{{{0, -2}, {kRefusalWidth, 168}}, 44, 54};
constexpr RefusalLines kTwoLines{{{0, 2}, {kRefusalWidth, 176}}, theme::kSmallestText, 44};

TitlePageLayout::Refusal AddRefusal(Node& buttons) {
  Node& root = AddBox(buttons, "Refusal", kOneLine.panel).Hide();
  AddPanel(root, PanelStyle::Dark, {.size = root.Size()}).GetNode().Stretched();
  Label& heading =
      AddText(root, kPlayRefused, {.size = {kRefusalTextWidth, kOneLine.line}}, kOneLine.textSize, theme::kGold).Bold();
  // The store's words come from outside: they are drawn as they stand, never read as markup, and cut where two lines
  // do not hold them.
  Label& storeText = AddBox(root, "StoreText", {.size = {kRefusalTextWidth, kOneLine.line}})
                         .Attach<Label>("", kOneLine.textSize)
                         .Tinted(theme::kPaper)
                         .ShrinkToFit(theme::kSmallestText)
                         .Literal();
  return {root, heading, storeText};
}

}  // namespace

void ArrangeRefusal(const TitlePageLayout::Refusal& refusal) {
  Label& words = refusal.storeText;
  Node& text = words.GetNode();
  const auto layOut = [&](const RefusalLines& lines, int count) {
    refusal.root.At(lines.panel.at).Sized(lines.panel.size);
    refusal.heading.SetSize(lines.textSize).GetNode().Sized(kRefusalTextWidth, lines.line);
    words.SetSize(lines.textSize).Wrapped(count > 1);
    text.Sized(kRefusalTextWidth, count * lines.line);
    // Our line and the store's under it stand in the middle together; alone, ours takes the middle.
    const float headingY = count * lines.line / 2;
    refusal.heading.GetNode().At(0, headingY);
    text.At(0, headingY - (1 + count) * lines.line / 2);
  };
  text.SetActive(!words.Text().empty());
  if (words.Text().empty()) return layOut(kOneLine, 0);
  layOut(kOneLine, 1);
  // What one line holds, shrunk as far as it may, is not cut.
  if (words.Layout().characters.size() < words.CharacterCount()) layOut(kTwoLines, 2);
}

TitlePageLayout BuildTitlePage(Node& root) {
  Node& fog = AddFog(root);
  const TitlePageLayout::Cast left = AddCast(root, "title/cast_left", kBottomLeft, 1, 1.5f);
  const TitlePageLayout::Cast right = AddCast(root, "title/cast_right", kBottomRight, -1, 1.8f);
  Node& logo = AddLogo(root);

  Node& buttons = root.Add("Buttons").Stretched();
  Label& version = OverPicture(AddLabel(buttons, {{0, 60}, {400, 80}})).Bold();
  version.GetNode().Anchored(kBottom);
  Node& links = AddBox(buttons, "Links", {{0, -760}, {980, 340}});
  links.Attach<Grid>(2, 40, 20).Aligned(kTop);

  return {.fogGroup = fog,
          .leftCharacters = left,
          .rightCharacters = right,
          .titlePageGroup = logo,
          .uiGroup = buttons,
          .versionText = version,
          .startGameBt = AddButton(buttons, "Start", kMainButton,
                                   {.textKey = kStart, .style = ButtonStyle::Red, .textSize = theme::kTitleText}),
          .tapLoginBt = AddButton(buttons, "LogIn", kMainButton,
                                  {.textKey = kTapLogIn, .style = ButtonStyle::Jade, .textSize = theme::kHeadingText}),
          .settingsBt = AddSideButton(buttons, "OpenSettings", kSettings, "ui/icon_settings", {0, -480}),
          .qqBt = AddSideButton(links, "ChatGroup", kChatGroup, "ui/icon_chat"),
          .feedBackBt = AddSideButton(links, "Feedback", kFeedback, "ui/icon_feedback"),
          .discordBt = AddSideButton(links, "Suggestions", kSuggestions, "ui/icon_edit"),
          .tapWishListBt = AddSideButton(links, "StorePage", kStorePage, "ui/icon_store"),
          .refusal = AddRefusal(buttons)};
}

}  // namespace lantern::game
