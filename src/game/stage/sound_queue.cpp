/*
 * Lends a hidden audio object to each effect and takes it back when the sound ends. Showing the
 * node starts playback and hiding it stops it, so the clip must be set before the node is shown.
 */
#include "game/stage/sound_queue.h"

#include "engine/engine.h"
#include "engine/random.h"

namespace lantern::game {
namespace {

constexpr int kSoundsPerRefill = 20;

}  // namespace

Sound::Sound() : source_(GetEngine().GetMixer()) {}

void Sound::SetSound(const SoundDetails& details, AudioGroup group) {
  if (details.soundName == SoundName::None) return;
  source_.SetClip(GetEngine().GetMixer().Clip(details.soundClip))
      .SetVolume(details.soundVolume)
      .SetPitch(RandomFloat(details.soundPitchMin, details.soundPitchMax))
      .SetGroup(group);
}

void SoundQueue::InitSoundEffect(const SoundDetails& details) {
  if (details.soundName == SoundName::None || !IsActiveAndEnabled()) return;
  // The waiting routine is stopped before the object goes back by hand; otherwise it would queue
  // the same object a second time.
  if (currentRoutine_.IsRunning() &&
      currentSoundEffect_->source().Clip() == GetEngine().GetMixer().Clip(details.soundClip)) {
    currentRoutine_.Stop();
    Requeue(*currentSoundEffect_);
  }
  currentSoundEffect_ = &GetSoundPoolObject();
  currentSoundEffect_->SetSound(details, AudioGroup::Effect);
  currentSoundEffect_->GetNode().Show();
  currentRoutine_ = StartRoutine(PlaySoundEffect(*currentSoundEffect_));
}

Sound& SoundQueue::GetSoundPoolObject() {
  // Refills while one is still left, so the front below always exists. The new nodes are hidden
  // before `Sound` is attached, so none plays early.
  if (soundQueue_.size() <= 1) {
    Node& holder = GetNode().Add("Sound");
    for (int i = 0; i < kSoundsPerRefill; ++i) soundQueue_.push_back(&holder.Add("Sound").Hide().Attach<Sound>());
  }
  Sound& sound = *soundQueue_.front();
  soundQueue_.pop_front();
  return sound;
}

Routine SoundQueue::PlaySoundEffect(Sound& sound) {
  // Not the clip's length: at a low pitch it lasts longer.
  co_await Until([&sound] { return !sound.source().IsPlaying(); });
  Requeue(sound);
}

void SoundQueue::Requeue(Sound& sound) {
  sound.GetNode().Hide();
  soundQueue_.push_back(&sound);
}

}  // namespace lantern::game
