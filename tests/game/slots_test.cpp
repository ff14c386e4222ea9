/*
 * Builds small games in a test harness and checks what a player sees, hears and can do with card
 * slots, tool tips, the pick-one panel and the catalogue. A typical test creates a TestGame, hands
 * a piece to a slot through UpdateSlot or opens a panel, and then reads back shown nodes, texts,
 * bounds, sounds or sent commands. Services such as ResourceManager, ToolTipUI and PrepareUI are
 * reached through Instance(), and the tests do that after their game has been built. Animations
 * run on game time, so the waits between an action and its check are part of what is tested.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/audio/mixer.h"
#include "engine/widgets/image.h"
#include "game/prepare/help_page_ui.h"
#include "game/prepare/prepare_ui.h"
#include "game/prepare/select_item_ui.h"
#include "game/services/display_texts.h"
#include "game/services/event_handler.h"
#include "game/services/localization.h"
#include "game/services/resource_manager.h"
#include "game/stage/view_manager.h"
#include "game/widgets/show_dialog_tip.h"
#include "game/widgets/small_tips.h"
#include "game/widgets/tool_tip_ui.h"
#include "harness/test_game.h"

namespace lantern::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Texts = std::vector<std::string>;

// These cards differ in what a slot shows for them: the peach is stackable, the sword shows attack
// but no life, the hat life but no attack, and the dog both. Changing an id means checking the
// expected marks again.
constexpr int kBandit = 101;
constexpr int kSword = 1001;
constexpr int kHat = 2009;
constexpr int kDog = 3001;
constexpr int kPeach = 6001;
constexpr int kTask = 9001;
// Stands for an id without a card. Slots given it are expected to show no marks, and a tip asked
// to describe it keeps its former content.
constexpr int kNoCard = 424242;

// Dereferences the lookup without a check, so it is meant for ids that are in the card list;
// kNoCard is never passed through it.
const ItemDetails& Card(int itemID) { return *ResourceManager::Instance()->GetItemDetails(itemID); }
ToolTipUI& Tips() { return *ToolTipUI::Instance(); }

// A slot that belongs to no screen, in front of everything.
SlotUI& AddLooseSlot(TestGame& game, Vec2 at = {0, 0}) {
  // The node's name matters, because tests reach the slot's parts by path, as in "Loose/Eaten".
  return *game.GetEngine().Overlay().Add("Loose").At(at).With<SlotUI>().Wake().Get<SlotUI>();
}

// The result keeps the order of the names asked for, not that of the node tree, so callers can
// compare it with an ordered list. A name that is missing under the root would be a null
// dereference, not a hidden part.
Texts ShownOf(const Node& root, const Texts& names) {
  Texts shown;
  for (const std::string& name : names) {
    if (root.Find(name)->IsShown()) shown.push_back(name);
  }
  return shown;
}

// Reading also empties the history, music included, so each call returns just what was played
// since the one before. Tests call it once and drop the result to get rid of earlier sounds.
Texts TakeSounds(TestGame& game) {
  Mixer& mixer = game.GetEngine().GetMixer();
  Texts clips;
  for (const PlayedSound& sound : mixer.History()) {
    if (sound.group != AudioGroup::Music) clips.push_back(sound.clip);
  }
  mixer.ClearHistory();
  return clips;
}

// Two opposite corners are enough, because the rectangles are parallel to the axes.
bool Encloses(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }
bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).Empty(); }

// One slot goes through the cases in turn, without being rebuilt, so a mark or number that
// survives from the piece before turns up as an extra entry.
TEST(Slot, ShowsWhatItsListAndCardCallForAndNothingOfThePieceBefore) {
  struct Case {
    SlotType type;
    SlotAnimPiece piece;
    Texts marks;
    Texts texts;
  };
  // Each row gives the list, the piece, the marks that must show and the texts in tree order. The
  // free peach has a price of 3 and must read "0", after its level "1". The sword in the market
  // has a price too but is not free, and shows no price mark. An amount of 2 in the bag reads
  // "×2", while an amount of 1 adds no text.
  const std::vector<Case> cases{
      {SlotType::Market,
       {.itemID = kPeach, .free = true, .buyPrice = 3, .locked = true},
       {"Level", "Price", "Stackable", "Lock"},
       {"1", "0"}},
      {SlotType::Market, {.itemID = kSword, .buyPrice = 3, .life = 8, .attack = 7}, {"Attack", "Level"}, {"7", "1"}},
      {SlotType::Market, {.itemID = kNoCard, .free = true, .itemAmount = 2, .locked = true}, {}, {}},
      {SlotType::Character,
       {.itemID = kBandit, .buyPrice = 5, .life = 8, .attack = 7},
       {"Attack", "Life", "Price"},
       {"7", "8", "5"}},
      {SlotType::Task, {.itemID = kTask, .buyPrice = -1}, {}, {}},
      {SlotType::PlayerBag, {.itemID = kPeach, .buyPrice = 3, .itemAmount = 2}, {}, {"×2"}},
      {SlotType::PlayerBag, {.itemID = kDog, .itemAmount = 1, .life = 1000}, {"Attack", "Life"}, {"0", "1000"}},
      {SlotType::Equipment, {.itemID = kHat, .life = 8, .attack = 7}, {"Life"}, {"8"}},
      {SlotType::Equipment, {}, {"Placeholder"}, {}},
      {SlotType::Battle, {}, {}, {}},
  };
  // "Died" and the other names are all looked up for each case, so marks that a row leaves out are
  // checked to be hidden. No row lists "Died".
  const Texts marks{"Attack", "Life", "Level", "Price", "Stackable", "Lock", "Placeholder", "Died"};
  TestGame game;
  SlotUI& slot = AddLooseSlot(game);
  for (const Case& c : cases) {
    // The difference of the pointers is the row's index; this works because c is a reference into
    // the vector and not a copy.
    SCOPED_TRACE(&c - cases.data());
    // Marking the slot as dead first makes each row also prove that UpdateSlot takes that mark
    // away and leaves the slot opaque.
    slot.SetDied(true);
    slot.UpdateSlot(c.piece, c.type);
    EXPECT_EQ(ShownOf(slot.GetNode(), marks), c.marks);
    EXPECT_EQ(TestGame::TextsOf(slot.GetNode()), c.texts);
    EXPECT_EQ(slot.Alpha(), 1);
  }
}

// Tries one, three and four digits in each kind of list, since the layout has to hold for the
// narrowest and the widest number.
TEST(Slot, KeepsFourDigitNumbersApartAndOnTheSlot) {
  TestGame game;
  SlotUI& slot = AddLooseSlot(game);
  for (const SlotType type : {SlotType::PlayerBag, SlotType::Market, SlotType::Battle, SlotType::Character}) {
    for (const int number : {9, 999, 9999}) {
      SCOPED_TRACE(testing::Message() << MemberName(type) << " " << number);
      // The character list gets a character's card and the other lists get the dog, so that both
      // numbers are there to be measured.
      slot.UpdateSlot({.itemID = type == SlotType::Character ? kBandit : kDog, .life = number, .attack = number}, type);
      game.Wait(0.3f);  // the numbers jump when they change
      const Rect attack = slot.GetNode().Find("Attack")->ScreenBounds();
      const Rect life = slot.GetNode().Find("Life")->ScreenBounds();
      // The attack number is on the left; its right edge may touch the left edge of the life
      // number but not pass it.
      EXPECT_LE(attack.max.x, life.min.x);
      const Rect shape = slot.GetNode().ScreenBounds();
      // The numbers may hang over the slot's edge by up to 20 units on each side.
      const Rect around{shape.min - Vec2(20), shape.max + Vec2(20)};
      EXPECT_TRUE(Encloses(around, attack) && Encloses(around, life));
    }
  }
}

// Either slot of a teammate takes a weapon or a hat, so an empty one must not look as if it took only one of them.
TEST(Slot, AnEmptyEquipmentSlotLooksTheSameWhicheverItIs) {
  TestGame game;
  SlotUI& slot = AddLooseSlot(game);
  const Image& placeholder = *slot.GetNode().Find("Placeholder")->Get<Image>();
  std::vector<Sprite> looks;
  // Even indices are filled with a hat and odd ones with a sword before being emptied, so the
  // placeholder may depend neither on the index nor on the piece that was there.
  for (const int index : {0, 1, 2, 3}) {
    slot.slotIndex = index;
    slot.UpdateSlot({.itemID = index % 2 == 0 ? kHat : kSword}, SlotType::Equipment);
    slot.UpdateSlot({}, SlotType::Equipment);
    // Without this check, four equal sprites on a hidden placeholder would pass.
    EXPECT_TRUE(placeholder.GetNode().IsShown());
    looks.push_back(placeholder.GetSprite());
  }
  EXPECT_THAT(looks, testing::Each(looks.front()));
}

TEST(Slot, TellsTheTutorialOnlyOfNewEquipment) {
  TestGame game;
  int equipped = 0;
  // Declared after the counter that its callback captures by reference, and therefore destroyed
  // before it.
  const Subscription spy = EventHandler::TutorialFinishEvent.Add(
      [&](TutorialFinishCondition condition) { equipped += condition == TutorialFinishCondition::Equip; });
  SlotUI& slot = AddLooseSlot(game);
  slot.UpdateSlot({.itemID = kSword}, SlotType::PlayerBag);
  EXPECT_EQ(equipped, 0);
  for (const int itemID : {kSword, kSword, 0, kSword}) slot.UpdateSlot({.itemID = itemID}, SlotType::Equipment);
  // The four updates add 1, 0, 0 and 1. The sword counts when the slot turns from bag to equipment
  // although the id is the same, a repeat does not count, emptying does not count, and putting the
  // sword back counts again.
  EXPECT_EQ(equipped, 2);
}

TEST(Slot, PlaysThePieceAnimationEvenWhenEmptyButNotWhenHidden) {
  TestGame game;
  SlotUI& slot = AddLooseSlot(game);
  // Waits for the previous animation to end and throws its sounds away, then plays one piece that
  // names no card and returns the clips heard in its first 0.2 seconds.
  const auto play = [&](AnimType type, int number) {
    game.Wait(2);
    TakeSounds(game);
    slot.UpdateSlot({.animType = type, .animNumber = number}, SlotType::PlayerBag);
    game.Wait(0.2f);
    return TakeSounds(game);
  };
  // For this type the number is an amount, and it floats up as "+3" among the effects.
  EXPECT_THAT(play(AnimType::AddItemAttack, 3), ElementsAre("change"));
  EXPECT_THAT(TestGame::TextsOf(game.Find("Effects")), ElementsAre("+3"));
  // For this type the number is a card's id: selling the peach rings the coin, while an id without
  // a card stays silent.
  EXPECT_THAT(play(AnimType::SellOverflowItem, kPeach), ElementsAre("coin"));
  EXPECT_THAT(play(AnimType::SellOverflowItem, kNoCard), IsEmpty());
  EXPECT_THAT(play(AnimType::Swallowed, 0), ElementsAre("eat"));
  EXPECT_TRUE(game.Find("Loose/Eaten").IsShown());

  // The slot is hidden while "Eaten" is still up from the step before. Once shown again it must
  // not have kept that picture, and the animation asked for in between must have made no sound.
  slot.GetNode().Hide();
  EXPECT_THAT(play(AnimType::GetItem, 0), IsEmpty());
  slot.GetNode().Show();
  EXPECT_FALSE(game.Find("Loose/Eaten").IsShown());
}

TEST(Slot, ReportsTheGesturesThatItsStateAllows) {
  // The defaults describe a sword in the bag on Steam with everything enabled, so each row below
  // names just what differs from that.
  struct Case {
    GamePlatform platform = GamePlatform::Steam;
    SlotType type = SlotType::PlayerBag;
    int itemID = kSword;
    bool enabled = true;
    bool input = true;
    std::string heard;
  };
  // TapTap reports neither enter nor exit. The collection reports no drag at all. An empty slot
  // does not begin a drag but still reports its end, and a disabled slot reports nothing.
  const std::vector<Case> cases{
      {.heard = "enter click+ begin+ exit end "},
      {.platform = GamePlatform::TapTap, .heard = "click+ begin+ end "},
      {.type = SlotType::Collection, .heard = "enter click+ exit "},
      {.itemID = 0, .heard = "enter click+ exit end "},
      {.enabled = false, .heard = ""},
      {.input = false, .heard = "enter click+ exit "},
  };
  // Indexed by the numeric value of UIBehaviour, so the order has to follow that enum.
  const Texts names{"click", "enter", "exit", "begin", "end"};
  for (const Case& c : cases) {
    // The platform is part of the game's configuration, so each row needs a game of its own.
    TestGame game({.config = {.platform = c.platform, .connectServer = false}});
    SlotUI& slot = AddLooseSlot(game, {600, 0});
    slot.UpdateSlot({.itemID = c.itemID}, c.type);
    slot.SetEnable(c.enabled);
    PrepareUI::Instance()->inputEnable = c.input;
    // A drop target away from the slot; its hit area lets the input find it when the button is
    // released.
    Node& goal = game.GetEngine().Overlay().Add("Goal").Sized(200, 200).With<HitArea>();

    std::string heard;
    const Subscription spy = EventHandler::SlotBehaviourEvent.Add([&](SlotUI&, UIBehaviour what, int para, Node* on) {
      // A plus sign marks events whose para is 1. With the right button used throughout, clicks
      // and drag starts carry it, while enter, exit and end do not.
      heard += names[static_cast<int>(what)] + (para == 1 ? "+ " : " ");
      // The last argument names the node under the pointer at the end of a drag and is null for
      // the other events.
      EXPECT_EQ(on, what == UIBehaviour::EndDrag ? &goal : nullptr);
    });
    game.Click(slot, MouseButton::Right);
    game.Press(slot, MouseButton::Right);
    // The drag takes two moves, because its beginning has to be reported before the pointer's exit
    // from the slot. The release on the goal must not count as a second click.
    game.MoveTo({550, 0});
    game.MoveTo(goal);
    game.Release(goal, MouseButton::Right);
    EXPECT_EQ(heard, c.heard) << "case " << &c - cases.data();
  }
}

TEST(ToolTip, DescribesTheCardAsItIsInItsSlot) {
  TestGame game;
  SlotUI& slot = AddLooseSlot(game);
  const Node& tip = game.Find("Tips/ItemTip");
  // Puts a piece in the slot, asks for its tip and returns which of the four marks the tip shows,
  // so each expectation below starts from a fresh request.
  const auto show = [&](const SlotAnimPiece& piece, SlotType type) {
    slot.UpdateSlot(piece, type);
    Tips().ShowItemToolTip(slot, false);
    return ShownOf(tip, {"Attack", "Life", "Level", "Stackable"});
  };
  const auto description = [&] { return tip.Find("Description")->Get<Label>()->Text(); };

  EXPECT_THAT(show({.itemID = kPeach, .var1 = {3, 5}, .var2 = {4}}, SlotType::PlayerBag),
              ElementsAre("Level", "Stackable"));
  // The values of one list are joined by slashes, so {3, 5} becomes "+3/5"; the "<" after it opens
  // the tag that follows the number.
  EXPECT_THAT(description(), testing::AllOf(HasSubstr("+3/5<"), HasSubstr("+4<")));
  // In the collection the card has no values of its own, and the default description has to appear
  // word for word.
  show({.itemID = kPeach}, SlotType::Collection);
  EXPECT_EQ(description(), ResourceManager::Instance()->GetDefaultDes(Card(kPeach)));

  // A card that has copied another keeps its name and numbers, and explains the other's program.
  EXPECT_THAT(show({.itemID = kSword, .attack = 42, .overridePlayResultID = kPeach}, SlotType::Equipment),
              ElementsAre("Attack", "Level"));
  // The piece gives no values for the copied program, so nothing stands between the plus sign and
  // the next tag.
  EXPECT_THAT(description(), HasSubstr(">+<"));
  EXPECT_THAT(TestGame::TextsOf(tip),
              testing::IsSupersetOf(Texts{"42", ResourceManager::Instance()->GetItemTermText(Card(kPeach))}));
  EXPECT_THAT(TestGame::TextsOf(tip), Contains(testing::StartsWith(ResourceManager::Instance()->GetItemName(kSword))));

  // The dog's tip leaves out attack and life in battle and in the collection alike, although its
  // slot shows both numbers in the bag.
  EXPECT_THAT(show({.itemID = kDog}, SlotType::Battle), ElementsAre("Level"));
  EXPECT_THAT(show({.itemID = kDog}, SlotType::Collection), ElementsAre("Level"));
  EXPECT_THAT(show({.itemID = kBandit}, SlotType::Character), ElementsAre("Attack", "Life"));
  // This check depends on the line before it: the marks seen here are still those of the bandit.
  EXPECT_THAT(show({.itemID = kNoCard}, SlotType::Market), ElementsAre("Attack", "Life")) << "the last tip stays";
}

// Calls the placement function directly, with a tip of 1000 by 500 on a canvas centred on the
// origin, so no game is needed.
TEST(ToolTip, StandsTwoUnitsFromItsSlotAndOneInsideTheEdge) {
  const Rect screen = Rect::Around({0, 0}, kCanvasSize);
  const auto place = [&](Vec2 slot) {
    const TipPlace found = PlaceNearSlot(Rect::Around(slot, SlotUI::kSize), {1000, 500}, screen);
    return std::pair(found.at, found.pivot);
  };
  // The tip stands 200 units from the slot's centre. From -200 its foot comes to 0 and it stays
  // above the slot; from -199 the foot would be at 1, so it goes below instead, with its top at
  // -199 - 200 = -399.
  EXPECT_EQ(place({0, -200}), std::pair(Vec2(0, 0), kBottom));
  EXPECT_EQ(place({0, -199}), std::pair(Vec2(0, -399), kTop));
  // Centred on 1500, the tip would reach 2000. It is pushed back to 1320, where its right edge is
  // at 1820; the left side mirrors this.
  EXPECT_EQ(place({1500, 600}), std::pair(Vec2(1320, 400), kTop));
  EXPECT_EQ(place({-1500, -600}), std::pair(Vec2(-1320, -400), kBottom));
}

// Carries the language as the parameter, so each test of this suite goes through the whole card
// list once in English and once in Chinese.
class EveryCard : public testing::TestWithParam<Language> {};
INSTANTIATE_TEST_SUITE_P(InBothLanguages, EveryCard, testing::Values(Language::English, Language::ChineseSimplified));

// Serves both the tool tip and a card of the pick-one panel, so both need children named
// "Description" and "Terms".
void ExpectTextsFit(TestGame& game, const Node& tip) {
  // Looks at the texts of the whole game, not just those under the tip.
  EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
  const Rect description = tip.Find("Description")->ScreenBounds();
  EXPECT_TRUE(Encloses(tip.ScreenBounds(), description));
  const Node& terms = *tip.Find("Terms");
  // The terms box may be hidden, as not each card has terms; its bounds matter only while it
  // shows.
  EXPECT_FALSE(terms.IsShown() && Overlap(terms.ScreenBounds(), description));
  EXPECT_TRUE(Encloses(game.GetEngine().GetScene().ScreenRect(), tip.ScreenBounds()));
}

TEST_P(EveryCard, FitsItsToolTipWhichStaysOnScreenAndOffTheSlot) {
  TestGame game({.language = GetParam()});
  game.StartStory();
  const Rect bag = game.Find("Prepare/Bag").ScreenBounds();
  // An empty rectangle overlaps nothing, so without this the checks against the bag would pass
  // without testing anything.
  ASSERT_FALSE(bag.Empty());
  // A selected card's tip stays up while the player looks for where to put the card, or what to take instead.
  std::vector<Rect> keptClear{bag, game.Find("Prepare/TopBar").ScreenBounds()};
  for (const std::string row : {"Offers", "Characters", "Tasks"}) {
    for (const Node* offer : game.Find("Prepare/" + row).Children()) keptClear.push_back(offer->ScreenBounds());
  }
  // The bag and the top bar make two, so at least three offers must have been found in the rows.
  ASSERT_GE(keptClear.size(), 5u);
  for (const std::string button : {"SellButton", "LockButton", "RefreshButton"}) {
    keptClear.push_back(game.Find("Prepare/" + button).ScreenBounds());
  }
  SlotUI& slot = AddLooseSlot(game);
  const Node& tip = game.Find("Tips/ItemTip");
  // The four corners push the tip against the edges. The other two lie 10 units to either side of
  // -200, the height at which a tip changes from above its slot to below it.
  const std::vector<Vec2> places{{-1790, 950}, {1790, 950}, {-1790, -950}, {1790, -950}, {0, -190}, {900, -210}};
  slot.UpdateSlot({.itemID = kSword}, SlotType::PlayerBag);
  Tips().ShowItemToolTip(slot, false);
  game.Wait(0.5f);
  // The tip must let the pointer through to what lies under it. NodeAt may also find nothing
  // there, which is fine.
  const Node* hit = game.GetEngine().GetInput().NodeAt(tip.ScreenBounds().Center());
  EXPECT_FALSE(hit && hit->IsWithin(tip));

  for (const ItemDetails& item : ResourceManager::Instance()->itemDataList()) {
    if (item.level < 0) continue;
    SCOPED_TRACE(item.itemID);
    // Three values of 100 in both lists make the numbers in the description long, as in
    // "+100/100/100".
    slot.UpdateSlot({.itemID = item.itemID, .var1 = {100, 100, 100}, .var2 = {100, 100, 100}}, SlotType::Market);
    for (const Vec2 at : places) {
      slot.GetNode().At(at);
      Tips().ShowItemToolTip(slot, false);
      EXPECT_TRUE(Encloses(game.GetEngine().GetScene().ScreenRect(), tip.ScreenBounds()));
      EXPECT_FALSE(Overlap(tip.ScreenBounds(), slot.GetNode().ScreenBounds()));
    }
    // With true as second argument the tip is not tested against the slot but against the fixed
    // areas in keptClear, which it must leave free from each of the three lists.
    Tips().ShowItemToolTip(slot, true);
    ExpectTextsFit(game, tip);
    for (const SlotType list : {SlotType::Market, SlotType::PlayerBag, SlotType::Equipment}) {
      slot.UpdateSlot({.itemID = item.itemID}, list);
      Tips().ShowItemToolTip(slot, true);
      for (const Rect& clear : keptClear) EXPECT_FALSE(Overlap(tip.ScreenBounds(), clear)) << MemberName(list);
      EXPECT_TRUE(Encloses(game.GetEngine().GetScene().ScreenRect(), tip.ScreenBounds()));
    }
  }
}

TEST_P(EveryCard, NamesItsKindOnlyWhenItHasOneAndExplainsTheStar) {
  TestGame game({.language = GetParam()});
  SlotUI& slot = AddLooseSlot(game);
  const Node& tip = game.Find("Tips/ItemTip");
  // Looked up after the game has been built with its language, since the text depends on it.
  const std::string item = LocalText(100000211), star = "<sprite=11>";
  int tasks = 0, stars = 0;
  for (const ItemDetails& card : ResourceManager::Instance()->itemDataList()) {
    if (card.level < 0) continue;
    SCOPED_TRACE(card.itemID);
    // The order of the tests matters: a character goes to the character list whatever its types
    // are, then tasks are picked out, and the rest counts as goods of the market.
    const SlotType list = card.isCharacter              ? SlotType::Character
                          : card.IsType(ItemType::Task) ? SlotType::Task
                                                        : SlotType::Market;
    slot.UpdateSlot({.itemID = card.itemID}, list);
    Tips().ShowItemToolTip(slot, false);
    const Texts kind = TestGame::TextsOf(*tip.Find("Kind"));
    if (list == SlotType::Task) {
      ++tasks;
      EXPECT_THAT(kind, IsEmpty());
    } else if (list == SlotType::Market) {
      EXPECT_THAT(kind, ElementsAre(testing::StartsWith(item)));
    }
    // The glossary beside the card explains the star of its description as it explains the words in colour.
    if (slot.GetItemDes().find(star) != std::string::npos) {
      ++stars;
      // Looks for the star in square brackets at the end of bold text, then a space and at least
      // two characters of explanation, so an entry without an explanation fails.
      EXPECT_THAT(TestGame::TextsOf(*tip.Find("Terms")),
                  Contains(testing::ContainsRegex("\\[" + star + "\\]</b> [^ ].+")));
    }
  }
  // Both counters guard against a card list in which the branches above are never reached.
  EXPECT_GT(tasks, 0);
  EXPECT_GT(stars, 0);
}

TEST_P(EveryCard, FitsThePickOnePanel) {
  // Long frames keep the walk through the cards short: three steps of 0.25 seconds give the panel
  // 0.75 seconds for each card.
  TestGame game({.language = GetParam(), .frameSeconds = 0.25f});
  game.Find("PreparePanels").Show();
  for (const ItemDetails& item : ResourceManager::Instance()->itemDataList()) {
    if (item.level < 0) continue;
    SCOPED_TRACE(item.itemID);
    // A list of one card puts it in the first place, which is the one measured below.
    SelectItemUI::Instance()->OpenSelectItemPage({item.itemID});
    game.Step(3);
    const Node& card = game.Find("PickOne/Choice0");
    ExpectTextsFit(game, card);
    EXPECT_FALSE(Overlap(card.ScreenBounds(), game.Find("PickOne/Heading").ScreenBounds()));
    EXPECT_FALSE(Overlap(card.ScreenBounds(), game.Find("PickOne/HideOrShow").ScreenBounds()));
  }
}

TEST(Tips, NoticesSoundLikeErrorsUnlessTheyTellOfAGamble) {
  TestGame game;
  // Drops whatever was played while the game started, so that the silence checked below belongs to
  // the two gamble notices.
  TakeSounds(game);
  Tips().ShowNotice(NoticeType::GambleWin);
  Tips().ShowNotice(NoticeType::GambleFail);
  EXPECT_THAT(TakeSounds(game), IsEmpty());
  Tips().ShowNotice(NoticeType::NoSpace);
  EXPECT_THAT(TakeSounds(game), ElementsAre("error"));
  EXPECT_THAT(TestGame::TextsOf(game.Find("Effects")), Contains(Enums::GetNoticeText(NoticeType::NoSpace)));
}

TEST(Tips, SmallOnesHoldTheirTextAndStayOnScreen) {
  TestGame game;
  // The money reaches the tips by way of a played record, so PlayRecords has to run before the
  // placeholders are translated.
  ViewManager::Instance()->TransferReply({{.playerMoney = 7, .moneyNextTurn = 12, .level = 1}});
  game.PlayRecords();
  EXPECT_EQ(ShowDialogTip::TranslateDialogTip("[MONEYNEXTTURN], [MONEY]"), "12, 7");

  const Texts tips{"DialogTip", "BuffTip", "StyleTip"};
  // Sits in the bottom right corner, where a tip placed beside it without regard to the edge would
  // leave the screen.
  Node& corner = game.GetEngine().Overlay().Add("Corner").At(1850, -1020).Sized(100, 100).With<HitArea>();
  corner.Attach<ShowDialogTip>(Card(kSword).descriptionID, false, false);
  game.MoveTo(corner);
  Tips().ShowBuffTip(BuffType::Thorn);
  Tips().ShowStyleTip();
  game.Wait(0.5f);
  EXPECT_EQ(ShownOf(game.Find("Tips"), tips), tips);
  for (const std::string& name : tips) {
    EXPECT_TRUE(Encloses(game.GetEngine().GetScene().ScreenRect(), game.Find(name).ScreenBounds())) << name;
  }
  EXPECT_THAT(game.OverflowingTexts(), IsEmpty());

  // Moving the pointer away takes down just the tip that the pointer had called up; the two
  // requested by a call stay until HideAllTips.
  game.MoveTo({0, 0});
  EXPECT_THAT(ShownOf(game.Find("Tips"), tips), ElementsAre("BuffTip", "StyleTip"));
  Tips().HideAllTips();
  EXPECT_THAT(ShownOf(game.Find("Tips"), tips), IsEmpty());
}

TEST(Tips, ABuffIsExplainedInThePlayersLanguage) {
  TestGame game;
  const auto tipOf = [&](BuffType type) {
    Tips().ShowBuffTip(type);
    return game.TextsOf(game.Find("Tips/BuffTip"));
  };
  EXPECT_THAT(tipOf(BuffType::Luck), ElementsAre("Luck", testing::HasSubstr("random")));
  EXPECT_THAT(tipOf(BuffType::ShareMedicine), ElementsAre("Shared Meal", testing::HasSubstr("every teammate")));
  // Switches the language of a running game: the next tip has to use the new one without a
  // restart.
  LocalizationManager::Instance()->SwitchLanguage(Language::ChineseSimplified);
  EXPECT_THAT(tipOf(BuffType::Gold), ElementsAre("金钟罩", "免疫1次攻击伤害"));
}

// The second toast comes at 2 seconds and must still be opaque at 4.8 and gone at 5.2. Had it
// inherited the time of the first, it would have vanished near 3.
TEST(Tips, ASecondToastGetsItsFullTime) {
  TestGame game;
  const Node& toast = game.Find("Tips/Toast");
  EXPECT_EQ(toast.Alpha(), 0);
  Tips().ShowToastTip("one");
  game.Wait(2);
  Tips().ShowToastTip("two");
  game.Wait(2.8f);
  EXPECT_EQ(toast.Alpha(), 1);
  game.Wait(0.4f);
  EXPECT_EQ(toast.Alpha(), 0);
}

// Starts each test with the panel open on two cards and its opening animation over. The commands
// sent up to then are dropped, so the tests see just their own.
class PickOne : public testing::Test {
 protected:
  PickOne() {
    game.StartStory();
    panel.OpenSelectItemPage({kSword, kDog});
    game.Wait(1.3f);
    game.commands.clear();
  }

  // Declared first, because members are initialised in this order and the two below are bound
  // through Instance().
  TestGame game;
  SelectItemUI& panel = *SelectItemUI::Instance();
  // A reference and not a copy, so the tests read the current state of the lock.
  const bool& input = PrepareUI::Instance()->inputEnable;
};

TEST_F(PickOne, SendsTheFirstClickOnlyAndKeepsTheScreenLockedUntilItCloses) {
  EXPECT_THAT(ShownOf(game.Find("PickOne"), {"Choice0", "Choice1", "Choice2"}), ElementsAre("Choice0", "Choice1"));
  game.ClickOn("PickOne/Choice1");
  // The second click lands while the panel is closing; it must neither send a command nor replace
  // the first answer.
  game.ClickOn("PickOne/Choice0");
  EXPECT_FALSE(input);
  game.Wait(0.4f);
  // The first number is the index of the chosen card.
  EXPECT_THAT(game.commands, ElementsAre(std::tuple(Command::FinishSelect, 1, 0)));
  EXPECT_FALSE(panel.isOpen());
  EXPECT_TRUE(input);
}

TEST_F(PickOne, FoldsAwayFromTheBagAndCanStillBeAnswered) {
  const Vec2 bag = game.Find("Prepare/Bag").ScreenPosition();
  // Asks which node would receive the pointer at the bag, which tells more than comparing bounds:
  // a folded panel must not catch clicks there either.
  const auto coversBag = [&] { return game.GetEngine().GetInput().NodeAt(bag)->IsWithin(panel.GetNode()); };
  EXPECT_TRUE(coversBag());
  game.ClickOn("PickOne/HideOrShow");
  game.Wait(0.4f);
  EXPECT_FALSE(coversBag());
  // Folding is not an answer, so the rest of the screen stays locked.
  EXPECT_FALSE(input);
  game.ClickOn("PickOne/Choice0");
  EXPECT_THAT(game.commands, ElementsAre(std::tuple(Command::FinishSelect, 0, 0)));
}

TEST_F(PickOne, AChoiceThatFollowsAtOnceStaysOpen) {
  game.ClickOn("PickOne/Choice0");
  // Opens the next choice while the first is still closing. The end of that closing must not take
  // the new panel down with it.
  panel.OpenSelectItemPage({kHat, kPeach, kDog});
  game.Wait(1);
  ASSERT_TRUE(panel.isOpen());
  EXPECT_EQ(game.Find("PickOne/Content").Alpha(), 1);
  // The third place exists only in the second list, and the command is compared with the last one
  // sent because the first answer is still recorded.
  game.ClickOn("PickOne/Choice2");
  EXPECT_EQ(game.commands.back(), std::tuple(Command::FinishSelect, 2, 0));
}

TEST_F(PickOne, ClosesWithTheRunLikeTheCatalogueAndSelectMode) {
  HelpPageUI::Instance()->OpenHelpPage({});
  // Adds the catalogue and the highlighted teammates to the panel that is already open, so that
  // leaving the run has to clear all of them at once.
  Tips().SetTeammatesHighlight(true);
  PrepareUI::Instance()->EscToMainMenu();
  EXPECT_FALSE(panel.isOpen());
  EXPECT_FALSE(HelpPageUI::Instance()->isOpen());
  EXPECT_FALSE(PrepareUI::Instance()->SelectMode);
  EXPECT_FALSE(game.Find("HighlightTeammates").IsShown());
}

TEST(Catalogue, ListsTheCardsOfTheRunsSitesByLevelAndScrollsToTheLast) {
  TestGame game;
  game.StartStory();
  HelpPageUI::Instance()->OpenHelpPage({Site::Opera, Site::Tech});
  // Opening the page again for other sites must replace the first listing; cards left over from it
  // would show up as unexpected ids.
  HelpPageUI::Instance()->OpenHelpPage({Site::Eat, Site::Gold, Site::Death});
  game.Wait(0.3f);

  std::vector<int> listed;
  const SlotUI* last = nullptr;
  for (int level = 0; level <= 6; ++level) {
    for (const Node* node : game.Find(fmt::format("Catalogue/Level{}/Slots", level)).Children()) {
      // Ends up as the last slot of the highest level that has any, which is the one to scroll to
      // further down.
      last = node->Get<SlotUI>();
      listed.push_back(last->itemID);
      EXPECT_EQ(Card(last->itemID).level, level);
      EXPECT_NE(node->Find("NotForSale")->IsShown(), Card(last->itemID).isShopItem);
    }
  }
  std::vector<int> expected;
  for (const ItemDetails& item : ResourceManager::Instance()->itemDataList()) {
    // Compares sites by their order in the enum, so a site declared before Gold also counts here.
    // Cards without a type tag are not listed.
    if (item.site <= Site::Gold && !item.itemTypeTags.empty()) expected.push_back(item.itemID);
  }
  EXPECT_THAT(listed, testing::UnorderedElementsAreArray(expected));
  EXPECT_THAT(game.OverflowingTexts(), IsEmpty());

  // The legend explains only marks that some card of the grid carries.
  std::set<std::string> onCards;
  // A lambda cannot call itself by name, so it receives itself as an argument. A hidden node ends
  // the search below it, so marks that a player cannot see are not collected.
  const auto collect = [&](const auto& self, const Node& node) -> void {
    if (!node.IsShown()) return;
    if (const Image* image = node.Get<Image>()) onCards.insert(image->GetSprite().Name());
    for (const Node* child : node.Children()) self(self, *child);
  };
  for (int level = 0; level <= 6; ++level) collect(collect, game.Find(fmt::format("Catalogue/Level{}/Slots", level)));
  std::vector<std::string> explained;
  for (const Node* entry : game.Find("Catalogue/Legend").Children()) {
    explained.push_back(entry->GetInChildren<Image>()->GetSprite().Name());
  }
  EXPECT_THAT(explained, ElementsAre("ui/mark_not_for_sale"));
  for (const std::string& mark : explained) EXPECT_TRUE(onCards.contains(mark)) << mark;
  game.Screenshot("catalogue");

  // Scrolls far down so that the last slot can be reached by the click.
  game.Scroll(game.Find("Catalogue/View"), -100);
  game.Click(*last);
  const std::string name = ResourceManager::Instance()->GetItemName(last->itemID);
  EXPECT_THAT(TestGame::TextsOf(game.Find("Tips/ItemTip")), Contains(HasSubstr(name)));
  EXPECT_TRUE(PrepareUI::Instance()->ExistStandByUnit());
  // A click beside the cards gives up the selection but leaves the catalogue open.
  game.ClickOn("Catalogue/Legend");
  EXPECT_FALSE(PrepareUI::Instance()->ExistStandByUnit());

  // Selects the card once more, so that closing has both a selection and a tip to clear away.
  game.Click(*last);
  game.ClickOn("Catalogue/Close");
  EXPECT_FALSE(HelpPageUI::Instance()->isOpen());
  EXPECT_FALSE(PrepareUI::Instance()->ExistStandByUnit());
  EXPECT_THAT(TestGame::TextsOf(game.Find("Tips")), Not(Contains(HasSubstr(name))));
}

}  // namespace
}  // namespace lantern::test
