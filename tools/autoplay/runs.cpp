/*
 * Drives a seat through whole runs and sums up how they ended. PlayRun alternates a preparation
 * phase by the chosen player with EndTurn until the rules call the run over; PlayRuns repeats that
 * on one seat and one random stream, so each run starts where the last left the generator. The
 * last team saved in the seat decides which site a run is credited to.
 */
#include "autoplay/runs.h"

#include <algorithm>
#include <array>

#include "autoplay/players.h"

namespace lantern::autoplay {

Outcome PlayRun(Seat& seat, Random& random, const RunPlan& plan,
                const std::function<void(const TeamData&)>& afterBattle, const std::function<void()>& beforeEndTurn) {
  constexpr int kGiveUpTurn = 40;
  const CharacterStory& story = seat.story(plan.story);
  seat.NewGame(plan.story, plan.hardLevel, plan.startCharacter > 0 ? plan.startCharacter : story.characterID);
  const Site focus = story.siteList[random.Index(story.siteList)];
  const CloudHandler& run = seat.run();
  while (!run.IsOver()) {
    // Tested before the phase is played, so a run that reaches turn 40 stops without playing it.
    if (run.counters.turn >= kGiveUpTurn) return Outcome::Unfinished;
    if (plan.player == PlayerKind::Greedy) {
      PlayGreedyTurn(seat, focus);
    } else {
      PlayRandomTurn(seat, random);
    }
    // The two callbacks enclose EndTurn and nothing else, so a caller can time that command alone.
    if (beforeEndTurn) beforeEndTurn();
    seat.Send(Command::EndTurn);
    if (afterBattle) afterBattle(seat.lastTeam());
  }
  return run.counters.heartNum > 0 ? Outcome::Won : Outcome::Lost;
}

Tally PlayRuns(Seat& seat, Random& random, const RunPlan& plan, int runs) {
  Tally tally;
  for (int i = 0; i < runs; ++i) {
    const Outcome outcome = PlayRun(seat, random, plan);
    tally.won += outcome == Outcome::Won;
    tally.lost += outcome == Outcome::Lost;
    tally.unfinished += outcome == Outcome::Unfinished;
    tally.runaways += seat.run().budget.runawayCount();
    tally.mostReadings = std::max(tally.mostReadings, seat.run().budget.mostReadings());
    // Unfinished runs count here too, so a site's runs less its wins are not all losses.
    Tally::SiteTally& site = tally.sites[LeadingSite(seat.lastTeam())];
    ++site.runs;
    site.won += outcome == Outcome::Won;
  }
  return tally;
}

std::vector<const ItemDetails*> CardsOf(const TeamData& team) {
  // The pointers are borrowed from the team's cards and own nothing.
  std::vector<const ItemDetails*> cards;
  const auto add = [&](const ItemPtr& card) {
    if (card && card->itemID > 0) cards.push_back(card.get());
  };
  for (int stand = 0; stand < TeamData::kStands; ++stand) {
    add(team.FighterOn(stand));
    std::ranges::for_each(team.EquipmentOn(stand), add);
  }
  for (int slot = 0; slot < TeamData::kBagSlots; ++slot) std::ranges::for_each(team.BagStack(slot), add);
  return cards;
}

Site LeadingSite(const TeamData& team) {
  std::array<int, kMemberCount<Site>> counts{};
  for (const ItemDetails* card : CardsOf(team)) {
    if (!card->isCharacter && card->site != Site::None) ++counts[static_cast<int>(card->site)];
  }
  // A tie goes to the lower enum value: counts of {0, 2, 3, 3} give index 2.
  return static_cast<Site>(std::ranges::max_element(counts) - counts.begin());
}

}  // namespace lantern::autoplay
