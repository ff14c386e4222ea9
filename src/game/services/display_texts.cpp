/*
 * Turns enumeration values and small numbers into the words that screens show, mostly by a switch
 * that picks a key for LocalText. Nothing is cached, so a screen that stays open has to ask again
 * when the language changes. Where a sentence contains a value, the localized text carries a
 * placeholder in square brackets that is filled in here. Card keywords also need ResourceManager,
 * which supplies the card's name and description.
 */
#include "game/services/display_texts.h"

#include <algorithm>

#include "engine/random.h"
#include "game/services/localization.h"
#include "game/services/resource_manager.h"

namespace lantern::game {
namespace {

// Conditions and cards share one range of numbers in GetTermDes. A condition numbered 100 or more
// would be looked up as a card.
constexpr int kFirstCardTerm = 100;
// Counted from 0 like the dice themselves, so 3 is the face shown as 4, and the faces 4, 5 and 6
// win.
constexpr int kLowestWinningDice = 3;

// The explanation's key follows the name's.
Term TermAt(int nameKey) { return {LocalText(nameKey), LocalText(nameKey + 1)}; }

// Holds name and explanation side by side, for GetBuffText and GetBuffDes to take one each. A type
// without an entry gives a Term with both texts empty.
Term BuffTerm(BuffType type) {
  switch (type) {
    case BuffType::Luck: return {"运势", "随机时消耗1层运势，获得最佳的随机效果"};
    case BuffType::Gold: return {"金钟罩", "免疫1次攻击伤害"};
    case BuffType::Thorn: return {"尖刺", "被击伤时攻击者受到尖刺层数的伤害"};
    case BuffType::ShareMedicine: return {"药人", "本回合对此角色使用的第一件丹药对所有角色生效"};
    default: return {};
  }
}

}  // namespace

// The switch has no default, so compilers that warn about unhandled enumerators can point out a
// new notice that lacks a text.
std::string Enums::GetNoticeText(NoticeType type) {
  switch (type) {
    case NoticeType::NotEnoughMoney: return LocalText(100000029);
    case NoticeType::NoSpace: return LocalText(100000030);
    case NoticeType::InvalidType: return LocalText(100000031);
    case NoticeType::NoObject: return LocalText(100000032);
    case NoticeType::NoConnect: return LocalText(100000071);
    case NoticeType::OldVersion: return LocalText(100000090);
    case NoticeType::NoCloudTeamData: return LocalText(100000099);
    case NoticeType::NoTeamData: return LocalText(100000100);
    case NoticeType::UnfinishedFunction: return LocalText(100000210);
    case NoticeType::NoEnergy: return LocalText(100000120);
    case NoticeType::NoAppointedItem: return LocalText(100000121);
    case NoticeType::NoItem: return LocalText(100000166);
    case NoticeType::UnfinishedEvent: return LocalText(100000167);
    case NoticeType::UnfinishedSelection: return LocalText(100000168);
    case NoticeType::NoNoteItem: return LocalText(100000169);
    case NoticeType::GambleWin: return LocalText(100000150);
    case NoticeType::GambleFail: return LocalText(100000153);
  }
  // Reached only by a value that none of the cases names.
  return "";
}

std::string Enums::GetItemTypeText(ItemType type) {
  switch (type) {
    case ItemType::Character: return LocalText(100000016);
    case ItemType::Weapon: return LocalText(100000017);
    case ItemType::Helmet: return LocalText(100000018);
    case ItemType::Animal: return LocalText(100000019);
    case ItemType::Other: return "灵宝";
    case ItemType::Tree: return LocalText(100000020);
    case ItemType::Fruit: return LocalText(100000022);
    case ItemType::Wine: return LocalText(100000021);
    case ItemType::Food: return LocalText(100000023);
    case ItemType::Egg: return "蛋";
    case ItemType::Fish: return "鱼";
    default: return "";
  }
}

// Character and Other have a name in GetItemTypeText but no picture, and give the empty text here.
std::string Enums::GetItemTypeEmoji(ItemType type) {
  switch (type) {
    case ItemType::Weapon: return "<sprite=0>";
    case ItemType::Helmet: return "<sprite=1>";
    case ItemType::Animal: return "<sprite=2>";
    case ItemType::Fruit: return "<sprite=3>";
    case ItemType::Food: return "<sprite=4>";
    case ItemType::Wine: return "<sprite=5>";
    case ItemType::Tree: return "<sprite=6>";
    // These two have no picture tag, so their name stands in its place.
    case ItemType::Egg:
    case ItemType::Fish: return GetItemTypeText(type);
    default: return "";
  }
}

std::string Enums::GetItemClassText(const std::vector<ItemType>& types) {
  const auto has = [&](ItemType type) { return std::find(types.begin(), types.end(), type) != types.end(); };
  // A task is neither gear nor a fighter, and its type has no name, so its card names no kind.
  if (has(ItemType::Task)) return "";
  // One Character among the types is enough: a card that is both Character and Animal counts as a
  // fighter. Everything else, even an empty list, gets the gear text.
  return LocalText(has(ItemType::Character) ? 100000212 : 100000211);
}

std::string Enums::GetSiteText(Site site) {
  switch (site) {
    case Site::Eat: return LocalText(100000024);
    case Site::Death: return LocalText(100000025);
    case Site::Gold: return LocalText(100000026);
    case Site::Opera: return LocalText(100000188);
    case Site::Battle: return LocalText(100000189);
    case Site::Tech: return LocalText(100000190);
    default: return "";
  }
}

std::string Enums::GetEventOptionText(EventOption option) {
  switch (option) {
    case EventOption::Feed: return LocalText(100000123);
    case EventOption::Gamble2: return LocalText(100000146);
    case EventOption::Gamble5: return LocalText(100000147);
    case EventOption::Submit: return LocalText(100000125);
    // Both options carry the same label, so the player cannot tell them apart by the button's
    // text.
    case EventOption::Continue:
    case EventOption::TakeAndContinue: return LocalText(100000135);
    case EventOption::ImproveBattleReward: return LocalText(100000131);
    case EventOption::ImproveWorkReward: return LocalText(100000132);
    case EventOption::Pay: return LocalText(100000138);
    case EventOption::Refresh: return LocalText(100000144);
    case EventOption::Upgrade: return LocalText(100000154);
    case EventOption::Save: return LocalText(100000173);
    case EventOption::Withdraw: return LocalText(100000174);
    case EventOption::Recruit: return LocalText(100000176);
  }
  return "";
}

std::string Enums::GetBuffText(BuffType type) { return BuffTerm(type).name; }

std::string Enums::GetBuffDes(BuffType type) { return BuffTerm(type).explanation; }

// An empty optional, not an empty Term, says that the number has no explanation. For example, 99
// is tried as a condition, while 100 is looked up as a card.
std::optional<Term> Enums::GetTermDes(int term) {
  if (term >= kFirstCardTerm) {
    const ResourceManager& resources = *ResourceManager::Instance();
    const ItemDetails* card = resources.GetItemDetails(term);
    if (!card) return std::nullopt;
    return Term{resources.GetItemName(*card), resources.GetDefaultDes(*card)};
  }
  // The cast checks nothing. Numbers that are no listed condition, negative ones included, end in
  // the default.
  switch (static_cast<ConditionType>(term)) {
    // The keys go up in twos because TermAt reads a pair: TurnStart takes 100000037 as its name
    // and 100000038 as its explanation, and Die begins at 100000039.
    case ConditionType::TurnStart: return TermAt(100000037);
    case ConditionType::Die: return TermAt(100000039);
    case ConditionType::TurnEnd: return TermAt(100000041);
    case ConditionType::TeammateDie: return TermAt(100000043);
    case ConditionType::TeammateDieMultiple: return TermAt(100000045);
    case ConditionType::Prepare: return TermAt(100000047);
    case ConditionType::EatFood: return TermAt(100000049);
    default: return std::nullopt;
  }
}

// Only level 0 has a text of its own; all other levels share the second one.
std::string Enums::GetHardLevelText(int level) { return LocalText(level == 0 ? 100000214 : 100000215); }

// The level's text is itself localized before it goes into the sentence. Translations must spell
// the placeholder exactly as here, capitals included.
std::string Enums::GetRankModeFinishText(bool win, int hardLevel) {
  return Replace(LocalText(win ? 100000013 : 100000014), "[HARDLEVEL]", GetHardLevelText(hardLevel));
}

// Only the sign counts, so 1 and 5 give the same text, and zero has its own.
std::string Enums::GetBattleResultText(int result) {
  if (result == 0) return LocalText(100000036);
  return LocalText(result > 0 ? 100000034 : 100000035);
}

std::string Enums::GetTurnText(int turn) { return Replace(LocalText(100000155), "[turn]", std::to_string(turn)); }

// The bare number, with no localized words around it, unlike GetTurnText.
std::string Enums::GetRoundText(int round) { return std::to_string(round); }

std::string Enums::GetLevelDesText(int level) { return fmt::format("{}: {}", LocalText(100000033), level); }

// The dice count from 0, but players see faces from 1. A dice of 3 reaches the winning limit and
// is shown as 4; a dice of 2 loses and is shown as 3.
std::string Enums::GetGambleResultText(int dice) {
  return Replace(LocalText(dice >= kLowestWinningDice ? 100000186 : 100000187), "[diceResult]",
                 std::to_string(dice + 1));
}

std::string Enums::GetLockUIText(GamePlatform platform) {
  return LocalText(platform == GamePlatform::TapTap ? 100000205 : 100000204);
}

std::string Enums::GetDisplayModeText(DisplayMode mode) {
  switch (mode) {
    case DisplayMode::FullScreen: return LocalText(100000006);
    case DisplayMode::Window: return LocalText(100000007);
  }
  return "";
}

// Any value other than 2 and 1 falls to the last text, so an unexpected setting still shows a
// label.
std::string Enums::GetDisplayQualityText(int quality) {
  switch (quality) {
    case 2: return LocalText(100000218);
    case 1: return LocalText(100000219);
    default: return LocalText(100000220);
  }
}

// Each language is named in itself and not through LocalText, so players can find their own
// whatever language is in use.
std::string Enums::GetLanguageText(Language language) {
  switch (language) {
    case Language::English: return "English";
    case Language::ChineseSimplified: return "简体中文";
    default: return "";
  }
}

// At 0.05 seconds a character, a line of 20 characters takes one second to type; at 0.02 it takes
// 0.4 seconds.
float Enums::GetLanguageSpeed(Language language) {
  return language == Language::English || language == Language::ChineseSimplified ? 0.05f : 0.02f;
}

// A localized word followed by a number of four digits. Nothing here checks whether the name is
// taken, so two players can be given the same one.
std::string Enums::GetRandomUserName() { return LocalText(100000064) + std::to_string(RandomInt(1000, 9999)); }

}  // namespace lantern::game
