/*
 * Stands between a player and the command dispatcher. Commands go out through Send, and the
 * records that come back through TransferReply set the open choices or dialog, which the player
 * then settles with Pick or Answer.
 */
#include "autoplay/seat.h"

#include <algorithm>

#include "model/json.h"

namespace lantern::autoplay {

// The dispatcher is handed this seat while the members declared after it are still unbuilt, so its
// constructor must not call back.
Seat::Seat(const Content& content, OpponentLists opponents, Random& random)
    : content_(content), random_(random), dispatcher_(content, std::move(opponents), *this, random) {}

void Seat::NewGame(int storyIndex, int hardLevel, int startCharacter) {
  choices_.clear();
  dialog_ = nullptr;
  answers_ = 0;
  dispatcher_.SwitchCurrentTeamData(storyIndex, hardLevel);
  dispatcher_.NewGame(GameMode::Story, story(storyIndex).siteList, startCharacter);
}

void Seat::Pick(int index) {
  // Emptied before sending, so that a new panel opened by the reply is kept.
  choices_.clear();
  Send(Command::FinishSelect, index);
}

void Seat::Answer(int option) {
  constexpr int kDieFaces = 6;
  constexpr int kMaxAnswersPerRun = 10'000;
  // NewGame resets the count; answer 10,000 still passes and the next one throws.
  if (++answers_ > kMaxAnswersPerRun) throw DataError("a house dialog has no way out");
  // Taken before the command goes out, since its records may replace or close dialog_.
  const DialogPiece::Option answer = dialog_->GetOption(option).value();
  Send(Command::ClickDialogOption, dialog_->dialogId, option);
  if (answer.nextTextId <= 0) return;
  dialog_ = content_.dialogData.GetDialogPiece(answer.nextTextId);
  if (FindAct(answer.result, ActType::Bet)) Send(Command::DealBetResult, random_.Range(0, kDieFaces));
}

void Seat::TransferReply(std::vector<ViewData> records) {
  for (ViewData& record : records) {
    switch (record.reply) {
      case Reply::SelectItem: choices_ = std::move(record.choices); break;
      case Reply::EnterMoneyHouse:
      case Reply::EnterGambleHouse: dialog_ = content_.dialogData.GetDialogPiece(record.replyAnswer1); break;
      case Reply::FinishStory: dialog_ = nullptr; break;
      default: break;
    }
  }
}

const ActionUnit* FindAct(const std::vector<ActionUnit>& program, ActType type) {
  // The result points into `program` and lasts only as long as its elements stay in place.
  const auto found = std::ranges::find(program, type, &ActionUnit::actionType);
  return found == program.end() ? nullptr : &*found;
}

}  // namespace lantern::autoplay
