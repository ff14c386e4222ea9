#pragma once

#include <memory>

#include "engine/audio/mixer.h"

namespace lantern::engine {

class Voice;

// Plays one clip at a time into a group of the mixer, and falls silent when it is destroyed.
// Volume, pitch and group take effect at once; clip and loop at the next Play.
class AudioSource {
 public:
  explicit AudioSource(Mixer& mixer, AudioGroup group = AudioGroup::Effect);
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // Stops what is playing. A null clip is allowed and plays nothing.
  AudioSource& SetClip(const AudioClip* clip);
  AudioSource& SetGroup(AudioGroup group);
  // A factor: 1 is the clip as recorded.
  AudioSource& SetVolume(float volume);
  // A factor on speed and frequency: 2 is an octave up and half as long.
  AudioSource& SetPitch(float pitch);
  AudioSource& SetLoop(bool loop);

  const AudioClip* Clip() const { return clip_; }
  AudioGroup Group() const { return group_; }
  float Volume() const { return volume_; }
  float Pitch() const { return pitch_; }

  // Starts from the beginning, also when it is playing already.
  void Play();
  void Stop();
  bool IsPlaying() const { return secondsLeft_ > 0; }

 private:
  friend class Mixer;

  void Step(float dt);
  void ApplyLevel();

  Mixer& mixer_;
  AudioGroup group_;
  const AudioClip* clip_ = nullptr;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  float secondsLeft_ = 0;  // Of the clip at pitch 1; infinite for a loop.
  std::unique_ptr<Voice> voice_;
};

}  // namespace lantern::engine
