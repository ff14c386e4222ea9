#pragma once

#include "game/services/singleton.h"
#include "model/story_records.h"

namespace lantern::game {

// Opens each new day and draws its board of events.
class StoryEventManager : public Singleton<StoryEventManager> {
 public:
  explicit StoryEventManager(EventType /*testEventType*/) {}

  void NewStory(const CharacterStory&) {}
  void NewDay(int /*turn*/) {}
  void CheckEventAfterBattle() {}
};

}  // namespace lantern::game
