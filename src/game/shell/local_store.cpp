/*
 * Answers compliance checks and logins from configured values, each from a routine that first
 * waits a moment. Compliance requests, whether asked for or forced by ChangeComplianceCode, end in
 * AnswerCompliance, which reports through the registered callback and then runs the play-time
 * clock. Logins end in AnswerLogin, which needs Init to have been called by the time it answers.
 */
#include "game/shell/local_store.h"

#include "game/services/localization.h"
#include "game/shell/shell_texts.h"

namespace lantern::game {
namespace {

constexpr float kAnswerSeconds = 0.2f;

// The store speaks the player's language; the stand-in takes the game's.
std::string TextOf(int code) {
  switch (code) {
    case StoreClient::kPlayAllowed: return "";
    case LocalStore::kPlayTimeUsedUp: return LocalText(shell_text::kStandInPlayTimeUsedUp);
    default: return LocalText(shell_text::kStandInAccountRefused);
  }
}

}  // namespace

LocalStore::LocalStore(const Config& config)
    : accountName_(config.tapAccountName),
      accountUnionId_(config.tapAccountUnionId),
      complianceCode_(config.tapComplianceCode),
      playSeconds_(static_cast<float>(config.tapPlaySeconds)) {}

void LocalStore::StartupCompliance(const std::string&) { StartRoutine(AnswerCompliance()); }

void LocalStore::ChangeComplianceCode(int code, std::optional<std::string> text) {
  complianceCode_ = code;
  complianceText_ = std::move(text);
  StartRoutine(AnswerCompliance());
}

void LocalStore::Login(const std::vector<std::string>&, LoginCallback callback) {
  StartRoutine(AnswerLogin(std::move(callback)));
}

Routine LocalStore::AnswerCompliance() {
  co_await Seconds(kAnswerSeconds);
  // Code and text are read after the wait, so a change made in the meantime is what gets reported.
  if (onCompliance_) onCompliance_(complianceCode_, complianceText_.value_or(TextOf(complianceCode_)));
  // A play time of zero or less means no limit, and a refused player has no clock to run.
  if (complianceCode_ != kPlayAllowed || playSeconds_ <= 0) co_return;
  co_await Seconds(playSeconds_);
  // The code may have changed during the wait. With 60 seconds of play time, the refusal is set
  // about 60.2 seconds after the check and reported 0.2 seconds later by a new routine, which then
  // stops because play is no longer allowed.
  if (complianceCode_ == kPlayAllowed) ChangeComplianceCode(kPlayTimeUsedUp);
}

// The callback is taken by value so that it lives in the routine across the wait.
Routine LocalStore::AnswerLogin(LoginCallback callback) {
  co_await Seconds(kAnswerSeconds);
  using enum LoginResult::Status;
  if (!initialised_) {
    callback({.status = Failed, .failure = "the store is not initialised"});
  } else if (accountName_.empty()) {
    callback({.status = Cancelled});
  } else {
    callback({.status = Success, .name = accountName_, .unionId = accountUnionId_});
  }
}

}  // namespace lantern::game
