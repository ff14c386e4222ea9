/*
 * Plays the game with random gestures and then checks that it can still be played. Monkey::Act
 * throws the dice for a gesture, aims it mostly at nodes that LiveNodes finds within reach, writes
 * it down with Note and sends it to the game. The notes form a short trail for reports and a
 * digest of the whole run. GoHomeAndPlayAgain takes over from whatever state that leaves: it
 * presses its way to the main menu, starts a new story and plays a turn, and returns a description
 * of the trouble if it gets stuck.
 */
#include "harness/monkey.h"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/physics.h"
#include "engine/widgets/image.h"
#include "game/prepare/prepare_ui.h"
#include "game/services/campaign_manager.h"
#include "game/stage/view_manager.h"
#include "game/tutorial/tutorial_ui.h"
#include "harness/pointer_player.h"
#include "harness/tutorial_pupil.h"

namespace lantern::test {
namespace {

constexpr std::size_t kTrailLength = 40;
// Describe stops adding ancestors once the path has reached this length, so the last name added
// may take it a little beyond.
constexpr std::size_t kShortLine = 60;
constexpr float kFarOutside = 200;  // Aims may miss the screen a little, as a hasty hand does.
constexpr float kStayingOn = 0.95f;
constexpr float kOnTheGround = 0.2f;
constexpr int kGroundTries = 20;

// The names of what a player who wants to leave would press, most wanted first. The title page's "Start" and the
// preparation screen's menu lead on towards the main menu; "Option2" leaves a house and "Choice0" ends a pick.
constexpr std::array kWaysBack{"Continue", "Leave",   "Return",   "Back",  "Close", "Resume",
                               "Option2",  "Choice0", "OpenMenu", "Start", "LogIn"};

constexpr float kPatienceSeconds = 20 * 60;
constexpr float kStepSeconds = 0.5f;

// The handlers are interfaces that a component may implement beside its base class, hence the
// dynamic casts. A collider counts too, as figures of the world are met through it.
bool TakesPointer(const Component* component) {
  return component->IsActiveAndEnabled() &&
         (dynamic_cast<const ClickHandler*>(component) || dynamic_cast<const DragHandler*>(component) ||
          dynamic_cast<const PressHandler*>(component) || dynamic_cast<const WheelHandler*>(component) ||
          dynamic_cast<const Collider*>(component));
}

// Asks what the pointer would meet at the node's aiming point. Meeting something within the node
// counts as well, such as the label on a button; anything else there covers it.
bool CanReach(TestGame& game, const Node& node) {
  if (!node.IsShown()) return false;
  const Node* met = game.GetEngine().GetInput().NodeAt(Driver::Aim(node).point);
  return met && met->IsWithin(node);
}

// A figure of the world takes the pointer wherever the interface leaves it room, so it counts even when covered.
void CollectLive(TestGame& game, Node& node, std::vector<Node*>& into) {
  if (!node.IsShown()) return;
  if (std::ranges::any_of(node.Components(), TakesPointer) && (node.Get<Collider>() || CanReach(game, node))) {
    into.push_back(&node);
  }
  for (Node* child : node.Children()) CollectLive(game, *child, into);
}

// The names of the node and of its ancestors, as many as a short line holds: enough to find it in a layout.
std::string Describe(const Node* node) {
  if (!node) return "nothing";
  std::string path = node->Name().empty() ? "?" : node->Name();
  // The root is left out, as it has no parent, and so are ancestors without a name. The slash goes
  // in first and the name before it: "Play" becomes "Story/Play", then "MainMenu/Story/Play".
  for (const Node* up = node->Parent(); up && up->Parent() && path.size() < kShortLine; up = up->Parent()) {
    if (!up->Name().empty()) path.insert(0, "/").insert(0, up->Name());
  }
  return path;
}

std::string DescribePoint(TestGame& game, Vec2 point) {
  return fmt::format("({:.0f}, {:.0f}) {}", point.x, point.y, Describe(game.GetEngine().GetInput().NodeAt(point)));
}

// The pause button of the battle shows what it would do.
bool IsPaused(const Node& node) {
  // The play icon on the button means that a press would resume, hence that the battle stands
  // still. The icon may sit on a child, so the whole branch is searched.
  if (const Image* image = node.Get<Image>(); image && image->GetSprite() == Sprite("ui/icon_play")) return true;
  return std::ranges::any_of(node.Children(), [](const Node* child) { return IsPaused(*child); });
}

bool IsHome(TestGame& game) {
  // Both are needed: a run may still be on behind a menu, and the button may be covered by another
  // window.
  return !CampaignManager::Instance()->campaignIsOn() && CanReach(game, game.Find("MainMenu/Story/Play"));
}

// The last drawn is on top.
Node* Topmost(const std::vector<Node*>& live, std::string_view name) {
  const auto found = std::find_if(live.rbegin(), live.rend(), [&](const Node* node) { return node->Name() == name; });
  return found == live.rend() ? nullptr : *found;
}

// A name box asks for a name that any server takes, in place of whatever the monkey left there.
void PutPlainName(TestGame& game) {
  Node* input = Topmost(LiveNodes(game), "Input");
  if (!input) return;
  game.Click(*input);
  // Selects what is in the box, so that the typing replaces it. The number is the time of the
  // scene in whole seconds, "Wanderer73" at 73.4 s, so a later attempt brings a different name.
  game.PressKey(Key::A, true);
  game.Type(fmt::format("Wanderer{}", static_cast<int>(game.GetEngine().GetScene().Time())));
}

Node* WayBack(TestGame& game) {
  const std::vector<Node*> live = LiveNodes(game);
  // The order of the names decides, not that of the screen: if both "Close" and "OpenMenu" can be
  // pressed, "Close" is taken.
  for (const char* name : kWaysBack) {
    if (Node* way = Topmost(live, name)) return way;
  }
  return nullptr;
}

std::string DescribeScreen(TestGame& game) {
  std::string names;
  for (const Node* node : LiveNodes(game)) names += Describe(node) + ", ";
  return fmt::format("at {:.0f} s, the pointer could press: {}", game.GetEngine().GetScene().Time(), names);
}

std::string ToText(Vec2 point) { return fmt::format("({:.0f}, {:.0f})", point.x, point.y); }

}  // namespace

std::vector<Node*> LiveNodes(TestGame& game) {
  std::vector<Node*> live;
  // The overlay follows the world because it is drawn over it; a search from the end then meets
  // the interface first.
  CollectLive(game, game.GetEngine().World(), live);
  CollectLive(game, game.GetEngine().Overlay(), live);
  return live;
}

void Monkey::Act() {
  // The limits below add up, so a gesture's share is the difference to the limit before: 34 in 100
  // are clicks, 50 - 34 = 16 drags, 97 - 80 = 17 short waits. To change one share, the limits
  // after it have to move too.
  const int roll = dice_.Below(100);
  if (roll < 34) {
    const Vec2 point = Aim().point;
    const MouseButton button = AnyButton();
    // Noted before it is done, here as in the other gestures: the description names what is under
    // the pointer now, and if the game fails on the gesture, the trail already ends with it.
    Note(fmt::format("click {} {}", button == MouseButton::Left ? "left" : "right", DescribePoint(game_, point)));
    game_.Click(point, button);
  } else if (roll < 50) {
    Drag();
  } else if (roll < 55) {
    Hold();
  } else if (roll < 61) {
    Touch();
  } else if (roll < 70) {
    PressAnyKey();
  } else if (roll < 74) {
    TypeAnything();
  } else if (roll < 78) {
    const Vec2 point = Aim().point;
    const float notches = dice_.Between(-5, 5);
    Note(fmt::format("scroll {:.1f} at {}", notches, DescribePoint(game_, point)));
    game_.Scroll(point, notches);
  } else if (roll < 80) {
    Note("leave the window");
    game_.Send(PointerLeftWindow{});
  } else if (roll < 97) {
    const float seconds = dice_.Between(0.02f, 2);
    Note(fmt::format("wait {:.2f} s", seconds));
    game_.Wait(seconds);
  } else {
    const float seconds = dice_.Between(2, 30);
    Note(fmt::format("watch {:.1f} s", seconds));
    game_.Wait(seconds);
  }
}

std::string Monkey::Trail() const {
  std::string trail;
  for (const std::string& gesture : trail_) trail += gesture + "\n";
  return trail;
}

// Falls back to any point when the dice say so, when nothing suitable is live, or when it gives up
// on "Quit". For a drag, just nodes with a DragHandler are considered.
Driver::Aim Monkey::Aim(bool toDrag) {
  if (dice_.Chance(toDrag ? 0.8f : 0.6f)) {
    std::vector<Node*> live = LiveNodes(game_);
    if (toDrag) std::erase_if(live, [](const Node* node) { return !node->Get<DragHandler>(); });
    const Node* target = live.empty() ? nullptr : dice_.Pick(live);
    // Mostly it stays in the game, which leaves the monkey time to go deep.
    if (target && target->Name() == "Quit" && dice_.Chance(kStayingOn)) target = nullptr;
    // Anywhere on it, not only its middle.
    if (target) return target->ScreenBounds().Point({dice_.Between(0, 1), dice_.Between(0, 1)});
  }
  return AnyPoint();
}

// Throws again up to 20 times while something is under the point. On a crowded screen the last
// throw is returned even though it is not bare.
Vec2 Monkey::BareGround() {
  Vec2 point = AnyPoint();
  for (int tries = 0; tries < kGroundTries && game_.GetEngine().GetInput().NodeAt(point); ++tries) point = AnyPoint();
  return point;
}

Vec2 Monkey::AnyPoint() {
  const Rect screen = game_.GetEngine().GetScene().ScreenRect();
  const Vec2 margin(kFarOutside, kFarOutside);
  // On a screen of 1280 by 720 the points spread over 1680 by 1120, so about half of them miss it.
  // The braces also fix the order of the two throws from left to right, which the arguments of a
  // plain call would not.
  return Rect{screen.min - margin, screen.max + margin}.Point({dice_.Between(0, 1), dice_.Between(0, 1)});
}

void Monkey::Drag() {
  const Vec2 from = Aim(true).point;
  // Some drops are meant for the bare ground, where a task card burns and a dragged card is let go.
  const Vec2 to = dice_.Chance(kOnTheGround) ? BareGround() : Aim().point;
  const MouseButton button = AnyButton();
  // With 3 moves the pointer stops at 1/4, 2/4 and 3/4 of the way and then at the end, which makes
  // the 4 in the note. With 0 it jumps there at once.
  const int moves = dice_.Below(6);
  Note(fmt::format("drag {} from {} to {} in {} moves", button == MouseButton::Left ? "left" : "right",
                   DescribePoint(game_, from), DescribePoint(game_, to), moves + 1));
  game_.MoveTo(from);
  game_.Press(from, button);
  for (int move = 1; move <= moves; ++move) game_.MoveTo(from + (to - from) * (static_cast<float>(move) / (moves + 1)));
  game_.MoveTo(to);
  // Now and then something else happens in the middle of a drag.
  if (dice_.Chance(0.2f)) PressAnyKey();
  if (dice_.Chance(0.1f)) game_.Wait(dice_.Between(0.1f, 3));
  if (dice_.Chance(0.05f)) {
    Note("release outside the window");
    game_.Send(PointerLeftWindow{});
  }
  // The button is released even after the pointer has left the window, so no drag is carried over
  // into the next gesture.
  game_.Release(to, button);
}

void Monkey::Hold() {
  const Vec2 point = Aim().point;
  const MouseButton button = AnyButton();
  const float seconds = dice_.Between(0.1f, 4);
  Note(fmt::format("hold {} for {:.1f} s at {}", button == MouseButton::Left ? "left" : "right", seconds,
                   DescribePoint(game_, point)));
  game_.MoveTo(point);
  game_.Press(point, button);
  game_.Wait(seconds);
  // A second button while the first is down.
  if (dice_.Chance(0.3f)) game_.Click(point, button == MouseButton::Left ? MouseButton::Right : MouseButton::Left);
  game_.Release(point, button);
}

void Monkey::Touch() {
  const Vec2 from = Aim().point;
  // Half of the touches end where they began, as a tap does, though the moves are still sent.
  const Vec2 to = dice_.Chance(0.5f) ? from : Aim().point;
  const std::int64_t finger = dice_.Below(3);
  Note(fmt::format("touch with finger {} from {} to {}", finger, DescribePoint(game_, from), ToText(to)));
  game_.Send(Touched{Touched::Phase::Down, from, finger});
  if (dice_.Chance(0.3f)) game_.Send(Touched{Touched::Phase::Down, to, finger + 1});
  game_.Send(Touched{Touched::Phase::Move, (from + to) / 2.f, finger});
  game_.Send(Touched{Touched::Phase::Move, to, finger});
  game_.Send(Touched{Touched::Phase::Up, to, finger});
}

void Monkey::PressAnyKey() {
  // Escape stands in the list three times and so comes up in 3 of 15 throws.
  static const std::vector<Key> keys{Key::Escape,    Key::Escape, Key::Escape, Key::Enter, Key::Tab,
                                     Key::Backspace, Key::Delete, Key::Left,   Key::Right, Key::Home,
                                     Key::End,       Key::A,      Key::C,      Key::V,     Key::X};
  const Key key = dice_.Pick(keys);
  const bool control = dice_.Chance(0.3f);
  // Nine times in ten the key is sent once, otherwise 1 to 8 times in a row. The last value sent
  // with it tells the first press from those that follow.
  const int times = dice_.Chance(0.1f) ? 1 + dice_.Below(8) : 1;
  Note(fmt::format("key {}{} x{}", control ? "ctrl+" : "", static_cast<int>(key), times));
  for (int i = 0; i < times; ++i) game_.Send(KeyPressed{key, control, dice_.Chance(0.1f), i > 0});
}

void Monkey::TypeAnything() {
  static const std::vector<std::string> texts{"a",
                                              "Wen",
                                              "提灯行",
                                              "ming zi",
                                              " ",
                                              "0",
                                              "😀",
                                              "\t",
                                              "<b>",
                                              "%s%n",
                                              "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                                              "\xe2\x80\xae",
                                              std::string(300, 'w'),
                                              "名字名字名字名字名字名字名字名字"};
  const std::string& text = dice_.Pick(texts);
  if (dice_.Chance(0.3f)) {
    Note(fmt::format("compose \"{}\"", text));
    // The number from 0 to 3 is not fitted to the text: with "a" it can be 3. In half of the cases
    // an empty composition follows; in the others the text stays as composed.
    game_.Send(TextComposed{text, dice_.Below(4)});
    if (dice_.Chance(0.5f)) game_.Send(TextComposed{});
  } else {
    Note(fmt::format("type \"{}\"", text));
    game_.Type(text);
  }
}

// The digest takes in each gesture with its time, also those that the trail has dropped, and
// depends on their order. Since std::hash promises equal results just within one execution of a
// program, digests are to be compared within the same process.
void Monkey::Note(std::string gesture) {
  trail_.push_back(fmt::format("{:.2f}: {}", game_.GetEngine().GetScene().Time(), std::move(gesture)));
  constexpr std::uint64_t kMix = 0x9e3779b97f4a7c15ULL;
  digest_ = (digest_ ^ std::hash<std::string>()(trail_.back())) * kMix;
  if (trail_.size() > kTrailLength) trail_.pop_front();
}

std::optional<std::string> GoHomeAndPlayAgain(TestGame& game) {
  // Counted in the game's time, not the clock's. With at least half a second in each pass, the
  // loop makes about 2400 attempts at most.
  const double deadline = game.GetEngine().GetScene().Time() + kPatienceSeconds;
  bool escaped = false;
  try {
    while (!IsHome(game)) {
      if (game.GetEngine().GetScene().Time() > deadline) return "no way back to the main menu " + DescribeScreen(game);
      PutPlainName(game);
      if (Node* way = WayBack(game)) {
        game.Click(*way);
      } else if (TutorialUI::Instance()->WaitingStep()) {
        // A step that covers the way out wants doing first.
        DoTutorialStep(game);
      } else if (std::exchange(escaped, !escaped)) {
        // As on the pages that say "click anywhere".
        game.Click({0, 0});
      } else {
        game.PressKey(Key::Escape);
      }
      // A battle that stands still would not reach the result that leads on. The button is pressed
      // just when it is paused, since the same press would otherwise pause it.
      if (Node& pause = game.Find("Battle/Pause"); CanReach(game, pause) && IsPaused(pause)) game.Click(pause);
      game.Wait(kStepSeconds);
    }

    game.Wait(kStepSeconds);
    game.ClickOn("MainMenu/Story/Play");
    const Node& start = game.Find("SelectStory/Start");
    if (!game.WaitUntil([&] { return CanReach(game, start); }, 10)) return "no story to choose " + DescribeScreen(game);
    game.Wait(kStepSeconds);
    game.Click(start);
    const Node& storyBoard = game.Find("StoryBoard/Continue");
    const auto begun = [&] {
      // The condition also acts: as long as the story board shows, each check clicks it onwards.
      if (storyBoard.IsShown()) game.Click({0, 0});
      return TutorialUI::Instance()->tutorialIsPlaying() || PrepareUI::Instance()->inputEnable;
    };
    if (!game.WaitUntil(begun, 120)) return "the new run did not begin " + DescribeScreen(game);
    // The lessons come first, as they hold back the input that the turn needs.
    if (TutorialUI::Instance()->tutorialIsPlaying()) FollowTutorial(game);
    PointerPlayer(game).PlayTurn();
  } catch (const std::exception& failure) {
    return fmt::format("the game did not go on: {} {}", failure.what(), DescribeScreen(game));
  }
  return std::nullopt;
}

}  // namespace lantern::test
