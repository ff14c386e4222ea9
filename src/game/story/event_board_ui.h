#pragma once

#include "engine/animator.h"
#include "engine/input_events.h"
#include "game/services/singleton.h"

namespace lantern::game {

// One notice on the board. It pops when it is shown and lights up under the pointer.
class EventTipUI : public Component, public HoverHandler {
 public:
  EventTipUI(Animator& tipAnim, Animator& tipBgAnim) : tipAnim_(tipAnim), tipBgAnim_(tipBgAnim) {}

  void OnPointerEnter(const PointerEvent&) override { Highlight(true); }
  void OnPointerExit(const PointerEvent&) override { Highlight(false); }

 private:
  void OnEnable() override { tipAnim_.SetTrigger("Pop"); }
  void Highlight(bool on);

  Animator& tipAnim_;
  Animator& tipBgAnim_;
};

// The notice board over the preparation screen: four fixed tips from fellow travellers.
class EventBoardUI : public Singleton<EventBoardUI> {
 public:
  EventBoardUI();

  // Refused, with a notice, while a pick is open.
  void OpenEventBoard();
  void CloseEventBoard() { content_.Hide(); }
  bool isOpen() const { return content_.IsActive(); }

 private:
  void OnDisable() override { CloseEventBoard(); }

  Node& content_;
};

}  // namespace lantern::game
