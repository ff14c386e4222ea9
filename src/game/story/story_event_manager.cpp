/*
 * Keeps the pool of story events and fills the day's board from it. A refresh walks the places and
 * asks for a kind of event; the pool is narrowed by that kind and by the current round, and the
 * chosen row is copied and completed with an opponent, a target or a sum from the game rules. The
 * pool itself stays as it was loaded, while eventList carries locked events from one day to the
 * next.
 */
#include "game/story/story_event_manager.h"

#include "engine/random.h"
#include "game/services/command_center.h"
#include "game/services/resource_manager.h"
#include "game/stage/view_manager.h"
#include "game/story/event_note_ui.h"
#include "model/json.h"

namespace lantern::game {
namespace {

constexpr std::size_t kBoardPlaces = 4;
constexpr std::size_t kRecruitPlaces = 2;
constexpr std::array kSearchedTypes{ItemType::Weapon, ItemType::Helmet, ItemType::Food, ItemType::Animal};

std::optional<TeamData> PickOpponent(CommandDispatcher& rules, int enemyDataID) {
  // An identifier of 0 or less leaves the choice of enemy to the rules. One that is not found
  // gives an empty result, so the event then has no fighterData.
  const TeamData* team = enemyDataID > 0 ? rules.PickEnemyById(enemyDataID) : &rules.PickEnemy();
  return team ? std::optional(*team) : std::nullopt;
}

}  // namespace

StoryEventManager::StoryEventManager(EventType testEventType) : testEventType_(testEventType) {
  InitEventPool(LoadJsonFile<EventData_SO>(ResourceManager::Instance()->DataPath("EventData_SO.json")));
}

void StoryEventManager::InitEventPool(const EventData_SO& eventData) {
  eventPool_ = eventData.eventList;
  std::erase_if(eventPool_, [](const EventDetails& row) { return row.delete_; });
}

void StoryEventManager::NewDay(int turn) {
  EventNoteUI::Instance()->NewDay(turn);
  RefreshEventBoard();
}

void StoryEventManager::RefreshEventBoard() {
  // On later calls the size is already right and resize changes nothing, which is what lets locked
  // events survive. On the first call it makes four empty places.
  eventList.resize(kBoardPlaces);
  for (std::size_t place = 0; place < kBoardPlaces; ++place) {
    // An empty place has no lock and is tried again at each refresh.
    if (eventList[place] && eventList[place]->locked) continue;
    eventList[place] = place < kRecruitPlaces ? GenerateEvent(EventType::BuyTeammate, EventType::None)
                                              : GenerateEvent(EventType::None, EventType::BuyTeammate);
  }
  // This comes after the loop and does not look at the lock, so a test event replaces even a
  // locked one in the last place.
  if (testEventType_ != EventType::None) eventList.back() = GenerateEvent(testEventType_, EventType::None);
}

std::optional<EventDetails> StoryEventManager::GenerateEvent(EventType eventType, EventType excludeEventType) {
  const int round = ViewManager::Instance()->lastPropertyData().round;
  std::vector<const EventDetails*> candidates;
  int totalWeight = 0;
  for (const EventDetails& row : eventPool_) {
    const bool isWanted =
        row.eventType != excludeEventType && (eventType == EventType::None || row.eventType == eventType);
    // Both ends of the window count: a row with turnMin 3 and turnMax 5 qualifies in rounds 3, 4
    // and 5.
    if (!isWanted || round < row.turnMin || round > row.turnMax) continue;
    candidates.push_back(&row);
    totalWeight += row.weight;
  }

  // The guard keeps RandomInt from being given the range 0 to -1 when there is nothing to draw
  // from.
  int draw = totalWeight > 0 ? RandomInt(0, totalWeight - 1) : 0;
  for (const EventDetails* row : candidates) {
    if (row->weight >= draw) return GenerateEvent(*row);
    draw -= row->weight;
  }
  return std::nullopt;
}

EventDetails StoryEventManager::GenerateEvent(const EventDetails& raw) {
  CommandDispatcher& rules = CommandCenter::Instance()->Dispatcher();
  // Working on a copy keeps the targets and opponents filled in below out of the pool, whose rows
  // are drawn again on other days.
  EventDetails event = raw.Copy();
  switch (event.eventType) {
    case EventType::FeedLand:
    case EventType::FeedViolence:
    case EventType::Refresh:
    case EventType::Gamble: event.fighterData = PickOpponent(rules, raw.enemyDataID); break;
    case EventType::Search:
      event.targetID = static_cast<int>(kSearchedTypes[RandomInt(0, kSearchedTypes.size() - 1)]);
      break;
    case EventType::BuyTeammate:
      // The rules are told which recruits the board already holds. An offer that is being replaced
      // is still among them, because its place is assigned after this returns.
      event.targetID = rules.GetEventTarget(EventType::BuyTeammate, RecruitsOnBoard());
      break;
    // This sum is kept in the manager and not in the event, so a later Bank event overwrites it.
    case EventType::Bank: eventSaveMoney_ = rules.GetEventSaveMoney(); break;
    default: break;
  }
  return event;
}

std::vector<int> StoryEventManager::RecruitsOnBoard() const {
  std::vector<int> recruits;
  for (const std::optional<EventDetails>& event : eventList) {
    if (event && event->eventType == EventType::BuyTeammate && event->targetID > 0) recruits.push_back(event->targetID);
  }
  return recruits;
}

}  // namespace lantern::game
