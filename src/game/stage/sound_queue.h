#pragma once

#include <deque>

#include "engine/audio/audio_source.h"
#include "game/common.h"
#include "model/media_records.h"

namespace lantern::game {

// One audio object of the queue. It sounds for as long as its node is shown.
class Sound : public Component {
 public:
  Sound();

  // Takes the clip and the volume, and a pitch from the range. Nothing for the name `None`.
  void SetSound(const SoundDetails& details, AudioGroup group);
  const AudioSource& source() const { return source_; }

 private:
  void OnEnable() override { source_.Play(); }
  void OnDisable() override { source_.Stop(); }

  AudioSource source_;
};

// Plays sound effects on audio objects from a queue that refills itself. Different clips overlap freely; the clip
// that was started last restarts instead of sounding twice.
class SoundQueue : public Component {
 public:
  void InitSoundEffect(const SoundDetails& details);
  std::size_t IdleCount() const { return soundQueue_.size(); }

 private:
  Sound& GetSoundPoolObject();
  Routine PlaySoundEffect(Sound& sound);
  void Requeue(Sound& sound);

  std::deque<Sound*> soundQueue_;
  Sound* currentSoundEffect_ = nullptr;
  RoutineHandle currentRoutine_;
};

}  // namespace lantern::game
