#pragma once

#include <optional>
#include <string>

#include "game/services/config.h"
#include "game/services/singleton.h"
#include "game/shell/store_client.h"

namespace lantern::game {

// Stands in for the store's client library. After a moment it answers with the configuration's account and compliance
// code, and with a refusal says why in the game's language; an account without a name is a player who cancels the
// login. With a play time set, allowed play ends when it has run out, as the store's play-time rules end it.
class LocalStore : public Singleton<LocalStore>, public StoreClient {
 public:
  explicit LocalStore(const Config& config);

  void Init(const Options&) override { initialised_ = true; }
  void RegisterComplianceCallback(ComplianceCallback callback) override { onCompliance_ = std::move(callback); }
  void StartupCompliance(const std::string& unionId) override;
  void Login(const std::vector<std::string>& scopes, LoginCallback callback) override;
  // Answers that are still on their way are lost.
  void Logout() override { StopAllRoutines(); }

  // Reports a new code unasked, as the store does when play time runs out, with the stand-in's own words for it unless
  // others are given. Later checks get the same.
  void ChangeComplianceCode(int code, std::optional<std::string> text = std::nullopt);

  // What the stand-in reports when the configured play time has run out.
  static constexpr int kPlayTimeUsedUp = 1030;
  bool initialised() const { return initialised_; }

 private:
  Routine AnswerCompliance();
  Routine AnswerLogin(LoginCallback callback);

  std::string accountName_;
  std::string accountUnionId_;
  int complianceCode_;
  std::optional<std::string> complianceText_;
  float playSeconds_;
  bool initialised_ = false;
  ComplianceCallback onCompliance_;
};

}  // namespace lantern::game
