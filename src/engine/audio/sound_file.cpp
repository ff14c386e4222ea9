/*
 * Wraps a libsndfile handle, kept only for files of one or two channels with a known, positive
 * length; otherwise the object stays closed and its reads return nothing.
 */
#include "engine/audio/sound_file.h"

#include <sndfile.h>

namespace lantern::engine {

SoundFile::SoundFile(const std::string& path) : file_(nullptr, sf_close) {
  SF_INFO info{};
  file_.reset(sf_open(path.c_str(), SFM_READ, &info));
  // A file that was cut short reports the largest count as its length.
  if (!file_ || info.channels > 2 || info.frames <= 0 || info.frames == SF_COUNT_MAX) {
    file_.reset();
    return;
  }
  channels_ = info.channels;
  sampleRate_ = info.samplerate;
  frames_ = info.frames;
}

std::vector<float> SoundFile::Read(int64_t frames) {
  if (!file_) return {};
  std::vector<float> samples(frames * channels_);
  // The call returns frames, not samples, so 100 stereo frames leave 200 floats.
  samples.resize(sf_readf_float(file_.get(), samples.data(), frames) * channels_);
  return samples;
}

void SoundFile::Rewind() {
  if (file_) sf_seek(file_.get(), 0, SEEK_SET);
}

}  // namespace lantern::engine
