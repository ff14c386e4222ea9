/*
 * Builds a notebook from a cover and a page that starts folded away, and keeps the cover's
 * headline on the current turn. Two states are independent: the content node says whether the
 * notebook is open, and the page inside it says whether it is folded out, which closing the
 * notebook does not change. turn_ keeps the last turn given, so that the headline can be written
 * again when the language changes.
 */
#include "game/story/event_note_ui.h"

#include "engine/animator.h"
#include "game/services/display_texts.h"
#include "game/services/event_handler.h"
#include "game/widgets/tool_tip_ui.h"

namespace lantern::game {
namespace {

constexpr int kCoverTitleKey = 130000020;
constexpr int kPageTitleKey = 130000021;
constexpr int kPageTextKey = 130000022;

Node& AddPage(Node& content) {
  // Placed by its left edge, the page starts at x -900, just clear of the cover, whose right edge
  // is at -1300 + 380 = -920.
  Node& page = AddBox(content, "Page", {{-900, 0}, {1900, 1500}}).Pivoted(kLeft).With<PopIn>(0.85f, 1.f).Hide();
  page.Attach<Image>("ui/notebook_page").Sliced(176).Hittable();
  AddText(page, kPageTitleKey, {{45, 600}, {1500, 120}}, theme::kHeadingText, theme::kVermilion).Bold();
  AddPicture(page, "ui/divider", {{45, 505}, {800, 48}});
  AddText(page, kPageTextKey, {{55, -100}, {1580, 1100}}).Wrapped().Aligned(kTopLeft).LineSpacing(1.15f);
  return page;
}

}  // namespace

EventNoteUI::Layout EventNoteUI::BuildLayout(Node& root) {
  Node& content = root.Add("Content").Hide();
  Node& page = AddPage(content);

  Node& cover = AddBox(content, "Cover", {{-1300, 120}, {760, 1080}});
  cover.Attach<Image>("ui/notebook_cover").Hittable();
  AddText(cover, kCoverTitleKey, {{35, 345}, {420, 90}}, theme::kBodyText, theme::kSoftInk);
  Label& headline = AddLabel(cover, {{35, 225}, {420, 150}}, theme::kTitleText).Bold();
  // On the waves at the foot of the cover, clear of the first teammate and its numbers below.
  const FoldButton hideShowBt(cover, {0, -400});
  Button& closeBt = AddPictureButton(cover, "Close", {{-350, 520}, {150, 150}}, "ui/close");

  Animator& noteAnim =
      content.Attach<Animator>().On("pop", Clip()
                                               .Scale(cover, {{0, {0.8f, 0.8f}}, {0.25f, {1, 1}, Ease::OutBack}})
                                               .Rotation(cover, {{0, -8}, {0.25f, 0, Ease::OutBack}}));
  // The values follow the order of Layout's fields; the page becomes its panel.
  return {content, page, headline, noteAnim, hideShowBt, closeBt};
}

EventNoteUI::EventNoteUI() : ui_(BuildLayout(GetNode())) {
  // Tells the button what BuildLayout has done: the page starts hidden.
  ui_.hideShowBt.SetPanelShown(false);
  ui_.hideShowBt.GetButton().OnClick([this] { HideOrShow(); });
  ui_.closeBt.OnClick([this] { CloseEventNoteUI(); });
}

void EventNoteUI::OnEnable() {
  // The headline is made text rather than a key, so NewDay is run again with the same turn to
  // fetch it in the new language.
  WhileEnabled(EventHandler::LanguageChangedEvent.Add([this] { NewDay(turn_); }));
  WhileEnabled(EventHandler::RunEndedEvent.Add([this] { CloseEventNoteUI(); }));
}

void EventNoteUI::NewDay(int turn) {
  turn_ = turn;
  ui_.headline.SetText(Enums::GetTurnText(turn));
}

void EventNoteUI::HideOrShow() {
  // The new state is read off the page itself rather than kept in a flag, and the button is then
  // given the same value, so the two stay in step.
  const bool show = !ui_.panel.IsActive();
  ui_.panel.SetActive(show);
  ui_.hideShowBt.SetPanelShown(show);
}

void EventNoteUI::SetNoteUIActive(bool active) {
  ui_.content.SetActive(active);
  // The animator sits on the content node, so the node is made active before the trigger is set.
  if (active) ui_.noteAnim.SetTrigger("pop");
  // Done on closing as well as on opening.
  ToolTipUI::Instance()->HideAllTips();
}

}  // namespace lantern::game
