#pragma once

#include "game/services/singleton.h"
#include "game/widgets/fold_button.h"

namespace lantern::engine {
class Animator;
}

namespace lantern::game {

// The traveller's notebook over the preparation screen. Its cover names the day, and its page, which folds out beside
// the cover, holds the rules of the road.
class EventNoteUI : public Singleton<EventNoteUI> {
 public:
  EventNoteUI();

  void NewDay(int turn);
  void HideOrShow();
  void OpenEventNoteUI() { SetNoteUIActive(true); }
  void CloseEventNoteUI() { SetNoteUIActive(false); }
  bool isOpen() const { return ui_.content.IsActive(); }

 private:
  struct Layout {
    Node& content;
    Node& panel;
    Label& headline;
    Animator& noteAnim;
    FoldButton hideShowBt;
    Button& closeBt;
  };

  static Layout BuildLayout(Node& root);
  void OnEnable() override;
  void SetNoteUIActive(bool active);

  Layout ui_;
  int turn_ = 0;
};

}  // namespace lantern::game
