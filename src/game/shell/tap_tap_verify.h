#pragma once

#include <optional>
#include <string>

#include "game/services/config.h"
#include "game/services/singleton.h"
#include "game/shell/store_client.h"

namespace lantern::game {

// A store login, as it is saved.
struct TapData {
  std::string name;
  std::string uniontId;

  LANTERN_FIELDS(TapData, name, uniontId)
};

// On TapTap, keeps the player's store login and asks the store whether that player may play. A refusal, whenever it
// comes, ends a running game and returns to the title page, where only a new check can let play start again. On Steam
// it does nothing.
class TapTapVerify : public Singleton<TapTapVerify> {
 public:
  enum class Compliance { Refused = -1, Waiting, Allowed };

  // `store` must outlive this.
  TapTapVerify(const Config& config, StoreClient& store);

  // The answer arrives later, in `valid`.
  void StartupCompliance();
  // A success is saved and raises TapLogInEvent; anything else is only logged.
  void LogInTapAsync();
  // For this run only: the saved login stays, and the next start reads it again.
  void LogOut();

  // False when the file is missing or unreadable, which leaves no login.
  bool ReadTapData();
  // Keeps an unreadable file beside before it writes over it, and does not write when that fails.
  void SaveTapData();
  // Forgets the login and its file. Nothing calls it; a logout keeps the file.
  void ClearTapData();
  bool ExistTapData() const { return tapData_.has_value(); }

  bool tapLoginSuccess() const { return ExistTapData(); }
  std::string tapName() const { return tapData_ ? tapData_->name : ""; }
  Compliance valid() const { return valid_; }
  // Whether a game may start: always on Steam, and on TapTap only while the store's last answer allows it.
  bool PlayAllowed() const;
  // What the store said with its last refusal, as it said it; none once it allows play again.
  const std::optional<std::string>& refusal() const { return refusal_; }

 private:
  void Start() override;
  void OnCompliance(int code, std::string text);
  void OnLogin(const StoreClient::LoginResult& result);

  StoreClient& store_;
  const StoreClient::Options options_;
  const std::string path_;
  std::optional<TapData> tapData_;
  bool keepFile_ = false;  // The file on disk could not be read, and is still to be kept.
  Compliance valid_ = Compliance::Waiting;
  std::optional<std::string> refusal_;
};

}  // namespace lantern::game
