#include "engine/audio/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace lantern::engine {
namespace {

// A stream gains one chunk a frame until it is eight seconds ahead, which carries the music through a server request
// that blocks the game.
constexpr int kChunksPerSecond = 4;
constexpr size_t kChunksAhead = 8 * kChunksPerSecond;

// The player can raise a group by 20 dB. The device's limiter keeps the sum from clipping.
constexpr float kHighestGain = 10;

ALint SourceValue(ALuint source, ALenum name) {
  ALint value = 0;
  alGetSourcei(source, name, &value);
  return value;
}

}  // namespace

SampleBuffer::SampleBuffer(SoundFile& file, int64_t frames) {
  const std::vector<float> samples = file.Read(frames);
  if (samples.empty()) return;
  alGenBuffers(1, &id_);
  alBufferData(id_, file.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(float)), file.SampleRate());
}

SampleBuffer::~SampleBuffer() {
  if (!IsEmpty()) alDeleteBuffers(1, &id_);
}

Voice::Voice() {
  alGenSources(1, &source_);
  alSourcef(source_, AL_MAX_GAIN, kHighestGain);
  // Stereo goes to the two speakers as it was mixed, not through the 3D panner.
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::Voice(const SampleBuffer& whole, bool loop) : Voice() {
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(whole.Id()));
  alSourcei(source_, AL_LOOPING, loop);
}

Voice::Voice(SoundFile stream, bool loop) : Voice() {
  stream_ = std::make_unique<SoundFile>(std::move(stream));
  loopStream_ = loop;
  QueueChunk();
}

Voice::~Voice() { alDeleteSources(1, &source_); }

void Voice::SetGain(float gain) { alSourcef(source_, AL_GAIN, gain); }

void Voice::SetPitch(float pitch) { alSourcef(source_, AL_PITCH, pitch); }

void Voice::Start() { alSourcePlay(source_); }

bool Voice::Update() {
  // Read first: a source that stops after this still holds played chunks, and starting it would repeat them.
  const bool playing = SourceValue(source_, AL_SOURCE_STATE) == AL_PLAYING;
  DropPlayedChunks();
  if (stream_ && chunks_.size() < kChunksAhead) QueueChunk();
  if (playing) return true;
  if (chunks_.empty()) return false;
  Start();  // The stream ran dry while the game stood still.
  return true;
}

void Voice::QueueChunk() {
  const int frames = stream_->SampleRate() / kChunksPerSecond;
  auto chunk = std::make_unique<SampleBuffer>(*stream_, frames);
  if (chunk->IsEmpty() && loopStream_) {
    stream_->Rewind();
    chunk = std::make_unique<SampleBuffer>(*stream_, frames);
  }
  if (chunk->IsEmpty()) {
    stream_.reset();
    return;
  }
  const ALuint id = chunk->Id();
  alSourceQueueBuffers(source_, 1, &id);
  chunks_.push_back(std::move(chunk));
}

void Voice::DropPlayedChunks() {
  for (int played = SourceValue(source_, AL_BUFFERS_PROCESSED); played > 0 && !chunks_.empty(); --played) {
    ALuint id = 0;
    alSourceUnqueueBuffers(source_, 1, &id);
    chunks_.erase(chunks_.begin());
  }
}

}  // namespace lantern::engine
