/*
 * Checks AudioMixer by rendering short samples straight into a buffer, without an audio device.
 * The path is the same throughout: a sample is added, a voice is created on it and played, and
 * Render produces interleaved stereo frames whose values or sounding length are compared with
 * worked-out numbers. Volume, pan and frequency belong to the voice, while sample data can be
 * shared between voices. A music source is mixed in alongside them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/sys/audio.h"

namespace {

using sys::AudioMixer;
using sys::PcmFormat;

// At the mixer's own rate one source frame gives one output frame, so expected lengths can be read
// directly from sample sizes.
constexpr PcmFormat kMono16{1, 16, AudioMixer::kRate};

std::vector<int16_t> Constant(size_t frames, int16_t value) { return std::vector<int16_t>(frames, value); }

sys::SampleId Add(AudioMixer& m, const std::vector<int16_t>& s, PcmFormat f = kMono16) {
  return m.AddSample(f, s.data(), static_cast<uint32_t>(s.size() * 2));
}

std::vector<int16_t> Render(AudioMixer& m, uint32_t frames) {
  // The non-zero fill makes frames that Render fails to overwrite count as sounding.
  std::vector<int16_t> out(frames * 2, 12345);
  m.Render(out.data(), frames);
  return out;
}

// Output frames in which either side is not silent.
int SoundingFrames(const std::vector<int16_t>& out) {
  // The samples measured this way contain no zero values, so the count equals the time a voice was
  // heard.
  int n = 0;
  for (size_t i = 0; i < out.size(); i += 2) n += (out[i] != 0 || out[i + 1] != 0);
  return n;
}

TEST(Mixer, GainOfVolume) {
  EXPECT_EQ(AudioMixer::GainOf(0), 1.0f);
  // Volume is in hundredths of a decibel: -2000 is -20 dB, an amplitude factor of 10^(-20/20) =
  // 0.1.
  EXPECT_NEAR(AudioMixer::GainOf(-2000), 0.1f, 1e-6);
  EXPECT_EQ(AudioMixer::GainOf(-10000), 0.0f);  // silent exactly, not 10^-5
  EXPECT_GT(AudioMixer::GainOf(-9999), 0.0f);
}

TEST(Mixer, VolumeAndPanScaleEachSide) {
  // Pan leaves the side it points to alone and attenuates the other on the same scale as volume.
  // The two gains multiply: volume -2000 with pan 2000 gives 0.1 x 0.1 = 0.01 on the left and 0.1
  // on the right.
  struct Case {
    int32_t volume, pan;
    double left, right;
  } cases[] = {
      {0, 0, 1, 1},        {-2000, 0, 0.1, 0.1},   {-10000, 0, 0, 0},
      {-20000, 0, 0, 0},   {500, 0, 1, 1},  // clamped to -10000 and 0
      {0, -2000, 1, 0.1},  {0, 2000, 0.1, 1},       {0, 10000, 0, 1},
      {0, -10000, 1, 0},   {0, 30000, 0, 1},        {-2000, 2000, 0.01, 0.1},
  };
  for (const Case& c : cases) {
    AudioMixer m;
    const auto v = m.CreateVoice(Add(m, Constant(64, 16000)));
    m.SetVolume(v, c.volume);
    m.SetPan(v, c.pan);
    m.Play(v, false);
    const auto out = Render(m, 32);
    SCOPED_TRACE(testing::Message() << "volume " << c.volume << " pan " << c.pan);
    // Indexes 20 and 21 are the left and right values of frame 10.
    EXPECT_NEAR(out[20], 16000 * c.left, 1.0);
    EXPECT_NEAR(out[21], 16000 * c.right, 1.0);
  }
}

TEST(Mixer, FrequencyStretchesOrShrinksTheOutput) {
  struct Case {
    uint32_t rate, frequency;  // frequency 0: leave the sample's own rate
    int frames;
  } cases[] = {
      {44100, 0, 100}, {22050, 0, 200}, {44100, 22050, 200}, {44100, 88200, 50},
      {44100, 1, 44100},     // clamped to 100 Hz: 441 output frames per source frame
      {44100, 1000000, 23},  // clamped to 200 kHz: 100 x 44100 / 200000, rounded up
  };
  for (const Case& c : cases) {
    AudioMixer m;
    const auto v = m.CreateVoice(Add(m, Constant(100, 8000), {1, 16, c.rate}));
    if (c.frequency) m.SetFrequency(v, c.frequency);
    m.Play(v, false);
    SCOPED_TRACE(testing::Message() << c.rate << " Hz played at " << c.frequency);
    // 50000 frames outlast the longest case, 44100, so each voice must have run out by the check
    // below.
    EXPECT_NEAR(SoundingFrames(Render(m, 50000)), c.frames, 1);  // the step is rounded to 1/2^32
    EXPECT_FALSE(m.IsPlaying(v));
  }
}

TEST(Mixer, FrequencyChangeTakesEffectMidPlay) {
  AudioMixer m;
  const auto v = m.CreateVoice(Add(m, Constant(100, 8000)));
  m.Play(v, false);
  Render(m, 50);  // half the sample at the native rate
  m.SetFrequency(v, 22050);
  // The 50 source frames left now advance by half a frame per output frame, which gives 100.
  EXPECT_EQ(SoundingFrames(Render(m, 1000)), 100);  // the other half, twice as long
}

TEST(Mixer, InterpolatesBetweenSourceFrames) {
  AudioMixer m;
  const auto v = m.CreateVoice(Add(m, {0, 1000, 2000, 3000}));
  // Half the native rate steps by 0.5, so odd output frames fall midway between two source frames.
  m.SetFrequency(v, 22050);
  m.Play(v, false);
  const auto out = Render(m, 6);
  const int16_t expected[] = {0, 500, 1000, 1500, 2000, 2500};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(out[i * 2], expected[i]) << i;
}

TEST(Mixer, LoopingVoiceRepeatsUntilStopped) {
  AudioMixer m;
  const auto v = m.CreateVoice(Add(m, {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
  m.Play(v, true);
  const auto out = Render(m, 1000);
  EXPECT_TRUE(m.IsPlaying(v));
  for (int i = 0; i + 10 < 1000; ++i) ASSERT_EQ(out[i * 2], out[(i + 10) * 2]) << i;
  EXPECT_EQ(out[0], 100);
  m.Stop(v);
  EXPECT_FALSE(m.IsPlaying(v));
  EXPECT_EQ(SoundingFrames(Render(m, 100)), 0);
  m.Play(v, false);  // from the start again, once
  const auto again = Render(m, 100);
  EXPECT_EQ(again[0], 100);
  EXPECT_EQ(SoundingFrames(again), 10);
}

TEST(Mixer, VoicesShareSampleThatOutlivesItsRelease) {
  AudioMixer m;
  const auto s = Add(m, Constant(1000, 10000));
  const auto a = m.CreateVoice(s);
  const auto b = m.CreateVoice(s);
  m.ReleaseSample(s);  // the voices keep the data alive
  // Releasing retires the id for new voices at once, even though existing voices still use the
  // data.
  EXPECT_EQ(m.CreateVoice(s), -1);
  m.Play(a, false);
  m.Play(b, false);
  m.SetFrequency(b, 22050);  // one voice's pitch leaves the other alone
  auto out = Render(m, 100);
  // Both voices begin on the same value, so the first frame is 10000 + 10000.
  EXPECT_EQ(out[0], 20000);
  m.DestroyVoice(a);
  out = Render(m, 100);
  EXPECT_EQ(out[0], 10000);
  EXPECT_TRUE(m.IsPlaying(b));
  EXPECT_FALSE(m.IsPlaying(a));
}

TEST(Mixer, StaleVoiceIdDoesNotReachTheSlotsNextVoice) {
  AudioMixer m;
  const auto s = Add(m, Constant(100, 1000));
  const auto old = m.CreateVoice(s);
  m.DestroyVoice(old);
  const auto fresh = m.CreateVoice(s);
  ASSERT_NE(fresh, -1);
  // Calls with the id of a destroyed voice must do nothing, even if the new voice took over its
  // slot: this must not start it, and the Stop below must not silence it.
  m.Play(old, true);
  EXPECT_FALSE(m.IsPlaying(fresh));
  m.Play(fresh, false);
  m.Stop(old);
  EXPECT_TRUE(m.IsPlaying(fresh));
}

TEST(Mixer, FormatsConvertAndSaturate) {
  AudioMixer m;
  const uint8_t pcm8[] = {0, 128, 255, 0};
  const auto v8 = m.CreateVoice(m.AddSample({1, 8, AudioMixer::kRate}, pcm8, sizeof pcm8));
  m.Play(v8, false);
  auto out = Render(m, 3);
  // 8-bit samples are unsigned around 128 and scale by 256: (0 - 128) x 256 = -32768 and (255 -
  // 128) x 256 = 32512.
  EXPECT_EQ(out[0], -32768);
  EXPECT_EQ(out[2], 0);
  EXPECT_EQ(out[4], 32512);
  // One of its four frames is still unplayed and would otherwise be added to the next render.
  m.DestroyVoice(v8);

  const int16_t stereo[] = {1000, -1000, 2000, -2000};
  const auto vs = m.CreateVoice(m.AddSample({2, 16, AudioMixer::kRate}, stereo, sizeof stereo));
  const auto loud = m.CreateVoice(Add(m, Constant(10, 30000)));
  m.Play(vs, false);
  out = Render(m, 2);
  EXPECT_EQ(out[0], 1000);
  EXPECT_EQ(out[1], -1000);
  EXPECT_EQ(out[3], -2000);
  m.Play(loud, false);
  m.Play(m.CreateVoice(Add(m, Constant(10, 30000))), false);
  // The two-frame stereo voice has already run out, so only the two 30000 voices add up here.
  out = Render(m, 2);
  EXPECT_EQ(out[0], 32767);  // 60000 saturates instead of wrapping
}

TEST(Mixer, RefusesFormatsItCannotPlay) {
  AudioMixer m;
  const int16_t data[4] = {};
  EXPECT_EQ(m.AddSample({3, 16, 44100}, data, sizeof data), -1);
  EXPECT_EQ(m.AddSample({1, 24, 44100}, data, sizeof data), -1);
  EXPECT_EQ(m.AddSample({1, 16, 0}, data, sizeof data), -1);
  EXPECT_EQ(m.CreateVoice(-1), -1);
  EXPECT_EQ(m.CreateVoice(12345), -1);
  // An empty sample is a sound that ends at once, looping or not.
  const auto empty = m.CreateVoice(m.AddSample(kMono16, data, 1));
  // One byte does not fill a 16-bit frame, so the sample has no frames, yet it is accepted and
  // gets a voice.
  ASSERT_NE(empty, -1);
  m.Play(empty, true);
  EXPECT_EQ(SoundingFrames(Render(m, 10)), 0);
  EXPECT_FALSE(m.IsPlaying(empty));
}

struct HalfLevel : sys::MixSource {
  void MixInto(float* out, uint32_t frames) override {
    // A source adds to what the buffer already holds instead of overwriting it, and each frame has
    // two values.
    for (uint32_t i = 0; i < frames * 2; ++i) out[i] += 0.5f;
    total += frames;
  }
  uint32_t total = 0;
};

TEST(Mixer, MusicSourceAddsToTheMixInLongRenders) {
  AudioMixer m;
  HalfLevel music;
  m.SetMusicSource(&music);
  const auto out = Render(m, 5000);  // larger than the mixer's internal piece
  // However the mixer splits the render, the pieces must add up to exactly the frames requested. A
  // level of 0.5 comes out as 0.5 x 32768 = 16384, up to the last frame's right side.
  EXPECT_EQ(music.total, 5000u);
  EXPECT_EQ(out[0], 16384);
  EXPECT_EQ(out[9999], 16384);
  m.SetMusicSource(nullptr);
  EXPECT_EQ(Render(m, 10)[0], 0);
}

}  // namespace
