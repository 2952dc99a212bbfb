// Every sound and tune the game reads is embedded, and is data the mixer and the sequencer take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/formats/wave_format.h"
#include "platform/sys/audio.h"
#include "platform/sys/midi.h"
#include "platform/sys/midi_sequence.h"
#include "platform/sys/resources.h"

namespace {

std::vector<uint32_t> WaveIds() {
  std::vector<uint32_t> ids = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1010};
  for (uint32_t id = 1101; id <= 1120; ++id) ids.push_back(id);
  for (uint32_t id = 1201; id <= 1208; ++id) ids.push_back(id);
  for (uint32_t id = 1301; id <= 1328; ++id) ids.push_back(id);
  // The system voices, then the heroine's.
  for (uint32_t id : {2301, 2302, 2303, 2304, 2311, 2312, 2313, 2314, 2315, 2316, 2317, 2332,
                      2333, 2330, 2331})
    ids.push_back(id);
  for (uint32_t id : {2341, 2342, 2343, 2344, 2345, 2023, 2024, 2025, 2026, 2027, 2028, 2029,
                      2031, 2033, 2034, 2035, 2038, 2039, 2001, 2041, 2043, 2044, 2004, 2005,
                      2007, 2201, 2202, 2203, 2204, 2211, 2221, 2101, 2102, 2103, 2104, 2105,
                      2106, 2107, 2108, 2109})
    ids.push_back(id);
  for (uint32_t id = 2501; id <= 2515; ++id) ids.push_back(id);
  ids.push_back(2551);
  ids.push_back(2552);
  return ids;
}

constexpr uint32_t kMidiIds[] = {3001, 3002, 3902, 3011, 3012, 3901, 3021, 3022, 3023, 3024,
                                 3031, 3401, 3402, 3403, 3404, 3405, 3406, 3501, 3903, 3904};

TEST(SoundAssets, EveryWaveIsPcmTheMixerPlays) {
  const std::vector<uint32_t> ids = WaveIds();
  ASSERT_EQ(ids.size(), 65u + 55u + 15u + 2u);
  sys::AudioMixer mixer;
  for (uint32_t id : ids) {
    SCOPED_TRACE("WAVE " + std::to_string(id));
    sys::ResourceView view;
    ASSERT_TRUE(sys::FindResource("WAVE", id, view));
    fmt::WaveInfo info;
    std::string error;
    ASSERT_TRUE(fmt::ParseWave({view.data, view.size}, info, &error)) << error;
    EXPECT_GE(info.fmtSize, 16u);
    EXPECT_EQ(info.formatTag, 1);
    EXPECT_TRUE(info.channels == 1 || info.channels == 2);
    EXPECT_TRUE(info.bitsPerSample == 8 || info.bitsPerSample == 16);
    EXPECT_GT(info.sampleRate, 0u);
    ASSERT_GT(info.dataSize, 0u);
    EXPECT_LE(uint64_t{info.dataOffset} + info.dataSize, view.size);
    const double seconds =
        double(info.dataSize) / (info.sampleRate * info.channels * info.bitsPerSample / 8);
    // Short clips keep the executable small; the longest are the rumble and the gust.
    EXPECT_GE(seconds, 0.02);
    EXPECT_LE(seconds, 1.0);
    sys::PcmFormat format{info.channels, info.bitsPerSample, info.sampleRate};
    const sys::SampleId sample = mixer.AddSample(format, view.data + info.dataOffset, info.dataSize);
    EXPECT_GE(sample, 0);
    mixer.ReleaseSample(sample);
  }
}

// Sounds that share a recipe by mistake would play the same; every clip must differ.
TEST(SoundAssets, NoTwoWavesAreTheSame) {
  const std::vector<uint32_t> ids = WaveIds();
  for (size_t i = 0; i < ids.size(); ++i) {
    sys::ResourceView a;
    ASSERT_TRUE(sys::FindResource("WAVE", ids[i], a));
    for (size_t j = i + 1; j < ids.size(); ++j) {
      sys::ResourceView b;
      ASSERT_TRUE(sys::FindResource("WAVE", ids[j], b));
      EXPECT_FALSE(a.size == b.size && std::equal(a.data, a.data + a.size, b.data))
          << "WAVE " << ids[i] << " and " << ids[j] << " are identical";
    }
  }
}

