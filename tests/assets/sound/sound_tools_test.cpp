// The sound tools' formats at their edges: WAVE chunk walking, SMF writing and tune sources.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/formats/smf_writer.h"
#include "platform/formats/wave_format.h"
#include "platform/sys/midi_sequence.h"
#include "tools/tunes/tune_source.h"

namespace {

// Low byte first, the order RIFF sizes use: 0x01020304 goes out as 04 03 02 01.
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The size field counts the body alone. An odd body gets a zero byte after it that the size leaves
// out, so a three-byte body says 3 and takes four.
void Chunk(std::vector<uint8_t>& b, const char* id, std::vector<uint8_t> body) {
  b.insert(b.end(), id, id + 4);
  Put32(b, static_cast<uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  if (body.size() & 1) b.push_back(0);
}

// The size field counts what follows it: the four letters of WAVE and the chunks. sizeAdjust
// falsifies that number only; the bytes written stay the same.
std::vector<uint8_t> Riff(const std::vector<uint8_t>& chunks, int sizeAdjust = 0) {
  std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
  Put32(b, static_cast<uint32_t>(4 + chunks.size() + sizeAdjust));
  b.insert(b.end(), {'W', 'A', 'V', 'E'});
  b.insert(b.end(), chunks.begin(), chunks.end());
  return b;
}

// PCM, one channel, 22050 Hz, 44100 bytes a second, two bytes a frame, 16 bits, each field low
// byte first.
const std::vector<uint8_t> kFmt16 = {1, 0, 1, 0, 0x22, 0x56, 0, 0, 0x44, 0xAC, 0, 0, 2, 0, 16, 0};

TEST(WaveFormat, WrittenFileReadsBack) {
  const int16_t samples[] = {0, 1000, -1000, 32767, -32767};
  const std::vector<uint8_t> bytes = fmt::WriteWavePcm16(samples, 1, 22050);
  fmt::WaveInfo info;
  ASSERT_TRUE(fmt::ParseWave(bytes, info));
  EXPECT_EQ(info.formatTag, 1);
  EXPECT_EQ(info.channels, 1);
  EXPECT_EQ(info.sampleRate, 22050u);
  EXPECT_EQ(info.bitsPerSample, 16);
  EXPECT_EQ(info.dataSize, sizeof samples);
  // Five samples make ten bytes, an even count, so no pad byte follows and the data must reach the
  // end of the file.
  EXPECT_EQ(info.dataOffset + info.dataSize, bytes.size());
  int16_t third;
  // Two samples of two bytes come before the third. It is copied out because the offset need not
  // be aligned for an int16_t.
  std::memcpy(&third, bytes.data() + info.dataOffset + 4, 2);
  EXPECT_EQ(third, -1000);
}

// A reader that stepped over LIST by its size of 3 alone would look for the next chunk one byte
// early, on the pad, and miss data.
TEST(WaveFormat, SkipsOtherChunksWithTheirPadByte) {
  std::vector<uint8_t> chunks;
  Chunk(chunks, "fmt ", kFmt16);
  Chunk(chunks, "LIST", {'I', 'N', 'F'});  // odd size: a pad byte follows
  Chunk(chunks, "data", {1, 2, 3, 4});
  const std::vector<uint8_t> bytes = Riff(chunks);
  fmt::WaveInfo info;
  ASSERT_TRUE(fmt::ParseWave(bytes, info));
  EXPECT_EQ(info.dataSize, 4u);
  EXPECT_EQ(bytes[info.dataOffset], 1);
}

TEST(WaveFormat, RefusesBrokenFiles) {
  std::vector<uint8_t> good;
  Chunk(good, "fmt ", kFmt16);
  Chunk(good, "data", {1, 2});
  std::vector<uint8_t> noData;
  Chunk(noData, "fmt ", kFmt16);
  std::vector<uint8_t> shortFmt;
  Chunk(shortFmt, "fmt ", {1, 0, 1, 0});
  Chunk(shortFmt, "data", {1, 2});
  // The fmt chunk takes 24 bytes and the data chunk 10, so six from the end of these 34 is byte
  // 28, the low byte of data's size. It turns 2 into 64, while Riff still writes a true outer
  // size.
  std::vector<uint8_t> overlong = good;
  overlong[good.size() - 6] = 0x40;  // the data chunk claims more than the RIFF chunk holds
  // Byte 8 follows RIFF and its size, where the form type stands.
  std::vector<uint8_t> notWave = Riff(good);
  std::memcpy(notWave.data() + 8, "AVI ", 4);

  // Each case spoils one thing in an otherwise readable file. In the last, 38 bytes follow the
  // size field but it says 138.
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"too short", {'R', 'I', 'F', 'F'}},
      {"not WAVE", notWave},
      {"no data chunk", Riff(noData)},
      {"fmt under 14 bytes", Riff(shortFmt)},
      {"chunk past the RIFF end", Riff(overlong)},
      {"RIFF size past the bytes", Riff(good, 100)},
  };
  for (const auto& c : cases) {
    fmt::WaveInfo info;
    std::string error;
    EXPECT_FALSE(fmt::ParseWave(c.bytes, info, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

TEST(SmfWriter, TracksReadBackInMusicTime) {
  fmt::SmfTrack conductor;
  conductor.Tempo(0, 500000);
  fmt::SmfTrack notes;
  notes.Program(0, 2, 40);
  notes.Note(0, 384, 2, 60, 100);
  notes.Note(384, 384, 2, 60, 90);  // same key again: its note-off must come first
  notes.Note(200000, 100, 2, 64, 80);  // delta times over four bytes' worth of 7 bits
  // The last note is over at 200100, so a length of 201000 can only come from the track's own end.
  notes.EndAt(201000);
  const std::vector<uint8_t> file = fmt::WriteSmf({conductor, notes}, 768);
  std::string error;
  auto seq = sys::MidiSequence::Parse(file.data(), static_cast<uint32_t>(file.size()), &error);
  ASSERT_TRUE(seq) << error;
  EXPECT_EQ(seq->Length(), 201000);
  // A note-on of velocity 0 is recorded as 0 too, so either way of writing a note-off matches. The
  // list keeps the file's order, which is what puts the off before the on at 384.
  std::vector<std::pair<int32_t, int>> onsOffs;  // (time, velocity or 0)
  for (const sys::MidiEvent& e : seq->Events())
    if ((e.status & 0xF0) == 0x90 || (e.status & 0xF0) == 0x80)
      onsOffs.push_back({e.musicTime, (e.status & 0xF0) == 0x90 ? e.data2 : 0});
  const std::vector<std::pair<int32_t, int>> expected = {
      {0, 100}, {384, 0}, {384, 90}, {768, 0}, {200000, 80}, {200100, 0}};
  EXPECT_EQ(onsOffs, expected);
  // One quarter is 768 units, and the conductor track sets it to 500000 microseconds.
  EXPECT_EQ(seq->MusicTimeToUs(768), 500000);
}

// EXPECT, since gtest's ASSERT macros need a function returning void: after a failed parse the
// caller goes on with whatever the tune holds.
tunes::Tune MustParse(const std::string& text) {
  tunes::Tune t;
  std::string error;
  EXPECT_TRUE(tunes::ParseTune(text, "t.tune", t, error)) << error;
  return t;
}

TEST(TuneSource, NotesChordsAndSectionsLandWhereWritten) {
  const tunes::Tune t = MustParse(
      "time 4 4\n"
      "part lead channel 1 program 1 gate 50\n"
      "part drums channel 10 drums\n"
      "pattern lead A  o4 l8 c d+ e-4 [ceg]2\n"
      "pattern drums D l4 k s [kh] r\n"
      "section S  lead A A+12, drums D*2\n"
      "song S @9216 S\n");
  ASSERT_EQ(t.parts.size(), 2u);
  const auto& lead = t.parts[0].notes;
  // Pattern A has six notes, three of them the chord's; the section plays it twice and the song
  // plays the section twice.
  ASSERT_EQ(lead.size(), 24u);
  EXPECT_EQ(lead[0].key, 60);
  EXPECT_EQ(lead[1].key, 63);
  EXPECT_EQ(lead[1].tick, 384u);
  EXPECT_EQ(lead[2].key, 63);
  EXPECT_EQ(lead[2].tick, 768u);
  EXPECT_EQ(lead[2].length, 384u);  // half of a quarter at gate 50
  EXPECT_EQ(lead[3].tick, 1536u);   // the chord's three notes start together
  EXPECT_EQ(lead[5].key, 67);
  EXPECT_EQ(lead[6].key, 72);       // the second bar, an octave up
  EXPECT_EQ(lead[6].tick, 3072u);
  EXPECT_EQ(t.parts[1].notes.size(), 16u);
  // The section is two bars of 3072 and would end at 6144, but its second playing starts at 9216,
  // and the song ends one section after that.
  EXPECT_EQ(t.length, 9216u + 6144u);
}

TEST(TuneSource, RefusesWithFileAndLine) {
  const std::string head = "part lead channel 1\n";
  const struct {
    std::string text;
    const char* where;
  } cases[] = {
      {head + "pattern lead A c4 d4 e4\nsection S lead A\nsong S\n", "t.tune:2:"},  // 3 beats
      {head + "part bass channel 2\npattern lead A c1 c1\npattern bass B c1\nsection S lead A, bass B\nsong S\n",
       "t.tune:5:"},  // parts out of step
      {head + "pattern lead A c1 x1\n", "t.tune:2:"},
      {head + "pattern lead A [ce\n", "t.tune:2:"},
      {head + "pattern lead A c1\nsection S lead Z\n", "t.tune:3:"},
      {head + "pattern lead A c1\nsection S lead A\nsong S @10 S\n", "t.tune:4:"},
      {head + "pattern lead A o9 c1\nsection S lead A+12\nsong S\n", "t.tune:4:"},
      {"part d channel 2 drums\n", "t.tune:1:"},
      {head + "tempo fast\n", "t.tune:2:"},
      {head + "  c4\n", "t.tune:2:"},  // continues "part", which then has a stray setting
      {"  c4\n", "t.tune:1:"},
      {head, "t.tune:1:"},  // no song
  };
  for (const auto& c : cases) {
    tunes::Tune t;
    std::string error;
    EXPECT_FALSE(tunes::ParseTune(c.text, "t.tune", t, error)) << c.text;
    // With a start of 0, rfind matches only at the very beginning, so the message must open with
    // the file and line.
    EXPECT_EQ(error.rfind(c.where, 0), 0u) << c.text << " -> " << error;
  }
}

// Part b has nothing but rests and part a falls silent halfway through its last bar, so no note
// marks the end: two playings of a 3072-unit bar give 6144.
TEST(TuneSource, TracksEndTogetherAtTheSongEnd) {
  const tunes::Tune t = MustParse(
      "part a channel 1\npart b channel 2\n"
      "pattern a A c2 r2\npattern b B r1\n"
      "section S a A, b B\nsong S S\n");
  const std::vector<uint8_t> file = fmt::WriteSmf(tunes::BuildTracks(t), tunes::kUnitsPerQuarter);
  std::string error;
  auto seq = sys::MidiSequence::Parse(file.data(), static_cast<uint32_t>(file.size()), &error);
  ASSERT_TRUE(seq) << error;
  EXPECT_EQ(seq->Length(), 6144);  // the loop restarts on the bar, not after the last note-off
}

}  // namespace
