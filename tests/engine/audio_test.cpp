/*
 * Tests the mixer and its sources in two ways: without a device, where sounds advance only as the
 * test steps the mixer, and with a recorder, whose output is compared with the samples put in. The
 * fixture writes a short and a long clip of known samples, so the expected value of any frame can
 * be calculated. In the recorded tests, taking frames and stepping the mixer alternate as in a
 * running game, and leaving out the steps imitates a game that is blocked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "support/files.h"

namespace lantern::engine {
namespace {

constexpr int kRate = AudioDevice::kRecorderRate;
// The frames that one step of a sixtieth of a second takes up, so that recording and stepping keep
// the same pace.
constexpr int kFramesPerStep = kRate / 60;

// A sawtooth whose period divides no chunk, so that a lost or repeated piece shows.
int16_t SampleAt(int frame) { return static_cast<int16_t>(1000 + frame % 1009); }

// Plain PCM, so that every sample is known. The decoder goes by the content of a file, not by its name.
std::string StereoWave(int frames) {
  std::string bytes;
  // Writes the lowest byte first, as the format demands: put(300, 2) adds the bytes 44 and 1.
  const auto put = [&](int value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
  };
  bytes += "RIFF";
  // The size counts what follows this field: 36 bytes of headers, and 4 for each frame of two
  // 16-bit samples.
  put(36 + 4 * frames, 4);
  bytes += "WAVEfmt ";
  // In order: length of this chunk, plain PCM, two channels, frames per second, bytes per second,
  // bytes per frame, bits per sample.
  for (const auto& [value, size] : {std::pair{16, 4}, {1, 2}, {2, 2}, {kRate, 4}, {4 * kRate, 4}, {4, 2}, {16, 2}}) {
    put(value, size);
  }
  bytes += "data";
  put(4 * frames, 4);
  // Dividing by 2 gives both channels the same sample, so listening to the left one is enough.
  for (int i = 0; i < 2 * frames; ++i) put(SampleAt(i / 2), 2);
  return bytes;
}

class AudioTest : public testing::Test {
 protected:
  static constexpr int kShortFrames = kRate / 2;
  // The extra 123 frames keep the length from being a whole number of seconds.
  static constexpr int kLongFrames = 6 * kRate + 123;

  AudioTest() {
    test::WriteBytes(folder_.Path() / "short.ogg", StereoWave(kShortFrames));
    test::WriteBytes(folder_.Path() / "long.ogg", StereoWave(kLongFrames));
  }

  test::TempFolder folder_;
};

class SilentMixerTest : public AudioTest {
 protected:
  // The base class is constructed first, so the folder and both clips exist before the mixer is
  // given the path, and they outlive it.
  Mixer mixer_{folder_.Path(), nullptr};
};

TEST_F(SilentMixerTest, ASourcePlaysForItsLengthOverItsPitchAndIsRemembered) {
  AudioSource once(mixer_);
  AudioSource looping(mixer_, AudioGroup::Music);
  once.SetClip(mixer_.Clip("short")).SetPitch(2).SetVolume(0.3f).Play();
  looping.SetClip(mixer_.Clip("short")).SetLoop(true).Play();
  EXPECT_FLOAT_EQ(once.Clip()->length, 0.5f);

  // Half a second at double pitch lasts 0.25 s: the source still plays at 0.24 and has ended at
  // 0.26.
  mixer_.Step(0.24f);
  EXPECT_TRUE(once.IsPlaying());
  mixer_.Step(0.02f);
  EXPECT_FALSE(once.IsPlaying());
  mixer_.Step(100);
  EXPECT_TRUE(looping.IsPlaying());
  EXPECT_THAT(mixer_.History(), testing::ElementsAre(testing::FieldsAre("short", AudioGroup::Effect, 0.3f, 2.f),
                                                     testing::FieldsAre("short", AudioGroup::Music, 1.f, 1.f)));
}

TEST_F(SilentMixerTest, AMissingOrBrokenSoundIsLoggedOnceAndPlaysNothing) {
  test::WriteBytes(folder_.Path() / "broken.ogg", "OggS and then nonsense");
  std::vector<std::string> log;
  const LogHook hook([&](LogLevel, std::string_view message) { log.emplace_back(message); });

  AudioSource source(mixer_);
  // Each name is asked for twice, while the log below must hold exactly one line for each.
  for (const char* name : {"missing", "broken", "missing", "broken"}) {
    source.SetClip(mixer_.Clip(name)).Play();
    EXPECT_FALSE(source.IsPlaying());
  }
  EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("missing.ogg is missing"),
                                        testing::HasSubstr("broken.ogg is unreadable")));
  EXPECT_THAT(mixer_.History(), testing::IsEmpty());
}

TEST_F(SilentMixerTest, LevelsAddUpAndAnInterruptedTransitionGoesOnFromWhereItIs) {
  mixer_.SetParameter(MixerParameter::Music, 10);
  mixer_.SetParameter(MixerParameter::MusicVolume, -4);
  mixer_.SetParameter(MixerParameter::Effect, -20);
  mixer_.TransitionTo({.music = kSilentDecibels}, 1);
  mixer_.Step(0.5f);
  // The two settings add up to 10 - 4 = 6, and the half-finished transition lowers that by 40. For
  // effects, -20 decibels is a gain of 0.1.
  EXPECT_FLOAT_EQ(mixer_.Decibels(AudioGroup::Music), 6 - 40);
  EXPECT_FLOAT_EQ(mixer_.Gain(AudioGroup::Effect), 0.1f);

  mixer_.TransitionTo({}, 3);
  mixer_.Step(1.5f);
  // The new transition starts from -40 and has run for half of its 3 seconds, so 20 of the 40 are
  // left.
  EXPECT_FLOAT_EQ(mixer_.Decibels(AudioGroup::Music), 6 - 20);
  mixer_.Step(10);
  EXPECT_FLOAT_EQ(mixer_.Decibels(AudioGroup::Music), 6);

  // With a duration of 0 the level applies at once, without a step. The gain must be exactly 0
  // although the settings still add 6.
  mixer_.TransitionTo({.music = kSilentDecibels}, 0);
  EXPECT_EQ(mixer_.Gain(AudioGroup::Music), 0) << "a raised volume must not let faded music through";
}

class RecordedMixerTest : public AudioTest {
 protected:
  RecordedMixerTest() {
    auto device = AudioDevice::OpenRecorder();
    // The pointer is taken before the mixer becomes the owner, and is valid only as long as the
    // mixer lives.
    device_ = device.get();
    mixer_.emplace(folder_.Path(), std::move(device));
  }

  // A fatal assertion needs a function that returns void, so it cannot stand in the constructor.
  void SetUp() override { ASSERT_NE(device_, nullptr); }

  // The left channel, in the units of SampleAt. Without `stepping` the game stands still meanwhile.
  std::vector<float> Listen(float seconds, bool stepping = true) {
    std::vector<float> heard;
    while (heard.size() < seconds * kRate) {
      const std::vector<float> frames = device_->Record(kFramesPerStep);
      // The frames are interleaved, so every second value belongs to the left channel. Recording
      // goes in whole steps and may give slightly more than was asked for.
      for (size_t i = 0; i < frames.size(); i += 2) heard.push_back(frames[i] * 32768);
      if (stepping) mixer_->Step(1.f / 60);
    }
    return heard;
  }

  // How many of the frames that were heard differ from the long clip, looped, from `first` on.
  static int WrongFrames(const std::vector<float>& heard, int first) {
    int wrong = 0;
    // Neighbouring samples differ by at least 1, so a tolerance of half a unit still catches a
    // shift by a single frame.
    for (int i = 0; i < std::ssize(heard); ++i)
      wrong += std::abs(heard[i] - SampleAt((first + i) % kLongFrames)) > 0.5f;
    return wrong;
  }

  AudioDevice* device_;
  std::optional<Mixer> mixer_;
};

TEST_F(RecordedMixerTest, VolumeAndGroupLevelReachTheOutputAlsoAboveFullGain) {
  AudioSource source(*mixer_);
  source.SetClip(mixer_->Clip("short")).SetVolume(0.5f).Play();
  EXPECT_NEAR(Listen(0.1f)[2000], 0.5f * SampleAt(2000), 1);

  mixer_->SetParameter(MixerParameter::Effect, 20);
  source.Play();
  // Playing again starts the clip from its beginning, so frame 2000 is the same sample, 1991. A
  // gain of 10 on half the volume makes it 9955.
  EXPECT_NEAR(Listen(0.1f)[2000], 5.f * SampleAt(2000), 1);

  mixer_->SetParameter(MixerParameter::Effect, kSilentDecibels);
  EXPECT_EQ(Listen(0.1f)[2000], 0);
}

TEST_F(RecordedMixerTest, PitchShortensTheSoundAndADestroyedSourceFallsSilent) {
  std::optional<AudioSource> source(std::in_place, *mixer_);
  source->SetClip(mixer_->Clip("short")).SetPitch(2).Play();
  const std::vector<float> heard = Listen(0.5f);
  // The samples lie between 1000 and 2008, so a value above 900 means that the clip sounds. At
  // double pitch it ends after half its frames, and both checks keep 100 frames away from that
  // point.
  EXPECT_GT(heard[kShortFrames / 2 - 100], 900);
  EXPECT_EQ(heard[kShortFrames / 2 + 100], 0);

  source->SetLoop(true).Play();
  EXPECT_GT(Listen(1).back(), 900);
  source.reset();
  EXPECT_EQ(Listen(0.1f).back(), 0);
}

TEST_F(RecordedMixerTest, StreamedMusicLoopsWithoutAGapAndOutlastsABlockedGame) {
  AudioSource music(*mixer_, AudioGroup::Music);
  music.SetClip(mixer_->Clip("long")).SetLoop(true).Play();
  // In 14 seconds the clip of about 6 seconds passes its seam twice.
  EXPECT_EQ(WrongFrames(Listen(14), 0), 0);
  EXPECT_EQ(WrongFrames(Listen(6.5f, false), 14 * kRate), 0);

  // Together with the 6.5 seconds above, the mixer has now gone 9.5 seconds without a step, and
  // what was buffered is used up.
  ASSERT_EQ(Listen(3, false).back(), 0);
  EXPECT_GT(Listen(0.1f).back(), 900) << "a stream that ran dry starts again";
}

TEST_F(RecordedMixerTest, AStreamThatDoesNotLoopEnds) {
  AudioSource music(*mixer_, AudioGroup::Music);
  music.SetClip(mixer_->Clip("long")).Play();
  // Stops 123 frames before the end, so the next recording holds the last of the clip and then
  // silence.
  EXPECT_EQ(WrongFrames(Listen(6), 0), 0);
  EXPECT_EQ(Listen(0.1f).back(), 0);
}

}  // namespace
}  // namespace lantern::engine
