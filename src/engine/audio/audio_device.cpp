/*
 * Opens an OpenAL device, either the speakers or a recorder that renders into memory, and makes
 * the voices that play clips on it. Both ways of opening wrap the device and its context in
 * Handles and give null when no context could be made. Short clips are decoded whole and shared by
 * later voices of the same file, while a long one gets a sound file of its own for each voice.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/voice.h"
#include "engine/log.h"

namespace lantern::engine {
namespace {

constexpr float kLongestDecodedSeconds = 5;

}  // namespace

struct AudioDevice::Handles {
  // A device that failed to open is accepted and leaves the context null, so callers need to check
  // only the context.
  Handles(ALCdevice* opened, const ALCint* attributes)
      : device(opened), context(opened ? alcCreateContext(opened, attributes) : nullptr) {
    if (context) alcMakeContextCurrent(context);
  }

  ~Handles() {
    if (context) {
      // The order matters: a context must not be current when it is destroyed, and a device closes
      // only after its contexts are gone.
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  ALCdevice* device;
  ALCcontext* context;
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
  // Head-related filtering is for sounds in space; it would only colour ours.
  constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  auto handles = std::make_unique<Handles>(alcOpenDevice(nullptr), kAttributes);
  if (!handles->context) {
    LogInfo("There is no sound device, so the game runs silent");
    return nullptr;
  }
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles)));
}

// A loopback device plays nothing by itself; it mixes only when Record asks, in stereo floats.
std::unique_ptr<AudioDevice> AudioDevice::OpenRecorder() {
  constexpr ALCint kAttributes[] = {ALC_FREQUENCY,
                                    kRecorderRate,  //
                                    ALC_FORMAT_CHANNELS_SOFT,
                                    ALC_STEREO_SOFT,  //
                                    ALC_FORMAT_TYPE_SOFT,
                                    ALC_FLOAT_SOFT,  //
                                    ALC_OUTPUT_LIMITER_SOFT,
                                    ALC_FALSE,
                                    0};
  auto handles = std::make_unique<Handles>(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
  return std::unique_ptr<AudioDevice>(handles->context ? new AudioDevice(std::move(handles)) : nullptr);
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

AudioDevice::~AudioDevice() = default;

std::unique_ptr<Voice> AudioDevice::NewVoice(const AudioClip& clip, bool loop) {
  // A clip of exactly 5 seconds is still decoded whole.
  if (clip.length > kLongestDecodedSeconds) return std::make_unique<Voice>(SoundFile(clip.file), loop);
  // The lookup adds an empty entry for a new file, which the first voice then fills.
  std::unique_ptr<SampleBuffer>& buffer = decoded_[clip.file];
  if (!buffer) {
    SoundFile file(clip.file);
    buffer = std::make_unique<SampleBuffer>(file, file.Frames());
  }
  return std::make_unique<Voice>(*buffer, loop);
}

// Needs a device from OpenRecorder. Left and right samples alternate, so 480 frames give 960
// floats, and each call carries on where the last one ended.
std::vector<float> AudioDevice::Record(int frames) {
  std::vector<float> samples(2 * frames);
  alcRenderSamplesSOFT(handles_->device, samples.data(), frames);
  return samples;
}

}  // namespace lantern::engine
