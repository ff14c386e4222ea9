/*
 * Sets up a small game for the rule tests and turns its records into values that are easy to
 * compare. The constructor builds the content from the scenario, starts a game, hands out the
 * given cards and levels the money. After that a command goes through Do, the host stores the
 * batches it is sent, and Take empties them into one list. Story, Values and IdsOf reduce such
 * records to text or identifiers. Looking at the bag, the equipment or the teammates is itself a
 * command, so it drops records that have not been taken yet.
 */
#include "table.h"

#include <fmt/format.h>

#include "rules/pools.h"

namespace lantern::test {
namespace {

Content MakeContent(const Scenario& scenario) {
  std::vector<ItemDetails> rows(scenario.cards.begin(), scenario.cards.end());
  rows.insert(rows.end(), scenario.given.begin(), scenario.given.end());
  // Adds the filler when no card is a shop item, also when there are no cards, so that the market
  // has something to draw.
  if (std::ranges::none_of(rows, &ItemDetails::isShopItem)) rows.push_back(Charm(kFiller).Shop());
  return {.items = ItemTable(std::move(rows)),
          .dialogData = {{{.dialogId = kDialog, .option0Result = scenario.dialogActs}}}};
}

// Only zeros at the end go: {1, 0, 3, 0, 0} becomes {1, 0, 3}, so a gap keeps its place.
Ids Trimmed(Ids ids) {
  while (!ids.empty() && ids.back() == 0) ids.pop_back();
  return ids;
}

// The member pointer selects the number to print, because fighters and slots name that field
// differently. The index counts pieces without an animation too, so it is the position on the
// board.
template <typename Piece>
void Tell(std::vector<std::string>& parts, std::string_view list, const std::vector<Piece>& pieces,
          int Piece::*number) {
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].animType == AnimType::None) continue;
    parts.push_back(fmt::format("{}{}:{}", list, i, MemberName(pieces[i].animType)));
    if (pieces[i].*number != 0) parts.back() += fmt::format(" {}", pieces[i].*number);
  }
}

std::string Tell(const ViewData& record) {
  if (record.reply != Reply::None) {
    return fmt::format("{} {}", MemberName(record.reply),
                       fmt::join(Trimmed({record.replyAnswer1, record.replyAnswer2}), " "));
  }
  std::vector<std::string> parts;
  Tell(parts, "p", record.teammatesAnim, &FighterAnimPiece::AnimNumber);
  Tell(parts, "e", record.enemiesAnim, &FighterAnimPiece::AnimNumber);
  Tell(parts, "bag", record.playerBagSlotsAnim, &SlotAnimPiece::animNumber);
  Tell(parts, "equip", record.playerEquipSlotsAnim, &SlotAnimPiece::animNumber);
  Tell(parts, "market", record.marketSlotsAnim, &SlotAnimPiece::animNumber);
  Tell(parts, "task", record.taskSlotsAnim, &SlotAnimPiece::animNumber);
  Tell(parts, "ebag", record.enemyBagSlotsAnim, &SlotAnimPiece::animNumber);
  return fmt::format("{}", fmt::join(parts, ", "));
}

}  // namespace

void RecordingHost::SaveTeamData(const TeamData& team, bool upLoad) {
  captured.push_back(team);
  requests.emplace_back(upLoad ? "upload" : "keep");
}

int RecordingHost::ReportBattleResult(int turn, int wins) {
  // Throws before anything is noted, so a failed report leaves no entry in `requests`.
  if (reportThrows) throw std::runtime_error("the line is down");
  requests.push_back(fmt::format("report {} {}", turn, wins));
  return addScore;
}

void RecordingHost::PrefetchTeamData(int turn, int heartNum) {
  requests.push_back(fmt::format("prefetch {} {}", turn, heartNum));
  RulesHost::PrefetchTeamData(turn, heartNum);
  // The team arrives within the call itself. `serverTeam` must be set when `prefetchArrives` is,
  // as an empty optional may not be dereferenced.
  if (prefetchArrives) HoldTeamData(*serverTeam);
}

std::optional<TeamData> RecordingHost::GetTeamData(int turn, int heartNum) {
  requests.push_back(fmt::format("fetch {} {}", turn, heartNum));
  return serverTeam;
}

Table::Table(Scenario scenario)
    : content(MakeContent(scenario)),
      host(scenario.host),
      random(scenario.seed),
      rules(content, {{{scenario.opponents}}}, host, random) {
  rules.NewGame(scenario.mode, {Site::Eat});
  for (const Card& card : scenario.given) Give(card.itemID);
  // The command adds an amount, so the difference is passed: with 12 in hand and 20 wanted it adds
  // 8. It comes after the gifts, so that it also evens out money that their acts may have moved.
  rules.TransferCommand(Command::AddMoney, scenario.money - money());
  Take();
}

Records Table::Do(Command command, int para1, int para2) {
  // Drops what is left from before, so that the result holds this command's records alone.
  Take();
  rules.TransferCommand(command, para1, para2);
  return Take();
}

Records Table::Take() {
  Records records;
  for (Records& batch : host.batches) std::ranges::move(batch, std::back_inserter(records));
  host.batches.clear();
  return records;
}

// Index -1 names no slot, so nothing is locked, but the reply still carries the state.
ViewData Table::View() { return Do(Command::Lock, -1).at(0); }

Records Table::Buy(int itemID, Command command, int target) {
  Do(Command::TestAddMarketItem, itemID);
  // The card just put on offer is taken from market index 0.
  return Do(command, 0, target);
}

Ids Table::Bag() { return Trimmed(IdsOf(View().playerBagSlotsAnim)); }
Ids Table::Equipment() { return IdsOf(View().playerEquipSlotsAnim); }

Ids Table::Teammates() {
  Ids ids;
  for (const FighterAnimPiece& teammate : View().teammatesAnim) ids.push_back(teammate.fighterID);
  return ids;
}

int Table::Pool(int itemID) const { return GetInventoryItemNum(run().offers.marketPool, itemID); }

Ids IdsOf(const std::vector<SlotAnimPiece>& slots) {
  Ids ids;
  for (const SlotAnimPiece& slot : slots) ids.push_back(slot.itemID);
  return ids;
}

std::string Values(const FighterAnimPiece& fighter) { return fmt::format("{}/{}", fighter.attack, fighter.life); }
std::string Values(const SlotAnimPiece& slot) { return fmt::format("{}/{}", slot.attack, slot.life); }

std::vector<std::string> Story(const Records& records) {
  std::vector<std::string> lines;
  for (const ViewData& record : records) {
    std::string line = Tell(record);
    // A reply without answers ends in the space of its format, as in "BattleStart ".
    if (line.ends_with(' ')) line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

// Returns a copy, so it may be called on the temporary list that Do returns.
ViewData FirstOf(const Records& records, Reply reply) {
  const auto found = std::ranges::find(records, reply, &ViewData::reply);
  if (found == records.end()) throw std::runtime_error(fmt::format("no {} record", MemberName(reply)));
  return *found;
}

int ResultOf(const Records& records) { return FirstOf(records, Reply::BattleFinish).replyAnswer1; }

}  // namespace lantern::test
