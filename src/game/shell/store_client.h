#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lantern::game {

// What the game needs of the TapTap store's client library. Answers come later, and on any thread.
class StoreClient {
 public:
  struct Options {
    std::string clientId;
    std::string clientToken;
    bool showSwitchAccount = false;
    bool useAgeRange = false;
  };

  struct LoginResult {
    enum class Status { Success, Cancelled, Failed };

    Status status = Status::Failed;
    std::string name;
    std::string unionId;
    std::string failure;
  };

  using LoginCallback = std::function<void(LoginResult)>;
  using ComplianceCallback = std::function<void(int code, std::string text)>;

  // The one compliance code that allows play.
  static constexpr int kPlayAllowed = 500;

  virtual void Init(const Options& options) = 0;
  // Called with the answer to each check, and again whenever the store changes its mind.
  virtual void RegisterComplianceCallback(ComplianceCallback callback) = 0;
  virtual void StartupCompliance(const std::string& unionId) = 0;
  virtual void Login(const std::vector<std::string>& scopes, LoginCallback callback) = 0;
  virtual void Logout() = 0;

 protected:
  ~StoreClient() = default;
};

}  // namespace lantern::game
