/*
 * Runs a clip on two tracks: a countdown in stepped time that answers IsPlaying, and, when the
 * mixer has a device, a voice that makes the sound. Each source registers itself with the mixer,
 * which steps it and has it reapply its gain when the levels change.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "engine/audio/audio_device.h"
#include "engine/audio/voice.h"

namespace lantern::engine {
namespace {

constexpr float kLowestPitch = 0.01f;

}  // namespace

AudioSource::AudioSource(Mixer& mixer, AudioGroup group) : mixer_(mixer), group_(group) {
  mixer_.sources_.push_back(this);
}

AudioSource::~AudioSource() { std::erase(mixer_.sources_, this); }

AudioSource& AudioSource::SetClip(const AudioClip* clip) {
  Stop();
  clip_ = clip;
  return *this;
}

AudioSource& AudioSource::SetGroup(AudioGroup group) {
  group_ = group;
  ApplyLevel();
  return *this;
}

AudioSource& AudioSource::SetVolume(float volume) {
  volume_ = std::max(volume, 0.0f);
  ApplyLevel();
  return *this;
}

AudioSource& AudioSource::SetPitch(float pitch) {
  // The floor keeps the countdown moving; at pitch 0 a started clip would count as playing for
  // good.
  pitch_ = std::max(pitch, kLowestPitch);
  if (voice_) voice_->SetPitch(pitch_);
  return *this;
}

AudioSource& AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  return *this;
}

void AudioSource::Play() {
  Stop();
  if (!clip_) return;
  secondsLeft_ = loop_ ? std::numeric_limits<float>::infinity() : clip_->length;
  mixer_.Remember({.clip = clip_->name, .group = group_, .volume = volume_, .pitch = pitch_});
  if (!mixer_.device_) return;
  voice_ = mixer_.device_->NewVoice(*clip_, loop_);
  voice_->SetPitch(pitch_);
  ApplyLevel();
  voice_->Start();
}

void AudioSource::Stop() {
  secondsLeft_ = 0;
  voice_.reset();
}

void AudioSource::Step(float dt) {
  // A 3 second clip at pitch 2 loses 2 seconds per stepped second and ends after 1.5; a loop's
  // infinity stays infinite.
  if (IsPlaying()) secondsLeft_ -= dt * pitch_;
  // The device runs a little behind the stepped clock, so the voice is left to finish by itself.
  if (voice_ && !voice_->Update()) voice_.reset();
}

void AudioSource::ApplyLevel() {
  if (voice_) voice_->SetGain(volume_ * mixer_.Gain(group_));
}

}  // namespace lantern::engine
