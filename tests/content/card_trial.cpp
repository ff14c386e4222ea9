#include "content/card_trial.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "content/shipped.h"

namespace lantern::test {
namespace {

constexpr int kFrontExtra = 190;
constexpr int kBackExtra = 191;

// A character with no ability, of a site that is never dealt.
ItemDetails Extra(int itemID, int attack, int life) {
  ItemDetails card(itemID);
  card.isCharacter = true;
  card.site = static_cast<Site>(kMemberCount<Site>);
  card.attack.baseAmount = attack;
  card.life.baseAmount = life;
  return card;
}

const Content& ShippedWithExtras() {
  static const Content content = [] {
    std::vector<ItemDetails> rows = Shipped().items.Rows();
    rows.push_back(Extra(kFrontExtra, 5, 20));
    rows.push_back(Extra(kBackExtra, 2, 30));
    return Content{ItemTable(std::move(rows)), Shipped().dialogData, Shipped().characterStoryData};
  }();
  return content;
}

OpponentLists Opponents(const std::string& foes) {
  TeamData team;
  team.turn = 1;
  std::istringstream words(foes);
  int attack = 0, life = 0;
  char slash = 0;
  for (int stand = 0; stand < kStands && words >> attack >> slash >> life; ++stand) {
    team.FighterOn(stand) = Extra(kFrontExtra, attack, life).Copy();
  }
  return {.storyTeamDataList_hard0 = {TeamData_SO{{team}}}};
}

template <class List, class Show>
std::string Words(const List& list, Show show) {
  std::string words;
  for (const auto& entry : list) {
    const std::string word = fmt::to_string(show(entry));
    if (!word.empty()) words += (words.empty() ? "" : " ") + word;
  }
  return words.empty() ? "none" : words;
}

std::string ShowFighters(const std::vector<FighterAnimPiece>& fighters) {
  return Words(fighters, [](const FighterAnimPiece& piece) { return fmt::format("{}/{}", piece.attack, piece.life); });
}

std::string ShowSlot(const SlotAnimPiece& slot) {
  if (slot.itemID == 0) return {};
  if (slot.itemAmount > 1) return fmt::format("{}x{}", slot.itemID, slot.itemAmount);
  if (slot.attack == 0 && slot.life == 0) return fmt::to_string(slot.itemID);
  return fmt::format("{}:{}/{}", slot.itemID, slot.attack, slot.life);
}

std::string ShowKind(int itemID) {
  const ItemDetails* card = ShippedWithExtras().items.Find(itemID);
  return card ? fmt::format("{}{}", MemberName(card->itemTypeTags.back()), card->level) : "";
}

}  // namespace

CardTrial::CardTrial(int itemID, const std::string& foes, std::uint64_t seed)
    : itemID_(itemID), random_(seed), dispatcher_(ShippedWithExtras(), Opponents(foes), *this, random_) {
  using enum Site;
  dispatcher_.NewGame(GameMode::Story, {Eat, Death, Gold, Opera, Battle, Tech});
  Send(Command::TestAddBagItem, Shipped().items.Find(itemID)->isCharacter ? itemID : kFrontExtra);
  Send(Command::TestAddBagItem, kBackExtra);
}

void CardTrial::Do(const std::string& step) {
  std::istringstream words(step);
  std::string verb;
  words >> verb;
  int number = 0;
  const int card = words >> number ? number : itemID_;

  if (verb == "take") return Send(Command::TestAddBagItem, card);
  if (verb == "wear" || verb == "eat") return Send(Command::BagToFighter, Take(card), 0);
  if (verb == "wear-back") return Send(Command::BagToFighter, Take(card), 1);
  if (verb == "buy") return Buy(card);
  if (verb == "feed") return Send(Command::BagToFighter, number, 0);
  if (verb == "sell") return Send(Command::BagSell, number);
  if (verb == "money") return Send(Command::AddMoney, number - now_.playerMoney);
  if (verb == "exp") return Send(Command::AddExp, number);
  if (verb == "refresh") return Send(Command::ManualRefreshMarket);
  if (verb == "burn") return BurnTask();
  if (verb == "end") return Send(Command::EndTurn);
  if (verb == "die") return Send(Command::DealBetResult, number - 1);
  if (verb != "answer") throw std::invalid_argument("no such step: " + step);
  const int asked =
      std::exchange(dialogId_, Shipped().dialogData.GetDialogPiece(dialogId_)->GetOption(number)->nextTextId);
  Send(Command::ClickDialogOption, asked, number);
}

std::string CardTrial::Read(const std::string& reading) const {
  const auto kind = [](const SlotAnimPiece& slot) { return ShowKind(slot.itemID); };
  if (reading == "team") return ShowFighters(now_.teammatesAnim);
  if (reading == "faces") return Words(now_.teammatesAnim, [](const auto& piece) { return piece.fighterID; });
  if (reading == "bag") return Words(now_.playerBagSlotsAnim, ShowSlot);
  if (reading == "market") return Words(now_.marketSlotsAnim, ShowSlot);
  if (reading == "kinds") return Words(now_.playerBagSlotsAnim, kind);
  if (reading == "free")
    return Words(now_.marketSlotsAnim, [&](const auto& slot) { return slot.free ? kind(slot) : ""; });
  if (reading == "choices") return Words(choices_, ShowKind);
  if (reading == "money") return fmt::to_string(now_.playerMoney);
  if (reading == "bank") return fmt::to_string(now_.bankMoney);
  if (reading == "hearts") return fmt::to_string(now_.heartNum);
  if (reading == "exp") return fmt::to_string(now_.exp);
  if (reading == "changes") return fmt::to_string(run().player.totalDressNum);
  if (reading == "vars") {
    const SlotAnimPiece& slot = now_.playerBagSlotsAnim.front();
    return fmt::format("{} {}", slot.var1[0], slot.var2[0]);
  }
  if (!reading.starts_with("blow")) throw std::invalid_argument("no such reading: " + reading);
  const ViewData& board = exchanges_.at(std::stoul(reading.substr(reading.find_first_of("123456789"))) - 1);
  return ShowFighters(board.teammatesAnim) + " vs " + ShowFighters(board.enemiesAnim);
}

void CardTrial::TransferReply(std::vector<ViewData> records) {
  for (const ViewData& record : records) {
    if (record.reply == Reply::BattleStart) exchanges_.clear();
    if (record.reply == Reply::ResetFightersQueue && record.inBattle) exchanges_.push_back(record);
    if (record.reply == Reply::SelectItem) choices_ = record.choices;
    if (record.reply == Reply::EnterMoneyHouse || record.reply == Reply::EnterGambleHouse)
      dialogId_ = record.replyAnswer1;
  }
  now_ = std::move(records.back());
}

int CardTrial::FreeBagSlot() const {
  const std::vector<SlotAnimPiece>& bag = now_.playerBagSlotsAnim;
  return static_cast<int>(std::ranges::find(bag, 0, &SlotAnimPiece::itemID) - bag.begin());
}

int CardTrial::Take(int itemID) {
  const int slot = FreeBagSlot();
  Send(Command::TestAddBagItem, itemID);
  return slot;
}

void CardTrial::Buy(int itemID) {
  Send(Command::TestAddMarketItem, itemID);
  Send(Command::BuyToBag, 0, FreeBagSlot());
}

// No command deals a task, so the market is refreshed, at no cost to the player, until it turns up.
void CardTrial::BurnTask() {
  constexpr int kMaxRefreshes = 500;
  for (int i = 0; i < kMaxRefreshes && now_.taskSlotsAnim.front().itemID != itemID_; ++i) {
    Send(Command::AddMoney, now_.refreshPrice);
    Send(Command::ManualRefreshMarket);
  }
  Send(Command::BurnTaskWithBagItem, 0, 0);
}

}  // namespace lantern::test
