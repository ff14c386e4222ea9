#pragma once

#include "game/services/singleton.h"

namespace lantern::game {

// The money house and the gamble house.
class EventStoryUI : public Singleton<EventStoryUI> {
 public:
  void OpenEventStory(Reply, int /*dialogId*/) {}
  void CloseEventStory() {}
};

}  // namespace lantern::game
