/*
 * Tells one story out of the layout's list, either shot by shot or laid out whole. PlayStory
 * resets the page and then awaits PlayShots or shows the shots at once; inputEnable_ stays false
 * until a click has something to act on. In play mode the first left click leads from the pictures
 * to the conclusion and the next one calls Finish, while in the whole view the first click does.
 * telling_ holds the running routine and zoomedIn_ tells whether a zoom out is still owed, so
 * StopTelling can break off midway.
 */
#include "game/story/character_story_board.h"

#include "game/services/event_handler.h"
#include "game/shell/main_menu_ui.h"
#include "game/stage/audio_manager.h"
#include "game/stage/camera_manager.h"
#include "game/story/shot.h"

namespace lantern::game {
namespace {

// The camera goes only part of the way to a shot, so that the rest of the page stays in sight.
constexpr float kShareOfTheWay = 0.45f;
constexpr float kShotLensSize = 8;

}  // namespace

void CharacterStoryBoard::OnEnable() { Fade(GetNode().SetAlpha(0), 1, 0.2f); }

void CharacterStoryBoard::OnDisable() { StopTelling(); }

void CharacterStoryBoard::StopTelling() {
  telling_.Stop();
  // The exchange reads and clears the flag in one step, so a second call leaves the camera alone.
  if (std::exchange(zoomedIn_, false)) CameraManager::Instance()->ZoomOut();
}

Routine CharacterStoryBoard::PlayStory(int index, bool play) {
  StopTelling();
  isPlayMode_ = play;
  // Clicks stay dead from here until the shots have been shown, since a click reads story_ and the
  // state set below.
  finishConclusion_ = inputEnable_ = false;
  KillTweens(ui_.storyCanvasGroup.SetAlpha(1));
  KillTweens(ui_.continueText.SetAlpha(1).SetActive(!play));
  for (const StoryShotList& story : ui_.storyList) {
    story.page.Hide();
    story.conclusion.Hide();
  }
  // An index of -1, or one equal to the list's size, ends here with each page hidden. isPlayMode_
  // is already set, so Finish takes the right way out.
  if (index < 0 || index >= std::ssize(ui_.storyList)) {
    Finish();
    co_return;
  }

  story_ = &ui_.storyList[index];
  story_->page.Show();
  // The title would be cut off while the camera is close.
  KillTweens(story_->title.SetAlpha(play ? 0 : 1));
  if (play) {
    telling_ = StartRoutine(PlayShots());
    co_await telling_;
  } else {
    for (Shot* shot : story_->shotList) shot->ShowWhole();
    inputEnable_ = true;
  }
}

Routine CharacterStoryBoard::PlayShots() {
  AudioManager::Instance()->PlayAmbient();
  for (const Shot* shot : story_->shotList) shot->GetNode().Hide();
  co_await Seconds(0.3f);
  AudioManager::Instance()->PlayBGM("Story", false);
  co_await Seconds(0.2f);

  zoomedIn_ = true;
  for (Shot* shot : story_->shotList) {
    // With a share of 0.45, a shot at x 10 sends the camera to x 4.5.
    CameraManager::Instance()->ZoomIn(kShareOfTheWay * shot->GetNode().Show().WorldPosition(), kShotLensSize);
    co_await shot->Play();
  }
  co_await Seconds(0.3f);
  // Cleared before the camera goes back, so that a StopTelling during the waits below does not
  // zoom out again.
  zoomedIn_ = false;
  CameraManager::Instance()->ZoomOut();
  Fade(story_->title, 1, 0.5f).Delayed(0.4f);
  co_await Seconds(1);

  Fade(ui_.continueText.Show().SetAlpha(0), 1, 0.3f);
  inputEnable_ = true;
}

void CharacterStoryBoard::OnPointerDown(const PointerEvent& event) {
  if (!inputEnable_ || event.button != MouseButton::Left) return;
  if (isPlayMode_ && !finishConclusion_) {
    // Kept in the same handle as the shots, so that StopTelling also stops a conclusion under way.
    telling_ = StartRoutine(PlayConclusion());
  } else {
    Finish();
  }
}

Routine CharacterStoryBoard::PlayConclusion() {
  inputEnable_ = false;
  ui_.continueText.Hide();
  Fade(ui_.storyCanvasGroup, 0, 0.3f);
  co_await Seconds(0.6f);
  Fade(story_->conclusion.Show().SetAlpha(0), 1, 0.3f);
  co_await Seconds(0.5f);
  ui_.continueText.Show();
  inputEnable_ = finishConclusion_ = true;
}

void CharacterStoryBoard::Finish() const {
  if (isPlayMode_) {
    EventHandler::CallFinishStoryEvent();
  } else {
    MainMenuUI::Instance()->CloseCharacterStory();
  }
}

}  // namespace lantern::game
