/*
 * Builds the node tree of the result panel and holds the few helpers that depend on its
 * measurements. BuildBattleResult makes all the parts at once, for a won run, a lost run and an
 * ordinary battle alike; BattleResultTip then hides them and shows those it needs. FitHeartRow and
 * AddHeart work on the same two rows, one of empty sockets and one of hearts laid over them.
 * AskToGoOn places the prompt by which finish panel is active, so it has to come after that panel
 * is shown.
 */
#include "game/battle/battle_result_layout.h"

#include <algorithm>

#include "engine/particles.h"
#include "engine/widgets/arranger.h"
#include "game/battle/sunburst.h"

namespace lantern::game {
namespace {

constexpr int kContinueText = 111000003;
constexpr int kRunWonTitle = 111000004;
constexpr int kRunLostTitle = 111000005;
constexpr int kLevelCaption = 100000033;

// From the top: the heading, the counters, the rewards and the prompt to go on, all above the numbers of the figures
// on the stage and the cards of the two teams' panels, which stay in sight. A finished run has no rewards: its sheet,
// with the prompt on it, lies at the foot of the screen over the teams' panels, under the figures' numbers.
constexpr float kPanelWidth = 1760;
constexpr float kHeadingY = 700;
constexpr float kHeadingScale = 0.85f;
// The counters reach from 385 down to -55, the rewards from -73 to -297 and the prompt from -315
// to -425. That leaves 18 units between neighbours, so a change to one height or position has to
// be carried to the others.
constexpr float kCountersY = 165;
constexpr float kCountersHeight = 440;
constexpr float kRewardsY = -185;
constexpr float kRewardsHeight = 224;
constexpr float kContinueY = -370;
constexpr Vec2 kContinueSize{1100, 110};
constexpr Vec2 kSheetSize{2300, 480};
constexpr float kSheetY = -815;
// Counted from the middle of the sheet. The prompt is not a child of the sheet, so AskToGoOn adds
// kSheetY itself.
constexpr float kContinueOnSheetY = -160;
constexpr Vec2 kHeartSize{160, 160};
constexpr float kHeartGap = 24;

Node& AddPoppingPanel(Node& parent, std::string name, Box box) {
  Node& node = AddBox(parent, std::move(name), box).With<PopIn>(0.8f, 1.f);
  AddPanel(node, PanelStyle::Dark, {.size = box.size});
  return node;
}

ParticleStyle StarBurst() {
  return {.sprite = "fx/star",
          .burst = 40,
          .lifetime = {1, 1.8f},
          .area = {700, 100},
          .direction = {0, 180},
          .speed = {900, 2600},
          .gravity = {0, -1500},
          .drag = 1.6f,
          .size = {50, 120},
          .spin = {-300, 300}};
}

// The rays and stars are siblings of the body, so its popping scale does not touch them. The
// ornament has no sprite and the word no text until BattleResultTip::Open sets them for the
// result.
ResultHeading AddHeading(Node& parent) {
  Node& root = parent.Add("Heading").At(0, kHeadingY).Scaled(kHeadingScale);
  Graphic& rays = AddSunburst(root, {0, 40}, 1000, theme::kGold);
  Node& stars = root.Add("Stars").With<ParticleEmitter>(StarBurst());
  Node& body = root.Add("Body").With<PopIn>(1.7f, 1.f, 0.22f);
  Image& ornament = AddPicture(body, {}, {.size = {1820, 806}});
  Label& word = OverPicture(AddLabel(body, {{0, -162}, {1000, 200}}, 150)).Bold();
  return {root, ornament, word, rays, stars};
}

WinCounter AddWinCounter(Node& parent) {
  Node& row = AddBox(parent, "Wins", {{0, 92}, {kPanelWidth - 160, 180}});
  Node& trophy = AddPicture(row, "ui/win", {{-690, 0}, {160, 160}}).GetNode();
  Label& number = AddLabel(row, {{-510, 0}, {190, 180}}, theme::kTitleText, theme::kGold).Bold();
  AddLabel(row, {{-340, -14}, {170, 110}}, theme::kButtonText, theme::kSand)
      .SetText(fmt::format("/ {}", Settings::winGoal));
  // Ten cups would take 10 * 96 + 9 * 4 = 996 of the shelf's 1000 units; a higher goal needs
  // smaller cups or a wider shelf.
  Node& shelf = AddBox(row, "Cups", {{280, 0}, {1000, 100}}).With<Row>(4.f);
  std::vector<Image*> cups;
  cups.reserve(Settings::winGoal);
  for (int i = 0; i < Settings::winGoal; ++i) cups.push_back(&AddPicture(shelf, "ui/win", {.size = {96, 96}}));
  // Both tracks end where they began, at scale 1 and rotation 0, so the trigger can be used again
  // for the next win.
  Animator& anim = row.Attach<Animator>().On(
      "explode", Clip()
                     .Scale(trophy, {{0, {1, 1}}, {0.08f, {1.7f, 1.7f}}, {0.5f, {1, 1}, Ease::OutBack}})
                     .Rotation(trophy, {{0, 0}, {0.1f, 16}, {0.25f, -10}, {0.5f, 0}}));
  return {anim, number, std::move(cups)};
}

// Called once for the sockets and once for the hearts. Both rows get the same place, gap and
// alignment, so that a heart covers its socket.
Node& AddHeartRow(Node& parent, std::string name) {
  Node& row = parent.Add(std::move(name)).At(0, -96);
  row.Attach<Row>(kHeartGap).Aligned(kLeft);
  return row;
}

LevelRow AddLevelRow(Node& parent) {
  Node& root = AddPoppingPanel(parent, "Level", {{-230, kRewardsY}, {1300, kRewardsHeight}});
  AddPicture(root, "ui/exp", {{-510, 0}, {130, 130}});
  AddText(root, kLevelCaption, {{-315, 0}, {210, 110}}, theme::kButtonText, theme::kSand).Aligned(kLeft);
  Label& level = AddLabel(root, {{-145, 0}, {110, 110}}, theme::kButtonText, theme::kPaper).Bold().Aligned(kLeft);
  Node& track = AddBox(root, "ExpBar", {{240, 0}, {640, 96}});
  track.Attach<Image>("ui/bar_track").Sliced(28);
  // Docked at the left, so that scaling it horizontally moves its right end alone. It has the full
  // size of the track: scale 1 is a full bar.
  Node& fill = track.Add("Fill").Docked(kLeft).Sized(track.Size());
  fill.Attach<Image>("ui/bar_fill").Sliced(28).Tinted(theme::kJade);
  // The label is added after the fill and so lies over it.
  return {root, level, OverPicture(AddLabel(track, {.size = {400, 90}})).Bold(), fill};
}

// Lanterns rise for a won run; ash falls on a lost one.
ParticleStyle FinishWeather(bool win) {
  ParticleStyle style{.sprite = win ? "ui/lantern" : "fx/ember",
                      .burst = win ? 12 : 30,
                      .rate = win ? 3.f : 12.f,
                      .lifetime = {4, 6},
                      .area = {4200, 1500},
                      .rotation = {-8, 8}};
  style.direction = win ? Spread{82, 98} : Spread{250, 275};
  style.speed = win ? Spread{220, 480} : Spread{120, 300};
  style.size = win ? Spread{100, 230} : Spread{24, 60};
  if (!win) style.startColor = theme::kSand;
  return style;
}

FinishPanel AddFinishPanel(Node& parent, bool win) {
  Node& root = parent.Add(win ? "GameWin" : "GameFail");
  // Lanterns start below the middle and drift up, at about 90 degrees; ash starts above it and
  // drifts down, at about 270.
  root.Add("Weather").At(0, win ? -700 : 600).Attach<ParticleEmitter>(FinishWeather(win));
  Node& sheet = AddBox(root, "Sheet", {{0, kSheetY}, kSheetSize}).With<PopIn>(0.5f, 1.f, 0.25f);
  AddPanel(sheet, win ? PanelStyle::Paper : PanelStyle::Dark, {.size = sheet.Size()});
  Image& head = AddHead(sheet, {{-900, 30}, {300, 300}});
  AddPicture(sheet, win ? "ui/seal" : "ui/heart_empty", {{920, 30}, {220, 220}}).GetNode().Rotated(-10);
  const Color ink = win ? theme::kInk : theme::kPaper;
  const Color accent = win ? theme::kVermilion : theme::kGold;
  AddText(sheet, win ? kRunWonTitle : kRunLostTitle, {{20, 145}, {1460, 130}}, 112, accent).Bold();
  Label& text = AddLabel(sheet, {{20, -10}, {1460, 170}}, theme::kButtonText, ink).Aligned(kTop);
  return {root, text, head};
}

Node& AddContinueText(Node& parent) {
  Node& node = parent.Add("Continue").At(0, kContinueY);
  AddPanel(node, PanelStyle::Plate, {.size = kContinueSize}).Tinted(theme::kCover.WithAlpha(0.85f));
  Node& text =
      OverPicture(AddText(node, kContinueText, {.size = kContinueSize - Vec2(100, 16)}, theme::kButtonText)).GetNode();
  // Fades the text and not the node, which keeps the plate behind it steady.
  node.Attach<Animator>().Idle(Clip().Alpha(text, {{0, 1}, {0.8f, 0.5f}, {1.6f, 1}}).Loop());
  return node;
}

}  // namespace

// The content group starts hidden, but the parts in it do not, so they have to be hidden before
// the group is first shown. The prompt is added last to lie over the finish sheets, onto which it
// may be moved.
BattleResultLayout BuildBattleResult(Node& root) {
  Node& content = AddDimmer(root, "ResultPanel").Hide();
  const FinishPanel gameWin = AddFinishPanel(content, true);
  const FinishPanel gameFail = AddFinishPanel(content, false);
  const ResultHeading heading = AddHeading(content);
  Node& counters = AddPoppingPanel(content, "Counters", {{0, kCountersY}, {kPanelWidth, kCountersHeight}});
  Node& money = AddPoppingPanel(content, "Money", {{660, kRewardsY}, {440, kRewardsHeight}});
  AddPicture(money, "ui/coin", {{-85, 0}, {130, 130}});
  return {.contentGroup = content,
          .heading = heading,
          .propertyObj = counters,
          .wins = AddWinCounter(counters),
          .heartSockets = AddHeartRow(counters, "Sockets"),
          .heartsObj = AddHeartRow(counters, "Hearts"),
          .level = AddLevelRow(content),
          .moneyObj = money,
          .moneyText = AddLabel(money, {{75, 0}, {170, 130}}, theme::kHeadingText, theme::kGold).Bold(),
          .gameWin = gameWin,
          .gameFail = gameFail,
          .continueText = AddContinueText(content)};
}

void AskToGoOn(const BattleResultLayout& layout) {
  // On a sheet the prompt goes to -815 - 160 = -975, otherwise to -370.
  const bool onSheet = layout.gameWin.root.IsActive() || layout.gameFail.root.IsActive();
  layout.continueText.At(0, onSheet ? kSheetY + kContinueOnSheetY : kContinueY).Show();
}

// The clips move the picture inside the heart, so the box that the row arranges keeps its size and
// place. "explode" ends with the picture at alpha 0 and holds it there.
Animator& AddHeart(const BattleResultLayout& layout) {
  Node& heart = AddBox(layout.heartsObj, "Heart", {.size = kHeartSize});
  Node& picture = AddPicture(heart, "ui/heart", {.size = kHeartSize}).GetNode();
  return heart.Attach<Animator>()
      .Idle(Clip().Scale(picture, {{0, {1, 1}}, {0.12f, {1.08f, 1.08f}}, {0.4f, {1, 1}}, {1.2f, {1, 1}}}).Loop())
      .On("explode", Clip()
                         .Scale(picture, {{0, {1, 1}}, {0.05f, {0.75f, 0.75f}}, {0.28f, {2.8f, 2.8f}, Ease::OutQuad}})
                         .Alpha(picture, {{0, 1}, {0.12f, 1}, {0.28f, 0}})
                         .Hold());
}

void FitHeartRow(const BattleResultLayout& layout, int count) {
  // The sockets are made anew, but the hearts are left alone, because BattleResultTip keeps
  // pointers to their animators.
  for (Node* socket : layout.heartSockets.Children()) socket->Destroy();
  for (int i = 0; i < count; ++i) AddPicture(layout.heartSockets, "ui/heart_empty", {.size = kHeartSize});
  // One gap fewer than hearts: 5 hearts take 5 * 184 - 24 = 896 units. Counting at least one heart
  // keeps the width positive, as it is a divisor below.
  const float width = static_cast<float>(std::max(count, 1)) * (kHeartSize.x + kHeartGap) - kHeartGap;
  for (Node* row : {&layout.heartSockets, &layout.heartsObj}) {
    // Rows wider than 1560 units shrink to fit the panel: 8 hearts take 1448 and keep their size,
    // 9 take 1632 and are scaled by about 0.96. Both rows get the same scale, or the hearts would
    // leave their sockets.
    row->Sized(width, kHeartSize.y).Scaled(std::min(1.f, (kPanelWidth - 200) / width));
  }
}

}  // namespace lantern::game
