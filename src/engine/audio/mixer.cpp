/*
 * Turns names into cached clips, and the levels of a group into one gain. Snapshot blends from_
 * into to_ by elapsed time, Decibels adds the blended level to the parameters, and Gain makes a
 * factor of the sum. SetParameter, TransitionTo and a running transition in Step push the result
 * to the registered sources, so a playing voice follows along.
 */
#include "engine/audio/mixer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_file.h"
#include "engine/log.h"

namespace lantern::engine {
namespace {

constexpr size_t kHistoryLength = 512;

std::optional<AudioClip> OpenClip(const std::string& folder, std::string_view name) {
  std::string path = fmt::format("{}/{}.ogg", folder, name);
  const SoundFile file(path);
  if (!file.IsOpen()) {
    std::error_code unknown;
    LogWarning("The sound {} is {}", path, std::filesystem::exists(path, unknown) ? "unreadable" : "missing");
    return std::nullopt;
  }
  return AudioClip{.name = std::string(name), .file = std::move(path), .length = file.Seconds()};
}

}  // namespace

Mixer::Mixer(std::string folder, std::unique_ptr<AudioDevice> device)
    : folder_(std::move(folder)), device_(std::move(device)) {}

Mixer::~Mixer() = default;

const AudioClip* Mixer::Clip(std::string_view name) {
  auto found = clips_.find(name);
  // A failed open is stored too, as an empty optional, so the file is not tried again. Map entries
  // stay in place, which keeps returned pointers good as more clips arrive.
  if (found == clips_.end()) found = clips_.emplace(name, OpenClip(folder_, name)).first;
  return found->second ? &*found->second : nullptr;
}

void Mixer::SetParameter(MixerParameter parameter, float decibels) {
  parameters_[static_cast<size_t>(parameter)] = decibels;
  ApplyLevels();
}

float Mixer::Parameter(MixerParameter parameter) const { return parameters_[static_cast<size_t>(parameter)]; }

void Mixer::TransitionTo(MixerSnapshot snapshot, float seconds) {
  // Taken before the target and the times change, since Snapshot reads them; a transition cut off
  // halfway goes on from its halfway levels.
  from_ = Snapshot();
  to_ = snapshot;
  transitionSeconds_ = seconds;
  transitionElapsed_ = 0;
  ApplyLevels();
}

MixerSnapshot Mixer::Snapshot() const {
  // Also covers a transition of zero seconds, which would divide by zero below.
  if (transitionElapsed_ >= transitionSeconds_) return to_;
  const float progress = transitionElapsed_ / transitionSeconds_;
  return {std::lerp(from_.music, to_.music, progress), std::lerp(from_.effect, to_.effect, progress)};
}

float Mixer::Decibels(AudioGroup group) const {
  const MixerSnapshot snapshot = Snapshot();
  const std::array stages =
      group == AudioGroup::Music
          ? std::array{snapshot.music, Parameter(MixerParameter::Music), Parameter(MixerParameter::MusicVolume)}
          : std::array{snapshot.effect, Parameter(MixerParameter::Effect), 0.0f};
  float sum = 0;
  for (const float stage : stages) {
    // No boost elsewhere brings back what one stage has silenced.
    if (stage <= kSilentDecibels) return kSilentDecibels;
    sum += stage;
  }
  // Three stages of -30 add up to -90 and are raised to the floor of -80, which Gain turns into 0.
  return std::max(sum, kSilentDecibels);
}

float Mixer::Gain(AudioGroup group) const {
  const float decibels = Decibels(group);
  // A level of -20 dB is a factor of 0.1, and 0 dB is 1.
  return decibels > kSilentDecibels ? std::pow(10.0f, decibels / 20) : 0;
}

void Mixer::Step(float dt) {
  if (transitionElapsed_ < transitionSeconds_) {
    transitionElapsed_ += dt;
    ApplyLevels();
  }
  for (AudioSource* source : sources_) source->Step(dt);
}

void Mixer::Remember(PlayedSound sound) {
  if (history_.size() == kHistoryLength) history_.pop_front();
  history_.push_back(std::move(sound));
}

void Mixer::ApplyLevels() {
  for (AudioSource* source : sources_) source->ApplyLevel();
}

}  // namespace lantern::engine
