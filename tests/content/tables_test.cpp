// Checks the hand-edited tables against each other and against what the code expects of them.

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "autoplay/seat.h"
#include "content/shipped.h"
#include "model/json.h"
#include "model/media_records.h"
#include "model/settings.h"
#include "rules/effects.h"

namespace lantern::test {
namespace {

using autoplay::FindAct;
using testing::Contains;
using testing::Not;

// The table is loaded on the first call and kept, so the reference stays valid for the rest of the
// run.
const std::vector<LanguageItem>& TextRows() {
  static const auto table = LoadJsonFile<LocalizationData_SO>(ShippedFolder() + "/LanguageData_SO.json");
  return table.LanguageData;
}

// Fails the test when there is no such row.
LanguageItem Text(int key) {
  const auto found = std::ranges::find(TextRows(), key, &LanguageItem::Id);
  if (found != TextRows().end()) return *found;
  ADD_FAILURE() << "no text " << key;
  return {};
}

// Every "[name]" of a text.
std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> names;
  // An opening bracket without a closing one yields the rest of the text as a name, which then
  // matches no expected placeholder. A name that occurs twice is counted once.
  for (auto open = text.find('['); open != std::string::npos; open = text.find('[', open + 1)) {
    names.insert(text.substr(open + 1, text.find(']', open) - open - 1));
  }
  return names;
}

// The numbers that a reader sees in a text, leaving out those of its markup.
std::multiset<std::string> Numbers(const std::string& text) {
  // A multiset ignores the order, which may differ between languages, but still notices a number
  // that one text has more often. "<color=#12>+3</color> 10" gives 3 and 10.
  std::multiset<std::string> numbers;
  std::string number;
  bool inMarkup = false;
  // The added blank ends a number that stands at the very end of the text, which would otherwise
  // not be stored.
  for (const char c : text + ' ') {
    if (c == '<' || c == '>') inMarkup = c == '<';
    if (!inMarkup && c >= '0' && c <= '9') {
      number += c;
    } else if (!number.empty()) {
      numbers.insert(std::exchange(number, {}));
    }
  }
  return numbers;
}

// Runs the check on each row that is a card, with its identifier in the trace of any failure.
// Glossary rows are passed over, so a test that must cover them too loops over the rows itself.
template <class Check>
void ForEachCard(Check check) {
  for (const ItemDetails& card : Shipped().items.Rows()) {
    SCOPED_TRACE(testing::Message() << "card " << card.itemID);
    if (!IsGlossaryEntry(card)) check(card);
  }
}

TEST(Texts, AreSortedAndCompleteInBothLanguages) {
  int lastKey = 0;
  for (const LanguageItem& row : TextRows()) {
    SCOPED_TRACE(row.Id);
    // The exchange hands back the previous key while storing this one. The comparison is strict,
    // so a repeated key fails as well as one out of order.
    EXPECT_GT(row.Id, std::exchange(lastKey, row.Id));
    EXPECT_NE(row.English, "");
    EXPECT_NE(row.ChineseSimplified, "");
    EXPECT_EQ(Placeholders(row.English), Placeholders(row.ChineseSimplified));
  }
}

TEST(Texts, CoverEveryKeyThatTheCodeNames) {
  constexpr int kNamedKeys = 100000000;
  // Both ends of a range are included, and the numbers are offsets from kNamedKeys: {6, 7} stands
  // for the keys 100000006 and 100000007. A key newly named in the code must be added here to be
  // covered.
  const std::pair<int, int> ranges[] = {
      {6, 7},     {13, 14},   {16, 26},   {29, 50},   {64, 64},   {66, 66},   {71, 71},   {90, 91},   {99, 100},
      {120, 121}, {123, 123}, {125, 125}, {131, 132}, {135, 135}, {138, 138}, {144, 144}, {146, 147}, {150, 150},
      {153, 155}, {166, 169}, {173, 174}, {176, 176}, {186, 190}, {204, 205}, {210, 212}, {214, 215}, {218, 220}};
  // The placeholders that these texts must hold. An offset that is not listed must have a text
  // without any.
  const std::map<int, std::set<std::string>> filled = {
      {13, {"HARDLEVEL"}}, {14, {"HARDLEVEL"}}, {155, {"turn"}}, {186, {"diceResult"}}, {187, {"diceResult"}}};
  for (const auto& [first, last] : ranges) {
    for (int n = first; n <= last; ++n) {
      EXPECT_EQ(Placeholders(Text(kNamedKeys + n).English), filled.contains(n) ? filled.at(n) : std::set<std::string>())
          << n;
    }
  }
}

TEST(Cards, SayTheSameInBothLanguagesAndFillTheirPlaceholders) {
  for (const ItemDetails& row : Shipped().items.Rows()) {
    SCOPED_TRACE(testing::Message() << "card " << row.itemID);
    // Name and description keys follow from the identifier: card 1001 has its name at 10010 and
    // its description at 10011. Glossary rows are held to this too.
    EXPECT_EQ(Text(row.itemNameID).Id, row.itemID * 10);
    const LanguageItem description = Text(row.descriptionID);
    EXPECT_EQ(description.Id, row.itemID * 10 + 1);
    EXPECT_EQ(Numbers(description.English), Numbers(description.ChineseSimplified));

    std::set<std::string> filled;
    // A placeholder counts as filled only when the row has both a variable and a default value for
    // it, so var2 needs a second entry in defaultVars.
    if (row.var1 != Variable::None && !row.defaultVars.empty()) filled.insert("var1");
    if (row.var2 != Variable::None && row.defaultVars.size() > 1) filled.insert("var2");
    // A figure's tooltip shows the description as it stands.
    if (row.isCharacter || row.IsType(ItemType::Animal)) filled.clear();
    // Equality works both ways: a placeholder that nothing fills fails, and so does a variable
    // that the description leaves out.
    EXPECT_EQ(Placeholders(description.English), filled);
  }
}

TEST(Cards, NameOnlyCardsThatExist) {
  const ItemTable& table = Shipped().items;
  // Terms with these numbers are not looked up as cards.
  const std::set<int> keywords = {2, 3, 17, 39, 43, 64, 72};
  ForEachCard([&](const ItemDetails& card) {
    // Compares addresses, not contents. Of two rows with the same identifier, Find can return only
    // one, so the other fails here.
    EXPECT_EQ(table.Find(card.itemID), &card) << "the identifier is used twice";
    std::vector<int> named = {card.fruitID, card.treeID, card.wineID, card.breakID};
    std::ranges::copy_if(card.terms, std::back_inserter(named), [&](int term) { return !keywords.contains(term); });
    for (const ActionUnit& act : card.initialPlayResult) {
      // For these two acts both amounts are card identifiers rather than quantities, so each end
      // has to exist. Zero means that no card is named.
      if (act.actionType == ActType::GetItem || act.actionType == ActType::SummonAnimal) {
        named.insert(named.end(), {act.funcAmount.baseAmount, act.funcAmount.maxAmount});
      }
    }
    for (const int id : named) EXPECT_TRUE(id == 0 || table.Find(id)) << id;
  });
}

TEST(Cards, ThatTheCodeNamesAreOfTheKindItExpects) {
  using enum ItemType;
  const auto& bears = Settings::BearIDList;
  // Pairs each type with the identifiers that are expected to have it. Giving such a card another
  // type or removing its row fails here, even if the table is consistent in itself.
  const std::pair<ItemType, std::vector<int>> kinds[] = {
      {Character, {101, 116, Settings::AddHeartCharacterID}},
      {Weapon, {1001}},
      {Helmet, {2001, 2009, 2019}},
      {Animal, {3001, Settings::ZombieID, Settings::ChickID, Settings::BadSpiritID}},
      {Animal, {bears.begin(), bears.end()}},
      {Food, {6001, Settings::MeatID, Settings::OrangeTeaID, Settings::WishWineID, Settings::PickledChickenFeetID}},
      {Other, {3013, Settings::YuanBaoID, Settings::WishCoinID, Settings::FlowerID, Settings::BadEggID}},
  };
  for (const auto& [type, ids] : kinds) {
    for (const int id : ids) {
      const ItemDetails* card = Shipped().items.Find(id);
      EXPECT_TRUE(card && card->IsType(type)) << id << " is no " << MemberName(type);
    }
  }
}

TEST(Cards, KeepToWhatTheRulesAndTheMarketExpect) {
  std::set<int> icons;
  ForEachCard([&](const ItemDetails& card) {
    EXPECT_TRUE(icons.insert(card.iconIndex).second) << "shares its icon";
    // The smallest of the three stands for all of them, so a zero in any one fails.
    EXPECT_GE(std::min({card.getPropertyRatio, card.multipleTurnEnd, card.multipleAttack}), 1);
    for (const ActionUnit& act : card.initialPlayResult) EXPECT_GE(act.funcTimes.baseAmount, 1);
    if (card.isShopItem) {
      EXPECT_EQ(card.buyPrice, 3) << "the stall shows one price for all";
      EXPECT_TRUE(card.level >= 1 && card.level <= kMaxLevel);
    }
    if (card.isCharacter) {
      // This bound holds for every character, including those that are not sold in the shop, which
      // the exact price above does not reach.
      EXPECT_LE(card.buyPrice, 3) << "a ranked run must afford its first teammate";
      EXPECT_GE(card.attack.baseAmount, 1);
    }
  });
}

// The rules know which members exist only as names, and which acts answer to which kind of target.
TEST(Cards, UseNoMemberWithoutAnEffect) {
  // Takes members of different enum types in one call. The inner lambda is called once for each
  // argument, so every member without an effect is reported by its own name.
  const auto expectEffect = [](auto... members) {
    ([](auto member) { EXPECT_TRUE(HasEffect(member)) << MemberName(member); }(members), ...);
  };
  ForEachCard([&](const ItemDetails& card) {
    expectEffect(card.var1, card.var2, card.attack.x, card.life.x, card.extraProperty.x);
    for (const ActionUnit& act : card.initialPlayResult) {
      expectEffect(act.conditionType, act.funcAmount.x, act.funcTimes.x);
      // The act is judged together with its target, since the same act may have an effect on one
      // kind of target and none on another.
      EXPECT_TRUE(HasEffect(act.actionType, act.actionObject))
          << MemberName(act.actionType) << " on " << MemberName(act.actionObject);
    }
  });
}

// In an opponent's hands such a card would reward the player.
TEST(Cards, DoNothingInBattleThatOnlyThePlayerCanReceive) {
  using enum ConditionType;
  const std::set<ConditionType> inBattle = {Prepare,     Summon, BeforeAttack,       Kill, Die, AnimalDie,
                                            TeammateDie, Equip,  OtherTeammateAttack};
  const std::vector<ActType> playersOwn = {
      ActType::AddHeart,        ActType::AddKey,           ActType::FreeRefresh, ActType::FreeRefresh50,
      ActType::SelectItem,      ActType::SelectItemOfType, ActType::SelectEquip, ActType::AddMoneyOrFruit,
      ActType::EnterMoneyHouse, ActType::EnterGambleHouse};
  ForEachCard([&](const ItemDetails& card) {
    for (const ActionUnit& act : card.initialPlayResult) {
      // The condition decides, not the act alone: a card may still give a heart or a key under a
      // condition that is not in the list.
      if (inBattle.contains(act.conditionType)) {
        EXPECT_THAT(playersOwn, Not(Contains(act.actionType)));
      }
    }
  });
}

TEST(Stories, HaveACharacterTextsAndBetweenThemEverySite) {
  std::set<Site> sites;
  for (const CharacterStory& story : Shipped().characterStoryData.characterStoryList) {
    const ItemDetails* character = Shipped().items.Find(story.characterID);
    ASSERT_TRUE(character && character->isCharacter) << story.characterID;
    EXPECT_THAT(story.siteList, Contains(character->site));
    // Called only for the failure that Text records when the row is absent.
    Text(story.teamNameTextID);
    Text(story.descriptionID);
    sites.insert(story.siteList.begin(), story.siteList.end());
  }
  // One less than the number of members, because Site::None is a member but no place that a story
  // visits.
  EXPECT_EQ(std::ssize(sites), kMemberCount<Site> - 1);
}

// Follows every answer from one piece on. `staked` says that the answer which led here was a bet.
void WalkDialog(int dialogId, bool staked, std::set<std::pair<int, bool>>& seen) {
  // The pair is the key, so a piece that is reached both with and without a bet is checked for
  // each case. Stopping at a pair already seen also ends dialogs that lead back to themselves.
  if (!seen.insert({dialogId, staked}).second) return;
  SCOPED_TRACE(testing::Message() << "dialog " << dialogId);
  const DialogPiece* piece = Shipped().dialogData.GetDialogPiece(dialogId);
  ASSERT_TRUE(piece);
  // Reading the English text is enough, as the Texts test holds both languages to the same
  // placeholders.
  std::set<std::string> placeholders = Placeholders(Text(piece->contentId).English);
  // The erase reports whether the name was there and takes it out, so that whatever remains after
  // the next line is a placeholder unknown to dialogs.
  const bool paysOut = placeholders.erase("describeGambleResult") > 0;
  placeholders.erase("bankMoney");
  EXPECT_THAT(placeholders, testing::IsEmpty());
  EXPECT_EQ(paysOut, staked) << "a bet pays once, and nothing else does";

  // Each piece needs an answer of its own that ends the visit and can be chosen without money. It
  // is not enough that a later piece has one.
  bool wayOut = false;
  for (int i = 0; i < DialogPiece::kOptions; ++i) {
    const DialogPiece::Option option = *piece->GetOption(i);
    // A slot without a text is unused, and its acts and its next piece are not looked at.
    if (option.textId <= 0) continue;
    Text(option.textId);
    for (const ActionUnit& act : option.result) {
      EXPECT_TRUE(HasEffect(act.actionType, act.actionObject)) << MemberName(act.actionType);
    }
    EXPECT_FALSE(paysOut && option.nextTextId > 0) << "a second bet would be on a die already shown";
    // Whether the next piece must pay out depends on this answer alone: with a Bet among its acts
    // the walk goes on as staked, otherwise as not staked.
    if (option.nextTextId > 0) WalkDialog(option.nextTextId, FindAct(option.result, ActType::Bet), seen);
    // An answer that begins by moving money can be greyed out.
    wayOut |= FindAct(option.result, ActType::FinishStory) && option.result.front().funcAmount.baseAmount == 0 &&
              option.result.front().actionType != ActType::WithdrawMoney;
  }
  EXPECT_TRUE(wayOut);
}

TEST(Houses, AreOpenInEveryStoryAndAlwaysHaveAWayOut) {
  for (const ActType house : {ActType::EnterMoneyHouse, ActType::EnterGambleHouse}) {
    std::set<std::pair<int, bool>> seen;
    ForEachCard([&](const ItemDetails& card) {
      const ActionUnit* enter = FindAct(card.initialPlayResult, house);
      // A task without a site is not tied to the places of one story, so it counts for all of
      // them. All such tasks share one set, and a piece is walked once for each house.
      if (enter && card.IsType(ItemType::Task) && card.site == Site::None) {
        WalkDialog(enter->funcAmount.baseAmount, false, seen);
      }
    });
    // Without this, a house that no such task opens would pass, because no dialog would have been
    // walked.
    EXPECT_FALSE(seen.empty()) << MemberName(house);
  }
}

}  // namespace
}  // namespace lantern::test
