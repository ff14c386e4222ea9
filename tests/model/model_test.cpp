/*
 * Checks the data model without a running game: how cards and teams are copied, how records pass
 * through JSON and what is salvaged from broken text, and how random draws, rounding, user names
 * and card stacks behave at their limits. The copy tests and the JSON round trip share the card
 * that Veteran builds. The random generator has a fixed seed, so a failing draw can be repeated.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <set>

#include "model/chance.h"
#include "model/content.h"
#include "model/json.h"
#include "model/stack_values.h"
#include "model/user_records.h"
#include "support/files.h"
#include "support/user_names.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

// Team records carry these as numbers, so a member slipped in or dropped would change what old teams do.
static_assert(static_cast<int>(ActType::SubstituteConsume) == 179 && static_cast<int>(ActType::Bet) == 167);
static_assert(static_cast<int>(ActObject::BadSpirits) == 104 && static_cast<int>(Variable::Boil) == 82);
static_assert(static_cast<int>(ConditionType::ConsumeCard) == 88 && static_cast<int>(ConditionType::Die) == 64);

// A card with values that a fresh one lacks: a level, a price, three counters at 2, and one result
// in each of the two lists, so that a copy shows which of them it took over.
ItemDetails Veteran() {
  ItemDetails card(7);
  card.level = 3;
  card.sellPrice = 4;
  card.turnCount = card.conditionActivateCount = card.summonNum = 2;
  card.initialPlayResult = {{.actionType = ActType::Summon}};
  card.tempPlayResult = {{.actionType = ActType::Harm}};
  return card;
}

TEST(ItemDetails, ACopyKeepsWhatWasGainedInBattleAndRestartsTwoCounters) {
  const ItemDetails source = Veteran();
  const ItemPtr copy = source.Copy();
  // The temporary result moves behind the initial one, which makes it permanent in the copy; the
  // temporary list then starts empty.
  EXPECT_THAT(copy->initialPlayResult, ElementsAre(source.initialPlayResult[0], source.tempPlayResult[0]));
  EXPECT_TRUE(copy->tempPlayResult.empty());
  EXPECT_EQ(copy->turnCount, 2);
  EXPECT_EQ(copy->conditionActivateCount, 0);
  EXPECT_EQ(copy->summonNum, 0);
}

// The program of card 7 goes to card 8 and from there to card 9. Card 9 must name 7 as the owner
// and not 8, the card it was copied from, so chains do not grow.
TEST(ItemDetails, AMimicKeepsItsIdentityAndPointsAtTheFirstOwnerOfTheProgram) {
  ItemDetails mimic(8);
  ItemDetails second(9);
  mimic.OnlyCopyPlayResult(Veteran());
  second.OnlyCopyPlayResult(mimic);
  EXPECT_EQ(second.overridePlayResultID, 7);
  EXPECT_EQ(second.descriptionID, 71);
  EXPECT_EQ(second.sellPrice, 4);
  EXPECT_EQ(second.GetPlayResults().size(), 2u);
  // What the card is stays its own: itemID 9 with itemNameID 90, and level and turnCount at 0
  // although Veteran has 3 and 2.
  EXPECT_EQ(std::tuple(second.itemID, second.itemNameID, second.level, second.turnCount), std::tuple(9, 90, 0, 0));
}

TEST(TeamData, ACopySharesNoCardAndLeavesTheStandingBehind) {
  TeamData source{.fighter0 = Veteran().Copy(), .bagItem5 = {Veteran().Copy()}, .turn = 4, .score = 5, .teamDataID = 3};
  const TeamData copy = source.Copy();
  // Writing 6 through the copy would show in the source if the two shared a card pointer.
  copy.fighter0->level = copy.bagItem5[0]->level = 6;
  EXPECT_EQ(source.fighter0->level, 3);
  EXPECT_EQ(source.BagStack(5)[0]->level, 3);
  // The source was given no fighter2, yet the copy can be dereferenced there: an empty place is a
  // card with itemID 0.
  EXPECT_EQ(copy.fighter2->itemID, 0);
  EXPECT_EQ(std::tuple(copy.turn, copy.score, copy.teamDataID), std::tuple(4, 0, 0));
}

// The tag 3 reads as Animal beside a tag given by name, null and the unknown key "later" are
// passed over, and a field that is absent stays 0. The second row with itemID 1 has no tags, so
// finding the tags proves that the first row won.
TEST(Json, EnumerationsReadByNameOrNumberAndTheFirstRowOfAnIdentifierWins) {
  const ItemTable table(FromJson<std::vector<ItemDetails>>(
      R"([{"itemID": 1, "itemTypeTags": ["Weapon", 3], "life": {"x": "Turn"}, "terms": null, "later": 1}, {"itemID": 1}])"));
  EXPECT_THAT(table.Find(1)->itemTypeTags, ElementsAre(ItemType::Weapon, ItemType::Animal));
  EXPECT_EQ(table.Find(1)->life.x, Variable::Turn);
  EXPECT_EQ(table.Find(1)->getPropertyRatio, 0);
  EXPECT_EQ(table.Find(2), nullptr);
}

TEST(Json, EveryStyleReadsBackTheSame) {
  TeamData team{.fighter1 = Veteran().Copy(), .items_fighter1 = {nullptr, Veteran().Copy()}, .userName = "江湖"};
  team.fighter1->attack.factor = 0.1f;
  for (const JsonStyle style : {JsonStyle::OneLine, JsonStyle::Indented, JsonStyle::Sparse}) {
    // The texts are compared in one style, so whatever Sparse leaves out must come back as the
    // default it stood for.
    EXPECT_EQ(ToJson(FromJson<TeamData>(ToJson(team, style))), ToJson(team));
  }
  // The float must be written in its own shortest form: 0.1f widened to a double would print as
  // 0.10000000149011612.
  EXPECT_THAT(ToJson(team, JsonStyle::Sparse), HasSubstr(R"("attack":{"factor":0.1})"));
}

TEST(Json, ABrokenFileIsNamedWithItsFault) {
  const test::TempFolder folder;
  const auto load = [&] { LoadItemTable(folder.Path()); };
  // The folder is still empty here; the loop below then writes the same file anew for each fault.
  EXPECT_THAT(load, ThrowsMessage<DataError>(HasSubstr("ItemData.json: No such file")));
  // A fault inside a row is led by the row's index and the path to the field, as in "1: life: x".
  // The number 4294967297 is 2^32 + 1, which a plain narrowing would turn into level 1. Unlike
  // FromJson above, the table loader refuses a key it does not know.
  for (const auto& [text, fault] : std::initializer_list<std::pair<const char*, const char*>>{
           {"[{", "ItemData.json: [json.exception.parse_error"},
           {"null", "expected a list"},
           {R"([{}, {"life": {"x": "Moon"}}])", R"(1: life: x: "Moon" is no Variable)"},
           {R"([{"level": 4294967297}])", "level: expected a 32-bit integer"},
           {R"([{"lvel": 1}])", R"(has no field "lvel")"}}) {
    test::WriteBytes(folder.Path() / "ItemData.json", text);
    EXPECT_THAT(load, ThrowsMessage<DataError>(HasSubstr(fault)));
  }
}

TEST(Json, OfABrokenTextEachBrokenPieceReadsAsOneReplacementAndTheRestStays) {
  constexpr char kMark[] = "\uFFFD";
  // Each pair holds the raw bytes and the name they must read as. A sequence cut short counts as
  // one piece, so F0 9F 98 gives one mark, while bytes that can begin no valid character count
  // singly: ED A0 80 gives three. Raw control characters are replaced too, and proper escapes such
  // as \" are still decoded.
  const std::pair<std::string, std::string> names[] = {
      {"\xC3\xA9\xFF", "\u00E9" + std::string(kMark)},
      {"\xF0\x9F\x98", kMark},  // cut short
      {"\xF0\x9F\x98\x80\xF0\x9F", "\U0001F600" + std::string(kMark)},
      {"\xED\xA0\x80", fmt::format("{0}{0}{0}", kMark)},                // a surrogate
      {"\xE0\x80\xAF\xC0\xAF", fmt::format("{0}{0}{0}{0}{0}", kMark)},  // long forms
      {"\xF4\x90\x80\x80\xF5", fmt::format("{0}{0}{0}{0}{0}", kMark)},  // past U+10FFFF
      {"\x80\xBF"
       "a",
       fmt::format("{0}{0}a", kMark)},
      {"a\tb\n", fmt::format("a{0}b{0}", kMark)},
      {"\\\"\x01\\\\", fmt::format("\"{}\\", kMark)},
  };
  // The score behind the name must still read as 30, so a broken byte may not swallow the closing
  // quote, and the damage must be reported as a fault.
  for (const auto& [broken, read] : names) {
    std::vector<std::string> faults;
    const std::string text = fmt::format(R"({{"uid":"u1","userName":"{}","score":30}})", broken);
    EXPECT_EQ(SalvageJson<UserData>(text, {}, {}, faults), (UserData{.uid = "u1", .userName = read, .score = 30}))
        << text;
    EXPECT_FALSE(faults.empty()) << text;
  }
}

// The upper end is excluded: Range(-1, 2) gives -1, 0 and 1. An empty range gives its lower end,
// and the widest one has a width that does not fit an int.
TEST(Chance, DrawsCoverTheirRangeAndNoMore) {
  Random random(1);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
  // Asking for 3 out of 2 gives both indices once instead of repeating one, and a negative size
  // gives none.
  EXPECT_THAT(DataAnalysis::GetRandomObjs(random, 3, 2), UnorderedElementsAre(0, 1));
  EXPECT_THAT(DataAnalysis::GetRandomObjs(random, 3, -1), ElementsAre());
  EXPECT_TRUE(DataAnalysis::GetRateResult(random, 1));
  EXPECT_FALSE(DataAnalysis::GetRateResult(random, 0));
}

// The flag chooses between rounding up and down, so -2.1 becomes -2 or -3. Converting a float
// beyond the range of int is undefined in C++, hence the limits for huge values and 0 for NaN.
TEST(Chance, RoundingSaturates) {
  for (const auto& [value, up, down] : std::initializer_list<std::tuple<float, int, int>>{{2.f, 2, 2},
                                                                                          {2.1f, 3, 2},
                                                                                          {-2.1f, -2, -3},
                                                                                          {1e30f, INT_MAX, INT_MAX},
                                                                                          {-INFINITY, INT_MIN, INT_MIN},
                                                                                          {NAN, 0, 0}}) {
    EXPECT_EQ(DataAnalysis::GetInt(value, true), up) << value;
    EXPECT_EQ(DataAnalysis::GetInt(value, false), down) << value;
  }
}

TEST(UserName, ShowsNothingWhenNoCharacterShows) {
  for (const std::string& name : test::kNamesThatShowNothing) EXPECT_TRUE(ShowsNothingAsAName(name)) << name;
  for (const std::string& name : test::kNamesThatShow) EXPECT_FALSE(ShowsNothingAsAName(name)) << name;
}

// Three values fit; the 7 and 8 of the longer list are dropped, and a shorter list is not padded.
TEST(StackValues, HoldAFullStackAndNoMore) {
  EXPECT_EQ(std::vector<int>(StackValues{4, 5}), std::vector({4, 5}));
  EXPECT_EQ(std::vector<int>(StackValues{4, 5, 6, 7, 8}), std::vector({4, 5, 6}));
}

}  // namespace
}  // namespace lantern
