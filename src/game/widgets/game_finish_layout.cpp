/*
 * Builds the closing card on a dimmer: two titles, a divider, the score and the return button.
 * Only the button and the titles are handed back for the owner to drive, since the ExitToMainMenu
 * attached to the score label writes that text itself.
 */
#include "game/widgets/game_finish_layout.h"

#include "game/widgets/exit_to_main_menu.h"

namespace lantern::game {
namespace {

// The titles are those of the battle result's end of a run, so that both say the same.
constexpr int kSucceedTitleText = 111000004;
constexpr int kFailTitleText = 111000005;
constexpr int kReturnText = 120000501;

constexpr Vec2 kCardSize{1900, 1150};
constexpr Box kTitleBox{{0, 290}, {1300, 200}};
constexpr float kEmblemX = 790;

Node& AddTitle(Node& card, std::string name, int textKey, Color color, Sprite emblem) {
  Node& title = card.Add(std::move(name));
  AddText(title, textKey, kTitleBox, theme::kTitleText, color).Bold();
  for (const float x : {-kEmblemX, kEmblemX}) {
    // The emblems mirror each other about the title: the one at -790 is turned by 10, the one at
    // 790 by -10.
    AddPicture(title, emblem, {{x, kTitleBox.at.y}, {200, 200}}).GetNode().Rotated(x < 0 ? 10 : -10);
  }
  return title;
}

}  // namespace

GameFinishLayout BuildGameFinish(Node& root) {
  Node& card = AddBox(AddDimmer(root, "Dim"), "Card", {{0, 40}, kCardSize}).With<PopIn>(0.9f, 1.f);
  card.Attach<Image>("ui/window_frame").Sliced(160);
  Node& succeedTitle = AddTitle(card, "Succeeded", kSucceedTitleText, theme::kVermilion, "ui/seal");
  // Both titles fill the same box, so one has to be hidden whenever the other is shown.
  Node& failTitle = AddTitle(card, "Failed", kFailTitleText, theme::kSoftInk, "ui/heart_empty").Hide();
  AddPicture(card, "ui/divider", {{0, 120}, {1000, 60}});
  Label& score = AddLabel(card, {{0, -20}, {1500, 120}}, theme::kHeadingText).Bold();
  score.GetNode().Attach<ExitToMainMenu>(score);
  return {.returnBt = AddButton(card, "Return", {{0, -300}, {760, 210}},
                                {.textKey = kReturnText, .style = ButtonStyle::Red, .textSize = theme::kHeadingText}),
          .succeedTitle = succeedTitle,
          .failTitle = failTitle};
}

}  // namespace lantern::game