struct TuneFacts {
  std::unique_ptr<sys::MidiSequence> sequence;
  int32_t lastNoteOn = -1;
};

TuneFacts Parse(uint32_t id) {
  TuneFacts facts;
  sys::ResourceView view;
  if (!sys::FindResource("MIDI", id, view)) return facts;
  std::string error;
  facts.sequence = sys::MidiSequence::Parse(view.data, view.size, &error);
  if (!facts.sequence) {
    ADD_FAILURE() << "MIDI " << id << ": " << error;
    return facts;
  }
  for (const sys::MidiEvent& e : facts.sequence->Events())
    if ((e.status & 0xF0) == 0x90 && e.data2 > 0) facts.lastNoteOn = e.musicTime;
  return facts;
}

TEST(SoundAssets, EveryTuneIsASequenceThePlayerLoads) {
  sys::MidiPlayer player(nullptr);
  for (uint32_t id : kMidiIds) {
    SCOPED_TRACE("MIDI " + std::to_string(id));
    sys::ResourceView view;
    ASSERT_TRUE(sys::FindResource("MIDI", id, view));
    ASSERT_TRUE(player.Load(view.data, view.size));
    TuneFacts t = Parse(id);
    ASSERT_TRUE(t.sequence);
    EXPECT_EQ(player.Length(), t.sequence->Length());
    EXPECT_GE(t.lastNoteOn, 0) << "a tune without notes";
  }
}

TEST(SoundAssets, TuneLengthsTheScenesRelyOn) {
  // The boss tune holds the defeat fanfare from music time 218000 on.
  TuneFacts boss = Parse(3031);
  ASSERT_TRUE(boss.sequence);
  EXPECT_GT(boss.sequence->Length(), 218000);
  EXPECT_GT(boss.lastNoteOn, 218000);
  bool noteAtStartPoint = false;
  for (const sys::MidiEvent& e : boss.sequence->Events())
    if ((e.status & 0xF0) == 0x90 && e.data2 > 0 && e.musicTime >= 218000 && e.musicTime < 218000 + 768)
      noteAtStartPoint = true;
  EXPECT_TRUE(noteAtStartPoint) << "the fanfare should start right at its start point";
  // The fanfare must be over within a few seconds of its start.
  EXPECT_LT(boss.sequence->LengthUs() - boss.sequence->MusicTimeToUs(218000), 8'000'000);

  // The title walk runs at 28000-52000 and 76000-100000: the title tune goes past both.
  TuneFacts title = Parse(3901);
  ASSERT_TRUE(title.sequence);
  EXPECT_GT(title.sequence->Length(), 100000);

  // The one-shot jingles end within a few seconds, well before any looping tune would.
  for (uint32_t id : {3501u, 3902u}) {
    SCOPED_TRACE("MIDI " + std::to_string(id));
    TuneFacts jingle = Parse(id);
    ASSERT_TRUE(jingle.sequence);
    EXPECT_GE(jingle.sequence->LengthUs(), 2'000'000);
    EXPECT_LE(jingle.sequence->LengthUs(), 8'000'000);
    for (uint32_t loop : {3001u, 3011u, 3021u}) {
      TuneFacts other = Parse(loop);
      ASSERT_TRUE(other.sequence);
      EXPECT_LT(jingle.sequence->LengthUs(), other.sequence->LengthUs());
    }
  }
}

// The title walk's lively stretches: the drums play throughout both, and not in the opening.
TEST(SoundAssets, TitleTuneIsLivelyWhereTheWalkRuns) {
  TuneFacts title = Parse(3901);
  ASSERT_TRUE(title.sequence);
  auto drumsBetween = [&](int32_t from, int32_t to) {
    int beats = 0;
    for (const sys::MidiEvent& e : title.sequence->Events())
      if (e.status == 0x99 && e.data2 > 0 && e.musicTime >= from && e.musicTime < to) ++beats;
    return beats;
  };
  EXPECT_EQ(drumsBetween(0, 27000), 0);
  for (int32_t at = 28000; at < 52000; at += 3072) EXPECT_GT(drumsBetween(at, at + 3072), 0) << at;
  for (int32_t at = 76000; at < 100000; at += 3072) EXPECT_GT(drumsBetween(at, at + 3072), 0) << at;
}

}  // namespace
