#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sf_private_tag;

namespace lantern::engine {

// Decodes a mono or stereo sound file piece by piece.
class SoundFile {
 public:
  explicit SoundFile(const std::string& path);

  // False for a file that is missing, broken or empty; reading such a file gives nothing.
  bool IsOpen() const { return file_ != nullptr; }
  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  int64_t Frames() const { return frames_; }
  float Seconds() const { return static_cast<float>(frames_) / static_cast<float>(sampleRate_); }

  // The next frames, with the channels interleaved: fewer at the end of the file, and none after it.
  std::vector<float> Read(int64_t frames);
  void Rewind();

 private:
  std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file_;
  int channels_ = 1;
  int sampleRate_ = 1;
  int64_t frames_ = 0;
};

}  // namespace lantern::engine
