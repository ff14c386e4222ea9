#include "game/shell/local_store.h"

namespace lantern::game {
namespace {

constexpr float kAnswerSeconds = 0.2f;

}  // namespace

LocalStore::LocalStore(const Config& config)
    : accountName_(config.tapAccountName),
      accountUnionId_(config.tapAccountUnionId),
      complianceCode_(config.tapComplianceCode),
      playSeconds_(static_cast<float>(config.tapPlaySeconds)) {}

void LocalStore::StartupCompliance(const std::string&) { StartRoutine(AnswerCompliance()); }

void LocalStore::ChangeComplianceCode(int code) {
  complianceCode_ = code;
  StartRoutine(AnswerCompliance());
}

void LocalStore::Login(const std::vector<std::string>&, LoginCallback callback) {
  StartRoutine(AnswerLogin(std::move(callback)));
}

Routine LocalStore::AnswerCompliance() {
  co_await Seconds(kAnswerSeconds);
  if (onCompliance_) onCompliance_(complianceCode_, "");
  if (complianceCode_ != kPlayAllowed || playSeconds_ <= 0) co_return;
  co_await Seconds(playSeconds_);
  if (complianceCode_ == kPlayAllowed) ChangeComplianceCode(kPlayTimeUsedUp);
}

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
