#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound_file.h"

namespace lantern::engine {

// Decoded samples that have been handed to the sound device.
class SampleBuffer {
 public:
  // Takes up to `frames` frames from where the file stands.
  SampleBuffer(SoundFile& file, int64_t frames);
  ~SampleBuffer();
  SampleBuffer(const SampleBuffer&) = delete;
  SampleBuffer& operator=(const SampleBuffer&) = delete;

  unsigned Id() const { return id_; }
  bool IsEmpty() const { return id_ == 0; }

 private:
  unsigned id_ = 0;
};

// One playing of one clip on the sound device, either from a buffer that holds all of it or streamed from its file.
// Destroying the voice stops the sound.
class Voice {
 public:
  // The buffer must outlive the voice.
  Voice(const SampleBuffer& whole, bool loop);
  Voice(SoundFile stream, bool loop);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  void SetGain(float gain);
  void SetPitch(float pitch);
  void Start();
  // Keeps a stream fed. False once the sound is over.
  bool Update();

 private:
  Voice();

  void QueueChunk();
  void DropPlayedChunks();

  unsigned source_ = 0;
  std::unique_ptr<SoundFile> stream_;  // Null when nothing is left to decode.
  bool loopStream_ = false;
  std::vector<std::unique_ptr<SampleBuffer>> chunks_;  // In playing order.
};

}  // namespace lantern::engine
