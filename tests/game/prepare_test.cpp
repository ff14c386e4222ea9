/*
 * Plays the preparation screen with a simulated mouse and keyboard and checks what it sends, shows
 * and draws where. The fixture starts a story, then feeds the screen hand-made records through
 * ViewManager, so a test knows exactly which card lies in which slot. Gestures go in through the
 * harness, and the commands they cause pile up in `commands`, which Show empties after playing a
 * record. A test therefore shows its record first, acts next and compares last. The PreparationRun
 * tests at the end build their own game instead, because they follow whole runs, including leaving
 * one and starting another.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/physics.h"
#include "engine/text/text_input.h"
#include "engine/widgets/button.h"
#include "game/prepare/help_page_ui.h"
#include "game/prepare/prepare_ui.h"
#include "game/services/campaign_manager.h"
#include "game/services/command_center.h"
#include "game/services/event_handler.h"
#include "game/services/localization.h"
#include "game/services/resource_manager.h"
#include "game/shell/settings_ui.h"
#include "game/stage/fighter_coll.h"
#include "game/stage/fighter_control.h"
#include "game/stage/fighter_ui.h"
#include "game/stage/view_manager.h"
#include "game/story/event_board_ui.h"
#include "game/story/event_note_ui.h"
#include "game/widgets/slot_ui.h"
#include "harness/test_game.h"

namespace lantern::test {
namespace {

using enum Command;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Sent = TestGame::SentCommand;

constexpr int kSword = 1001, kHat = 2001, kDog = 3001, kPeach = 6001, kPlainTask = 9003, kWeaponTask = 9005;
constexpr auto kRightButton = MouseButton::Right;
// A spot over no slot, stand or button. A carried bag card dropped here goes back, but a task is
// burned here and a teammate sends ExchangeFighter with -1, -1, so it is not a neutral target for
// everything.
const Driver::Aim kGround{-200, -1000};

// The price of 3 is what the price sign is expected to read in CountersFollowTheRecord, so
// changing it here breaks that test.
SlotAnimPiece Card(int itemID, int amount = 1) {
  return {.itemID = itemID, .buyPrice = 3, .itemAmount = amount, .life = 2, .attack = 3};
}

// Teammates stand on the first and the last stand, so that no teammate's index is the same as its stand's by accident.
ViewData FullScreen() {
  // A default piece stands for an empty slot. With it, bag slots 3 to 5 and equipment slots 1 and
  // 2 are free to receive cards, and a drag that starts on one of them must do nothing.
  const SlotAnimPiece none;
  return {.turn = 4,
          .playerMoney = 7,
          .moneyNextTurn = 8,
          .heartNum = 4,
          .level = 3,
          .exp = 2,
          .refreshPrice = 1,
          .winProgress = 3,
          .teammatesAnim =
              {{.fighterID = 102, .site = true, .life = 9, .attack = 4, .equipIds = {kSword, 0}},
               {.fighterID = 116, .site = true, .life = 5, .attack = 2, .equipIds = {0, kHat}, .baseIndex = 2}},
          .playerEquipSlotsAnim = {Card(kSword), none, none, Card(kHat)},
          .marketSlotsAnim = {Card(kSword), Card(kHat), Card(kDog), Card(kPeach), Card(2009)},
          .playerBagSlotsAnim = {Card(kDog), Card(kSword), Card(kPeach, 3), none, none, none},
          .characterSlotsAnim = {Card(105), Card(108)},
          .taskSlotsAnim = {Card(kWeaponTask), Card(kPlainTask)}};
}

// The screen shows hand-made records, over rules that hold nothing and so leave the screen alone.
class Preparation : public testing::Test, public TestGame {
 protected:
  // Show comes last because it also clears `commands`, so whatever the start of the story sent is
  // not mistaken for the doing of a test.
  explicit Preparation(GameSetup setup = {}) : TestGame(std::move(setup)) {
    StartStory();
    CommandCenter::Instance()->TransferCommand(NewCloudHandler);
    Show(FullScreen());
  }

  // Drops the records still waiting, so the given one is what the screen ends on, then plays it
  // out and forgets the commands so far. The record is taken by value, so a test can keep its own,
  // change a field and show it again.
  void Show(ViewData record) {
    ViewManager::Instance()->DropRecords();
    ViewManager::Instance()->TransferReply({std::move(record)});
    PlayRecords();
    commands.clear();
  }

  Node& Part(const std::string& name) { return Find("Prepare/" + name); }
  std::vector<std::string> Texts(const std::string& name) { return TextsOf(Part(name)); }
  // The index is the position among the children of the row. One past the end throws from at()
  // instead of quietly reading a wrong slot.
  SlotUI& SlotOf(const std::string& list, int index) { return *Part(list).Children().at(index)->Get<SlotUI>(); }
  SlotUI& Bag(int index) { return SlotOf("BagSlots", index); }
  SlotUI& Offer(int index) { return SlotOf("Offers", index); }
  SlotUI& Recruit(int index) { return SlotOf("Characters", index); }
  SlotUI& Task(int index) { return SlotOf("Tasks", index); }
  // Takes the index of the teammate, not of the stand: Figure(1) is the fighter on the stand with
  // baseIndex 2.
  static FighterUI& Figure(int index) { return *FighterControl::Instance()->teammates().at(index); }
  // Equipment is counted through all teammates, two slots each. Worn(3) is 3 / 2 = 1 and 3 % 2 =
  // 1, the second slot of teammate 1, which holds the hat.
  static SlotUI& Worn(int index) { return *Figure(index / 2).equipSlots.at(index % 2); }
  static Node& Teammate(int index) { return Figure(index).GetNode().GetInChildren<FighterColl>()->GetNode(); }

  // Leaves the button down, so that a test can look at the screen in the middle of a drag. Release
  // must be given the same button to end it.
  void PickUp(Aim from, MouseButton button = MouseButton::Left) {
    Press(from, button);
    MoveTo(kGround);
  }
  bool Carrying() { return Find("Cursor/DragItem").IsShown(); }
  static PrepareUI& Screen() { return *PrepareUI::Instance(); }
};

// Runs a table of gestures, each from the same fresh screen, and compares the whole list of
// commands, so an extra command fails as surely as a missing one.
TEST_F(Preparation, EachGestureSendsItsCommand) {
  // The three gestures are not interchangeable. Two clicks from a bag slot to another send the
  // command of the right button, yet two clicks ending on the sell button send the plain BagSell.
  enum Gesture { LeftDrag, RightDrag, TwoClicks };
  struct Case {
    Gesture gesture;
    Aim from;
    Aim to;
    std::vector<Sent> sent;
  };
  const Aim merchant = Part("Merchant"), sell = Part("SellButton"), lock = Part("LockButton"), stand = Part("Stand1");
  // The first number sent is the index in the source row and the second the index of the target,
  // or 0 where the target has none. For a teammate it is the teammate's index, so Teammate(1)
  // sends 1 though it stands on stand 2. For Lock the second number tells the row: 2 for offers, 4
  // for recruits, 6 for tasks. An empty list means that the gesture must send nothing.
  const std::vector<Case> cases{
      {LeftDrag, Bag(2), Bag(4), {{BagToBag, 2, 4}}},
      {RightDrag, Bag(2), Bag(4), {{RightClickBagToBag, 2, 4}}},
      {TwoClicks, Bag(2), Bag(4), {{RightClickBagToBag, 2, 4}}},
      {LeftDrag, Bag(1), Worn(2), {{BagToEquip, 1, 2}}},
      {LeftDrag, Bag(2), Teammate(1), {{BagToFighter, 2, 1}}},
      {RightDrag, Bag(2), Teammate(1), {{RightClickBagToFighter, 2, 1}}},
      {TwoClicks, Bag(2), Teammate(1), {{RightClickBagToFighter, 2, 1}}},
      {LeftDrag, Bag(2), sell, {{BagSell, 2, 0}}},
      {RightDrag, Bag(2), merchant, {{RightClickBagSell, 2, 0}}},
      {TwoClicks, Bag(2), sell, {{BagSell, 2, 0}}},
      {LeftDrag, Bag(2), lock, {}},
      {LeftDrag, Bag(2), Offer(0), {}},
      {LeftDrag, Bag(2), kGround, {}},
      {LeftDrag, Bag(2), Part("EndTurn"), {}},
      {LeftDrag, Bag(3), Bag(4), {}},
      {TwoClicks, Bag(2), Bag(2), {}},

      {LeftDrag, Offer(4), Bag(3), {{BuyToBag, 4, 3}}},
      {TwoClicks, Offer(1), Worn(2), {{BuyToEquip, 1, 2}}},
      {LeftDrag, Offer(3), Teammate(1), {{BuyToFighter, 3, 1}}},
      {LeftDrag, Offer(3), merchant, {{Lock, 3, 2}}},
      {LeftDrag, Offer(3), lock, {{Lock, 3, 2}}},
      {LeftDrag, Offer(3), sell, {}},
      {LeftDrag, Offer(3), Offer(0), {}},
      {LeftDrag, Offer(3), stand, {}},

      {LeftDrag, Worn(3), Bag(4), {{EquipToBag, 3, 4}}},
      {LeftDrag, Worn(3), Worn(1), {{EquipToEquip, 3, 1}}},
      {LeftDrag, Worn(3), Teammate(0), {{EquipToFighter, 3, 0}}},
      {LeftDrag, Worn(3), merchant, {{EquipSell, 3, 0}}},

      {LeftDrag, Recruit(0), stand, {{RecruitTeammate, 0, 1}}},
      {LeftDrag, Recruit(0), Teammate(1), {{RecruitToFighter, 0, 1}}},
      {LeftDrag, Recruit(1), merchant, {{Lock, 1, 4}}},
      {LeftDrag, Recruit(1), Bag(4), {}},

      {LeftDrag, Task(1), kGround, {{BurnTask, 1, -1}}},
      {LeftDrag, Task(0), Bag(1), {{BurnTaskWithBagItem, 0, 1}}},
      {LeftDrag, Task(1), Worn(3), {{BurnTaskWithEquipItem, 1, 3}}},
      {LeftDrag, Task(1), merchant, {}},
      {LeftDrag, Task(1), Part("NameBoard"), {}},
      {TwoClicks, Task(1), lock, {{Lock, 1, 6}}},

      {LeftDrag, Teammate(1), Teammate(0), {{ExchangeFighter, 1, 0}}},
      {LeftDrag, Teammate(0), stand, {{MoveTeammate, 0, 1}}},
      {LeftDrag, Teammate(1), merchant, {{SellTeammate, 1, 0}}},
      {LeftDrag, Teammate(1), kGround, {{ExchangeFighter, -1, -1}}},
      {TwoClicks, Teammate(1), Part("RefreshButton"), {{ManualRefreshMarket, 0, 0}}},
  };
  for (const Case& test : cases) {
    // The subtraction binds tighter than the stream operator, so this prints the position of the
    // case in the table.
    SCOPED_TRACE(testing::Message() << "case " << &test - cases.data());
    if (test.gesture == TwoClicks) {
      // The first click selects and the second names the target, so both must land for the command
      // to go out.
      Click(test.from);
      Click(test.to);
    } else {
      Drag(test.from, test.to, test.gesture == RightDrag ? kRightButton : MouseButton::Left);
    }
    EXPECT_EQ(commands, test.sent);
    // Holds for refused gestures as well: a drop that sends nothing must still let go of the card
    // and leave select mode.
    EXPECT_FALSE(Carrying());
    EXPECT_FALSE(Screen().SelectMode);
    // Puts the cards back and empties `commands`, so that no case depends on the one before it.
    Show(FullScreen());
  }
}

// Tries a right click, drags, a pair of clicks and two buttons under the lock.
TEST_F(Preparation, LockedInputSendsNothing) {
  EventHandler::UpdateGameStateEvent(Gamestate::LockControl);
  Click(Offer(1), kRightButton);
  Drag(Offer(0), Bag(3));
  Drag(Teammate(0), Teammate(1));
  Click(Bag(0));
  Click(Bag(4));
  ClickOn("Prepare/RefreshButton");

  ClickOn("Prepare/EndTurn");
  EXPECT_THAT(commands, IsEmpty());

  EventHandler::UpdateGameStateEvent(Gamestate::Play);
  // The same right click that was silent above now sends its command, which shows that the lock
  // was the reason. That it sends nothing else shows that no earlier click was kept back and
  // delivered late.
  Click(Offer(1), kRightButton);
  EXPECT_THAT(commands, ElementsAre(Sent{Lock, 1, 2}));
}

// The stack in bag slot 2 holds three. The right button takes one, so 3 - 1 = 2 stay in the slot
// and the single card at the cursor bears no number. The left button takes all, so the slot shows
// no text and the cursor reads 3.
TEST_F(Preparation, AStackShowsWhatStaysBehindUntilItIsPutBack) {
  PickUp(Bag(2), kRightButton);
  EXPECT_THAT(TextsOf(Bag(2).GetNode()), ElementsAre("×2"));
  EXPECT_THAT(TextsOf(Find("Cursor")), IsEmpty());
  Release(kGround, kRightButton);
  EXPECT_THAT(TextsOf(Bag(2).GetNode()), ElementsAre("×3"));

  PickUp(Bag(2));
  EXPECT_THAT(TextsOf(Bag(2).GetNode()), IsEmpty());
  EXPECT_THAT(TextsOf(Find("Cursor")), ElementsAre("3"));
  EXPECT_EQ(Find("Cursor/DragItem").ScreenPosition(), kGround.point);
}

// Tries a card and a figure as the selection, each against both places, since a selection that
// outlived the click would turn the next click into a command. The sell button must go dark along
// with it.
TEST_F(Preparation, AClickOnTheGroundOrTheStallDropsTheSelection) {
  for (const Aim& picked : {Aim(Bag(0)), Aim(Teammate(0))}) {
    for (const Aim& nothing : {kGround, Aim(Part("NameBoard"))}) {
      Click(picked);
      EXPECT_TRUE(Screen().ExistStandByUnit());
      Click(nothing);
      EXPECT_FALSE(Screen().ExistStandByUnit());
      EXPECT_FALSE(Part("SellButton").Get<Button>()->IsInteractable());
    }
  }
}

// Every mark an offer can show, on each offer, for as many offers as each row of the stall can hold.
TEST_F(Preparation, TheStallsOffersAndTheirMarksKeepApart) {
  // Names of the child nodes looked up in each slot. Each must exist in every slot, shown or not,
  // because the result of Find is used without a check.
  const std::vector<std::string> marks{"Level", "Stackable", "Lock", "Price", "Attack", "Life"};
  const auto offer = [](int itemID) {
    SlotAnimPiece piece = Card(itemID);
    // Both flags are set at once so that their marks are on show together, the fullest an offer
    // can look.
    piece.locked = piece.free = true;
    return piece;
  };
  struct Shape {
    std::string what;
    Rect rect;
  };
  const auto shapesOf = [&](const std::string& row, int count) {
    std::vector<std::vector<Shape>> shapes;
    for (int i = 0; i < count; ++i) {
      const Node& slot = SlotOf(row, i).GetNode();
      std::vector<Shape>& own = shapes.emplace_back();
      // Entry 0 is the slot itself and its marks follow. The comparison within an offer starts at
      // 1 for that reason.
      own.push_back({row + " " + std::to_string(i), slot.ScreenBounds()});
      for (const std::string& mark : marks) {
        if (const Node* part = slot.Find(mark); part->IsShown())
          own.push_back({own[0].what + " " + mark, part->ScreenBounds()});
      }
    }
    return shapes;
  };
  // Touching counts: a pixel of the window at the smallest size is three of the canvas.
  const auto apart = [](const Shape& a, const Shape& b) {
    // Growing one of the two is enough to demand the gap. If a ends at x = 100 it is grown to 103,
    // so a b that starts at 102 fails though the two do not overlap.
    const Rect grown{a.rect.min - Vec2(3), a.rect.max + Vec2(3)};
    return grown.Intersection(b.rect).Empty();
  };
  const int cycle[] = {kDog, kDog, kPeach, kDog, kPeach};
  for (int goods = 1; goods <= 5; ++goods) {
    for (int recruits = 1; recruits <= 2; ++recruits) {
      for (int tasks = 1; tasks <= 2; ++tasks) {
        SCOPED_TRACE(testing::Message() << goods << " goods, " << recruits << " recruits, " << tasks << " tasks");
        ViewData record = FullScreen();
        record.marketSlotsAnim.clear();
        for (int i = 0; i < goods; ++i) record.marketSlotsAnim.push_back(offer(cycle[i]));
        record.characterSlotsAnim = {offer(105), offer(108)};
        // Cuts the list of two down to the wanted count. The loops stop at 2, so resize never adds
        // an empty card here.
        record.characterSlotsAnim.resize(recruits);
        record.taskSlotsAnim = {offer(kWeaponTask), offer(kPlainTask)};
        record.taskSlotsAnim.resize(tasks);
        Show(record);
        Wait(1);

        std::vector<std::vector<Shape>> all = shapesOf("Offers", goods);
        for (auto& shapes : shapesOf("Characters", recruits)) all.push_back(std::move(shapes));
        for (auto& shapes : shapesOf("Tasks", tasks)) all.push_back(std::move(shapes));
        // The sign and the merchant join as groups of one shape. They have no marks to compare
        // among themselves but are still held against all the offers.
        all.push_back({{"price sign", Part("PriceSign").ScreenBounds()}});
        all.push_back({{"merchant", Part("Merchant").ScreenBounds()}});
        for (std::size_t i = 0; i < all.size(); ++i) {
          // Within an offer only its marks must keep apart, since they lie on it.
          for (std::size_t a = 1; a < all[i].size(); ++a) {
            for (std::size_t b = a + 1; b < all[i].size(); ++b) {
              EXPECT_TRUE(apart(all[i][a], all[i][b])) << all[i][a].what << " and " << all[i][b].what;
            }
          }
          // Starting at i + 1 compares each two groups once and never a group with itself.
          for (std::size_t j = i + 1; j < all.size(); ++j) {
            for (const Shape& a : all[i]) {
              for (const Shape& b : all[j]) EXPECT_TRUE(apart(a, b)) << a.what << " and " << b.what;
            }
          }
        }
      }
    }
  }
}

// Goes through the characters of the item data in both languages, since the size of the tip
// depends on its text, and checks that it covers none of the nodes gathered first.
TEST_F(Preparation, ATeammatesTipLeavesTheOffersAndTheStandsInSight) {
  const Node& tip = Find("Tips/ItemTip");
  // These pointers are gathered once and used after many more records, so the test relies on the
  // rows keeping their nodes when a record with the same counts is shown.
  std::vector<const Node*> clear{&Part("TopBar"), &Part("Stand0"), &Part("Stand1"), &Part("Stand2")};
  for (const std::string row : {"Offers", "Characters", "Tasks"}) {
    for (const Node* offer : Part(row).Children()) clear.push_back(offer);
  }
  for (const Language language : {Language::English, Language::ChineseSimplified}) {
    LocalizationManager::Instance()->SwitchLanguage(language);
    for (const ItemDetails& card : ResourceManager::Instance()->itemDataList()) {
      if (!card.isCharacter || card.level < 0) continue;
      SCOPED_TRACE(card.itemID);
      ViewData record = FullScreen();
      record.teammatesAnim[1].fighterID = card.itemID;
      Show(record);
      Click(Teammate(1));
      // Must stop the test here, since the bounds of a hidden tip would prove nothing.
      ASSERT_TRUE(tip.IsShown());
      for (const Node* node : clear) {
        EXPECT_TRUE(tip.ScreenBounds().Intersection(node->ScreenBounds()).Empty()) << node->Name();
      }
      // Drops the selection, so that the click of the next round selects the figure instead of
      // choosing a target.
      Click(kGround);
    }
  }
}

// The last pick repeats a sellable card after three that are not, to show that the button comes
// back on and does not merely go off.
TEST_F(Preparation, TheSellButtonLightsOnlyForThePlayersOwnCards) {
  const Button& sell = *Part("SellButton").Get<Button>();
  const std::vector<std::pair<Aim, bool>> picks{{Bag(1), true},      {Worn(0), true},  {Offer(2), false},
                                                {Recruit(0), false}, {Task(1), false}, {Bag(0), true}};
  for (std::size_t i = 0; i < picks.size(); ++i) {
    Click(picks[i].first);
    // Makes sure something is selected, so that a dark button means the card cannot be sold and
    // not that the click missed.
    ASSERT_TRUE(Screen().ExistStandByUnit());
    EXPECT_EQ(sell.IsInteractable(), picks[i].second) << "pick " << i;
    Click(kGround);
  }
}

// Task 0 is the weapon task. While it is held, the sword in bag slot 1 and the one on teammate 0
// stay open, and the dog, the hat and the empty slot are disabled. An arrow is drawn in place of a
// carried card.
TEST_F(Preparation, ATaskThatNeedsACardPointsAtThoseThatFit) {
  PickUp(Task(0));
  Screenshot("task_arrow");
  EXPECT_TRUE(Screen().SelectMode);
  EXPECT_FALSE(Carrying());
  EXPECT_THAT((std::vector{Bag(0).disable, Bag(1).disable, Bag(3).disable, Worn(0).disable, Worn(3).disable}),
              ElementsAre(true, false, true, false, true));
  const std::vector<Node*> parts = Find("TargetingArrow/Parts").Children();
  ASSERT_TRUE(parts.back()->IsShown());
  // The last part is the tip of the arrow and must sit at the pointer, within one unit.
  EXPECT_NEAR(glm::distance(parts.back()->ScreenPosition(), kGround.point), 0, 1);
  // Checks a part between the ends too: the fifth must lie a quarter of the way along the straight
  // line from the task to the pointer.
  const Vec2 quarter = glm::mix(Task(0).GetNode().ScreenPosition(), kGround.point, 0.25f);
  EXPECT_NEAR(glm::distance(parts[4]->ScreenPosition(), quarter), 0, 1);

  // The name board takes no task, so this is an unsuccessful drop, and it must still open the
  // slots again and hide the arrow.
  Release(Part("NameBoard"));
  EXPECT_FALSE(Bag(0).disable || Worn(3).disable || parts.back()->IsShown());
}

TEST_F(Preparation, ADragIsCalledOffWhenTheInputLocks) {
  // One source of each sort: a bag card, a task drawn with the arrow, a recruit and a teammate.
  for (const Aim& from : {Aim(Bag(2)), Aim(Task(0)), Aim(Recruit(0)), Aim(Teammate(0))}) {
    PickUp(from);
    EventHandler::UpdateGameStateEvent(Gamestate::LockControl);
    // The screen gets one frame to notice the lock before it is looked at.
    Step();
    EXPECT_FALSE(Carrying() || Screen().SelectMode || Screen().ExistStandByUnit());
    EXPECT_FALSE(Find("TargetingArrow/Parts").IsShown());
    EXPECT_FALSE(Part("Stand1").Get<Collider>()->IsEnabled());

    // Input is opened again before the button comes up, so the lock cannot be what keeps the
    // release silent. The drag itself must be gone.
    EventHandler::UpdateGameStateEvent(Gamestate::Play);
    Release(Bag(1));
    EXPECT_THAT(commands, IsEmpty());
  }
}

// A record may arrive while a card is held. If it leaves the row as it was, the drop still counts,
// and Show has cleared the earlier commands, so the one found comes from the release.
TEST_F(Preparation, ADragOutlivesARecordUnlessItsCardIsGone) {
  PickUp(Recruit(1));
  Show(FullScreen());
  Release(Part("Stand1"));
  EXPECT_THAT(commands, ElementsAre(Sent{RecruitTeammate, 1, 1}));

  ViewData replaced = FullScreen();
  // Another card now lies where the sword was picked up, so dropping it would buy the wrong thing.
  replaced.marketSlotsAnim[0] = Card(kDog);
  ViewData shorter = FullScreen();
  // Takes away the last offer, not the one being carried. A row of another length ends the drag
  // even though offer 0 is unchanged.
  shorter.marketSlotsAnim.pop_back();
  for (const ViewData& record : {replaced, shorter}) {
    Show(FullScreen());
    PickUp(Offer(0));
    Show(record);
    EXPECT_FALSE(Carrying());
    // Bag slot 4 is empty and would take a bought card, so silence means that the drag had ended.
    Release(Bag(4));
    EXPECT_THAT(commands, IsEmpty());
  }
}

TEST_F(Preparation, CountersFollowTheRecord) {
  const auto hearts = [&] { return std::ranges::count_if(Part("HeartIcons").Children(), &Node::IsShown); };
  EXPECT_THAT(Texts("Money"), ElementsAre("7", "(8)"));
  EXPECT_THAT(Texts("Wins"), Contains("3"));
  EXPECT_THAT(Texts("Day"), ElementsAre("Day", "4"));
  EXPECT_THAT(Texts("Experience"), ElementsAre("2/8"));
  // Experience of 2 out of 8 fills 2 / 8 = 1 / 4 of the bar.
  EXPECT_FLOAT_EQ(Part("Experience/Fill").Size().x, Part("Experience").Size().x / 4);
  EXPECT_THAT(Texts("PriceSign"), Contains("3"));
  EXPECT_EQ(hearts(), 4);

  ViewData record = FullScreen();
  record.level = 6;
  record.heartNum = 0;
  record.refreshPrice = 2;
  for (SlotAnimPiece& offer : record.marketSlotsAnim) offer.buyPrice = 4;
  // Must come after the loop, which would overwrite the price. The first offer is now an empty
  // slot priced -1, and the sign has to read 4 from the others.
  record.marketSlotsAnim[0] = {.buyPrice = -1};
  // Without free refreshes the button shows the price, with one it shows 0, and with several it
  // adds the number left in smaller type.
  for (const auto& [free, price] : {std::pair(0, "2"), {1, "0"}, {3, "0<size=50>(3)</size>"}}) {
    record.freeRefreshTimes = free;
    Show(record);
    EXPECT_THAT(Texts("RefreshButton"), Contains(price));
  }
  EXPECT_THAT(Texts("PriceSign"), Contains("4"));
  EXPECT_FALSE(Part("Experience").IsShown());
  EXPECT_EQ(hearts(), 0);

  record.inBattle = true;
  // The count was 0 before, so it is raised here to show that the battle hides the hearts and not
  // the number.
  record.heartNum = 2;
  Show(record);
  EXPECT_EQ(hearts(), 0);

  // No record is shown after the switch, so the text must follow the language by itself.
  LocalizationManager::Instance()->SwitchLanguage(Language::ChineseSimplified);
  EXPECT_THAT(Texts("Team"), ElementsAre("桃记茶馆"));
}

// A stranger's card may give the run hearts past counting; the row draws as many as it has room to overlap.
TEST_F(Preparation, TheRowOfHeartsStaysWithinItsBoundsWhateverTheCount) {
  const auto hearts = [&] { return std::ranges::count_if(Part("HeartIcons").Children(), &Node::IsShown); };
  const Rect bar = Part("TopBar").ScreenBounds();
  for (const auto& [count, drawn] : {std::pair(INT_MIN, 0), {-1, 0}, {0, 0}, {99, 99}, {100, 99}, {INT_MAX, 99}}) {
    ViewData record = FullScreen();
    record.heartNum = count;
    Show(record);
    EXPECT_EQ(hearts(), drawn) << count;
    // Limits the nodes as well as the hearts shown, because a count of INT_MAX must not make the
    // screen create that many.
    EXPECT_LE(std::ssize(Part("HeartIcons").Children()), 99) << count;
    for (const Node* heart : Part("HeartIcons").Children()) {
      // Only the centre is held to the bar, so a heart at the end may reach over the edge by up to
      // half its width.
      EXPECT_TRUE(!heart->IsShown() || bar.Contains(heart->ScreenBounds().Center())) << count;
    }
  }
}

TEST_F(Preparation, RefusalsAreExplained) {
  const std::tuple<Reply, int, const char*> cases[] = {
      {Reply::Buy, kNotEnoughMoney, "Not enough money"},
      {Reply::ManualRefreshMarket, kNotEnoughMoney, "Not enough money"},
      {Reply::Move, kWrongItemKind, "That doesn't go there"},
      {Reply::Move, kNoFreeSlot, "No room"}};
  for (const auto& [reply, answer, notice] : cases) {
    ViewData record = FullScreen();
    record.reply = reply;
    record.replyAnswer1 = answer;
    Show(record);
    EXPECT_THAT(TextsOf(Find("Effects")), ElementsAre(notice));
    // Lets the notice go away, since the next round expects exactly one text among the effects.
    Wait(1.5f);
  }
}

TEST_F(Preparation, AGrownBagKeepsItsColumnsAndEveryTextFits) {
  ViewData record = FullScreen();
  // Grows the bag from six slots to fourteen. The first six keep their contents, so slot 5 is
  // still empty, and slots 6 to 13 hold swords.
  record.playerBagSlotsAnim.resize(14, Card(kSword));
  record.playerMoney = record.moneyNextTurn = Settings::playerMoneyMax;
  record.freeRefreshTimes = record.heartNum = record.turn = 12;
  for (SlotAnimPiece* card :
       {&record.playerBagSlotsAnim[0], &record.marketSlotsAnim[2], &record.playerEquipSlotsAnim[0]}) {
    card->attack = card->life = 9999;
  }
  record.teammatesAnim[0].attack = record.teammatesAnim[0].life = 9999;
  Show(record);
  Wait(0.5f);
  Screenshot("grown_bag");
  const Rect rack = Part("Bag").ScreenBounds();
  // The y axis points up: the top of the bag must lie below the top bar, and its bottom above the
  // figures.
  EXPECT_LT(rack.max.y, Part("TopBar").ScreenBounds().min.y);
  EXPECT_GT(rack.min.y, Teammate(0).ScreenBounds().max.y);
  // Pairs a bag slot with the equipment slot whose column it must share. Worn 0 and 1 belong to
  // teammate 0, worn 2 and 3 to teammate 1.
  for (const auto& [bag, worn] : {std::pair(0, 0), {7, 1}, {4, 2}, {11, 3}}) {
    EXPECT_NEAR(Aim(Bag(bag)).point.x, Aim(Worn(worn)).point.x, 1);
    EXPECT_TRUE(rack.Contains(Aim(Bag(bag)).point));
  }
  Drag(Bag(13), Bag(5));
  EXPECT_THAT(commands, ElementsAre(Sent{BagToBag, 13, 5}));
  Click(Bag(12));
  const Node& tip = Find("Tips/ItemTip");
  ASSERT_TRUE(tip.IsShown());
  EXPECT_TRUE(tip.ScreenBounds().Intersection(rack).Empty()) << "the tip of a selected card keeps off the bag";
  Click(kGround);

  Show(record);
  // With nothing selected or open, this brings up the escape menu, so its texts are measured along
  // with the rest of the screen.
  PressKey(Key::Escape);
  for (const Language language : {Language::ChineseSimplified, Language::English}) {
    LocalizationManager::Instance()->SwitchLanguage(language);
    EXPECT_THAT(OverflowingTexts(), IsEmpty());
  }
}

// In each stretch of the top bar, what is drawn there (the ink of each text, each picture, the experience bar) keeps
// a gap from the rest and from the rules between the stretches, in both languages and with the widest numbers.
TEST_F(Preparation, TheTopBarKeepsRoomAroundEveryCounter) {
  // Eight pixels of the window at its smallest size.
  constexpr float kGap = 24;
  struct Drawn {
    std::string what;
    Rect rect;
  };
  // The box of a label can be wider than its text, so the sides are taken from the characters. In
  // a box from 0 to 200 with characters at 80 and 100, each 20 wide, the result runs from 80 to
  // 120. The edges start out swapped so that the first character sets both. The height stays that
  // of the box.
  const auto ink = [](const Label& label) {
    const Rect box = label.GetNode().ScreenBounds();
    float from = box.max.x, to = box.min.x;
    for (const PlacedCharacter& placed : label.Layout().characters) {
      from = std::min(from, box.min.x + placed.x);
      to = std::max(to, box.min.x + placed.x + placed.advance);
    }
    return Rect{{from, box.min.y}, {to, box.max.y}};
  };
  const auto drawnIn = [&](const Node& section) {
    std::vector<Drawn> drawn;
    // Receives itself as an argument, since a lambda cannot call itself by name. A hidden node
    // ends the walk for all that lies below it.
    const auto look = [&](const auto& self, const Node& node) -> void {
      if (!node.IsShown()) return;
      if (const Label* label = node.Get<Label>(); label && !label->Text().empty()) {
        drawn.push_back({label->Text(), ink(*label)});
      } else if (node.Name() == "Experience" || (node.Get<Image>() && node.Name() != "Rule")) {
        drawn.push_back({node.Name(), node.ScreenBounds()});
        // What lies inside the bar is part of it and would otherwise be reported as having no gap
        // from it.
        if (node.Name() == "Experience") return;
      }
      for (const Node* child : node.Children()) self(self, *child);
    };
    // Starts at the children, so that a picture on the section itself is not counted as one of its
    // contents.
    for (const Node* child : section.Children()) look(look, *child);
    return drawn;
  };
  ViewData widest = FullScreen();
  widest.playerMoney = widest.moneyNextTurn = Settings::playerMoneyMax;
  // The last win ends the run, and the screen never shows it.
  widest.winProgress = Settings::winGoal - 1;
  widest.turn = 99;
  ViewData twoDigits = FullScreen();
  twoDigits.playerMoney = twoDigits.moneyNextTurn = 10;
  ViewData topLevel = FullScreen();
  // One above the number of entries in the list, the level at which no further experience is asked
  // for.
  topLevel.level = Settings::levelUpExpList.size() + 1;
  for (const Language language : {Language::ChineseSimplified, Language::English}) {
    LocalizationManager::Instance()->SwitchLanguage(language);
    for (const ViewData& record : {twoDigits, widest, topLevel}) {
      Show(record);
      Wait(1);
      Screenshot(fmt::format("top_bar_{}_{}_{}", language == Language::English ? "en" : "zh", record.playerMoney,
                             record.level));
      for (const char* name : {"Wins", "Day", "Money", "Level"}) {
        const Rect section = Part(std::string("TopBar/") + name).ScreenBounds();
        const std::vector<Drawn> drawn = drawnIn(Part(std::string("TopBar/") + name));
        for (auto one = drawn.begin(); one != drawn.end(); ++one) {
          SCOPED_TRACE(fmt::format("{}: {}", name, one->what));
          EXPECT_GE(one->rect.min.x, section.min.x + kGap);
          EXPECT_LE(one->rect.max.x, section.max.x - kGap);
          for (auto other = std::next(one); other != drawn.end(); ++other) {
            // Whichever of the two is on the left, one difference is the gap and the other is
            // negative. For 10 to 50 and 80 to 100 it is max(30, -90) = 30, which passes. Overlap
            // gives a negative number. Height is ignored, so things placed one above the other
            // fail.
            const float apart = std::max(other->rect.min.x - one->rect.max.x, one->rect.min.x - other->rect.max.x);
            EXPECT_GE(apart, kGap) << other->what;
          }
        }
      }
    }
  }
}

TEST_F(Preparation, ASaleThrowsCoinsThatLeaveWithTheScreen) {
  const auto coins = [&] {
    // Finds one coin by name and counts its siblings that are shown and have a Body, which leaves
    // out a node that is not in flight.
    return std::ranges::count_if(Find("Effects/Coin").Parent()->Children(),
                                 [](Node* node) { return node->IsShown() && node->Get<Body>(); });
  };
  ViewData record = FullScreen();
  record.reply = Reply::Sell;
  record.replyAnswer1 = 120;
  Show(record);
  Wait(0.2f);
  EXPECT_GT(coins(), 1);
  Screen().EscToMainMenu();
  // Looked at without a step in between: the coins must be gone as soon as the screen is left, not
  // when they have finished falling.
  EXPECT_EQ(coins(), 0);
}

// Opens one page after another and presses Escape after each. The menu may appear only when
// nothing else was open.
TEST_F(Preparation, EscapeClosesWhatIsOpenBeforeItOpensTheMenu) {
  Node& menu = Find("EscapeMenu");
  ClickOn("Prepare/OpenCatalogue");
  ASSERT_TRUE(HelpPageUI::Instance()->isOpen());
  PressKey(Key::Escape);
  ClickOn("Prepare/OpenBoard");
  ASSERT_TRUE(EventBoardUI::Instance()->isOpen());
  PressKey(Key::Escape);
  EXPECT_FALSE(HelpPageUI::Instance()->isOpen() || EventBoardUI::Instance()->isOpen() || menu.IsShown());

  PressKey(Key::Escape);
  ClickOn("EscapeMenu/OpenSettings");
  ASSERT_TRUE(SettingsUI::Instance()->isOpen());
  PressKey(Key::Escape);
  // Settings were opened from the menu, and a single Escape closes both.
  EXPECT_FALSE(SettingsUI::Instance()->isOpen() || menu.IsShown());

  ClickOn("Prepare/OpenNotebook");
  PressKey(Key::Escape);
  // The notebook is the exception: Escape leaves it open, but it still keeps the menu from
  // opening.
  EXPECT_TRUE(EventNoteUI::Instance()->isOpen());
  EXPECT_FALSE(menu.IsShown());
}

TEST(PreparationRun, LeavingEndsTheRunAndTheNextStartsClean) {
  TestGame game;
  game.StartStory();
  game.ClickOn("Prepare/OpenMenu");
  // Queues a hundred records to be played, so that the player leaves with plenty still waiting.
  // The queue must be idle once the main menu is back.
  ViewManager::Instance()->TransferReply(std::vector<ViewData>(100, {.reply = Reply::Wait}));
  game.ClickOn("EscapeMenu/Leave");
  // The run is over at once, before any time passes for the way back to the main menu.
  EXPECT_FALSE(CampaignManager::Instance()->campaignIsOn());
  game.Wait(6);
  EXPECT_TRUE(game.Find("MainMenu").IsShown());
  EXPECT_TRUE(ViewManager::Instance()->IsIdle());

  game.StartStory(1);
  EXPECT_FALSE(game.Find("EscapeMenu").IsShown());
  EXPECT_THAT(game.TextsOf(game.Find("TopBar/Team")), ElementsAre("The Lantern Bearers"));
  game.commands.clear();
  game.ClickOn("Prepare/EndTurn");
  // A second click while the turn is already ending must not send the command again.
  game.ClickOn("Prepare/EndTurn");
  EXPECT_THAT(game.commands, ElementsAre(Sent{EndTurn, 0, 0}));

  // As when the store refuses play in the middle of a battle.
  ASSERT_TRUE(game.WaitUntil([&] { return game.Find("Battle").IsShown(); }));
  // Leaves straight from the battle without going through the menu, and the records of the battle
  // must not keep the queue busy afterwards.
  PrepareUI::Instance()->EscToMainMenu();
  game.Wait(20);
  EXPECT_TRUE(game.Find("MainMenu").IsShown());
  EXPECT_TRUE(ViewManager::Instance()->IsIdle());
}

// Starts the game through the dispatcher, so nothing needs clearing first. The refresh after the
// refused end of turn shows that the screen still takes input.
TEST(PreparationRun, ARankedTurnDoesNotEndWithoutTheServer) {
  TestGame game;
  CommandCenter::Instance()->Dispatcher().NewGame(GameMode::Ranked, {Site::Eat});
  game.PlayRecords();
  game.ClickOn("Prepare/EndTurn");
  game.ClickOn("Prepare/RefreshButton");
  EXPECT_THAT(game.commands, ElementsAre(Sent{ManualRefreshMarket, 0, 0}));
}

TEST(PreparationRun, TheDebugInputIsForDevelopersAndAddsOnlyCardsThatExist) {
  {
    // The inner scope ends this game before the next is made, because the services are reached
    // through shared instances.
    TestGame player;
    player.StartStory();
    EXPECT_FALSE(player.Find("Debug").IsShown());
  }
  TestGame game({.config{.connectServer = false, .showDebugInput = true}});
  game.StartStory();
  // Nothing, a number with a letter behind it, a number no card has, and a real one. Only the last
  // may send, so "1001x" must not be read as 1001.
  for (const char* text : {"", "1001x", "77777", "1001"}) {
    game.Find("Debug/ItemID").Get<TextInput>()->SetText(text);
    game.ClickOn("Debug/ToBag");
  }
  // The field still holds the last text, so this adds the same card to the market.
  game.ClickOn("Debug/ToMarket");
  EXPECT_THAT(game.commands, ElementsAre(Sent{TestAddBagItem, kSword, 0}, Sent{TestAddMarketItem, kSword, 0}));
}

}  // namespace
}  // namespace lantern::test
