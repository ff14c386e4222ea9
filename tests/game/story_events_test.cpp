/*
 * Plays the game through the buttons a player would click and through its singletons, then checks
 * what is shown: purse, bank, labels, bubbles and notices. The first tests draw events from small
 * pools and renew the day's board; the later ones open the board, the notebook and the two houses.
 * A house visit opens the dialog, waits, picks numbered options and reads the outcome from the
 * view manager. Waiting matters throughout, because options and bubbles appear only after timed
 * sequences, and checks made too early see the previous state.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/animator.h"
#include "engine/widgets/button.h"
#include "game/prepare/select_item_ui.h"
#include "game/services/campaign_manager.h"
#include "game/services/command_center.h"
#include "game/services/display_texts.h"
#include "game/services/localization.h"
#include "game/stage/view_manager.h"
#include "game/story/event_board_ui.h"
#include "game/story/event_note_ui.h"
#include "game/story/event_story_ui.h"
#include "game/story/story_event_manager.h"
#include "game/widgets/slot_ui.h"
#include "harness/test_game.h"

namespace lantern::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kMoneyHouseDialog = 100;
constexpr int kGambleHouseDialog = 200;

// Callers ask again after each step instead of keeping the result, so a check reads what the view
// manager holds at that moment.
const PropertyData& Shown() { return ViewManager::Instance()->lastPropertyData(); }

// Opens the dialog directly, without playing a card. Any reply other than EnterMoneyHouse gets the
// gamble dialog, so pass only the two house replies. The second of waiting lets the options come
// up before a caller clicks them.
void Enter(TestGame& game, Reply house) {
  EventStoryUI::Instance()->OpenEventStory(house,
                                           house == Reply::EnterMoneyHouse ? kMoneyHouseDialog : kGambleHouseDialog);
  game.Wait(1);
}

void Choose(TestGame& game, int option) {
  game.ClickOn(fmt::format("Houses/Option{}", option));
  game.Wait(2.5f);
}

bool CanChoose(TestGame& game, int option) {
  return game.Find(fmt::format("Houses/Option{}", option)).Get<Button>()->IsInteractable();
}

// Of the option's label, which a refused option greys out.
float LabelAlpha(TestGame& game, int option) {
  return game.Find(fmt::format("Houses/Option{}", option)).GetInChildren<Label>()->GetNode().Alpha();
}

// No story is started here, which keeps the row with a turnMin of 1 out of reach. The deleted row
// and the type given as the second argument drop out as well, leaving Reward and Upgrade with
// weights 1 and 3.
TEST(StoryEvents, ADrawEqualToAWeightStillPicksThatRow) {
  const TestGame game;
  StoryEventManager& events = *StoryEventManager::Instance();
  events.InitEventPool({{{.eventType = EventType::Reward, .weight = 1},
                         {.eventType = EventType::Upgrade, .weight = 3},
                         {.eventType = EventType::Bank, .weight = 9, .delete_ = true},
                         {.eventType = EventType::Search, .weight = 9, .turnMin = 1},
                         {.eventType = EventType::BuyTeammate, .weight = 9}}});
  std::map<EventType, int> drawn;
  for (int i = 0; i < 2000; ++i) ++drawn[events.GenerateEvent(EventType::None, EventType::BuyTeammate)->eventType];
  // Counted before the line below, whose operator[] would insert a missing type and hide that it
  // was not drawn.
  EXPECT_EQ(drawn.size(), 2u);
  // Half, not a quarter: with draws of 0 to 3 over a total weight of 4, a draw of 0 or 1 is at
  // most Reward's weight of 1, so two of the four go to it. A strict comparison would give it
  // about 500 of the 2000.
  EXPECT_NEAR(drawn[EventType::Reward], 1000, 100);
  EXPECT_FALSE(events.GenerateEvent(EventType::Search, EventType::None));
}

TEST(StoryEvents, ANewDayRenewsWhatIsNotLockedAndTheTestEventTakesTheLastPlace) {
  TestGame game({.config = {.connectServer = false, .testEventType = EventType::Refresh}});
  game.StartStory();
  StoryEventManager& events = *StoryEventManager::Instance();
  // A reference, so the checks after NewDay see the renewed places.
  auto& board = events.eventList;
  ASSERT_EQ(board.size(), 4u);
  EXPECT_EQ(board[1]->eventType, EventType::BuyTeammate);
  EXPECT_NE(board[2]->eventType, EventType::BuyTeammate);
  EXPECT_EQ(board[3]->eventType, EventType::Refresh);
  EXPECT_EQ(board[3]->fighterData->turn, 1);

  // Place 0 is kept by its lock. Place 3 is locked too but is still redrawn for the test event,
  // and since the pool is emptied before the new day, it ends up empty like the two unlocked
  // places.
  board[0]->locked = board[3]->locked = true;
  events.InitEventPool({});
  events.NewDay(2);
  EXPECT_TRUE(board[0]);
  EXPECT_FALSE(board[1] || board[2] || board[3]);
}

TEST(EventBoard, OpensUnlessAPickIsOpen) {
  for (const Language language : {Language::English, Language::ChineseSimplified}) {
    TestGame game({.language = language});
    game.StartStory();
    game.ClickOn("Prepare/OpenBoard");
    game.Wait(0.5f);
    game.Screenshot(fmt::format("board-{}", static_cast<int>(language)));
    EXPECT_TRUE(EventBoardUI::Instance()->isOpen());
    EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
    game.ClickOn("EventBoard/Close");

    // The board was closed just before, so finding it not open below means that the pending pick
    // refused the opening, and the notice says why.
    SelectItemUI::Instance()->OpenSelectItemPage({101});
    EventBoardUI::Instance()->OpenEventBoard();
    EXPECT_FALSE(EventBoardUI::Instance()->isOpen());
    EXPECT_THAT(game.TextsOf(game.Find("Effects")), Contains(Enums::GetNoticeText(NoticeType::UnfinishedSelection)));
  }
}

TEST(Notebook, NamesTheDayUnfoldsAndHoldsUpAStoryTurn) {
  TestGame game;
  game.StartStory();
  game.ClickOn("Prepare/OpenNotebook");
  game.Wait(0.5f);
  Node& notebook = game.Find("PreparePanels/Notebook");
  EXPECT_FALSE(notebook.Find("Page")->IsShown());
  game.Click(*notebook.Find("HideOrShow"));
  game.Wait(0.5f);
  EXPECT_TRUE(notebook.Find("Page")->IsShown());
  // The language changes while the notebook is open, so its texts have to follow a switch. The
  // board test builds a new game for each language instead.
  for (const Language language : {Language::English, Language::ChineseSimplified}) {
    LocalizationManager::Instance()->SwitchLanguage(language);
    game.Screenshot(fmt::format("notebook-{}", static_cast<int>(language)));
    EXPECT_THAT(game.TextsOf(notebook), Contains(Enums::GetTurnText(1)));
    EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
  }

  // With the notebook open the event counts as unfinished: the click brings up a notice, and no
  // command may be recorded.
  game.ClickOn("Prepare/EndTurn");
  EXPECT_THAT(game.commands, IsEmpty());
  EXPECT_THAT(game.TextsOf(game.Find("Effects")), Contains(Enums::GetNoticeText(NoticeType::UnfinishedEvent)));
}

TEST(MoneyHouse, TakesADepositAndPaysItBack) {
  TestGame game;
  game.StartStory();
  Enter(game, Reply::EnterMoneyHouse);
  game.Screenshot("money-house");
  EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
  EXPECT_FALSE(CanChoose(game, 1)) << "there is nothing to withdraw";
  EXPECT_FLOAT_EQ(LabelAlpha(game, 1), 0.3f);
  EXPECT_FLOAT_EQ(LabelAlpha(game, 0), 1);
  // The first choice only opens the amounts, the second pays. With 3 in the purse, option 1 moves
  // all 3 to the bank, after which even the deposit of 1 in option 0 is refused.
  Choose(game, 0);
  Choose(game, 1);
  EXPECT_EQ(std::pair(Shown().playerMoney, Shown().bankMoney), std::pair(0, 3));
  EXPECT_FALSE(CanChoose(game, 0));
  EXPECT_FLOAT_EQ(LabelAlpha(game, 0), 0.3f);
  Choose(game, 2);
  EXPECT_FALSE(game.Find("Houses/Content").IsShown());

  Enter(game, Reply::EnterMoneyHouse);
  EXPECT_THAT(game.TextsOf(game.Find("Houses/Bubble")), Contains(HasSubstr("You have 3")));
  EXPECT_TRUE(CanChoose(game, 1));
  EXPECT_FLOAT_EQ(LabelAlpha(game, 1), 1) << "refused on the last visit, open on this one";
  Choose(game, 1);
  EXPECT_EQ(std::pair(Shown().playerMoney, Shown().bankMoney), std::pair(3, 0));
}

// Folded away, the house leaves the stall to the player; shown again, it lights what the purse can pay now. A purchase
// greys out a deposit that was lit when the house was opened; a sale lights one that was greyed.
TEST(MoneyHouse, DecidesWhatCanBePaidEachTimeItIsShown) {
  struct Leg {
    Command trade;
    int moneyBefore, moneyAfter;
  };
  TestGame game;
  game.StartStory();
  // The legs share one game, so their order matters: the purchase empties the purse from 3 to 0,
  // and the sale then starts from that 0 with something in the bag to sell.
  for (const auto& [trade, moneyBefore, moneyAfter] : {Leg{Command::BuyToBag, 3, 0}, Leg{Command::BagSell, 0, 1}}) {
    SCOPED_TRACE(moneyBefore);
    Enter(game, Reply::EnterMoneyHouse);
    Choose(game, 0);
    // Opening the amounts must not move any money; only picking one does.
    ASSERT_EQ(Shown().playerMoney, moneyBefore);
    ASSERT_EQ(CanChoose(game, 0), moneyBefore >= 1);

    game.ClickOn("Houses/HideOrShow");
    CommandCenter::Instance()->TransferCommand(trade, 0, 0);
    // The trade has to be played out before the house is shown again, because that click is when
    // the options are judged against the purse.
    game.PlayRecords();
    game.ClickOn("Houses/HideOrShow");
    ASSERT_EQ(Shown().playerMoney, moneyAfter);
    EXPECT_EQ(CanChoose(game, 0), moneyAfter >= 1) << "a deposit of 1";
    EXPECT_FLOAT_EQ(LabelAlpha(game, 0), moneyAfter >= 1 ? 1 : 0.3f);
    EXPECT_FALSE(CanChoose(game, 1)) << "a deposit of 3";
    Choose(game, 2);
  }
}

TEST(GambleHouse, PaysOnceByTheDieItShows) {
  std::map<bool, int> outcomes;
  // Seeds are tried until both a win and a loss have been seen, as each outcome adds its own key
  // to the map.
  for (std::uint64_t seed = 1; outcomes.size() < 2; ++seed) {
    TestGame game({.seed = seed});
    game.StartStory();
    Enter(game, Reply::EnterGambleHouse);
    EXPECT_FALSE(CanChoose(game, 1)) << "5 is more than the purse holds";
    EXPECT_FLOAT_EQ(LabelAlpha(game, 1), 0.3f);
    Choose(game, 0);
    game.Screenshot("gamble-house");
    const int die = EventStoryUI::Instance()->diceResult();
    EXPECT_THAT(game.TextsOf(game.Find("Houses/Bubble")), Contains(Enums::GetGambleResultText(die)));
    Choose(game, 2);
    // The purse starts at 3 and the bet costs 2, leaving 1. A die of 3 or more pays back 4, which
    // makes 5. Reading it after the way out was taken also shows that leaving does not pay a
    // second time.
    EXPECT_EQ(Shown().playerMoney, die >= 3 ? 5 : 1);
    ++outcomes[die >= 3];
    if (die < 3) continue;
    Enter(game, Reply::EnterGambleHouse);
    EXPECT_TRUE(CanChoose(game, 1)) << "the purse holds the 5 of the bet";
    EXPECT_FLOAT_EQ(LabelAlpha(game, 1), 1);
  }
}

// The die's line waits 1.2 seconds before the usual pause; the bet plays the cup, the way out does not.
TEST(GambleHouse, ShowsTheDiesLineAfterItsDelayAndShakesTheCupOnlyForABet) {
  TestGame game;
  game.StartStory();
  Enter(game, Reply::EnterGambleHouse);
  // The references are taken once and read again at each moment below, so the checks follow the
  // same nodes through the whole bet.
  const Animator& cup = *game.Find("Houses/GambleHouse").Get<Animator>();
  const Node& bubble = game.Find("Houses/Bubble");
  const Node& leave = game.Find("Houses/Option2");
  ASSERT_TRUE(leave.IsShown());
  EXPECT_EQ(cup.StateName(), "");

  // Clicks without Choose, whose 2.5 second wait would skip over the moments checked here.
  EventStoryUI::Instance()->ClickOption(0);
  game.Step();
  EXPECT_EQ(cup.StateName(), "Act1");
  EXPECT_FALSE(bubble.IsShown() || leave.IsShown());
  // The waits add up from the click: the bubble is hidden at 1.4 seconds and shown at 1.55, the
  // way out is hidden at 1.7 and shown at 1.8. Changing one wait shifts all the later checks.
  game.Wait(1.4f);
  EXPECT_FALSE(bubble.IsShown()) << "before 1.2 seconds and the pause";
  game.Wait(0.15f);
  EXPECT_TRUE(bubble.IsShown());
  EXPECT_FALSE(leave.IsShown());
  game.Wait(0.15f);
  EXPECT_FALSE(leave.IsShown()) << "before the pause after the line";
  game.Wait(0.1f);
  EXPECT_TRUE(leave.IsShown());

  game.Wait(1);
  EXPECT_EQ(cup.StateName(), "Result") << "the cup stays lifted";
  EventStoryUI::Instance()->ClickOption(2);
  game.Step();
  EXPECT_EQ(cup.StateName(), "Result");
}

// A house is entered by playing its card from the task row; each game draws that row anew, so the seeds are tried in
// turn until the card comes up.
TEST(Houses, OpenWhenTheirCardIsDroppedOnTheGround) {
  constexpr int kMoneyHouseCard = 9001, kGambleHouseCard = 9002, kMostTries = 200;
  const std::map<int, std::string> kFirstOption = {{kMoneyHouseCard, "Deposit"}, {kGambleHouseCard, "Bet 2"}};
  for (const auto& [card, firstOption] : kFirstOption) {
    SCOPED_TRACE(card);
    std::uint64_t seed = 1;
    for (; seed <= kMostTries; ++seed) {
      TestGame game({.seed = seed});
      game.StartStory();
      const Node& offer = *game.Find("Prepare/Tasks").Children().at(0);
      // Only the first place of the row is looked at. Another card there ends this game and moves
      // on to the next seed.
      if (offer.Get<SlotUI>()->itemID != card) continue;
      game.Drag(offer, {-200, -1000});
      game.Wait(1.5f);
      ASSERT_TRUE(game.Find("Houses/Content").IsShown());
      EXPECT_THAT(game.TextsOf(game.Find("Houses/Option0")), Contains(HasSubstr(firstOption)));
      EXPECT_TRUE(game.Find("Houses/Option2").IsShown()) << "the way out is missing";
      Choose(game, 2);
      EXPECT_FALSE(game.Find("Houses/Content").IsShown());
      break;
    }
    // A find breaks out with the seed at 200 or less; a loop that runs out leaves it at 201 and
    // fails here.
    EXPECT_LE(seed, kMostTries) << "the card never came up";
  }
}

// The way to fold the panel goes at once; the panel flattens to nine tenths of its width and is gone in 0.2 seconds.
TEST(Houses, FoldAwayWhenTheRulesCloseThem) {
  TestGame game;
  game.StartStory();
  Enter(game, Reply::EnterMoneyHouse);
  EventStoryUI::Instance()->CloseEventStory();
  EXPECT_FALSE(game.Find("Houses/HideOrShow").IsShown());
  game.Step(2);
  // A third of the time: an in-out sine has gone a quarter of the way.
  const Vec2 scale = game.Find("Houses/Content").Children().at(0)->GetScale();
  // The width goes from 1 to 0.9 and the height from 1 to 0. A quarter of the way gives 1 - 0.25 *
  // 0.1 = 0.975 and 1 - 0.25 = 0.75.
  EXPECT_NEAR(scale.x, 0.975f, 0.005f);
  EXPECT_NEAR(scale.y, 0.75f, 0.02f);
  EXPECT_TRUE(game.Find("Houses/Content").IsShown());
  game.Step(2);
  EXPECT_TRUE(game.Find("Houses/Content").IsShown());
  // Seven steps in all. Two steps are a third of 0.2 seconds, so six fill it and the seventh
  // allows for a late frame.
  game.Step(3);
  EXPECT_FALSE(game.Find("Houses/Content").IsShown());
}

// Folded away, a house leaves its button over the preparation screen: three teammates with all their equipment, the
// numbers on each piece at four digits, and everything on the screen that can be clicked keep clear of it.
TEST(Houses, FoldAwayClearOfEverythingOnTheScreen) {
  const auto card = [](int itemID) {
    return SlotAnimPiece{.itemID = itemID, .itemAmount = 1, .life = 9999, .attack = 9999};
  };
  // A crowded screen built by hand, so that the layout is checked without playing several turns to
  // reach it.
  ViewData record{.turn = 4, .playerMoney = 7, .heartNum = 4, .level = 3, .refreshPrice = 1, .winProgress = 3};
  for (int stand = 0; stand < 3; ++stand) {
    record.teammatesAnim.push_back(
        {.fighterID = 102 + stand, .site = true, .life = 9, .attack = 4, .baseIndex = stand});
    record.playerEquipSlotsAnim.insert(record.playerEquipSlotsAnim.end(), {card(1001), card(2001)});
  }
  // Six bag places with only the first filled; the others are empty pieces.
  record.playerBagSlotsAnim = {card(3001), {}, {}, {}, {}, {}};
  record.marketSlotsAnim = {card(1001), card(2001)};
  for (const Language language : {Language::English, Language::ChineseSimplified}) {
    TestGame game({.language = language});
    game.StartStory();
    ViewManager::Instance()->TransferReply({record});
    game.PlayRecords();
    Enter(game, Reply::EnterMoneyHouse);
    const Node& button = game.Find("Houses/HideOrShow");
    EXPECT_TRUE(button.ScreenBounds().Intersection(game.Find("Houses/Content/Panel").ScreenBounds()).Empty());
    game.ClickOn("Houses/HideOrShow");
    game.Wait(1);
    game.Screenshot(fmt::format("house_folded_{}", language == Language::English ? "en" : "zh"));

    const Rect folded = button.ScreenBounds();
    // An intersection equal to the button itself means that no part of it lies off the screen.
    EXPECT_EQ(folded.Intersection(game.GetEngine().GetScene().ScreenRect()), folded);
    int clickable = 0;
    // The lambda is handed to itself because it cannot call itself by name. A hidden node ends the
    // search below it, so children of hidden panels are not checked.
    const auto look = [&](const auto& self, const Node& node) -> void {
      if (!node.IsShown() || &node == &button) return;
      const bool mark = node.Name() == "Attack" || node.Name() == "Life";
      if (mark || node.Get<SlotUI>() || node.Get<Button>() || node.Get<HitArea>()) {
        ++clickable;
        EXPECT_TRUE(folded.Intersection(node.ScreenBounds()).Empty()) << node.Parent()->Name() << "/" << node.Name();
      }
      for (const Node* child : node.Children()) self(self, *child);
    };
    look(look, game.GetEngine().World());
    look(look, game.GetEngine().Overlay());
    // Six pieces of equipment, one in the bag, two on the market and three teammates. Without this
    // floor, a walk that found nothing would pass.
    EXPECT_GE(clickable, 6 + 1 + 2 + 3);
    EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
  }
}

TEST(Houses, SurviveTheEndOfATurnButNotOfARun) {
  TestGame game;
  game.StartStory();
  EventStoryUI::Instance()->OpenEventStory(Reply::EnterMoneyHouse, kMoneyHouseDialog);
  game.ClickOn("Houses/HideOrShow");
  // Leaves and re-enters the preparation screen while the house is folded and was given no time to
  // finish opening. The options still have to appear once it is unfolded.
  game.Find("PreparePanels").Hide().Show();
  game.ClickOn("Houses/HideOrShow");
  game.Wait(1);
  EXPECT_TRUE(game.Find("Houses/Option2").IsShown()) << "the way out is missing";

  // Closing, and the preparation screen left before the panel has folded away.
  EventStoryUI::Instance()->CloseEventStory();
  // Half of the 0.2 seconds that folding takes, so the screen is hidden in the middle of it.
  game.Wait(0.1f);
  game.Find("PreparePanels").Hide();
  game.Wait(0.5f);
  game.Find("PreparePanels").Show();
  game.Wait(0.1f);
  EXPECT_FALSE(game.Find("Houses/Content").IsShown()) << "the dimmer stays up";

  // Both the house and the notebook are left open when the run ends; the next story in the same
  // game has to start with neither.
  EventStoryUI::Instance()->OpenEventStory(Reply::EnterMoneyHouse, kMoneyHouseDialog);
  EventNoteUI::Instance()->OpenEventNoteUI();
  CampaignManager::Instance()->DealCampaignFinish(false);
  game.StartStory();
  EXPECT_FALSE(game.Find("Houses/Content").IsShown() || game.Find("Houses/HideOrShow").IsShown());
  EXPECT_FALSE(EventNoteUI::Instance()->isOpen());
}

}  // namespace
}  // namespace lantern::test
