#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace lantern::engine {

class SampleBuffer;
class Voice;

// Where the mixer's sound goes. Short clips are decoded when first played and kept; long ones are streamed.
// Only one device can be open at a time, and it must outlive its voices.
class AudioDevice {
 public:
  static constexpr int kRecorderRate = 44100;

  // The system's default output; null, and logged, when there is none.
  static std::unique_ptr<AudioDevice> OpenSpeakers();
  // A device whose time passes only in Record, for measuring what would be heard.
  static std::unique_ptr<AudioDevice> OpenRecorder();

  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  std::unique_ptr<Voice> NewVoice(const AudioClip& clip, bool loop);

  // The next stereo frames of a recorder, interleaved.
  std::vector<float> Record(int frames);

 private:
  struct Handles;

  explicit AudioDevice(std::unique_ptr<Handles> handles);

  std::unique_ptr<Handles> handles_;
  std::map<std::string, std::unique_ptr<SampleBuffer>> decoded_;  // By file.
};

}  // namespace lantern::engine
