// The fighters that an `ActObject` names.

#include "model/settings.h"
#include "rules/arithmetic.h"
#include "rules/cloud_handler.h"
#include "rules/pools.h"
#include "rules/targets.h"

namespace lantern {
namespace {

using Fighters = std::vector<Fighter*>;

// An index outside the list names nobody, so the second enemy of a side with one fighter is an
// empty list and not an error.
Fighters At(const Fighters& fighters, int index) {
  return HasIndex(fighters, index) ? Fighters{fighters[index]} : Fighters{};
}

// Works on its own copy of the list and keeps the order, which matters to callers that take the
// front or the back of the result.
template <typename Test>
Fighters Where(Fighters fighters, Test test) {
  std::erase_if(fighters, [&](const Fighter* fighter) { return !test(*fighter); });
  return fighters;
}

// Removes by address. If the excluded fighter is null or not in the list, the list comes back
// whole.
Fighters Without(Fighters fighters, const Fighter* excluded) {
  std::erase(fighters, excluded);
  return fighters;
}

// The dead are only taken out at the next death check; until then they are alive with no life left.
Fighters Standing(const Side& side) {
  // The life read here includes equipment, so a helmet can keep a fighter standing.
  return Where(side.LivingFighters(), [](const Fighter& fighter) { return fighter.GetLife() >= 1; });
}

// The `count` fighters of the lowest rank; equals keep their order. A value that is drawn at random is read once.
template <typename Rank>
Fighters Lowest(const Fighters& fighters, int count, Rank rank) {
  // Pairs of rank and position. Sorting compares the position when ranks are equal, which keeps
  // line order: lives of 4, 2 and 2 give (4,0), (2,1), (2,2), and the lowest one is the fighter at
  // position 1.
  std::vector<std::pair<int, int>> ranked;
  ranked.reserve(fighters.size());
  for (int i = 0; i < Count(fighters); ++i) ranked.emplace_back(rank(*fighters[i]), i);
  std::ranges::sort(ranked);
  Fighters lowest;
  // Asking for more fighters than there are gives all of them.
  for (int i = 0; i < count && i < Count(ranked); ++i) lowest.push_back(fighters[ranked[i].second]);
  return lowest;
}

int ByLife(const Fighter& fighter) { return fighter.GetLife(); }
// Negated so that Lowest puts the strongest first: attacks of 7 and 4 rank as -7 and -4.
int ByAttackDescending(const Fighter& fighter) { return -fighter.GetAttack(); }
bool WasReborn(const Fighter& fighter) { return fighter.fighterDetails->diedInBattle; }
bool IsBadSpirit(const Fighter& fighter) { return fighter.fighterDetails->itemID == Settings::BadSpiritID; }

// A higher life empties the list and an equal one joins it: lives of 3, 5 and 5 leave the two
// fighters of 5. As the search starts from 0, a fighter below 0 is not taken, and a side with
// nobody else gives an empty list.
Fighters Healthiest(const Side& side) {
  Fighters healthiest;
  int highest = 0;
  for (Fighter* fighter : side.LivingFighters()) {
    const int life = fighter->GetLife();
    if (life > highest) healthiest.clear();
    if (life >= highest) healthiest.push_back(fighter);
    highest = std::max(highest, life);
  }
  return healthiest;
}

// The player's fighters come first, whichever side is asking.
Fighters Everyone(const CloudHandler& run) {
  Fighters everyone = run.player.LivingFighters();
  std::ranges::copy(run.opponent.LivingFighters(), std::back_inserter(everyone));
  return everyone;
}

// Steps through the side's list, whose low end is the front of the line.
constexpr int kAhead = -1;
constexpr int kBehind = 1;

// The nearest living teammate that way. A fighter that has just died still has its place in the line.
Fighters Nearest(const Side& side, const Fighter* fighter, int step) {
  // Negative for a fighter that is not in this side's list, and then it has no neighbours. The
  // walk uses the full list and not LivingFighters, where a dead fighter would have no position.
  const int position = side.IndexOf(fighter);
  if (position < 0) return {};
  for (int i = position + step; HasIndex(side.fighters, i); i += step) {
    // Tests the flag and not the life, so a neighbour at 0 life that has not been taken out yet
    // still counts.
    if (side.fighters[i]->alive) return {side.fighters[i].get()};
  }
  return {};
}

// While somebody stands, a fighter with no life left is not drawn. If nobody does, the draw falls
// back to those still flagged alive, so the act keeps a target until the death check.
Fighters DrawStanding(const CloudHandler& run, const Side& side) {
  const Fighters standing = Standing(side);
  return DrawSome(run, standing.empty() ? side.LivingFighters() : standing, 1);
}

// Takes the last one standing, but when nobody stands it falls back to the front of the line and
// not to the back.
Fighters LastStanding(const Side& side) {
  const Fighters standing = Standing(side);
  return standing.empty() ? At(side.LivingFighters(), 0) : Fighters{standing.back()};
}

Fighters Only(Fighter* fighter) { return fighter ? Fighters{fighter} : Fighters{}; }

}  // namespace

// Relies on the order in which ActObject declares its values, since two ranges are tested. A value
// added or moved inside a range becomes a fighter target without any change here, so this must be
// kept in step with the switch in GetObjFighters.
TargetKind KindOf(ActObject object) {
  using enum ActObject;
  if (object == None) return TargetKind::Side;
  const bool fighters = (object >= FrontEnemy && object <= SecondEnemy) ||
                        (object >= DangerTeammate && object <= DieTeammates) || object == SummonedFighter ||
                        object == NextTeammate || object == BadSpirits;
  return fighters ? TargetKind::Fighters : TargetKind::Slots;
}

// Teammates and enemies are relative to the given fighter. Without one, the player's side counts
// as its own. The pointers returned own nothing, and an empty list means that the act finds no
// target.
std::vector<Fighter*> GetObjFighters(const CloudHandler& run, Fighter* fighter, ActObject object) {
  using enum ActObject;
  const bool site = fighter ? fighter->site : kPlayer;
  const Side& own = run.side(site);
  const Side& other = run.side(!site);
  switch (object) {
    case Self: return Only(fighter);
    // Null when there is no such fighter, which gives an empty list.
    case SummonedFighter: return Only(run.latest.summonedFighter.get());
    case All: return Everyone(run);
    case RandomFighter: return DrawSome(run, Everyone(run), 1);

    case AllTeammates: return own.LivingFighters();
    // A fighter that is no longer among the living excludes nobody, and gets all living teammates.
    case OtherTeammates: return Without(own.LivingFighters(), fighter);
    case RandomTeammate: return DrawSome(run, own.LivingFighters(), 1);
    case RandomOtherTeammate: return DrawSome(run, Without(own.LivingFighters(), fighter), 1);
    case FrontTeammate: return At(own.LivingFighters(), 0);
    case NextTeammate: return Nearest(own, fighter, kBehind);
    case TeammateAhead: return Nearest(own, fighter, kAhead);
    // On equal life, the one nearest the front is chosen.
    case DangerTeammate: return Lowest(own.LivingFighters(), 1, ByLife);
    case DangerTeammates: return Lowest(own.LivingFighters(), 2, ByLife);
    case BestAttackTeammate: return Lowest(own.LivingFighters(), 1, ByAttackDescending);
    // Filters the living, so these are teammates on the field whose card carries the mark, not
    // fighters that are gone.
    case DieTeammates: return Where(own.LivingFighters(), WasReborn);
    case BadSpirits: return Where(own.LivingFighters(), IsBadSpirit);

    case AllEnemies: return other.LivingFighters();
    case FrontEnemy: return At(other.LivingFighters(), 0);
    case SecondEnemy: return At(other.LivingFighters(), 1);
    case BackEnemy: return LastStanding(other);
    case RandomEnemy: return DrawStanding(run, other);
    case BestLifeEnemy: return DrawSome(run, Healthiest(other), 1);
    // Objects that name slots or a whole side find no fighters here.
    default: return {};
  }
}

}  // namespace lantern
