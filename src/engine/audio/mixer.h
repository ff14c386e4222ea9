#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace lantern::engine {

class AudioDevice;
class AudioSource;

// This level and anything below it is silence.
inline constexpr float kSilentDecibels = -80;

enum class AudioGroup { Music, Effect };

// The levels that the game can set, in decibels. Music and Effect are the player's volumes of the two groups;
// MusicVolume is the level of the current track and adds to Music.
enum class MixerParameter { Music, Effect, MusicVolume };

// Levels that are added to the groups, in decibels. The mixer starts at the default one.
struct MixerSnapshot {
  float music = 0;
  float effect = 0;
};

// One entry of the mixer's history.
struct PlayedSound {
  std::string clip;
  AudioGroup group = AudioGroup::Effect;
  float volume = 1;
  float pitch = 1;
};

// Finds clips by name and sets the level of every source by its group. All of its state follows the stepped clock,
// so it behaves the same with a sound device and without one. It must outlive its sources.
class Mixer {
 public:
  // Clips are the files `folder`/<name>.ogg. Without a device the mixer is silent.
  Mixer(std::string folder, std::unique_ptr<AudioDevice> device);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Null for a missing or unreadable file, which is logged the first time. The clip lives as long as the mixer.
  const AudioClip* Clip(std::string_view name);

  void SetParameter(MixerParameter parameter, float decibels);
  float Parameter(MixerParameter parameter) const;

  // Moves to `snapshot` from wherever the levels are now, evenly in decibels. Zero seconds is at once.
  void TransitionTo(MixerSnapshot snapshot, float seconds);
  MixerSnapshot Snapshot() const;

  // The group's parameters and the snapshot together, as a level and as a factor.
  float Decibels(AudioGroup group) const;
  float Gain(AudioGroup group) const;

  // The latest few hundred sounds that were started, oldest first.
  const std::deque<PlayedSound>& History() const { return history_; }
  void ClearHistory() { history_.clear(); }

  void Step(float dt);

 private:
  friend class AudioSource;

  void Remember(PlayedSound sound);
  void ApplyLevels();

  std::string folder_;
  std::unique_ptr<AudioDevice> device_;
  std::map<std::string, std::optional<AudioClip>, std::less<>> clips_;
  std::vector<AudioSource*> sources_;
  std::deque<PlayedSound> history_;
  std::array<float, 3> parameters_{};
  MixerSnapshot from_;
  MixerSnapshot to_;
  float transitionSeconds_ = 0;
  float transitionElapsed_ = 0;
};

}  // namespace lantern::engine
