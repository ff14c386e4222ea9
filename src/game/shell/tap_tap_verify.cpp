/*
 * Keeps the store login in a file and turns the store's answers into one state, valid_, that
 * decides on TapTap whether a game may start. Answers to logins and checks go through the engine's
 * Post before they touch that state, because the store may give them on any thread. The title page
 * asks for a check and waits until valid_ leaves Waiting. A refusal can also come unasked, and
 * then ends the campaign.
 */
#include "game/shell/tap_tap_verify.h"

#include <filesystem>

#include "engine/engine.h"
#include "game/services/campaign_manager.h"
#include "game/services/client_manager.h"
#include "game/services/event_handler.h"
#include "game/shell/title_page_ui.h"
#include "model/json_forms.h"
#include "net/whole_file.h"

namespace lantern::game {

TapTapVerify::TapTapVerify(const Config& config, StoreClient& store)
    : store_(store),
      options_{.clientId = config.tapClientId,
               .clientToken = config.tapClientToken,
               .showSwitchAccount = false,
               .useAgeRange = true},
      path_(ClientManager::Instance()->Saves().PathOf("tapData.sav")) {
  if (config.platform != GamePlatform::TapTap) return;
  net::RemoveStaleCopies(path_);
  ReadTapData();
}

void TapTapVerify::Start() {
  if (ClientManager::Instance()->platform != GamePlatform::TapTap) return;
  store_.Init(options_);
  store_.RegisterComplianceCallback([this](int code, std::string text) {
    GetEngine().Post([this, code, text = std::move(text)]() mutable { OnCompliance(code, std::move(text)); });
  });
}

void TapTapVerify::StartupCompliance() {
  LogInfo("startup compliance");
  // Set before the store is asked, so that the waiting title page cannot take an earlier Allowed
  // for the new answer. Without a login id the state goes straight to Refused, which ends that
  // wait.
  valid_ = Compliance::Waiting;
  if (tapData_ && !tapData_->uniontId.empty()) {
    store_.StartupCompliance(tapData_->uniontId);
  } else {
    valid_ = Compliance::Refused;
  }
}

bool TapTapVerify::PlayAllowed() const {
  return ClientManager::Instance()->platform != GamePlatform::TapTap || valid_ == Compliance::Allowed;
}

void TapTapVerify::OnCompliance(int code, std::string text) {
  LogInfo("receive code {}", code);
  if (code == StoreClient::kPlayAllowed) {
    valid_ = Compliance::Allowed;
    refusal_.reset();
    TitlePageUI::Instance()->ShowRefusalText();
    return;
  }
  // Closed first, so that nothing on its way can start a game while the rest stops.
  valid_ = Compliance::Refused;
  // Stored before ShowRefusal, which reads it back through refusal().
  refusal_ = std::move(text);
  CampaignManager::Instance()->AbandonCampaign();
  TitlePageUI::Instance()->ShowRefusal();
}

void TapTapVerify::LogInTapAsync() {
  store_.Login({"public_profile"}, [this](StoreClient::LoginResult result) {
    GetEngine().Post([this, result = std::move(result)] { OnLogin(result); });
  });
}

void TapTapVerify::OnLogin(const StoreClient::LoginResult& result) {
  using enum StoreClient::LoginResult::Status;
  switch (result.status) {
    case Success:
      // Replaced before the event is raised, since the title page answers it by asking
      // tapLoginSuccess. A cancelled or failed login leaves the earlier data as it was.
      tapData_ = TapData{result.name, result.unionId};
      SaveTapData();
      EventHandler::CallTapLogInEvent();
      LogInfo("登录成功，当前用户 ID：{}", result.unionId);
      break;
    case Cancelled: LogInfo("用户取消登录"); break;
    case Failed: LogWarning("登录失败，出现异常：{}", result.failure); break;
  }
}

void TapTapVerify::LogOut() {
  store_.Logout();
  tapData_.reset();
  // What the store said was said of that player.
  refusal_.reset();
}

bool TapTapVerify::ReadTapData() {
  tapData_.reset();
  keepFile_ = false;
  const std::optional<std::string> text = net::ReadWholeFile(path_);
  if (!text) {
    // A file that is there and cannot be read, one far too large say, is kept before a login writes over it.
    std::error_code error;
    // A missing file gives false with no error, so nothing is kept; a file that exists, or a check
    // that itself fails, sets the flag.
    keepFile_ = std::filesystem::exists(path_, error) || error;
    return false;
  }
  LogInfo("UserDataPath: {}", path_);
  try {
    tapData_ = FromJson<TapData>(*text);
  } catch (const DataError& error) {
    LogWarning("{}: {}", path_, error.what());
    keepFile_ = true;
  }
  return ExistTapData();
}

void TapTapVerify::SaveTapData() {
  // The flag is cleared only once the copy is made, so after a failed KeepBeside the next save
  // tries again.
  if (!tapData_ || (keepFile_ && !net::KeepBeside(path_))) return;
  keepFile_ = false;
  net::ReplaceWholeFile(path_, ToJson(*tapData_));
}

void TapTapVerify::ClearTapData() {
  tapData_.reset();
  keepFile_ = false;
  net::RemoveFile(path_);
}

}  // namespace lantern::game
