/*
 * Checks the tutorial from the mesh of its mask up to whole guided runs in a TestGame.
 * TutorialTour follows the shipped steps for three kinds of newcomer and measures at each step
 * what is lit, where the dialog stands and whether card tips cover the hint. TutorialTest starts a
 * story in its constructor and then disturbs single steps; its GoTo alternates AwaitTutorialStep,
 * which yields the step that waits for the player, with DoTutorialStep, which does what that step
 * asks. The state under test sits in singletons reached through Instance(), so a game has to be
 * set up before they are used.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "engine/engine.h"
#include "engine/text/label.h"
#include "game/prepare/prepare_ui.h"
#include "game/prepare/select_item_ui.h"
#include "game/services/campaign_manager.h"
#include "game/services/client_manager.h"
#include "game/services/command_center.h"
#include "game/services/display_texts.h"
#include "game/services/localization.h"
#include "game/tutorial/mask_set.h"
#include "game/tutorial/tutorial_dialog.h"
#include "game/tutorial/tutorial_ui.h"
#include "game/widgets/slot_ui.h"
#include "harness/tutorial_pupil.h"
#include "servers/servers.h"

namespace lantern::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The steps, by what they speak of.
enum Lesson {
  // The values are the tutorialID of the steps in the data and say nothing of the order of play:
  // the tours below meet 16 first and 1 after it.
  kWelcome = 16,
  kBuy = 1,
  kEquip = 2,
  kFight = 3,
  kBattle = 9,
  kSpeed = 10,
  kResult = 11,
  kRecruit = 13,
  kEquipRecruit = 14,
  kLock = 15,
  kSell = 17,
  kFarewell = 18
};

TutorialUI& Tutorial() { return *TutorialUI::Instance(); }
bool IsFinished() { return ClientManager::Instance()->userSettings().finishTutorial; }
// Tells whether the input lock is off. It is false while the welcome is still being read and true
// once that step waits, unless something else, such as the pick-one panel, holds the lock.
bool GameTakesInput() { return PrepareUI::Instance()->inputEnable; }

// --- The mask

class MaskSetTest : public testing::Test {
 protected:
  // The engine has to be declared first: members are initialised in the order of declaration, and
  // the two references below are taken from its overlay.
  Engine engine_;
  Node& target_ = engine_.Overlay().Add().Sized(100, 40);
  MaskSet& mask_ = engine_.Overlay().Add().Sized(1000, 600).Attach<MaskSet>(kBlack, 20.f, 4);

  // Adds up the triangles of the mesh, each as half the cross product of two of its sides. The
  // absolute value makes the winding irrelevant; triangles that overlapped would count twice, so
  // the sum also shows that none do.
  float DimmedArea() {
    const Mesh& mesh = mask_.GetMesh();
    float area = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
      const Vec2 u = corner(1) - corner(0), v = corner(2) - corner(0);
      area += std::abs(u.x * v.y - u.y * v.x) / 2;
    }
    return area;
  }
};

// The hole is 120 by 60 with corners of radius 20. A sixteen-sided polygon in such a circle covers
// 8 * 400 * sin(22.5 degrees) = 1224.6, so the corners give back 1600 - 1224.6 = 375.4, and 600000
// - 7200 + 375.4 = 593175.4 stays dimmed.
TEST_F(MaskSetTest, LeavesARoundedHoleThatFollowsItsTarget) {
  mask_.SetTarget(&target_);
  EXPECT_EQ(mask_.GetMesh().VertexCount(), 28);
  EXPECT_EQ(mask_.GetMesh().TriangleCount(), 24);
  // The target is centred on the origin and reaches 50 and 20 to its sides. The hole adds 10 all
  // round, which puts this corner at -60, -30.
  EXPECT_EQ(mask_.GetMesh().vertices[7].position, Vec2(-60, -30));
  // The hole lacks, at its corners, what a square of 40 has over a sixteen-sided circle in it.
  EXPECT_NEAR(DimmedArea(), 1000 * 600 - 120 * 60 + (40 * 40 - 1224.6f), 1);

  target_.At(200, 0);
  // The mesh is looked at after a frame, in which the mask catches up with its target. The right
  // edge is then at 200 + 50 + 10 = 260.
  engine_.Step(0.1f);
  EXPECT_EQ(mask_.GetMesh().vertices[5].position, Vec2(260, 30));
  mask_.SetTarget(nullptr);
  EXPECT_EQ(DimmedArea(), 1000 * 600);
}

TEST_F(MaskSetTest, TakesThePointerEverywhereButOnTheTarget) {
  engine_.Start();
  const auto takes = [this](float x) { return engine_.GetInput().NodeAt({x, 0}) == &mask_.GetNode(); };
  EXPECT_TRUE(takes(0));
  mask_.SetTarget(&target_);
  // The target ends at x = 50 and the hole at x = 60. So 49 is on the target, while 55 is in the
  // hole and still belongs to the mask.
  EXPECT_FALSE(takes(49));
  EXPECT_TRUE(takes(55)) << "in the hole's margin";
}

// --- The shipped steps

struct Newcomer {
  const char* name;
  // A ranked newcomer gets servers of the test's own and a new account; the others start a story
  // and need no connection.
  bool ranked;
  PixelSize window;
  Language language;
  GamePlatform platform;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in its messages,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const Newcomer& newcomer, std::ostream* out) { *out << newcomer.name; }

class TutorialTour : public testing::TestWithParam<Newcomer> {};

// The nodes that each step speaks of; of a list of slots, the slots.
const std::map<int, std::vector<const char*>> kSubjects = {
    {kWelcome, {"Prepare/Money"}},
    {kBuy, {"Prepare/Offers", "Prepare/PriceSign", "Prepare/Bag"}},
    {kEquip, {"Prepare/Bag", "Fighters/Figure", "Fighters/Equipment"}},
    {kFight, {"Prepare/EndTurn"}},
    {kBattle, {"Fighters/Figure", "Fighters/Data"}},
    {kSpeed, {"Battle/Speed", "Battle/Pause"}},
    {kResult, {"BattleResult/Counters"}},
    {kRecruit, {"Prepare/Characters", "Prepare/Stand0", "Prepare/Stand1", "Prepare/Stand2"}},
    {kEquipRecruit, {"Prepare/Bag", "Fighters/Figure", "Fighters/Equipment"}},
    {kLock, {"Prepare/Offers", "Prepare/LockButton"}},
    {kSell, {"Prepare/Bag", "Prepare/Merchant"}},
    {kFarewell, {"Prepare/Money"}}};

// Gathers the matches at any depth, so one name can stand for several nodes, such as the figure of
// each fighter. A hidden node ends the search of its branch, since nothing below it can be seen.
void CollectShown(const Node& node, std::string_view name, std::vector<const Node*>& found) {
  if (!node.IsShown()) return;
  if (node.Name() == name) found.push_back(&node);
  for (const Node* child : node.Children()) CollectShown(*child, name, found);
}

// A node without an area of its own, such as a mere group, is judged by its children. For a
// rectangle it is enough to test two opposite corners: if both are inside the area, so is the
// rest.
void ExpectInside(const Rect& area, const Node& node) {
  const Rect bounds = node.ScreenBounds();
  if (bounds.Empty()) {
    for (const Node* child : node.Children()) ExpectInside(area, *child);
  } else {
    EXPECT_TRUE(area.Contains(bounds.min) && area.Contains(bounds.max)) << fmt::format(
        "{} spans {:.0f},{:.0f} to {:.0f},{:.0f}", node.Name(), bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y);
  }
}

// The first part of a path names the view to search and the rest the node within it. A step
// without an entry in kSubjects makes at() throw, so a new step needs one there.
void ExpectWellPlaced(TestGame& game, const TutorialItem& step) {
  const Rect lit = game.Find("Tutorial/Highlight").ScreenBounds();
  for (const std::string_view path : kSubjects.at(step.tutorialID)) {
    SCOPED_TRACE(path);
    std::vector<const Node*> subjects;
    CollectShown(game.Find(path.substr(0, path.find('/'))), path.substr(path.find('/') + 1), subjects);
    // Without this check a subject that is hidden or renamed would pass unseen, as the loop after
    // it would have nothing to look at.
    EXPECT_THAT(subjects, testing::Not(IsEmpty()));
    for (const Node* subject : subjects) ExpectInside(lit, *subject);
  }
  const Node& dialog = game.Find("Tutorial/Dialog");
  ExpectInside(game.GetEngine().GetScene().ScreenRect(), dialog);
  EXPECT_TRUE(dialog.ScreenBounds().Intersection(lit).Empty()) << "the dialog covers the highlight";
  EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
}

// Passes over slots whose itemID is 0, which hold no card that could show a tip, but still
// searches their children.
void CollectSlots(const Node& node, std::vector<const SlotUI*>& found) {
  if (!node.IsShown()) return;
  if (const SlotUI* slot = node.Get<SlotUI>(); slot && slot->itemID != 0) found.push_back(slot);
  for (const Node* child : node.Children()) CollectSlots(*child, found);
}

// The tip of any card on the screen, shown where its card puts it, leaves the step's hint readable.
void ExpectTipsOffTheHint(TestGame& game) {
  const Node& hint = game.Find("Tutorial/Hint").GetInChildren<Label>()->GetNode();
  const Node& tip = game.Find("ItemTip");
  // A failed assertion leaves this function alone; the tour goes on with its next check.
  ASSERT_TRUE(hint.IsShown());
  std::vector<const SlotUI*> slots;
  CollectSlots(game.GetEngine().World(), slots);
  for (const SlotUI* slot : slots) {
    game.MoveTo(*slot);
    // Gives the tip time to appear. A slot that shows none by then is skipped, as there is nothing
    // to compare with the hint.
    game.Wait(0.3f);
    if (!tip.IsShown()) continue;
    EXPECT_TRUE(tip.ScreenBounds().Intersection(hint.ScreenBounds()).Empty())
        << "the tip of " << slot->GetNode().Parent()->Name() << "/" << slot->GetNode().Name() << " covers the hint";
  }
}

TEST_P(TutorialTour, LightsUpWhatEachStepSpeaksOfAndEndsOnTheSecondDay) {
  const Newcomer& newcomer = GetParam();
  // Declared before the game so that it is destroyed after it: the servers outlive the client that
  // is connected to them.
  std::optional<Servers> servers;
  GameSetup setup{.finishTutorial = false, .language = newcomer.language, .windowSize = newcomer.window};
  setup.config.platform = newcomer.platform;
  setup.config.tapAccountName = "Wen";  // the account a newcomer on TapTap logs in with
  setup.config.tapAccountUnionId = "u-wen";
  if (newcomer.ranked) {
    setup.config.connectServer = true;
    setup.config.serverPort = servers.emplace().Port();
  }
  TestGame game(setup);
  if (newcomer.ranked) {
    net::ServerClient& server = ClientManager::Instance()->Server();
    ASSERT_TRUE(server.TryConnect() && server.NewUserData("Wen"));
    game.PassStoreCheck();
    CampaignManager::Instance()->NewCampaign();
  } else {
    game.StartStory();
  }

  std::vector<int> seen;
  FollowTutorial(game, [&](const TutorialItem& step) {
    SCOPED_TRACE(testing::Message() << "step " << step.tutorialID);
    // Recorded before the screenshot, so that the pictures are numbered from 01, as in
    // tutorial_Story_01.
    seen.push_back(step.tutorialID);
    game.Screenshot(fmt::format("tutorial_{}_{:02}", newcomer.name, seen.size()));
    ExpectWellPlaced(game, step);
    ExpectTipsOffTheHint(game);
    EXPECT_FALSE(IsFinished());
    // The lesson on locking has to carry the text that belongs to the newcomer's platform. The
    // other steps are done at this point.
    if (step.tutorialID != kLock) return;
    EXPECT_THAT(game.TextsOf(game.Find("Tutorial")), Contains(HasSubstr(Enums::GetLockUIText(newcomer.platform))));
  });

  // Equipping is taught on the first day on which there is somebody to equip.
  if (newcomer.ranked) {
    EXPECT_THAT(seen, ElementsAre(kWelcome, kBuy, kFight, kBattle, kSpeed, kResult, kRecruit, kEquipRecruit, kLock,
                                  kSell, kFarewell));
  } else {
    EXPECT_THAT(
        seen, ElementsAre(kWelcome, kBuy, kEquip, kFight, kBattle, kSpeed, kResult, kRecruit, kLock, kSell, kFarewell));
  }
  EXPECT_TRUE(GameTakesInput());
  EXPECT_FALSE(game.Find("Tutorial/Mask").IsShown());
}

// The windows cover the shapes 16:9, 21:9 and 4:3, since the places of dialog and highlight depend
// on the room there is. The names become part of the test names, so they have to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    , TutorialTour,
    testing::Values(Newcomer{"Story", false, {1280, 720}, Language::English, GamePlatform::Steam},
                    Newcomer{"RankedWide", true, {1680, 720}, Language::English, GamePlatform::TapTap},
                    Newcomer{"StoryTall", false, {1024, 768}, Language::ChineseSimplified, GamePlatform::TapTap}),
    [](const auto& info) { return info.param.name; });

// --- Locks, and ways to get stuck

class TutorialTest : public testing::Test {
 protected:
  TutorialTest() { game_.StartStory(); }

  // Goes forward through the steps and stops when the lesson waits, without doing it. A lesson
  // that is already waiting returns at once; one that the run has passed or skips is not reached
  // this way.
  void GoTo(Lesson lesson) {
    while (AwaitTutorialStep(game_).tutorialID != lesson) DoTutorialStep(game_);
  }
  // Refers to the tutorial's own data, so a change made through it is what the tutorial plays
  // next. The lesson has to be in the list, since the result of the search is dereferenced
  // unchecked.
  static TutorialItem& Step(Lesson lesson) {
    return *std::ranges::find(Tutorial().tutorialData.tutorialItemList, lesson, &TutorialItem::tutorialID);
  }
  // The tests that call this count on three refreshes of the market leaving too little for a
  // purchase.
  static void SpendEveryCoin() {
    for (int coin = 0; coin < 3; ++coin) CommandCenter::Instance()->TransferCommand(Command::ManualRefreshMarket);
  }
  // Allows half a second for the layer to fade before it has to be gone.
  void ExpectClosedSoon() {
    EXPECT_TRUE(game_.WaitUntil([] { return !Tutorial().tutorialIsPlaying(); }, 0.5f));
    EXPECT_FALSE(game_.Find("Tutorial/Mask").IsShown());
  }

  TestGame game_{{.finishTutorial = false}};
};

TEST_F(TutorialTest, NothingCountsUntilTheStepHasBeenRead) {
  // The highlight is still closing in, and this button does not heed the lock.
  game_.ClickOn("Prepare/OpenCatalogue");
  game_.Wait(1.5f);
  game_.Click({0, 0});
  EXPECT_FALSE(GameTakesInput());
  EXPECT_EQ(AwaitTutorialStep(game_).tutorialID, kWelcome);
  EXPECT_THAT(game_.TextsOf(game_.Find("Catalogue")), IsEmpty());
  EXPECT_TRUE(GameTakesInput());

  GoTo(kBuy);
  // Three things that must not move the step on: a click on a button it does not speak of, the
  // finish condition of another step, and an id that no step has.
  game_.ClickOn("Prepare/EndTurn");
  EventHandler::CallTutorialFinishEvent(TutorialFinishCondition::Equip);
  Tutorial().PlayTutorial(999);
  game_.Wait(1);
  EXPECT_THAT(game_.commands, IsEmpty());
  ASSERT_TRUE(Tutorial().WaitingStep());
  EXPECT_EQ(Tutorial().WaitingStep()->tutorialID, kBuy);
}

TEST_F(TutorialTest, TheFirstBattleAndItsResultWaitForTheirLessons) {
  int battleRecords = 0;
  // The subscription is held in a variable so that it lasts for the test. It is declared after the
  // counter and therefore ends before it. Adding the flag counts just the records that belong to a
  // battle.
  const Subscription spy =
      EventHandler::UpdateDisplayEvent.Add([&](const ViewData& record) { battleRecords += record.inBattle; });
  for (const Lesson lesson : {kBattle, kSpeed}) {
    GoTo(lesson);
    // Ten seconds would be ample for records to arrive if the battle were not held back for the
    // lesson.
    game_.Wait(10);
    EXPECT_EQ(battleRecords, 0);
  }
  GoTo(kResult);
  EXPECT_GT(battleRecords, 0);

  game_.Wait(10);
  const Node& prompt = game_.Find("BattleResult/Continue");
  EXPECT_FALSE(prompt.IsShown());
  // The click that ends the lesson does not dismiss the result as well.
  DoTutorialStep(game_);
  game_.Wait(10);
  EXPECT_TRUE(prompt.IsShown());
}

TEST(TutorialArrow, LiesOnNoTipOfTheCardJustBought) {
  TestGame game({.finishTutorial = false, .windowSize = PixelSize(1920, 1080)});
  game.StartStory();
  while (AwaitTutorialStep(game).tutorialID != kBuy) DoTutorialStep(game);
  // The pointer stays on the card that it has dropped in the bag, and meets it again when the next step is read.
  const Node& slot = *game.Find("Prepare/BagSlots").Children().front();
  game.Drag(*game.Find("Prepare/Offers").Children().front(), slot);
  ASSERT_EQ(AwaitTutorialStep(game).tutorialID, kEquip);
  game.Wait(0.5f);
  const Node& picture = *game.Find("Tutorial/Arrow").Children().front();
  const Node& tip = game.Find("ItemTip");
  // Three looks, 0.05 s apart, catch an arrow that shows in some frames and not in others, which a
  // single look could miss.
  for (int frame = 0; frame < 3; ++frame) {
    ASSERT_TRUE(tip.IsShown());
    EXPECT_FALSE(picture.IsShown() && !picture.ScreenBounds().Intersection(tip.ScreenBounds()).Empty());
    EXPECT_FALSE(picture.IsShown()) << "the arrow flickers";
    game.Wait(0.05f);
  }
  // When the pointer leaves the card, the arrow is back.
  game.MoveTo(game.Find("Prepare/EndTurn"));
  game.Wait(0.3f);
  EXPECT_FALSE(tip.IsShown());
  EXPECT_TRUE(picture.IsShown());
}

// Whether `front` is drawn after `back`, by their places in the tree.
bool DrawnOver(const Node& front, const Node& back) {
  // Lists the ancestors from the root down to the node itself, so that two chains can be compared
  // from their common start.
  const auto chain = [](const Node& node) {
    std::vector<const Node*> nodes;
    for (const Node* at = &node; at; at = at->Parent()) nodes.insert(nodes.begin(), at);
    return nodes;
  };
  const std::vector<const Node*> a = chain(front), b = chain(back);
  size_t common = 0;
  while (common < a.size() && common < b.size() && a[common] == b[common]) ++common;
  // There is no order to tell if the nodes share no root, or if one is the other or lies within
  // it.
  if (common == 0 || common == a.size() || common == b.size()) return false;
  const std::vector<Node*> siblings = a[common - 1]->Children();
  // Where the chains part, the later sibling is drawn later with everything below it. For root/A/x
  // and root/B/y, the places of A and B under the root decide, however deep x and y lie.
  return std::ranges::find(siblings, a[common]) > std::ranges::find(siblings, b[common]);
}

TEST(TutorialLayer, LeavesTheTipOfACardOnTopOfItsDialogAndFrame) {
  TestGame game({.finishTutorial = false, .windowSize = PixelSize(1920, 1080)});
  game.StartStory();
  while (AwaitTutorialStep(game).tutorialID != kBuy) DoTutorialStep(game);
  game.MoveTo(*game.Find("Prepare/Offers").Children().front());
  game.Wait(0.5f);
  const Node& tip = game.Find("ItemTip");
  ASSERT_TRUE(tip.IsShown());
  for (const char* part : {"Tutorial/Dialog", "Tutorial/Highlight", "Tutorial/Mask"}) {
    const Node& covering = game.Find(part);
    EXPECT_TRUE(covering.IsShown()) << part;
    EXPECT_TRUE(DrawnOver(tip, covering)) << part;
  }
  // The battle result, which a lesson frames, stays under the lesson's dialog.
  EXPECT_TRUE(DrawnOver(game.Find("Tutorial/Dialog"), game.Find("BattleResult")));
}

TEST_F(TutorialTest, ReadingTimeCountsVisibleCharactersUpToALimit) {
  GoTo(kWelcome);
  TutorialDialog& dialog = *game_.Find("Tutorial/Dialog").Get<TutorialDialog>();
  // The tags do not count: "Buy a ", the one character between them and " sword" make 6 + 1 + 6 =
  // 13, and 13 * 0.075 s = 0.975 s. The 300 letters would take 22.5 s and are cut to 15 s.
  const std::pair<std::string, float> cases[] = {{"Buy a <color=#ff0000>新</color> sword", 0.975f},
                                                 {std::string(300, 'a'), 15}};
  for (const auto& [text, seconds] : cases) {
    dialog.StartRoutine(dialog.SetDialog(text, "go on"));
    // Looks 0.1 s before the time is up and 0.1 s after it, so the prompt has to come within that
    // span. The text is compared with its tags, as the label keeps them.
    game_.Wait(seconds - 0.1f);
    EXPECT_THAT(game_.TextsOf(dialog.GetNode()), ElementsAre(text));
    game_.Wait(0.2f);
    EXPECT_THAT(game_.TextsOf(dialog.GetNode()), ElementsAre(text, "go on"));
  }
}

// The coins go while the welcome is still on. Both the purchase and the equipping that would
// follow it are then left out.
TEST_F(TutorialTest, APurchaseIsNotAskedOfAnEmptyPurse) {
  SpendEveryCoin();
  DoTutorialStep(game_);
  EXPECT_EQ(AwaitTutorialStep(game_).tutorialID, kFight);
}

// Here the step is already waiting when the coins go, and no purchase comes to end it.
TEST_F(TutorialTest, APurchaseIsNoLongerAwaitedOnceTheMoneyHasGoneElsewhere) {
  GoTo(kBuy);
  SpendEveryCoin();
  game_.PlayRecords();
  game_.Step();
  EXPECT_EQ(AwaitTutorialStep(game_).tutorialID, kFight);
}

TEST_F(TutorialTest, AConditionThatComesEarlyEndsTheStepAndItsLock) {
  // With 0 as the next id no step follows, so the test sees the layer close instead of the next
  // lesson.
  Step(kBuy).nextTutorialID = 0;
  Tutorial().PlayTutorial(kBuy);
  // One second is too short to read the step, so the condition arrives while the input is still
  // locked. Unlike the foreign condition in the test above, BuyItem is the one this step waits
  // for.
  game_.Wait(1);
  ASSERT_FALSE(GameTakesInput());
  EventHandler::CallTutorialFinishEvent(TutorialFinishCondition::BuyItem);
  ExpectClosedSoon();
  EXPECT_TRUE(GameTakesInput());
  EXPECT_FALSE(IsFinished());
}

TEST_F(TutorialTest, AMissingNextStepClosesTheLayer) {
  Step(kWelcome).nextTutorialID = 999;
  Tutorial().PlayTutorial(kWelcome);
  DoTutorialStep(game_);
  ExpectClosedSoon();
  EXPECT_TRUE(GameTakesInput());
  // Closing for want of a next step does not count as having finished the tutorial; a later run
  // would still teach it.
  EXPECT_FALSE(IsFinished());
}

TEST_F(TutorialTest, AStepStartedWhileTheLayerFadesIsPlayedInFull) {
  Tutorial().PlayTutorial(kResult);
  DoTutorialStep(game_);
  // Started without any wait, so that it meets the fade of the step before. The alpha of 1 below
  // shows that the old fade does not go on to hide the new step.
  Tutorial().PlayTutorial(kFight);
  EXPECT_EQ(AwaitTutorialStep(game_).tutorialID, kFight);
  EXPECT_EQ(game_.Find("Tutorial/Layer").Alpha(), 1);
  EXPECT_TRUE(game_.Find("Tutorial/Dialog").IsShown());
}

// Resuming has to bring back the step that was interrupted, while leaving has to drop it: the next
// run begins with the welcome, not with the purchase where the last one stopped.
TEST_F(TutorialTest, TheEscapeMenuCanBeUsedInMidStepAndTheNextRunStartsAfresh) {
  GoTo(kWelcome);
  game_.PressKey(Key::Escape);
  game_.Wait(0.3f);
  game_.ClickOn("EscapeMenu/Resume");
  game_.Step();
  EXPECT_TRUE(game_.Find("Tutorial/Dialog").IsShown());
  EXPECT_EQ(AwaitTutorialStep(game_).tutorialID, kWelcome);

  GoTo(kBuy);
  game_.PressKey(Key::Escape);
  game_.Wait(0.3f);
  game_.ClickOn("EscapeMenu/Leave");
  EXPECT_TRUE(game_.Find("MainMenu").IsShown());
  ExpectClosedSoon();

  game_.StartStory();
  EXPECT_EQ(AwaitTutorialStep(game_).tutorialID, kWelcome);
}

TEST_F(TutorialTest, AWindowOpenedBeforeTheFirstStepCanBeClosed) {
  const std::pair<const char*, const char*> windows[] = {
      {"OpenCatalogue", "Catalogue"}, {"OpenNotebook", "Notebook"}, {"OpenBoard", "EventBoard"}};
  for (const auto& [opener, window] : windows) {
    SCOPED_TRACE(window);
    // Ends the run of the constructor or of the previous window, so that each window is tried in a
    // fresh run before its first step.
    CampaignManager::Instance()->DealCampaignFinish(false);
    CampaignManager::Instance()->NewStoryGame(0, 0);
    // The cover has lifted, and the turn has not begun yet.
    const auto uncovered = [&] { return game_.Find("Prepare").IsShown() && !game_.Find("Covers/LoadPage").IsShown(); };
    ASSERT_TRUE(game_.WaitUntil(uncovered));
    game_.ClickOn(fmt::format("Prepare/{}", opener));
    game_.Wait(10);
    // The tutorial has begun behind the open window, and its lock must not keep the player from
    // the close button.
    ASSERT_TRUE(Tutorial().tutorialIsPlaying());
    game_.ClickOn(fmt::format("PreparePanels/{}/Close", window));
    EXPECT_EQ(AwaitTutorialStep(game_).tutorialID, kWelcome);
    EXPECT_THAT(game_.TextsOf(game_.Find("PreparePanels")), IsEmpty());
  }
}

TEST_F(TutorialTest, ARunThatEndsInMidReadingLeavesNothingBehind) {
  game_.Wait(1);
  // The run ends after one second, in the middle of the reading. The long wait then gives a
  // routine left over from it time to show itself.
  CampaignManager::Instance()->DealCampaignFinish(false);
  game_.Wait(10);
  ExpectClosedSoon();
  EXPECT_FALSE(Tutorial().WaitingStep());
}

TEST_F(TutorialTest, ThePickOnePanelKeepsItsLockAndCanBeAnswered) {
  game_.Wait(1);
  CommandCenter::Instance()->Dispatcher().EventSelectItem({ItemType::Weapon});
  AwaitTutorialStep(game_);
  ASSERT_TRUE(SelectItemUI::Instance()->isOpen());
  // Once read, the welcome by itself gives the input back, so the lock found here is the one of
  // the panel.
  EXPECT_FALSE(GameTakesInput());

  game_.ClickOn("PickOne/Choice0");
  game_.Wait(1);
  EXPECT_TRUE(GameTakesInput());
  EXPECT_TRUE(game_.Find("Tutorial/Dialog").IsShown());
  EXPECT_EQ(AwaitTutorialStep(game_).tutorialID, kWelcome);
}

}  // namespace
}  // namespace lantern::test
