#pragma once

#include <string_view>

#include "game/common.h"
#include "game/services/event.h"
#include "model/view_data.h"

namespace lantern::game {

class SlotUI;

enum class Gamestate { Play, LockControl };
LANTERN_ENUM(TutorialFinishCondition, Click, BuyItem, Equip)
enum class UIBehaviour { Click, Enter, Exit, BeginDrag, EndDrag };

// The bus through which screens and managers notify each other without knowing each other. A component listens while it
// is enabled: `WhileEnabled(EventHandler::ZoomEvent.Add(...))` in its OnEnable.
struct EventHandler {
  // A record is playing: redraw from it.
  static inline Event<const ViewData&> UpdateDisplayEvent;
  static inline Event<Vec2> ShiftFocusEvent;
  // A teammate has been placed on that stand.
  static inline Event<int> HideFighterBaseEvent;
  static inline Event<> TapLogInEvent;
  // Restarts the prepared tweens of that key.
  static inline Event<std::string_view> TweenAnimEvent;
  static inline Event<float> SetAnimSpeedEvent;
  static inline Event<TutorialFinishCondition> TutorialFinishEvent;
  static inline Event<> ShowFighterBasesEvent;
  static inline Event<> LanguageChangedEvent;
  static inline Event<> UpdateUserDataEvent;
  static inline Event<> BattleFinishEvent;
  static inline Event<> WindowResizeEvent;
  static inline Event<> ClickEmptyUIEvent;
  // With 1 for the right button, and at the end of a drag with what it was dropped on.
  static inline Event<SlotUI&, UIBehaviour, int, Node*> SlotBehaviourEvent;
  static inline Event<int> BattleEvent;
  // A mode of `ZoomScene`, and the seconds to get there.
  static inline Event<int, float> ZoomEvent;
  static inline Event<> PlayerTurnEvent;
  static inline Event<> EnemyTurnEvent;
  // A story board has ended.
  static inline Event<> FinishStoryEvent;
  static inline Event<Gamestate> GameStateEvent;
  // The run is over or has been left. Whatever it opened closes at once, so that none of it meets the next run.
  static inline Event<> RunEndedEvent;

  static void CallUpdateDisplayEvent(const ViewData& viewData) { UpdateDisplayEvent.Raise(viewData); }
  static void CallShiftFocusEvent(Vec2 position) { ShiftFocusEvent.Raise(position); }
  static void CallHideFighterBaseEvent(int baseIndex) { HideFighterBaseEvent.Raise(baseIndex); }
  static void CallTapLogInEvent() { TapLogInEvent.Raise(); }
  static void ActivateTweenAnimEvent(std::string_view key) { TweenAnimEvent.Raise(key); }
  static void CallSetAnimSpeedEvent(float speed) { SetAnimSpeedEvent.Raise(speed); }
  static void CallTutorialFinishEvent(TutorialFinishCondition condition) { TutorialFinishEvent.Raise(condition); }
  static void CallShowFighterBasesEvent() { ShowFighterBasesEvent.Raise(); }
  static void CallLanguageChangedEvent() { LanguageChangedEvent.Raise(); }
  static void CallUpdateUserDataEvent() { UpdateUserDataEvent.Raise(); }
  static void CallBattleFinishEvent() { BattleFinishEvent.Raise(); }
  static void CallWindowResizeEvent() { WindowResizeEvent.Raise(); }
  static void CallClickEmptyUIEvent() { ClickEmptyUIEvent.Raise(); }
  static void CallSlotBehaviourEvent(SlotUI& slot, UIBehaviour behaviour, int para, Node* target) {
    SlotBehaviourEvent.Raise(slot, behaviour, para, target);
  }
  static void CallBattleEvent(int value) { BattleEvent.Raise(value); }
  static void CallZoomEvent(int mode, float seconds) { ZoomEvent.Raise(mode, seconds); }
  static void CallPlayerTurnEvent() { PlayerTurnEvent.Raise(); }
  static void CallEnemyTurnEvent() { EnemyTurnEvent.Raise(); }
  static void CallFinishStoryEvent() { FinishStoryEvent.Raise(); }
  static void UpdateGameStateEvent(Gamestate state) { GameStateEvent.Raise(state); }
  static void CallRunEndedEvent() { RunEndedEvent.Raise(); }
};

}  // namespace lantern::game
