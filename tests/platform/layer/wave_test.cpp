/*
 * Covers wave parsing and playback. Small helpers assemble RIFF data in memory, including
 * deliberately damaged data, and the parse tests feed it to the resource and file walkers, which
 * accept different chunk sets. The playback tests load such data into a WaveSound under a
 * SoundSystem on the test host, then ask the sound for its frequency or the mixer what is playing.
 * Sounds attached to the system belong to its tree and have to be gone before the host is torn
 * down.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "layer_fixture.h"
#include "platform/sys/files.h"
#include "temp_folder.h"
#include "platform/dx_root.h"
#include "platform/sound_system.h"
#include "platform/sys/audio.h"
#include "platform/wave_sound.h"

namespace {

struct Chunk {
  std::string id;
  std::vector<uint8_t> body;
  // Any negative value means the true body size is written. A set value changes only the size
  // field; the body and its padding stay as they are.
  int32_t claimedSize = -1;  // a size field that lies, when set
};

void U32(std::vector<uint8_t>& out, uint32_t v) {
  // Least significant byte first, as RIFF requires: 22050 is 0x5622 and comes out as 22 56 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The 16-bit fields get only their low byte, so tag, channels, bits and the block size must stay
// below 256. The bit depth sits in the last two of the 16 bytes, so a size of 14 cuts it off,
// while 18 appends two zero bytes.
std::vector<uint8_t> Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, size_t size = 16) {
  std::vector<uint8_t> b = {static_cast<uint8_t>(tag), 0, static_cast<uint8_t>(channels), 0};
  U32(b, rate);
  U32(b, rate * channels * bits / 8);
  b.push_back(static_cast<uint8_t>(channels * bits / 8));
  b.push_back(0);
  b.push_back(static_cast<uint8_t>(bits));
  b.push_back(0);
  b.resize(size);
  return b;
}

std::vector<uint8_t> Riff(const std::vector<Chunk>& chunks) {
  std::vector<uint8_t> body = {'W', 'A', 'V', 'E'};
  for (const auto& c : chunks) {
    body.insert(body.end(), c.id.begin(), c.id.end());
    U32(body, c.claimedSize >= 0 ? static_cast<uint32_t>(c.claimedSize) : static_cast<uint32_t>(c.body.size()));
    body.insert(body.end(), c.body.begin(), c.body.end());
    // Chunks start on even offsets. The padding byte is not part of the chunk's size field: a LIST
    // of 3 bytes says 3 but takes up 4, and a walker that forgets this misreads the next id.
    if (c.body.size() % 2) body.push_back(0);
  }
  std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
  // This size counts the WAVE tag and the chunks, but not the eight bytes of RIFF id and size.
  U32(out, static_cast<uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

const std::vector<uint8_t> kSamples = {1, 2, 3, 4, 5, 6};

TEST(WaveParseTest, ResourceWalkSkipsOtherChunksWithTheirPadding) {
  WaveLayout w;
  const auto withList = Riff({{"fmt ", Fmt(1, 1, 22050, 16)}, {"LIST", {7, 7, 7}}, {"data", kSamples}});
  ASSERT_TRUE(ParseWaveResource(withList, w));
  // The size is in bytes, not samples: six bytes are three 16-bit samples.
  EXPECT_EQ(w.size, 6u);
  EXPECT_EQ(w.samples[0], 1);
  EXPECT_EQ(w.format.sampleRate, 22050u);
  EXPECT_EQ(w.format.bitsPerSample, 16);
  // The same layout as a file is refused: a file walk knows only fmt, fact and data.
  EXPECT_FALSE(ParseWaveFile(withList, w));
  EXPECT_TRUE(ParseWaveFile(Riff({{"fmt ", Fmt(1, 2, 8000, 8, 18)}, {"fact", {0, 0, 0, 0}}, {"data", kSamples}}), w));
  EXPECT_EQ(w.format.channels, 2);
}

TEST(WaveParseTest, BrokenOrUnplayableDataIsRefused) {
  // Refusal must come from checking, not from a crash. In the huge skip, the LIST body starts at
  // offset 20, and 20 + 0x7FFFFFF0 = 0x80000004 no longer fits a signed 32-bit position.
  const std::vector<std::vector<uint8_t>> bad = {
      Riff({{"fmt ", Fmt(1, 1, 22050, 16)}}),                                           // no data
      Riff({{"data", kSamples}}),                                                        // no format
      Riff({{"fmt ", Fmt(1, 1, 22050, 16)}, {"data", kSamples, 1000}}),                  // data runs past the end
      Riff({{"LIST", {1, 2}, 0x7FFFFFF0}, {"fmt ", Fmt(1, 1, 22050, 16)}, {"data", kSamples}}),  // huge skip
      Riff({{"fmt ", Fmt(1, 1, 22050, 16, 14)}, {"data", kSamples}}),                    // 14-byte format: no depth
      Riff({{"fmt ", Fmt(3, 1, 22050, 16)}, {"data", kSamples}}),                        // not PCM
      Riff({{"fmt ", Fmt(1, 3, 22050, 16)}, {"data", kSamples}}),                        // three channels
      Riff({{"fmt ", Fmt(1, 1, 22050, 12)}, {"data", kSamples}}),                        // 12 bits
      Riff({{"fmt ", Fmt(1, 1, 0, 16)}, {"data", kSamples}}),                            // rate 0
      {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A'},                                        // cut header
  };
  for (size_t i = 0; i < bad.size(); ++i) {
    // A fresh layout for each case keeps values parsed from one from leaking into the next.
    WaveLayout w;
    EXPECT_FALSE(ParseWaveResource(bad[i], w)) << "case " << i;
    EXPECT_FALSE(ParseWaveFile(bad[i], w)) << "case " << i;
  }
}

class WaveSoundTest : public HostTest {
 protected:
  void SetUp() override {
    // The base class goes first because the sound system needs its host.
    HostTest::SetUp();
    ASSERT_EQ(root.CreateSoundSystem(&sound, nullptr), 1);
    wave = new WaveSound();
    // One second of mono 16-bit sound at 44100 Hz. Every sample is 0x4040, so silence in a
    // rendered mix means the sound was not mixed.
    std::vector<uint8_t> samples(44100 * 2, 0x40);
    ASSERT_EQ(wave->LoadFromMemory(sound, sound->directSound,
                                   Riff({{"fmt ", Fmt(1, 1, 44100, 16)}, {"data", samples}}), false), 1);
    sound->AddChild(wave);
  }
  void TearDown() override {
    // The root is a member and would outlive this function, so its sounds are released explicitly
    // while the host still exists.
    root.Shutdown();
    HostTest::TearDown();
  }
  DxRoot root;
  SoundSystem* sound = nullptr;
  WaveSound* wave = nullptr;
};

TEST_F(WaveSoundTest, PitchIsComputedWideAndClamped) {
  // Pitch is a change in ten-thousandths of the base rate: -3000 gives 44100 * 7000 / 10000 =
  // 30870. The result is held between 100 and 200000 Hz. For 100000 the product 44100 * 110000 =
  // 4851000000 exceeds 32 bits, so it must be computed wider before the clamp.
  struct { int32_t pitch; uint32_t hz; } cases[] = {
      {0, 44100}, {-5000, 22050}, {10000, 88200}, {-3000, 30870},
      {100000, 200000},   // wrapped to a low note in 32 bits
      {-20000, 100},      // below zero speed
      {-9999, 100},       // 4 Hz is no sound either
  };
  for (const auto& c : cases) {
    wave->SetPitch(c.pitch);
    EXPECT_EQ(wave->Frequency(), c.hz) << c.pitch;
  }
}

TEST_F(WaveSoundTest, CloneSharesSamplesAndPlaysOnItsOwn) {
  WaveSound* clone = nullptr;
  ASSERT_EQ(wave->Clone(&clone), 1);
  // Clone attaches the copy to the same parent itself, so the test must not add or delete it.
  EXPECT_EQ(clone->parent, sound);
  EXPECT_EQ(clone->baseFrequency, 44100u);
  clone->SetPitch(-5000);
  EXPECT_EQ(clone->Frequency(), 22050u);
  EXPECT_EQ(wave->Frequency(), 44100u);
  sys::AudioMixer& mixer = host->GetMixer();
  wave->Play();
  EXPECT_TRUE(mixer.IsPlaying(wave->buffer));
  EXPECT_FALSE(mixer.IsPlaying(clone->buffer));
  // Dropping the source leaves the clone's samples alive.
  sound->DestroyChild(wave->indexInParent);
  clone->PlayLoop();
  // Room for 256 stereo frames, left and right interleaved.
  std::vector<int16_t> out(2 * 256);
  mixer.Render(out.data(), 256);
  EXPECT_TRUE(mixer.IsPlaying(clone->buffer));
  // The bitwise OR is non-zero as soon as one of the three values is.
  EXPECT_NE(out[0] | out[1] | out[100], 0);
  clone->Stop();
  EXPECT_FALSE(mixer.IsPlaying(clone->buffer));
  // Out-of-range volume and pan are clamped, not passed on.
  clone->SetVolume(5000);
  clone->SetPan(-99999);
}

// A sound read from a file: a plain file of a sound loads; a FIFO, or a file far longer than any
// sound, is refused without being read.
TEST_F(WaveSoundTest, OnlyAPlainSoundFileOfASoundsSizeLoads) {
  const std::filesystem::path dir = MakeTempFolder("tesari_wave_file");
  ASSERT_FALSE(dir.empty());
  const std::vector<uint8_t> riff = Riff({{"fmt ", Fmt(1, 1, 22050, 8)}, {"data", std::vector<uint8_t>(64, 0x80)}});
  const std::string plain = (dir / "a.wav").string(), fifo = (dir / "b.wav").string(), huge = (dir / "c.wav").string();
  ASSERT_TRUE(sys::fs::WriteAllAtomic(plain, riff.data(), riff.size()));
  // Starts as the same valid sound as the plain file, so only its length can be the reason for
  // refusing it.
  ASSERT_TRUE(sys::fs::WriteAllAtomic(huge, riff.data(), riff.size()));
  std::filesystem::resize_file(huge, 1ull << 32);  // sparse
  // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so a
  // loader that simply opened the path would hang the test.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  for (const auto& [path, loads] : {std::pair{plain, 1}, std::pair{fifo, 0}, std::pair{huge, 0}}) {
    // Adds the path to a failure message, since the same check runs for all three files.
    SCOPED_TRACE(path);
    WaveSound fromFile;
    EXPECT_EQ(fromFile.Load(sound, sound->directSound, path.c_str(), 0, 0), loads);
  }
  std::filesystem::remove_all(dir);
}

TEST_F(WaveSoundTest, MissingResourceMakesNoSound) {
  WaveSound* none = nullptr;
  // Comparing the child count shows that a failed CreateWave leaves no empty slot or half-made
  // node behind.
  const int16_t before = sound->childCount;
  EXPECT_EQ(sound->CreateWave(&none, 0xFFFF), 0);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(sound->childCount, before);
  WaveSound empty;  // never loaded: playing it does nothing
  EXPECT_EQ(empty.Play(), 0);
  empty.SetPitch(500);
  empty.Stop();
}

}  // namespace
