/*
 * Runs the title page from its entrance to the hand-over to the main menu. OnEnable puts back what
 * an earlier leave changed and starts the entrance; a start request turns input off and either
 * leaves at once or, on TapTap, first waits for the store's answer. A refusal brings the page back
 * through ShowRefusal. The login button and the refusal panel are set from what TapTapVerify
 * holds, so that has to change before the methods that show them are called.
 */
#include "game/shell/title_page_ui.h"

#include "engine/engine.h"
#include "engine/text/fonts.h"
#include "engine/text/utf8.h"
#include "game/services/event_handler.h"
#include "game/shell/main_menu_ui.h"
#include "game/shell/scene_manager.h"
#include "game/shell/settings_ui.h"
#include "game/shell/shell_kit.h"
#include "game/shell/tap_tap_verify.h"
#include "game/shell/title_scene.h"
#include "game/stage/audio_manager.h"
#include "game/stage/fighter_control.h"
#include "game/widgets/scenery_motion.h"

namespace lantern::game {
namespace {

constexpr float kCastSeconds = 0.3f;
// The most of a store's text that the page shows: two lines' worth, and a bound on what comes from outside.
constexpr size_t kMostStoreCharacters = 120;

// The store's words as the page can show them: whole characters only, each line break or other control a blank, and
// nothing that the typeface would draw as a box.
std::string Printable(std::string_view text, const Font& face) {
  std::u32string characters;
  // The cut at 120 comes first, so characters dropped below are not made up for by later ones. A
  // carriage return with a line feed becomes two blanks.
  for (const char32_t character : DecodeUtf8(FirstCharacters(text, kMostStoreCharacters))) {
    if (IsControl(character)) {
      characters.push_back(U' ');
    } else if (face.Draws(character)) {
      characters.push_back(character);
    }
  }
  return EncodeUtf8(characters);
}

}  // namespace

TitlePageUI::TitlePageUI(const Config& config) : config_(config) {
  ui_.versionText.SetText(Settings::version);
  ui_.startGameBt.OnClick([this] { StartGame(); });
  ui_.tapLoginBt.OnClick([this] { LoginTap(); });
  ui_.settingsBt.OnClick([] { SettingsUI::Instance()->OpenSettingsUI(); });
  ui_.qqBt.OnClick([this] { OpenQQPage(); });
  ui_.feedBackBt.OnClick([this] { OpenFeedbackPage(); });
  ui_.discordBt.OnClick([this] { OpenFeedbackPage(); });
  ui_.tapWishListBt.OnClick([this] { OpenTapPage(); });
}

void TitlePageUI::OnEnable() {
  // What a start cut short was still fading.
  for (Node* node :
       {&ui_.fogGroup, &ui_.uiGroup, &ui_.titlePageGroup, &ui_.leftCharacters.node, &ui_.rightCharacters.node}) {
    KillTweens(*node);
  }
  // Leave fades the fog to nothing and Enter does not bring it back, so it is restored here.
  ui_.fogGroup.SetAlpha(1);
  SetInputEnable(true);
  WhileEnabled(EventHandler::TapLogInEvent.Add([this] { ShowStartOrLogin(); }));
  FighterControl::Instance()->SetFightersActive(false);
  ShowLinks();
  ShowStartOrLogin();
  ShowRefusalText();
  entering_ = StartRoutine(Enter());
}

void TitlePageUI::SetInputEnable(bool enable) {
  // The flag stops StartGame however it is called; the group's setting keeps the pointer from the
  // buttons.
  inputEnable_ = enable;
  ui_.uiGroup.IgnorePointer(!enable);
}

void TitlePageUI::ShowLinks() {
  ui_.qqBt.GetNode().SetActive(!config_.chatGroupLink.empty());
  ui_.feedBackBt.GetNode().SetActive(!config_.feedbackLink.empty());
  ui_.discordBt.GetNode().SetActive(!config_.feedbackLink.empty() && config_.platform == GamePlatform::Steam);
  ui_.tapWishListBt.GetNode().SetActive(!config_.tapStoreLink.empty());
}

void TitlePageUI::ShowStartOrLogin() {
  const bool mayStart = config_.platform == GamePlatform::Steam || TapTapVerify::Instance()->tapLoginSuccess();
  ui_.startGameBt.GetNode().SetActive(mayStart);
  ui_.tapLoginBt.GetNode().SetActive(!mayStart);
}

void TitlePageUI::ShowRefusal() {
  if (SettingsUI::Instance()->isOpen()) SettingsUI::Instance()->CloseSettingsUI();
  MainMenuUI::Instance()->CloseWindows();
  // A page that is leaving, or gone, is shown afresh; one that waits for the answer takes it as it is.
  if (leaving_.IsRunning()) GetNode().Hide();
  SceneManager::Instance()->LoadTitlePage();
  ShowRefusalText();
}

void TitlePageUI::ShowRefusalText() {
  const std::optional<std::string>& refusal = TapTapVerify::Instance()->refusal();
  ui_.refusal.root.SetActive(refusal.has_value());
  if (!refusal) return;
  const std::string shown = Printable(*refusal, GetEngine().GetFonts().Face(false));
  // The label must hold the new words before ArrangeRefusal, which measures them to choose one
  // line or two. When nothing printable is left, the panel shows only its heading.
  ui_.refusal.storeText.SetText(shown);
  ArrangeRefusal(ui_.refusal);
}

Routine TitlePageUI::Enter() {
  EventHandler::CallZoomEvent(ZoomScene::kMenu, 0);
  EventHandler::CallZoomEvent(ZoomScene::kTitle, 0.3f);
  // The logo fades in first, and the buttons and casts follow about 0.2 seconds later, so these
  // are made invisible or moved aside before the first wait.
  ui_.uiGroup.SetAlpha(0);
  // Each Cast in the braced list is a copy, but it holds its node by reference, so the page's own
  // node is moved.
  for (const auto& cast : {ui_.leftCharacters, ui_.rightCharacters}) cast.node.At(cast.aside);
  Fade(ui_.titlePageGroup.SetAlpha(0), 1, 0.2f);
  co_await Seconds(0.2f);
  co_await NextFrame();
  Fade(ui_.uiGroup, 1, 0.2f);
  for (const auto& cast : {ui_.leftCharacters, ui_.rightCharacters}) Move(cast.node, cast.onScreen, kCastSeconds);
  // What a script that starts the game waits for.
  LogInfo("The title page is shown");
}

void TitlePageUI::StartGame() {
  if (!inputEnable_) return;
  SetInputEnable(false);
  if (config_.platform == GamePlatform::TapTap) {
    // This routine is not kept in leaving_, so a refusal that arrives during the check does not
    // hide the page.
    StartRoutine(CheckAndLeave());
  } else {
    leaving_ = StartRoutine(Leave());
  }
}

Routine TitlePageUI::CheckAndLeave() {
  TapTapVerify* store = TapTapVerify::Instance();
  store->StartupCompliance();
  co_await Until([store] { return store->valid() != TapTapVerify::Compliance::Waiting; });
  if (store->valid() == TapTapVerify::Compliance::Allowed) {
    leaving_ = StartRoutine(Leave());
  } else {
    // Refused, by the store or for want of a login: the player may press start again.
    SetInputEnable(true);
  }
}

Routine TitlePageUI::Leave() {
  // An entrance still waiting would otherwise go on to fade the buttons in and slide the casts
  // back during the leave.
  entering_.Stop();
  EventHandler::ActivateTweenAnimEvent(kTitlePageFade);
  PlaySound(SoundName::Door);
  Fade(ui_.uiGroup, 0, 0.1f);
  co_await Seconds(0.2f);
  EventHandler::CallZoomEvent(ZoomScene::kMenu, 0.5f);
  for (const auto& cast : {ui_.leftCharacters, ui_.rightCharacters}) Move(cast.node, cast.aside, kCastSeconds);
  co_await Seconds(0.2f);
  Fade(ui_.titlePageGroup, 0, 0.2f);
  co_await Seconds(0.2f);
  // Comes 0.6 seconds in, after three waits of 0.2, while the fog is still up; the fog starts to
  // fade at 0.9 and the page hides at 1.3.
  SceneManager::Instance()->LoadMainMenuFromTitlePage();
  co_await Seconds(0.3f);
  Fade(ui_.fogGroup, 0, 0.4f);
  co_await Seconds(0.4f);
  GetNode().Hide();
}

void TitlePageUI::LoginTap() { TapTapVerify::Instance()->LogInTapAsync(); }

void TitlePageUI::LogOutTap() {
  // Comes before the two calls below, which read the login and the refusal that it clears: on
  // TapTap the login button returns, and the refusal panel goes.
  TapTapVerify::Instance()->LogOut();
  SettingsUI::Instance()->CloseSettingsUI();
  ShowStartOrLogin();
  ShowRefusalText();
}

void TitlePageUI::OpenQQPage() { OpenOutsidePage(GetEngine(), config_.chatGroupLink); }
void TitlePageUI::OpenFeedbackPage() { OpenOutsidePage(GetEngine(), config_.feedbackLink); }
void TitlePageUI::OpenTapPage() { OpenOutsidePage(GetEngine(), config_.tapStoreLink); }
void TitlePageUI::OpenSteamPage() { OpenOutsidePage(GetEngine(), config_.steamStoreLink); }

}  // namespace lantern::game
