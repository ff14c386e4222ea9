#include "game/shell/scene_manager.h"

#include "engine/engine.h"
#include "engine/widgets/pictures_ahead.h"
#include "game/stage/audio_manager.h"
#include "game/stage/fighter_control.h"
#include "game/widgets/kit.h"
#include "game/widgets/tool_tip_ui.h"

namespace lantern::game {
namespace {

constexpr float kFadeSeconds = 0.6f;
constexpr float kDoorsOpenSeconds = 1.3f;
// How long a cover waits at most for the pictures behind it.
constexpr float kMostSecondsForPictures = 1;

// A leaf fills the half of the screen between two anchors.
Node& AddDoor(Node& wipe, Sprite leaf, float fromX) {
  return wipe.Add("Door").Anchored({fromX, 0}, {fromX + 0.5f, 1}).With<Image>(leaf);
}

}  // namespace

SceneManager::SceneManager(const Views& views)
    : views_(views),
      loadPage_(views.covers.Add("LoadPage").Stretched().With<Image>(theme::kCover).With<HitArea>().SetAlpha(0).Hide()),
      wipe_(views.covers.Add("Wipe").Stretched().With<HitArea>().Hide()),
      leftDoor_(AddDoor(wipe_, "ui/door_left", 0)),
      rightDoor_(AddDoor(wipe_, "ui/door_right", 0.5f)) {}

void SceneManager::ShowOnly(Node& view) {
  // The view shows at once, as its screens listen only while shown; a cover over it waits for these.
  PrefetchPictures(GetEngine().GetAssets(), view);
  if (&view == &views_.titlePageUI || &view == &views_.mainMenuUI)
    PrefetchPictures(GetEngine().GetAssets(), views_.titleScene);
  SwitchTo(view);
}

void SceneManager::SwitchTo(Node& view) {
  ToolTipUI::Instance()->HideAllTips();
  for (Node* other : {&views_.titlePageUI, &views_.mainMenuUI, &views_.prepareUI, &views_.battleUI, &views_.databaseUI,
                      &views_.storyPanel}) {
    if (other != &view) other->Hide();
  }
  // The story panel and the database lie over whatever backdrop the title page left.
  if (&view != &views_.storyPanel && &view != &views_.databaseUI)
    views_.titleScene.SetActive(&view == &views_.titlePageUI || &view == &views_.mainMenuUI);
  views_.preparePanels.SetActive(&view == &views_.prepareUI);
  view.Show();
}

// The first frame waits for all it shows.
void SceneManager::LoadTitlePage() {
  StopAllRoutines();
  for (Node* cover : {&loadPage_, &leftDoor_, &rightDoor_}) KillTweens(*cover);
  wipe_.Hide();
  SwitchTo(views_.titlePageUI);
  loadPage_.SetAlpha(0).Hide();
  AudioManager::Instance()->PlayBGM("Prepare", true);
}

void SceneManager::LoadMainMenu() {
  ShowOnly(views_.mainMenuUI);
  uncovering_.Stop();
  KillTweens(loadPage_);
  loadPage_.SetAlpha(0).Hide();
  CoverWhileDecoding();
  AudioManager::Instance()->PlayBGM("Prepare", true);
}

void SceneManager::LoadMainMenuFromTitlePage() { views_.mainMenuUI.Show(); }

void SceneManager::LoadDatabaseScene() {
  ShowOnly(views_.databaseUI);
  CoverWhileDecoding();
  FighterControl::Instance()->SetFightersActive(true);
}

void SceneManager::PrefetchBattleScene() { PrefetchPictures(GetEngine().GetAssets(), views_.battleUI); }

Routine SceneManager::LoadBattleScene() {
  AudioManager::Instance()->PlayAmbient();
  ShowOnly(views_.battleUI);
  co_await Seconds(1.8f);
  AudioManager::Instance()->PlayBGM("Battle", false);
}

Routine SceneManager::LoadPrepareScene() {
  ShowOnly(views_.prepareUI);
  co_await Seconds(0.8f);
  AudioManager::Instance()->PlayBGM("Prepare", true);
}

Routine SceneManager::LoadStoryPanel() {
  co_await FadeIn(FadeMode::Wipe);
  AudioManager::Instance()->PlayAmbient();
  co_await Seconds(1.5f);
  ShowOnly(views_.storyPanel);
  co_await Seconds(0.5f);
  co_await FadeOut(FadeMode::Wipe);
}

Routine SceneManager::FadeIn(FadeMode mode) {
  if (mode == FadeMode::Plain) {
    uncovering_.Stop();
    Fade(loadPage_.IgnorePointer(false).Show(), 1, kFadeSeconds);
    co_await Seconds(kFadeSeconds);
  } else if (mode == FadeMode::Wipe) {
    // The switch has begun, so the wipe takes the pointer at once. Its doors are large pictures: they wait aside and
    // close once they can be drawn, rather than come in bare.
    PrefetchPictures(GetEngine().GetAssets(), wipe_);
    const float aside = wipe_.Size().x / 2;
    leftDoor_.At(-aside, 0);
    rightDoor_.At(aside, 0);
    wipe_.Show();
    co_await WaitForPictures(GetEngine(), kMostSecondsForPictures);
    SlideDoors(true, kFadeSeconds);
    co_await Seconds(kFadeSeconds);
  }
}

Routine SceneManager::FadeOut(FadeMode mode) {
  if (mode != FadeMode::Plain && mode != FadeMode::Wipe) co_return;
  // What the cover lifts from must not show bare.
  co_await WaitForPictures(GetEngine(), kMostSecondsForPictures);
  if (mode == FadeMode::Plain) {
    co_await LiftLoadPage();
  } else {
    SlideDoors(false, kDoorsOpenSeconds);
    co_await Seconds(kDoorsOpenSeconds);
    wipe_.Hide();
  }
}

// A view that no cover hides would show bare until its backdrop is decoded: the plain cover goes up at once instead,
// and fades once it is. The view is already switched and listening, so the cover takes the pointer only while it
// hides the view whole: once the pictures are in, a click on what shows through reaches it.
void SceneManager::CoverWhileDecoding() {
  if (loadPage_.IsActive() || wipe_.IsActive() || !GetEngine().GetAssets().IsDecoding()) return;
  uncovering_.Stop();
  loadPage_.IgnorePointer(false).Show().SetAlpha(1);
  uncovering_ = StartRoutine(Uncover());
}

Routine SceneManager::Uncover() {
  co_await WaitForPictures(GetEngine(), kMostSecondsForPictures);
  loadPage_.IgnorePointer();
  co_await LiftLoadPage();
}

Routine SceneManager::LiftLoadPage() {
  Fade(loadPage_, 0, kFadeSeconds);
  co_await Seconds(kFadeSeconds);
  loadPage_.Hide();
}

void SceneManager::SlideDoors(bool shut, float seconds) {
  const float aside = wipe_.Size().x / 2;
  for (const auto& [door, open] : {std::pair(&leftDoor_, -aside), std::pair(&rightDoor_, aside)}) {
    Move(door->At(shut ? open : 0, 0), {shut ? 0 : open, 0}, seconds).Eased(Ease::InOutQuad);
  }
}

void SceneManager::ExitGame() { GetEngine().Quit(); }

}  // namespace lantern::game
