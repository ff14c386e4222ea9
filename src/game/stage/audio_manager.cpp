/*
 * Looks up sounds and music by name in two lists and passes them on to the effect pool or the
 * music source. PlayBGM finds the track of a view and starts ChangeMusic as a routine, which
 * silences the old track, pauses, then sets the new clip and brings the mixer back up. currentBGM_
 * ties the steps together: it tells whether there is a track to fade out and whether a request
 * repeats the one playing.
 */
#include "game/stage/audio_manager.h"

#include "engine/engine.h"
#include "game/services/client_manager.h"
#include "game/services/resource_manager.h"
#include "game/stage/pool_manager.h"
#include "model/json.h"

namespace lantern::game {
namespace {

constexpr MixerSnapshot kNormal{};
constexpr MixerSnapshot kAmbient{.music = kSilentDecibels};
constexpr float kMusicFadeSecond = 1;
constexpr float kPauseBetweenTracks = 0.5f;
constexpr float kTransitionSeconds = 3;

template <class Table>
Table Load(std::string_view file) {
  return LoadJsonFile<Table>(ResourceManager::Instance()->DataPath(file));
}

}  // namespace

AudioManager::AudioManager()
    : soundDetailsListData_(Load<SoundDetailsList_SO>("SoundDetailsList_SO.json")),
      sceneSoundListData_(Load<SceneSoundList_SO>("SceneSoundList_SO.json")),
      BGMSource_(GetEngine().GetMixer(), AudioGroup::Music) {}

void AudioManager::Start() {
  const UserSettings& settings = ClientManager::Instance()->userSettings();
  SetMusicVolume(settings.musicVolume);
  SetEffectVolume(settings.effectVolume);
}

void AudioManager::PlaySoundEffect(SoundName name) {
  // A name that the list does not have plays nothing.
  if (const SoundDetails* details = soundDetailsListData_.GetSoundDetails(name))
    PoolManager::Instance()->InitSoundEffect(*details);
}

void AudioManager::PlayBGM(std::string_view sceneName, bool hasTransitionTime) {
  const SceneSoundItem* item = sceneSoundListData_.GetSceneItem(sceneName);
  // A view without an entry leaves the music as it is. The same track is started again if its
  // source has stopped.
  if (!item || (item->music == currentBGM_ && BGMSource_.IsPlaying())) return;
  StartRoutine(ChangeMusic(item->music, hasTransitionTime ? kTransitionSeconds : 0));
}

Routine AudioManager::ChangeMusic(SoundName music, float transitionSeconds) {
  // With no current track, at first or after PlayAmbient, there is nothing to fade out and the new
  // one starts without the pause.
  if (currentBGM_ != SoundName::None) {
    PlayAmbient();
    co_await Seconds(kPauseBetweenTracks);
  }
  currentBGM_ = music;
  const SoundDetails* track = soundDetailsListData_.GetSoundDetails(music);
  // Asking for None therefore just fades the old track out.
  if (!track || music == SoundName::None) co_return;

  Mixer& mixer = GetEngine().GetMixer();
  // A soundVolume of 0 gives kSilentDecibels, and each 0.1 more raises the level by 10 decibels.
  mixer.SetParameter(MixerParameter::MusicVolume, track->soundVolume * 100 + kSilentDecibels);
  BGMSource_.SetClip(mixer.Clip(track->soundClip)).SetLoop(true).Play();
  mixer.TransitionTo(kNormal, transitionSeconds);
}

void AudioManager::PlayAmbient() {
  // The source is silenced here but goes on playing. If the name stayed, PlayBGM would take a
  // request for the same track as already met and leave it silent.
  currentBGM_ = SoundName::None;
  GetEngine().GetMixer().TransitionTo(kAmbient, kMusicFadeSecond);
}

void AudioManager::SetMusicVolume(float decibels) {
  // A different parameter from the MusicVolume that each track sets, so changing tracks does not
  // overwrite the user's volume.
  GetEngine().GetMixer().SetParameter(MixerParameter::Music, decibels);
}

void AudioManager::SetEffectVolume(float decibels) {
  GetEngine().GetMixer().SetParameter(MixerParameter::Effect, decibels);
}

}  // namespace lantern::game
