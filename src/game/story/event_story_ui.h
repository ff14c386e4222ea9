#pragma once

#include <memory>
#include <string>

#include "game/services/singleton.h"
#include "model/story_records.h"

namespace lantern::game {

class EventStoryAnim;
struct HouseLayout;

// The money house and the gamble house: a chain of dialog pieces over the preparation screen. The rules open and close
// a house, and run what each chosen option says.
class EventStoryUI : public Singleton<EventStoryUI> {
 public:
  EventStoryUI();
  ~EventStoryUI() override;

  // `reply` names the house. The gamble house rolls its die now, once for the whole visit.
  void OpenEventStory(Reply reply, int dialogId);
  void CloseEventStory();
  // Folds the house away and back; it stays open. Shown again, it decides anew which options the purse can pay.
  void HideOrShow();
  // Open, and not folded away.
  bool IsShowing() const;
  void ClickOption(int index);
  // An identifier that names no piece leaves none current.
  void ShowDialog(int dialogID);
  // Fills in the bank balance and the result of the bet.
  std::string TranslateDialogText(std::string text) const;

  // 0 to 5.
  int diceResult() const { return diceResult_; }

 private:
  void OnEnable() override;
  Routine DialogCoroutine(const DialogPiece* piece);
  void CloseAtOnce();
  void RenewOptions();
  void SetOptions(const DialogPiece& piece);
  void SetOption(int index, const DialogPiece::Option& option);
  void SetShown(bool show);

  std::unique_ptr<HouseLayout> ui_;
  EventStoryAnim* currentStoryAnim_ = nullptr;
  const DialogPiece* currentDialog_ = nullptr;
  bool optionsAreUp_ = false;
  int diceResult_ = 0;
};

}  // namespace lantern::game
