#pragma once

// Whole runs, and what came of them.

#include <functional>
#include <map>

#include "autoplay/seat.h"

namespace lantern::autoplay {

enum class PlayerKind { Greedy, Random };

struct RunPlan {
  PlayerKind player = PlayerKind::Greedy;
  int story = 0;
  int hardLevel = 0;
  int startCharacter = 0;  // 0 for the story's own
};

enum class Outcome { Won, Lost, Unfinished };

// Plays a run to its end, or gives it up at turn 40. `afterBattle` sees each team that fought.
Outcome PlayRun(Seat& seat, Random& random, const RunPlan& plan,
                const std::function<void(const TeamData&)>& afterBattle = {},
                const std::function<void()>& beforeEndTurn = {});

struct Tally {
  struct SiteTally {
    int runs = 0;
    int won = 0;
  };

  int won = 0;
  int lost = 0;
  int unfinished = 0;
  int runaways = 0;                 // commands that passed the bounds on runaway acts
  std::int64_t mostReadings = 0;    // the most that readings of variables cost within one command, or one battle
  std::map<Site, SiteTally> sites;  // by the leading site of the last team
};

Tally PlayRuns(Seat& seat, Random& random, const RunPlan& plan, int runs);

// Every card of a team: fighters, equipment and bag.
std::vector<const ItemDetails*> CardsOf(const TeamData& team);
// The site with the most items in the team; `None` when no item has one.
Site LeadingSite(const TeamData& team);

}  // namespace lantern::autoplay
