/*
 * Plays hand-made battle records through the running game and checks what the player sees, from
 * the opening card through the battle to the result and the end of the run. The helpers build
 * records: one that starts a battle, one that sets the counters during it and one that finishes
 * it. The fixture starts a story, hands the records to the view manager and waits for them to be
 * played or for a node to appear. Managers are reached through their instances, so a test creates
 * its game before it uses them. Between battles in one game, the result has to be closed or
 * clicked away.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <set>

#include "engine/widgets/toggle.h"
#include "game/battle/battle_result_tip.h"
#include "game/battle/battle_ui.h"
#include "game/services/campaign_manager.h"
#include "game/services/client_manager.h"
#include "game/services/localization.h"
#include "game/services/resource_manager.h"
#include "game/stage/fighter_control.h"
#include "game/stage/pool_manager.h"
#include "game/stage/view_manager.h"
#include "game/widgets/slot_ui.h"
#include "harness/test_game.h"
#include "servers/servers.h"

namespace lantern::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Finds the item of a type after skipping so many of that type. Only a match lowers the count, as
// the type is tested first: with a skip of 1 the first helmet brings it to 0 and the second is
// returned. Gives 0, the number an empty slot also has, when there are too few.
int CardOf(ItemType type, int skip = 0) {
  for (const ItemDetails& item : ResourceManager::Instance()->itemDataList()) {
    if (item.IsType(type) && skip-- == 0) return item.itemID;
  }
  return 0;
}

// The player's side gets the numbers 102 to 104 and the other side 107 to 109 for stands 0 to 2,
// so no two fighters share one.
FighterAnimPiece FighterOn(int stand, bool site) {
  const int id = (site ? 102 : 107) + stand;
  return {.fighterID = id, .site = site, .life = 1000, .attack = 12, .baseIndex = stand, .battleFighterID = id};
}

SlotAnimPiece Holding(int itemID) { return {.itemID = itemID, .itemAmount = 1, .life = 3, .attack = 14}; }

// Two fighters, on the outer stands, against three.
ViewData StartRecord() {
  ViewData record{.reply = Reply::BattleStart, .replyAnswer1 = 6, .replyStr = "Black Wind", .turn = 2};
  record.teammatesAnim = {FighterOn(0, true), FighterOn(2, true)};
  record.enemiesAnim = {FighterOn(0, false), FighterOn(1, false), FighterOn(2, false)};
  // Equipment goes by the fighter's place in the list, two slots each. The third and fourth
  // entries thus belong to the second fighter, who is on stand 2.
  record.playerEquipSlotsAnim = {
      {}, Holding(CardOf(ItemType::Helmet)), Holding(CardOf(ItemType::Weapon)), Holding(CardOf(ItemType::Helmet, 1))};
  record.enemyEquipSlotsAnim.resize(6);
  record.enemyBagSlotsAnim.resize(6);
  for (int i = 0; i < 6; ++i) record.playerBagSlotsAnim.push_back(Holding(CardOf(ItemType::Animal, i)));
  // One summoned card among unsummoned ones lets a test compare how the two are drawn.
  record.playerBagSlotsAnim[1].summoned = true;
  return record;
}

// Turns a line-up into a record in the midst of the battle: the fighters and slots stay and only
// the reply and the counters change. The record is taken by value, so the caller's own is left
// alone.
ViewData StepRecord(const PropertyData& counters = {}, ViewData record = StartRecord()) {
  record.reply = Reply::None;
  record.inBattle = true;
  record.heartNum = counters.heartNum;
  record.winProgress = counters.winProgress;
  record.level = counters.level;
  record.exp = counters.exp;
  record.playerMoney = counters.playerMoney;
  return record;
}

// A story run, taken into battle by hand-made records.
class Battle : public TestGame {
 public:
  explicit Battle(GameSetup setup = {}) : TestGame(std::move(setup)) { StartStory(); }

  // Returns at once, which lets a test look at the screen while the record is being played; Play
  // waits for it.
  static void Queue(ViewData record) { ViewManager::Instance()->TransferReply({std::move(record)}); }
  void Play(ViewData record) {
    Queue(std::move(record));
    PlayRecords();
  }
  void Begin(ViewData record = StartRecord()) {
    Play(std::move(record));
    Wait(0.5f);
  }
  void Finish(int result, const PropertyData& before, const PropertyData& after, int addScore = 0,
              const ViewData& lineUp = StartRecord()) {
    // The step sets the old counters first, so that the result has something to count from.
    Play(StepRecord(before, lineUp));
    ViewData record = StepRecord(after, lineUp);
    record.reply = Reply::BattleFinish;
    record.replyAnswer1 = result;
    record.replyAnswer2 = addScore;
    // Queued and not played to the end, because the result stays busy until it is clicked.
    Queue(std::move(record));
  }
  bool AwaitShown(std::string_view path) {
    // Gives up after 15 seconds and returns false, which is why callers assert on it.
    return WaitUntil([&] { return Find(path).IsShown(); }, 15);
  }
  SlotUI& Slot(std::string_view path) { return *Find(path).Get<SlotUI>(); }
  std::vector<std::string> Texts(std::string_view path) { return TextsOf(Find(path)); }
  // Counts direct children alone; a shown node deeper down does not add to it.
  auto ShownChildren(std::string_view path) { return std::ranges::count_if(Find(path).Children(), &Node::IsShown); }
};

TEST(BattleStartCard, PicturesEachTeamByItsSizeAndGivesWayToTheBattle) {
  Battle game;
  Battle::Queue(StartRecord());
  game.Wait(2);
  game.Screenshot("start_card");
  // Two teammates fill two of the places and leave the first one hidden, though one of them fights
  // on stand 0.
  EXPECT_FALSE(game.Find("BattleStart/Teammates/Place0").IsShown());
  EXPECT_EQ(game.ShownChildren("BattleStart/Teammates"), 2);
  EXPECT_EQ(game.ShownChildren("BattleStart/Enemies"), 3);
  EXPECT_THAT(game.Texts("BattleStart"),
              ElementsAre(CampaignManager::Instance()->PlayerTeamName(), "YOU", "Black Wind", "Rival"));

  ASSERT_TRUE(game.AwaitShown("OpeningBanner"));
  game.Wait(0.5f);
  game.Screenshot("opening_banner");
  EXPECT_FALSE(game.Find("BattleStart/Card").IsShown());
  game.Wait(0.6f);
  EXPECT_FALSE(game.Find("OpeningBanner").IsShown());
}

// Three is the most a side's picture holds; a screen is at least as wide as the canvas, and wider ones add room.
TEST(BattleStartCard, KeepsThreeAgainstThreeInsideTheScreen) {
  for (const Language language : {Language::English, Language::ChineseSimplified}) {
    Battle game({.language = language});
    ViewData record = StartRecord();
    record.teammatesAnim = {FighterOn(0, true), FighterOn(1, true), FighterOn(2, true)};
    Battle::Queue(record);
    game.Wait(2);
    game.Screenshot(fmt::format("start_card_three_{}", static_cast<int>(language)));
    const Rect screen = game.GetEngine().GetScene().ScreenRect();
    for (const char* side : {"BattleStart/Teammates", "BattleStart/Enemies"}) {
      ASSERT_EQ(game.ShownChildren(side), 3) << side;
      for (const Node* place : game.Find(side).Children()) {
        for (const Node* picture : place->Children()) {
          const Rect bounds = picture->ScreenBounds();
          // The bounds are upright rectangles, so two opposite corners inside the screen put the
          // whole picture inside.
          EXPECT_TRUE(screen.Contains(bounds.min) && screen.Contains(bounds.max))
              << side << "/" << place->Name() << " reaches from " << bounds.min.x << " to " << bounds.max.x;
        }
      }
    }
    EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
  }
}

TEST(BattleScreen, ShowsAStrangersNameLiterallyAndHidesItOnRequest) {
  Battle game;
  ViewData record = StartRecord();
  record.replyStr = "<b>x</b>" + std::string(200, 'W');
  game.Begin(record);
  const Label& name = *game.Find("Battle/EnemyBanner").GetInChildren<Label>();
  // The tags count as characters too: 8 for the short marked-up name and 200 more make 208. The
  // label keeps them all although the box shows only what fits.
  EXPECT_EQ(name.CharacterCount(), record.replyStr.size());
  EXPECT_THAT(game.OverflowingTexts(), IsEmpty());

  game.Find("Settings").GetInChildren<Toggle>()->SetOn(true);
  // The name is set again after the toggle, and from then on it reads as an asterisk. The player's
  // own banner must stay as it was.
  BattleUI::Instance()->SetTeamNameAndHead(0, "Black Wind");
  EXPECT_EQ(name.Text(), "*");
  EXPECT_THAT(game.Texts("Battle/UserBanner"), ElementsAre(CampaignManager::Instance()->PlayerTeamName(), "YOU"));
}

TEST(BattleScreen, NamesAStoryOpponentInTheLanguageOfTheGame) {
  Battle game;
  game.Begin();
  const Label& name = *game.Find("Battle/EnemyBanner").GetInChildren<Label>();
  // A name may hold a Chinese and an English part, and the language picks one. When the wanted
  // part is missing, as in 野店 无名 for English, the whole name is shown.
  for (const auto& [language, given, shown] : std::vector<std::tuple<Language, std::string, std::string>>{
           {Language::English, "野店 Wayside Inn", "Wayside Inn"},
           {Language::ChineseSimplified, "野店 Wayside Inn", "野店"},
           {Language::ChineseSimplified, "Black Wind", "Black Wind"},
           {Language::English, "野店", "野店"},
           {Language::English, "野店 无名", "野店 无名"},
       }) {
    LocalizationManager::Instance()->SwitchLanguage(language);
    BattleUI::Instance()->SetTeamNameAndHead(0, given);
    EXPECT_EQ(name.Text(), shown) << given;
  }
}

TEST(BattleScreen, CyclesAndSavesTheSpeedAndHoldsRecordsWhilePaused) {
  Battle game;
  ClientManager::Instance()->Saves().ChangeBattleSpeed(2);
  game.Begin();
  EXPECT_EQ(ViewManager::Instance()->animSpeed(), 2);
  // From the saved speed of 2 the button goes to 3, round to 1 and back to 2, and each step must
  // reach the label, the animation and the settings.
  for (const int speed : {3, 1, 2}) {
    game.ClickOn("Battle/Speed");
    EXPECT_THAT(game.Texts("Battle/Speed"), ElementsAre("×" + std::to_string(speed)));
    EXPECT_EQ(ViewManager::Instance()->animSpeed(), speed);
    EXPECT_EQ(ClientManager::Instance()->userSettings().battleSpeed, speed);
  }

  game.ClickOn("Battle/Pause");
  // Two seconds would be ample for a plain step, so a manager that is still busy shows that the
  // pause holds the record back.
  Battle::Queue(StepRecord());
  game.Wait(2);
  EXPECT_FALSE(ViewManager::Instance()->IsIdle());
  game.ClickOn("Battle/Pause");
  game.PlayRecords(1);
}

TEST(TeamPanel, KeepsEquipmentWithItsFighterAndCopesWithOddLists) {
  Battle game;
  game.Begin();
  game.Screenshot("battle");
  EXPECT_FALSE(game.Find("TeammateInfo/Stand1").IsShown());
  const SlotUI& weapon = game.Slot("TeammateInfo/Stand2/Weapon");
  // The bag's fifth card stands in one column with the weapon of the last stand.
  EXPECT_FLOAT_EQ(game.Find("TeammateInfo/Bag4").WorldPosition().x, weapon.GetNode().WorldPosition().x);
  // Cards not yet summoned are faded, and the summoned one is drawn in full.
  EXPECT_LT(game.Find("TeammateInfo/Bag0/Body").Alpha(), 1);
  EXPECT_EQ(game.Find("TeammateInfo/Bag1/Body").Alpha(), 1);

  // The first fighter has died, and a summon has taken its place in the line.
  ViewData record = StepRecord();
  // The summon has no stand of its own, hence the -1, but it takes the first place in the list.
  // The second fighter must still be found by its stand and not by its place.
  record.teammatesAnim[0] = {.fighterID = CardOf(ItemType::Animal), .site = true, .life = 1, .baseIndex = -1};
  // Resizing keeps the six animals and adds four fruits after them.
  record.playerBagSlotsAnim.resize(10, Holding(CardOf(ItemType::Fruit)));
  record.playerBagSlotsAnim[7].summoned = true;
  // One entry for three fighters, who would need six: the slots without an entry must come out
  // empty.
  record.enemyEquipSlotsAnim = {Holding(CardOf(ItemType::Weapon))};
  record.teammatesAnim[1].life = -11;  // a blow that took more than was left
  game.Play(record);
  game.Screenshot("battle_big_bag");
  EXPECT_LT(game.Find("TeammateInfo/Stand0/Fighter/Body").Alpha(), 1);
  // The second fighter's life is below zero, yet it is still in the record. Only one who is gone
  // from the list fades, and the life is shown as 0 and not as a negative number.
  EXPECT_EQ(game.Find("TeammateInfo/Stand2/Fighter/Body").Alpha(), 1);
  EXPECT_THAT(game.Texts("TeammateInfo/Stand2/Fighter"), AllOf(Contains("0"), Not(Contains("-11"))));
  EXPECT_EQ(weapon.itemID, CardOf(ItemType::Weapon));
  EXPECT_EQ(game.Slot("EnemyInfo/Stand0/Weapon").itemID, CardOf(ItemType::Weapon));
  EXPECT_EQ(game.Slot("EnemyInfo/Stand2/Helmet").itemID, 0);
  // Either place takes a weapon or a hat, so the empty ones look alike and promise neither.
  const auto emptyLook = [&](const char* place) {
    Sprite look;
    // The picture of an empty place lies beside the slot and not within it, so the search goes
    // through the parent's children.
    for (const Node* beside : game.Find(place).Parent()->Children()) {
      if (beside->Name() == "Picture") look = beside->Get<Image>()->GetSprite();
    }
    return look;
  };
  EXPECT_EQ(emptyLook("EnemyInfo/Stand2/Weapon").Name(), "ui/slot_equip");
  EXPECT_EQ(emptyLook("EnemyInfo/Stand2/Helmet").Name(), "ui/slot_equip");
  // Ten cards share the room that six had, so the middle of each must still answer the pointer and
  // not be covered by its neighbour.
  for (int i = 0; i < 10; ++i) {
    const Node& slot = game.Find(fmt::format("TeammateInfo/Bag{}", i));
    const Node* hit = game.GetEngine().GetInput().NodeAt(slot.ScreenPosition());
    EXPECT_TRUE(hit && hit->IsWithin(slot)) << i;
  }
  // Back to six cards, the places added for the larger bag must hide again.
  game.Play(StepRecord());
  EXPECT_FALSE(game.Find("TeammateInfo/Bag6").IsShown());
}

TEST(TeamPanel, PinsATipUntilAClickElsewhere) {
  Battle game;
  game.Begin();
  const SlotUI& first = game.Slot("TeammateInfo/Bag1");
  const SlotUI& second = game.Slot("TeammateInfo/Bag2");
  const auto tipOf = [](const SlotUI& slot) {
    return Contains(HasSubstr(ResourceManager::Instance()->GetItemName(slot.itemID)));
  };
  game.MoveTo(second);
  game.Wait(0.3f);
  game.Screenshot("battle_tip");
  EXPECT_THAT(game.Texts("Tips"), tipOf(second));
  // A right click pins nothing, so the tip goes when the pointer leaves. The left click below does
  // pin, and then passing over another card does not replace the tip.
  game.Click(second, MouseButton::Right);
  game.MoveTo({0, 700});
  EXPECT_THAT(game.Texts("Tips"), IsEmpty());

  game.Click(first);
  game.MoveTo(second);
  game.MoveTo({0, 700});
  EXPECT_THAT(game.Texts("Tips"), tipOf(first));
  game.Click({0, 700});
  EXPECT_THAT(game.Texts("Tips"), IsEmpty());
  EXPECT_EQ(first.state, SlotState::None);
}

TEST(BattleResult, RunsTheCountersAndWaitsForAClickAtTheEnd) {
  struct Case {
    std::string word;
    int result;
    PropertyData before, after;
    std::vector<std::string> levelRow;
    float bar;
  };
  // The counters hold hearts, wins, level and experience from the second value on. In the first
  // case 2 of 8 fills a quarter of the bar. Level 6 shows no experience and a full bar.
  const std::vector<Case> cases{
      {"Victory", 1, {0, 5, 3, 1, 5}, {0, 5, 4, 3, 2, 7}, {"Level", "3", "2/8"}, 0.25f},
      {"Defeat", -1, {0, 2, 4, 5, 9}, {0, 1, 4, 6, 0, 100}, {"Level", "6"}, 1},
      {"Draw", 0, {0, 12, 9, 6, 0}, {0, 12, 9, 6, 0, 3}, {"Level", "6"}, 1},
  };
  Battle game;
  game.Begin();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    // The cases share one game, so the result of the one before is closed first.
    game.Find("ToolTips").GetInChildren<BattleResultTip>()->CloseBattleResult();
    game.Finish(c.result, c.before, c.after);
    ASSERT_TRUE(game.AwaitShown("BattleResult/Counters"));
    EXPECT_EQ(game.ShownChildren("BattleResult/Hearts"), c.before.heartNum);
    EXPECT_THAT(game.Texts("BattleResult/Wins"), ElementsAre(std::to_string(c.before.winProgress), "/ 10"));
    // A click while the counters run must not skip the prompt that is awaited below.
    game.Click({0, 0});
    game.Wait(0.35f);
    game.Screenshot("result_mid_" + c.word);

    ASSERT_TRUE(game.AwaitShown("BattleResult/Continue"));
    game.Wait(0.3f);
    game.Screenshot("result_" + c.word);
    EXPECT_THAT(game.Texts("BattleResult/Heading"), ElementsAre(c.word));
    EXPECT_THAT(game.Texts("BattleResult/Wins"), ElementsAre(std::to_string(c.after.winProgress), "/ 10"));
    EXPECT_EQ(game.ShownChildren("BattleResult/Hearts"), c.after.heartNum);
    EXPECT_EQ(game.Texts("BattleResult/Level"), c.levelRow);
    EXPECT_NEAR(game.Find("BattleResult/Fill").GetScale().x, c.bar, 0.001f);
    EXPECT_THAT(game.Texts("BattleResult/Money"), ElementsAre(std::to_string(c.after.playerMoney)));
    EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
    // The record is not done until the click, after which the run goes on.
    EXPECT_FALSE(ViewManager::Instance()->IsIdle());
    game.Click({0, 0});
    game.PlayRecords(0.2f);
    EXPECT_TRUE(CampaignManager::Instance()->campaignIsOn());
  }
}

// Hearts that a stranger's card gave past counting: the row draws at most 99, and breaks the difference of the drawn.
TEST(BattleResult, DrawsARowOfHeartsForAnyCount) {
  // The extremes guard the arithmetic: 5 less INT_MIN does not fit an int, so the counts are
  // brought between 0 and 99 before they are subtracted. From 150 to 120 the row stays at 99, and
  // from 100 to 3 it loses 96.
  const std::tuple<int, int, int, int> cases[] = {
      {5, INT_MIN, 5, 0}, {0, INT_MIN, 0, 0}, {INT_MAX, INT_MAX - 1, 99, 99}, {150, 120, 99, 99}, {100, 3, 99, 3}};
  for (const auto& [before, after, drawnBefore, drawnAfter] : cases) {
    SCOPED_TRACE(testing::Message() << before << " to " << after);
    Battle game;
    game.Begin();
    game.Finish(-1, {0, before, 3, 1, 0}, {0, after, 3, 1, 0, 1});
    ASSERT_TRUE(game.AwaitShown("BattleResult/Counters"));
    EXPECT_EQ(game.ShownChildren("BattleResult/Hearts"), drawnBefore);
    ASSERT_TRUE(game.AwaitShown("BattleResult/Continue"));
    EXPECT_EQ(game.ShownChildren("BattleResult/Hearts"), drawnAfter);
    // Hidden hearts count here too, so a huge number may not create nodes beyond the limit.
    EXPECT_LE(game.Find("BattleResult/Hearts").Children().size(), 99u);
  }
}

// From level 1 with 5 of 6 to level 3 with 2 of 8: in every frame the experience text says what the bar shows, of
// the level that the level text names, and it counts through the levels on the way.
TEST(BattleResult, CountsTheExperienceAlongWithTheBar) {
  Battle game({.language = Language::ChineseSimplified});
  game.Begin();
  game.Finish(1, {0, 5, 3, 1, 5}, {0, 5, 4, 3, 2, 7});
  ASSERT_TRUE(game.AwaitShown("BattleResult/Level"));
  std::set<std::string> counted;
  // Runs once a frame until the prompt appears. Text in an unexpected form records a failure and
  // returns true, which ends the wait at once instead of after 15 seconds.
  const auto checkFrame = [&] {
    const std::vector<std::string> texts = game.Texts("BattleResult/Level");
    // The caption, the level and the experience.
    if (texts.size() != 3) {
      ADD_FAILURE() << testing::PrintToString(texts);
      return true;
    }
    const int level = std::stoi(texts[1]);
    int exp = 0, need = 0;
    if (std::sscanf(texts[2].c_str(), "%d/%d", &exp, &need) != 2) {
      ADD_FAILURE() << texts[2];
      return true;
    }
    EXPECT_EQ(need, Settings::ExpToLeave(level)) << texts[1] << " " << texts[2];
    const float fill = game.Find("BattleResult/Fill").GetScale().x;
    // The text shows the bar's value rounded to a whole number, so the two differ by half a point
    // at most, with a little room for float error. A bar at half of 6 must read 3.
    EXPECT_NEAR(static_cast<float>(exp), fill * static_cast<float>(need), 0.501f) << texts[1] << " " << texts[2];
    counted.insert(texts[2]);
    if (counted.size() == 1) game.Screenshot("result_counting_start");
    if (texts[2] == "3/6") game.Screenshot("result_counting_mid");
    return game.Find("BattleResult/Continue").IsShown();
  };
  ASSERT_TRUE(game.WaitUntil(checkFrame, 15));
  // Starting from 5/6, the texts 0/6 and 3/6 can only come from level 2, so they prove that no
  // level is skipped. Other values may be counted as well.
  EXPECT_THAT(counted, testing::IsSupersetOf({"5/6", "6/6", "0/6", "3/6", "0/8", "1/8", "2/8"}));
  game.Screenshot("result_counting_end");
}

// The prompt to go on comes last, under the rewards. After a battle it hides no card of either team's panel and, like
// the rewards, none of the numbers of the figures on the stage. The last battle of a run has no rewards: the prompt
// lies on the run's sheet, over the teams' panels, and the sheet too leaves every figure's numbers in sight, at their
// widest, however many stand on either side and whatever the shape of the window.
TEST(BattleResult, AsksToGoOnClearOfEveryCard) {
  struct Case {
    int hearts;
    int wins;
    Language language;
    int teammates;
    int enemies;
    PixelSize window{};  // the harness's own when empty
  };
  const auto overlap = [](const Rect& a, const Rect& b) { return !a.Intersection(b).Empty(); };
  for (const Case& c : {Case{3, 3, Language::English, 2, 3},
                        {3, 3, Language::ChineseSimplified, 2, 3},
                        {0, 3, Language::English, 3, 1, {1280, 960}},
                        {0, 8, Language::ChineseSimplified, 2, 3},
                        {2, 10, Language::English, 1, 2, {2560, 1080}},
                        {2, 10, Language::ChineseSimplified, 3, 3}}) {
    const bool runOver = Settings::IsRunOver(c.hearts, c.wins);
    const std::string tag = fmt::format("{}_{}_{}v{}_{}_{}x{}", c.hearts, c.wins, c.teammates, c.enemies,
                                        c.language == Language::English ? "en" : "zh", c.window.x, c.window.y);
    SCOPED_TRACE(tag);
    Battle game({.language = c.language});
    if (c.window.x > 0) {
      game.GetEngine().GetWindow().SetResolution(c.window, false);
      game.Wait(1);
    }
    ViewData lineUp = StartRecord();
    lineUp.teammatesAnim.clear();
    lineUp.enemiesAnim.clear();
    for (int i = 0; i < c.teammates; ++i) lineUp.teammatesAnim.push_back(FighterOn(i, true));
    for (int i = 0; i < c.enemies; ++i) lineUp.enemiesAnim.push_back(FighterOn(i, false));
    lineUp.playerEquipSlotsAnim.resize(2 * c.teammates);
    for (auto* side : {&lineUp.teammatesAnim, &lineUp.enemiesAnim}) {
      // The greatest values make the numbers under the figures as wide as they can be.
      for (FighterAnimPiece& fighter : *side) fighter.attack = fighter.life = Settings::propertyMax;
    }
    game.Begin(lineUp);
    const int won = c.hearts > 0 ? 1 : -1;
    // The counters before are one step short of those after: a win adds the last victory, and a
    // defeat that leaves no heart starts from one.
    game.Finish(won, {0, c.hearts > 0 ? c.hearts : 1, c.wins - (won > 0 ? 1 : 0), 2, 1, 5},
                {0, c.hearts, c.wins, 2, 3, 7}, 0, lineUp);
    ASSERT_TRUE(game.AwaitShown("BattleResult/Continue"));
    game.Wait(0.5f);
    game.Screenshot("result_continue_" + tag);
    const Rect prompt = game.Find("BattleResult/Continue").Children().at(0)->ScreenBounds();
    for (const char* above : {"BattleResult/Counters", "BattleResult/Level", "BattleResult/Money"}) {
      // Parts that the end of a run hides are left out, since nobody sees them overlap.
      if (game.Find(above).IsShown()) {
        EXPECT_FALSE(overlap(prompt, game.Find(above).ScreenBounds())) << above;
      }
    }
    const std::vector<Rect> badges = FighterControl::Instance()->BadgeBounds();
    ASSERT_EQ(std::ssize(badges), c.teammates + c.enemies);
    std::vector<std::pair<std::string, Rect>> parts{{"the prompt", prompt}};
    if (runOver) {
      const Rect sheet = game.Find(c.hearts > 0 ? "GameWin/Sheet" : "GameFail/Sheet").ScreenBounds();
      EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
      // The intersection equals the prompt only if the prompt lies wholly on the sheet. The sheet
      // is tested against the screen in the same way.
      EXPECT_EQ(sheet.Intersection(prompt), prompt);
      EXPECT_FALSE(overlap(sheet, game.Find("BattleResult/Counters").ScreenBounds()));
      const Rect screen = game.GetEngine().Overlay().ScreenBounds();
      EXPECT_EQ(sheet.Intersection(screen), sheet);
      parts.emplace_back("the sheet", sheet);
    } else {
      parts.emplace_back("the level", game.Find("BattleResult/Level").ScreenBounds());
      parts.emplace_back("the money", game.Find("BattleResult/Money").ScreenBounds());
    }
    // The figures on the stage behind keep their numbers in sight.
    for (const auto& [part, bounds] : parts) {
      for (const Rect& numbers : badges) {
        EXPECT_FALSE(overlap(bounds, numbers)) << part << " over the numbers at x " << numbers.min.x;
      }
    }
    // On the sheet the prompt may cover the panels, so the cards are checked only when the run
    // goes on. Both such cases are two against three, which the fixed count below relies on.
    if (runOver) continue;
    int cards = 0;
    // The lambda receives itself so that it can recurse. It turns back at a hidden node, so cards
    // below one are neither checked nor counted.
    const auto look = [&](const auto& self, const Node& node) -> void {
      if (!node.IsShown()) return;
      if (node.Get<SlotUI>()) {
        ++cards;
        EXPECT_FALSE(overlap(prompt, node.ScreenBounds()))
            << node.Name() << " of " << node.Parent()->Parent()->Parent()->Name();
      }
      for (const Node* child : node.Children()) self(self, *child);
    };
    look(look, game.Find("BattleInfo"));
    // Six bag cards a side, and a fighter with its two pieces of equipment for each of the five fighters.
    EXPECT_EQ(cards, 2 * 6 + 5 * 3);
  }
}

TEST(BattleResult, BleedsOnTheHeartThatBreaksThoughTheRowOnceHeldMore) {
  Battle game;
  game.Begin();
  const auto shown = [](const Node& parent) {
    std::vector<const Node*> nodes;
    for (const Node* child : parent.Children()) {
      if (child->IsShown()) nodes.push_back(child);
    }
    return nodes;
  };
  const Node& bleeds = *PoolManager::Instance()->GetNode().Find("Bleed");
  // The first battle leaves a row that has held four hearts. In the second only two are shown, and
  // the blood must appear on the last of those and not on the last one ever made.
  for (const auto& [before, after] : {std::pair(4, 3), {2, 1}}) {
    SCOPED_TRACE(before);
    game.Find("ToolTips").GetInChildren<BattleResultTip>()->CloseBattleResult();
    game.Finish(-1, {0, before, 1, 2}, {0, after, 1, 2});
    ASSERT_TRUE(game.AwaitShown("BattleResult/Counters"));
    // Taken before the heart breaks, while the row still shows the old number.
    const std::vector<const Node*> hearts = shown(game.Find("BattleResult/Hearts"));
    ASSERT_EQ(std::ssize(hearts), before);
    ASSERT_TRUE(game.WaitUntil([&] { return !shown(bleeds).empty(); }, 3));
    ASSERT_EQ(shown(bleeds).size(), 1);
    EXPECT_LT(glm::distance(shown(bleeds)[0]->WorldPosition(), hearts.back()->WorldPosition()), 1);
    ASSERT_TRUE(game.AwaitShown("BattleResult/Continue"));
    game.Click({0, 0});
    game.PlayRecords(0.2f);
  }
}

TEST(BattleResult, EndsTheRunAtOrPastItsLimits) {
  // Besides the exact limits of 0 hearts and 10 wins, one case goes past each, so a test for
  // equality alone would miss the end of the run.
  for (const auto& [hearts, wins] : {std::pair(0, 3), {-1, 3}, {2, 10}, {2, 11}}) {
    SCOPED_TRACE(fmt::format("{} hearts, {} wins", hearts, wins));
    const bool won = hearts > 0;
    Battle game({.language = wins == 11 || hearts == -1 ? Language::ChineseSimplified : Language::English});
    ClientManager::Instance()->Saves().UpdateFinishStoryList(3);
    game.Begin();
    // A won run comes from one win fewer, 11 from 10, and a lost one from a single heart.
    game.Finish(won ? 1 : -1, {0, won ? hearts : 1, won ? wins - 1 : wins, 2}, {0, hearts, wins, 2});
    ASSERT_TRUE(game.AwaitShown("BattleResult/Continue"));
    game.Screenshot(fmt::format("finish_{}_{}", hearts, wins));
    EXPECT_EQ(game.Find("GameWin").IsShown(), won);
    EXPECT_EQ(game.Find("GameFail").IsShown(), !won);
    EXPECT_FALSE(game.Find("BattleResult/Money").IsShown());
    EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
    // The first entry reads 0 after a won run and -1 after a lost one, so a defeat does not count
    // as a finished story.
    EXPECT_EQ(ClientManager::Instance()->userSettings().finishStoryHardLevelList[0], won ? 0 : -1);

    game.Click({0, 0});
    // The main menu's cover waits a second at most for its pictures.
    ASSERT_TRUE(game.WaitUntil([&] { return game.Find("MainMenu").IsShown() && !game.Find("LoadPage").IsShown(); }, 3));
    EXPECT_FALSE(CampaignManager::Instance()->campaignIsOn());
    EXPECT_FALSE(game.Find("ResultPanel").IsShown());
  }
}

TEST(BattleResult, ClosesARankedRunWithoutAHardLevel) {
  // Declared before the game, so that the port is known to the settings and the servers outlive
  // the game that talks to them.
  const Servers servers;
  Battle game({.config = {.serverPort = servers.Port()}});
  // Leaves the story that the constructor started. A ranked run then needs the connection and a
  // named user before the new campaign begins.
  CampaignManager::Instance()->DealCampaignFinish(false);
  ASSERT_TRUE(ClientManager::Instance()->Server().TryConnect());
  ASSERT_TRUE(ClientManager::Instance()->Server().NewUserData("Ann"));
  CampaignManager::Instance()->NewCampaign();
  game.Begin();
  EXPECT_THAT(game.Texts("Battle/UserBanner"), ElementsAre("Ann", "YOU"));
  // The 37 travels as the second answer of the finishing record, and the sheet is expected not to
  // show it.
  game.Finish(1, {0, 2, 9, 2}, {0, 2, 10, 2}, 37);
  ASSERT_TRUE(game.AwaitShown("BattleResult/Continue"));
  game.Screenshot("finish_ranked");
  // A ranked run has none; the campaign still holds that of the last story.
  EXPECT_THAT(game.Texts("GameWin"), Not(Contains(HasSubstr("Difficulty"))));
  EXPECT_THAT(game.Texts("GameWin"), Not(Contains(HasSubstr("+37"))));
}

TEST(BattleScreen, LeavesNothingBehindWhenTheRunIsLeft) {
  for (const char* open : {"BattleStart/Card", "OpeningBanner", "ResultPanel"}) {
    Battle game;
    Battle::Queue(StartRecord());
    // Both records are queued at once, so the game passes through the card, the banner and the
    // result unaided, and each round leaves at one of them.
    Battle::Queue({.reply = Reply::BattleFinish, .inBattle = true, .heartNum = 3, .level = 1});
    ASSERT_TRUE(game.AwaitShown(open));
    CampaignManager::Instance()->DealCampaignFinish(false);
    EXPECT_FALSE(game.Find(open).IsShown()) << open;
  }
}

}  // namespace
}  // namespace lantern::test
