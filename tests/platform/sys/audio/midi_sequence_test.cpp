/*
 * Checks how MidiSequence turns the bytes of a Standard MIDI File into one time-ordered event
 * list, and how it converts between music time (768 units to a quarter note) and microseconds. The
 * files are built in memory by the smf helpers, parsed, and compared event by event. Refused input
 * must yield a null sequence, plus a reason when the caller passes an error string. Damaged copies
 * of a good tune then exercise the parser's bounds.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/sys/midi_sequence.h"
#include "platform/sys/audio/smf_builder.h"

namespace {

using sys::MidiSequence;

std::unique_ptr<MidiSequence> Parse(const std::vector<uint8_t>& data, std::string* error = nullptr) {
  return MidiSequence::Parse(data.data(), static_cast<uint32_t>(data.size()), error);
}

TEST(MidiSequence, KnownTuneInMusicTimeAndMicroseconds) {
  // Ticks 0, 480, 960 and 1440 at division 480 scale by 768/480 to 0, 768, 1536 and 2304. The
  // first two quarters last 500 ms each and the third 250 ms, hence the length of 1250000 us.
  const auto seq = Parse(smf::KnownTune());
  ASSERT_TRUE(seq);
  const auto& ev = seq->Events();
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0].status, 0xC0);
  EXPECT_EQ(ev[0].data1, 5);
  EXPECT_EQ(ev[1].status, 0x90);
  EXPECT_EQ(ev[2].status, 0x90);  // running status carried the note-on status
  EXPECT_EQ(ev[2].data2, 0);
  const int32_t times[] = {0, 768, 1536};
  const int64_t us[] = {0, 500000, 1000000};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ev[i].musicTime, times[i]);
    EXPECT_EQ(ev[i].us, us[i]);
  }
  EXPECT_EQ(seq->Length(), 2304);
  EXPECT_EQ(seq->LengthUs(), 1250000);
  // Either side of the tempo change.
  EXPECT_EQ(seq->UsToMusicTime(250000), 384);
  // 125000 us past the tempo change is half of a 250 ms quarter, so 1536 + 384 = 1920.
  EXPECT_EQ(seq->UsToMusicTime(1125000), 1920);
  EXPECT_EQ(seq->MusicTimeToUs(1920), 1125000);
  EXPECT_EQ(seq->MusicTimeToUs(384), 250000);
}

TEST(MidiSequence, OtherDivisionsScaleTo768PerQuarter) {
  for (uint16_t division : {96, 768, 1000}) {
    smf::Track t;
    // The second event follows half a quarter after the first, so each division must give 768 +
    // 384 = 1152.
    t.At(division, {0x90, 60, 1}).At(division / 2, {0x80, 60, 0}).End(0);
    const auto seq = Parse(smf::File(0, division, {t}));
    ASSERT_TRUE(seq) << division;
    EXPECT_EQ(seq->Events()[0].musicTime, 768);
    EXPECT_EQ(seq->Events()[1].musicTime, 1152);
    EXPECT_EQ(seq->Events()[1].us, 750000);  // the default 120 beats a minute
    EXPECT_EQ(seq->Length(), 1152);
  }
}

TEST(MidiSequence, MergesTracksAndSkipsMetaSysexAndUnknownChunks) {
  smf::Track a, b;
  a.At(0, {0xFF, 0x03, 3, 'a', 'b', 'c'})   // track name
      .At(0, {0xF0, 2, 0x7E, 0xF7})          // system exclusive
      .At(10, {0xB0, 7, 100})
      .At(10, {10, 90})  // running status across meta and sysex
      .End(100);
  b.At(5, {0xE1, 0, 0x40}).At(15, {0xF7, 1, 0}).At(0, {0xD1, 3}).End(0);
  auto file = smf::File(1, 96, {a, b});
  // An unknown chunk between the header and the tracks is skipped.
  const std::vector<uint8_t> junk = {'J', 'U', 'N', 'K', 0, 0, 0, 2, 1, 2};
  // The 8-byte chunk header and 6 bytes of header data end at offset 14, where the first track
  // would start.
  file.insert(file.begin() + 14, junk.begin(), junk.end());
  const auto seq = Parse(file);
  ASSERT_TRUE(seq);
  const auto& ev = seq->Events();
  ASSERT_EQ(ev.size(), 4u);
  // Track b's event at tick 5 precedes track a's at tick 10. At tick 20 both have one, and the
  // earlier track goes first.
  const uint8_t order[] = {0xE1, 0xB0, 0xB0, 0xD1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ev[i].status, order[i]) << i;
  EXPECT_EQ(ev[2].data1, 10);
  EXPECT_EQ(ev[3].data1, 3);
  EXPECT_EQ(seq->Length(), 120 * 8);  // the later end of track
}

TEST(MidiSequence, RefusesMalformedFiles) {
  // Overwrites the format, track count and division of a valid one-track file, so the declared
  // count can differ from the single chunk that follows.
  auto header = [](uint16_t format, uint16_t tracks, uint16_t division) {
    smf::Track t;
    t.End(0);
    auto f = smf::File(format, 480, {t});
    f[8] = 0, f[9] = static_cast<uint8_t>(format);
    f[10] = 0, f[11] = static_cast<uint8_t>(tracks);
    f[12] = static_cast<uint8_t>(division >> 8), f[13] = static_cast<uint8_t>(division);
    return f;
  };
  auto track = [](std::initializer_list<uint8_t> raw) {
    smf::Track t;
    t.bytes = raw;
    return smf::File(0, 480, {t});
  };
  auto lengthPastEnd = track({0, 0xFF, 0x2F, 0});
  // Offset 21 is the low byte of the track size: 14 header bytes, 4 of chunk id, then a 4-byte
  // big-endian size.
  lengthPastEnd[21] += 1;  // the only track's size runs one byte past the file
  smf::Track longTrack;
  // 0x0FFFFFFF is the largest delta four bytes can encode; forty of them at one tick per quarter
  // exceed what 32-bit music time can hold.
  for (int i = 0; i < 40; ++i) longTrack.At(0x0FFFFFFF, {0x90, 60, 1});
  const struct {
    const char* what;
    std::vector<uint8_t> data;
  } cases[] = {
      {"empty", {}},
      {"not a header", {'R', 'I', 'F', 'F', 0, 0, 0, 6, 0, 0, 0, 1, 1, 0xE0}},
      {"format 2", header(2, 1, 480)},
      {"no tracks", header(1, 0, 480)},
      {"format 0 with two tracks", header(0, 2, 480)},
      {"division 0", header(0, 1, 0)},
      {"time-code division", header(0, 1, 0xE728)},
      {"missing track", header(1, 2, 480)},
      {"chunk past end", lengthPastEnd},
      {"five-byte delta", track({0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 60, 1})},
      {"data without status", track({0, 60, 1})},
      {"bad data byte", track({0, 0x90, 60, 0xC0})},
      {"meta past end", track({0, 0xFF, 0x01, 20, 'x'})},
      {"sysex past end", track({0, 0xF0, 9, 1})},
      {"system message", track({0, 0xF8})},
      {"tempo zero", track({0, 0xFF, 0x51, 3, 0, 0, 0})},
      {"truncated event", track({0, 0x90, 60})},
      {"too long", smf::File(0, 1, {longTrack})},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.data, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST(MidiSequence, EveryTruncationIsRefusedAndGarbageNeverCrashes) {
  const auto good = smf::KnownTune();
  for (size_t n = 0; n < good.size(); ++n) {
    EXPECT_FALSE(MidiSequence::Parse(good.data(), static_cast<uint32_t>(n), nullptr)) << n;
  }
  // The fixed seed repeats the same damage on each run. Offsets start at 14 so that the header
  // stays valid and the damage reaches the track chunks.
  std::mt19937 rng(7);
  for (int round = 0; round < 2000; ++round) {
    auto data = good;
    for (int k = 0; k < 4; ++k) data[14 + rng() % (data.size() - 14)] = static_cast<uint8_t>(rng());
    (void)Parse(data);  // refused or played; under the sanitizers, never out of bounds
  }
  EXPECT_FALSE(MidiSequence::Parse(nullptr, 100, nullptr));
}

}  // namespace
