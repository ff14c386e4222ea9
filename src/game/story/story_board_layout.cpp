/*
 * Builds the nodes of the story board from fixed plans and the list of character stories. Each
 * story gets a hidden page with a ribbon and four shots in a two by two grid, and a hidden
 * conclusion sheet that hangs from the root beside the pages. A story's index ties everything
 * together: it selects the plan, the pictures and the block of text keys. The references and Shot
 * pointers in the returned layout are the handles by which a caller shows pages and plays shots.
 */
#include "game/story/story_board_layout.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/animator.h"
#include "game/services/resource_manager.h"
#include "game/story/shot.h"
#include "game/widgets/kit.h"

namespace lantern::game {
namespace {

constexpr int kContinueText = 130001000;
// A story's texts count from its own key: the title, the conclusion, then ten keys for each shot, of which it uses the
// first three for its speech, its shout and its sound.
constexpr int kFirstStoryText = 130001100;
constexpr int kKeysPerStory = 100;
// Story 1 has its title at 130001100 + 100 = 130001200 and its conclusion at 130001201. Its shot 2
// starts at 130001200 + 3 * 10 = 130001230, so the speech is 130001230, the shout 130001231 and
// the sound 130001232. Ten shots would run past a story's hundred keys.
constexpr int kKeysPerShot = 10;

constexpr Vec2 kShotSize{1400, 860};
constexpr float kPageScale = 1.06f;
// The distance between the centres of neighbouring shots, 1436 by 896, which leaves a gap of 36
// between the pictures both ways.
constexpr Vec2 kShotPitch = kShotSize + 36.f;

// Where a shot's bubbles go, in pixels from the top left corner of its picture.
struct ShotPlan {
  ShowUpMode entrance;
  Box speech;
  Vec2 mouth;
  Vec2 sound;
  // The default lets a plan leave the shout out. Such a shot gets a null shockBubble and a longer
  // pause before its other bubbles.
  std::optional<Vec2> shout = {};
};

using enum ShowUpMode;
// The row is the story's index and the column the shot's, and both also name the picture: row 2,
// column 1 goes with story/story2_shot1. Changing the order here therefore means renaming the
// pictures and moving the texts as well.
constexpr std::array<ShotPlan, 4> kStories[] = {
    {{{Fade, {{335, 190}, {580, 250}}, {760, 395}, {1190, 760}},
      {Pop, {{995, 155}, {700, 210}}, {430, 390}, {1320, 410}, Vec2{740, 680}},
      {Fade, {{765, 170}, {730, 240}}, {737, 530}, {190, 200}},
      {SlideUp, {{345, 170}, {590, 250}}, {850, 430}, {1320, 740}, Vec2{1180, 140}}}},
    {{{Fade, {{355, 190}, {610, 250}}, {867, 422}, {360, 770}},
      {SlideUp, {{995, 155}, {700, 210}}, {435, 408}, {1150, 620}},
      {Pop, {{365, 170}, {640, 250}}, {229, 514}, {1210, 770}, Vec2{920, 110}},
      {Fade, {{335, 160}, {580, 230}}, {806, 438}, {1290, 820}}}},
    {{{Fade, {{335, 195}, {580, 280}}, {732, 426}, {250, 760}},
      {SlideUp, {{965, 170}, {750, 240}}, {1060, 515}, {730, 450}},
      {Pop, {{1040, 150}, {620, 200}}, {480, 405}, {600, 780}, Vec2{870, 430}},
      {Fade, {{345, 170}, {590, 250}}, {916, 453}, {1190, 170}}}}};

// Turns a pixel counted from the top left, with y downwards, into an offset from the centre with y
// upwards. The pixel (335, 190) becomes (335 - 700, 430 - 190) = (-365, 240).
constexpr Vec2 OnShot(Vec2 pixel) { return {pixel.x - kShotSize.x / 2, kShotSize.y / 2 - pixel.y}; }

Node& AddSpeech(Node& shot, const ShotPlan& plan, int textKey) {
  constexpr float kTailInset = 120;
  const Vec2 size = plan.speech.size;
  Node& bubble = AddBox(shot, "Speech", {OnShot(plan.speech.at), size});
  bubble.Attach<Image>("ui/bubble_plain").Sliced(72);
  // The tail leaves the bubble where that is nearest the speaker, and its picture points left.
  const float toMouth = plan.mouth.x - plan.speech.at.x;
  // The inset keeps the tail away from the bubble's rounded ends. For the first shot of story 0,
  // toMouth is 760 - 335 = 425 and the limit 580 / 2 - 120 = 170, so the tail sits at 170 and is
  // mirrored to point right. In the next shot toMouth is -565 and the limit 230, so it sits at
  // -230 unmirrored. A bubble must be at least 240 wide, or the bounds of the clamp would cross.
  const float tailX = std::clamp(toMouth, kTailInset - size.x / 2, size.x / 2 - kTailInset);
  AddPicture(bubble, "ui/bubble_tail", {{tailX, -size.y / 2 - 24}, {96, 96}}).GetNode().Scaled(toMouth > 0 ? -1 : 1, 1);
  AddText(bubble, textKey, {{0, 3}, size - Vec2(76, 44)}, 50).Wrapped();
  return bubble;
}

Node& AddShout(Node& shot, Vec2 at, int textKey) {
  Node& bubble = AddBox(shot, "Shout", {OnShot(at), {520, 290}}).Rotated(5).With<Image>("ui/bubble_shock");
  AddText(bubble, textKey, {.size = {330, 150}}, theme::kBodyText, theme::kVermilion).Bold().Wrapped();
  return bubble;
}

Node& AddSound(Node& shot, Vec2 at, int textKey) {
  Node& bubble = AddBox(shot, "Sound", {OnShot(at), {330, 140}}).Rotated(-5);
  bubble.Attach<Image>("ui/bubble_sound").Sliced(112, 0.6f);
  AddText(bubble, textKey, {.size = {256, 90}}, theme::kSmallText, theme::kIndigo).Bold();
  return bubble;
}

Shot& AddShot(Node& page, int story, int index, int textKey) {
  const ShotPlan& plan = kStories[story][index];
  // Shots run left to right, then down. Index 0 gives (-0.5, 0.5) times the pitch, which is (-718,
  // 448) at the top left, and index 3 gives (718, -448) at the bottom right. The integer division
  // picks the row.
  const Vec2 place = (Vec2(index % 2, 1 - index / 2) - 0.5f) * kShotPitch;
  Node& shot = AddBox(page, fmt::format("Shot{}", index), {place, kShotSize});
  shot.Attach<Image>(Sprite(fmt::format("story/story{}_shot{}", story, index)));
  // The box above has already put the node in its place, which Shot takes as its home when it is
  // attached.
  return shot.Attach<Shot>(Shot::Script{.showUpMode = plan.entrance,
                                        .baseBubble = &AddSpeech(shot, plan, textKey),
                                        .shockBubble = plan.shout ? &AddShout(shot, *plan.shout, textKey + 1) : nullptr,
                                        .soundBubble = &AddSound(shot, plan.sound, textKey + 2),
                                        .bubbleWaitTime = plan.shout ? 0.9f : 1.1f,
                                        .waitTime = 1.8f});
}

// Since the sheet is a child of the root and not of its page, it can be shown while the page is
// hidden, and the page's scale does not apply to it. It shows the title text once more, above the
// conclusion.
Node& AddConclusion(Node& root, const CharacterStory& story, int titleKey) {
  Node& conclusion = root.Add("Conclusion").With<PopIn>(0.92f, 1.f, 0.3f).Hide();
  AddPicture(conclusion, "ui/glow", {{-1000, 0}, {1900, 1900}}).Tinted(theme::kGold.WithAlpha(0.45f));
  AddPicture(conclusion, story.characterImg, {{-1000, 0}, {1100, 1540}});
  Node& scroll = AddBox(conclusion, "Scroll", {{520, 0}, {1900, 1400}});
  scroll.Attach<Image>("ui/scroll").Sliced(128);
  AddText(scroll, titleKey, {{0, 440}, {1500, 170}}, theme::kTitleText, theme::kVermilion).Bold();
  AddPicture(scroll, "ui/divider", {{0, 300}, {1000, 60}});
  AddText(scroll, titleKey + 1, {{0, -70}, {1540, 640}}, 76).Wrapped().Aligned(kLeft).LineSpacing(1.15f);
  AddPicture(scroll, "ui/seal", {{690, -460}, {170, 170}}).GetNode().Rotated(-8);
  return conclusion;
}

StoryShotList AddStory(Node& root, Node& pages, int index, const CharacterStory& story) {
  const int titleKey = kFirstStoryText + index * kKeysPerStory;
  Node& page = pages.Add(fmt::format("Story{}", index)).At(0, -10).Scaled(kPageScale).Hide();
  Node& ribbon = AddBox(page, "Title", {{0, 950}, {1300, 132}});
  ribbon.Attach<Image>("ui/ribbon").Sliced({160, 0}, 0.75f);
  AddText(ribbon, titleKey, {{0, 9}, {1000, 90}}, theme::kButtonText, theme::kPaper).Bold();
  std::vector<Shot*> shots;
  shots.reserve(kStories[index].size());
  for (int i = 0; i < std::ssize(kStories[index]); ++i) {
    shots.push_back(&AddShot(page, index, i, titleKey + (i + 1) * kKeysPerShot));
  }
  // The four members are filled in the order of StoryShotList. The vector is moved, but the shots
  // it points to stay where they are on the page.
  return {page, ribbon, std::move(shots), AddConclusion(root, story, titleKey)};
}

Node& AddContinueHint(Node& root) {
  Node& hint = root.Add("Continue").At(0, -1008).Hide();
  Node& text = OverPicture(AddText(hint, kContinueText, {.size = {1400, 100}})).GetNode();
  // The clip fades the text and not the hint node, so showing or hiding the hint does not meddle
  // with the animated alpha. One pulse takes 1.8 seconds.
  hint.Attach<Animator>().Idle(Clip().Alpha(text, {{0, 1}, {0.9f, 0.55f}, {1.8f, 1}}).Loop());
  return hint;
}

}  // namespace

StoryBoardLayout BuildStoryBoard(Node& root) {
  AddBackdrop(root, "backdrops/title").Tinted(Mix(theme::kNight, kWhite, 0.15f));
  // Braced initializers are evaluated from left to right, so the root gets Pages first, then the
  // hint, and then the conclusions as the loop below adds them.
  StoryBoardLayout layout{root.Add("Pages"), {}, AddContinueHint(root)};
  const std::vector<CharacterStory>& stories = ResourceManager::Instance()->characterStoryList();
  // Stories without a plan are left out, so storyList can be shorter than the list of characters:
  // five stories with three plans give three entries.
  for (int i = 0; i < std::min(std::ssize(stories), std::ssize(kStories)); ++i) {
    layout.storyList.push_back(AddStory(root, layout.storyCanvasGroup, i, stories[i]));
  }
  return layout;
}

}  // namespace lantern::game
