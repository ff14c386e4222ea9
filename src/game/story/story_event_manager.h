#pragma once

#include <optional>
#include <vector>

#include "game/services/singleton.h"
#include "model/story_records.h"

namespace lantern::game {

// Opens each new day: turns the notebook to its page and draws a board of four events, two recruit offers and two
// others. No screen offers the board's events to the player.
class StoryEventManager : public Singleton<StoryEventManager> {
 public:
  // Any `testEventType` but None takes the board's last place at every refresh. Throws `DataError`.
  explicit StoryEventManager(EventType testEventType);

  // The rows that are not marked deleted become the pool.
  void InitEventPool(const EventData_SO& eventData);
  void NewStory(const CharacterStory& characterStory) { currentCharacterStory_ = characterStory; }
  void NewDay(int turn);
  // Draws anew for every place whose event is not locked.
  void RefreshEventBoard();
  // A weighted draw among the rows whose window holds the round on screen. A type of None asks for any.
  std::optional<EventDetails> GenerateEvent(EventType eventType, EventType excludeEventType);
  // A copy of the row, completed with what its kind needs.
  EventDetails GenerateEvent(const EventDetails& raw);
  // No event goes on after its battle.
  void CheckEventAfterBattle() {}

  const std::optional<CharacterStory>& currentCharacterStory() const { return currentCharacterStory_; }
  int eventSaveMoney() const { return eventSaveMoney_; }

  // The board. A place for which no row qualified is empty.
  std::vector<std::optional<EventDetails>> eventList;

 private:
  std::vector<int> RecruitsOnBoard() const;

  EventType testEventType_;
  std::vector<EventDetails> eventPool_;
  std::optional<CharacterStory> currentCharacterStory_;
  int eventSaveMoney_ = 0;
};

}  // namespace lantern::game
