/*
 * Builds one window that holds both houses as hidden rooms, with a speech bubble and option
 * buttons shared between them, and returns references to the parts. Each room carries an animator
 * driven by an EventStoryAnim: the trigger "Act1" plays the movement once, and the float "Result"
 * at 1 stands for its outcome. hasActed_ remembers that outcome while a room is hidden, because
 * OnEnable sets the float from it again, and PlayDefault clears it for a new visit.
 */
#include "game/story/house_layout.h"

#include "game/services/localization.h"
#include "game/stage/audio_manager.h"

namespace lantern::game {
namespace {

// The room is its backdrop at three quarters of the canvas.
constexpr Vec2 kRoomSize = kCanvasSize * 0.75f;
constexpr float kTalkX = 760;
// While the house is folded away, its button stays on the strip under the teammates' equipment, clear of it.
constexpr Vec2 kFoldButtonAt{0, -1008};
constexpr Vec2 kFoldButtonSize{400, 110};

Node& AddRoom(Node& window, std::string name, Sprite backdrop) {
  return AddBox(window, std::move(name), {.size = kRoomSize}).With<Image>(backdrop).Hide();
}

// Rocks a prop from side to side for that long, and ends upright.
std::vector<Keyframe<float>> Rattle(float degrees, float seconds) {
  // The time is cut into eight equal parts with a key at each inner border, odd ones to one side
  // and even ones to the other. Rattle(5, 0.5f) gives 0 at 0, 5 at 0.0625, -5 at 0.125 and so on
  // up to 5 at 0.4375, then 0 at 0.5.
  constexpr int kSwings = 8;
  std::vector<Keyframe<float>> keys{{0, 0}};
  for (int swing = 1; swing < kSwings; ++swing)
    keys.push_back({seconds * static_cast<float>(swing) / kSwings, swing % 2 ? degrees : -degrees});
  keys.push_back({seconds, 0});
  return keys;
}

EventStoryAnim& AddMoneyHouse(Node& window) {
  Node& room = AddRoom(window, "MoneyHouse", "backdrops/money_house");
  Node& abacus = AddPicture(room, "ui/abacus", {{-90, -240}, {400, 212}}).GetNode();
  Animator& anim = room.Attach<Animator>().On(
      "Act1", Clip().Rotation(abacus, Rattle(5, 0.5f)).Offset(abacus, {{0, {0, 0}}, {0.15f, {0, 30}}, {0.5f, {0, 0}}}));
  return room.Attach<EventStoryAnim>(anim, Reply::EnterMoneyHouse);
}

// The die lies under the cup until the cup has been shaken.
EventStoryAnim& AddGambleHouse(Node& window) {
  // The lifted place and the tilt end "Act1" and also make up "Result", so the cup does not jump
  // when one takes over from the other.
  constexpr Vec2 kLifted{-40, 250};
  constexpr float kTilt = 25;
  Node& room = AddRoom(window, "GambleHouse", "backdrops/gamble_house");
  // The die gets a named node of its own, by which BuildHouseLayout finds its image. It has no
  // sprite yet; one is set when the house is opened.
  Node& die = AddPicture(room.Add("Die"), {}, {{-90, -335}, {160, 160}}).GetNode().SetAlpha(0);
  Node& cup = AddPicture(room, "ui/dice_cup", {{-90, -270}, {288, 324}}).GetNode();
  Animator& anim = room.Attach<Animator>();
  // Attached before the clips are made, because the sound event in "Act1" holds a reference to it.
  EventStoryAnim& house = room.Attach<EventStoryAnim>(anim, Reply::EnterGambleHouse);

  std::vector<Keyframe<float>> shake = Rattle(14, 0.9f);
  // The rattle has ended upright at 0.9. These keys hold the cup so until 1.1 and tilt it by 1.35,
  // the same times at which the offset below lifts it.
  shake.insert(shake.end(), {{1.1f, 0}, {1.35f, kTilt}});
  // The die fades in between 1 and 1.1, while the cup is back on the table, so it is in full sight
  // only once the cup rises.
  anim.On("Act1",
          Clip()
              .Rotation(cup, shake)
              .Offset(
                  cup,
                  {{0, {0, 0}}, {0.15f, {0, 90}}, {0.8f, {0, 90}}, {0.9f, {0, 0}}, {1.1f, {0, 0}}, {1.35f, kLifted}})
              .Alpha(die, {{1, 0}, {1.1f, 1}})
              .Event(0.05f, [&house] { house.PlayActSound(); }))
      .While("Result", Clip().Rotation(cup, {{0, kTilt}}).Offset(cup, {{0, kLifted}}).Alpha(die, {{0, 1}}));
  return house;
}

DialogBubble& AddBubble(Node& window) {
  // It is laid out small, since it pops up to a scale of 1.2.
  Node& bubble = AddBox(window, "Bubble", {{kTalkX, 390}, {980, 480}}).With<PopIn>(0.8f, 1.2f).Hide();
  bubble.Attach<Image>("ui/bubble_plain").Sliced(72);
  AddPicture(bubble, "ui/bubble_tail", {{-370, -264}, {96, 96}});
  return bubble.Attach<DialogBubble>(AddLabel(bubble, {.size = {860, 390}}, theme::kBodyText).Wrapped().Aligned(kLeft));
}

Button* AddOption(Node& window, int index, ButtonStyle style) {
  // The options stand at y -150, -360 and -570; at 180 high they leave gaps of 30.
  const Box box{{kTalkX, -150 - 210 * static_cast<float>(index)}, {900, 180}};
  Button& button = AddButton(window, fmt::format("Option{}", index), box, {.style = style});
  button.GetNode().Hide();
  return &button;
}

}  // namespace

void EventStoryAnim::PlayDefault() {
  hasActed_ = false;
  anim_.SetFloat("Result", 0);
}

void EventStoryAnim::PlayAct1Anim() {
  // Kept besides the animator's own float, so that a room hidden and shown again still has its
  // outcome.
  hasActed_ = true;
  anim_.SetTrigger("Act1");
  anim_.SetFloat("Result", 1);
}

void EventStoryAnim::PlayActSound() const {
  // The gamble house's clip calls this 0.05 seconds into the act; for the money house it stays
  // silent.
  if (goWhere_ == Reply::EnterGambleHouse) PlaySound(SoundName::RollDice);
}

void DialogBubble::SetContent(std::string text) { contentText_.SetText(WithLineBreaks(std::move(text))); }

HouseLayout BuildHouseLayout(Node& root) {
  Node& content = AddDimmer(root, "Content").Hide();
  // The panel is 70 larger than the room each way, which leaves a rim of 35 on every side.
  Node& window = AddPanel(content, PanelStyle::Wood, {{0, -20}, kRoomSize + Vec2(70, 70)}).GetNode();
  EventStoryAnim& moneyHouse = AddMoneyHouse(window);
  EventStoryAnim& gambleHouse = AddGambleHouse(window);
  DialogBubble& bubble = AddBubble(window);
  const std::array options{AddOption(window, 0, ButtonStyle::Jade), AddOption(window, 1, ButtonStyle::Jade),
                           AddOption(window, 2, ButtonStyle::Paper)};

  // It hangs on the root and not on the content, since it must stay in sight to bring the content
  // back.
  const FoldButton hideOrShowBt(root, kFoldButtonAt, kFoldButtonSize);
  hideOrShowBt.GetNode().Hide();
  // The values follow the order of HouseLayout's fields. The lookup by "Die" depends on the name
  // given in AddGambleHouse.
  return {content, window,  moneyHouse,  gambleHouse, *window.Find("Die")->GetInChildren<Image>(),
          bubble,  options, hideOrShowBt};
}

}  // namespace lantern::game
