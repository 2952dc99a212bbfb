/*
 * Drives MidiSequencer with hand-picked millisecond clock values and checks what it sends and
 * where it stands. A parsed sequence and a recording synthesizer are attached first; Play then
 * names the start time, and Poll moves the position along and sends the events that have come due.
 * Because time enters only through these calls, the tests need no real waiting and can probe the
 * exact millisecond of an event, a seek, a stop or a clock wrap.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/sys/midi_sequencer.h"
#include "platform/sys/audio/smf_builder.h"

namespace {

using sys::MidiSequence;
using sys::MidiSequencer;

// Records what reaches the synthesizer as short texts: "C0 5", "90 60 100", "off!", "reset".
struct RecordingSynth : sys::MidiSynth {
  void Send(uint8_t status, uint8_t d1, uint8_t d2) override {
    char text[16];
    // Dropping the channel bits leaves the message kind. Program change and channel pressure carry
    // a single data byte, so d2 is left out of their text.
    const uint8_t kind = status & 0xF0;
    if (kind == 0xC0 || kind == 0xD0) {
      std::snprintf(text, sizeof text, "%02X %d", status, d1);
    } else {
      std::snprintf(text, sizeof text, "%02X %d %d", status, d1, d2);
    }
    log.emplace_back(text);
  }
  void AllNotesOff(bool immediate) override { log.emplace_back(immediate ? "off!" : "off"); }
  void Reset() override { log.emplace_back("reset"); }
  // Hands over the log and leaves it empty, so each expectation covers only what was sent since
  // the previous Take.
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

struct SequencerTest : testing::Test {
  void Use(const std::vector<uint8_t>& file) {
    sequence = MidiSequence::Parse(file.data(), static_cast<uint32_t>(file.size()), nullptr);
    ASSERT_TRUE(sequence);
    seq.SetSynth(&synth);
    seq.SetSequence(sequence.get());
  }
  // The sequencer gets plain pointers to the sequence and the synth. Both are declared before it,
  // so they are destroyed after it.
  std::unique_ptr<MidiSequence> sequence;
  RecordingSynth synth;
  MidiSequencer seq;
};

TEST_F(SequencerTest, FollowsTheTempoMapByTheClock) {
  Use(smf::KnownTune());
  seq.Play(1000);
  EXPECT_FALSE(seq.HasStarted());  // only a poll starts it
  // Positions round down: 499 ms of a 500 ms quarter is 766.46, read as 766, and 249 ms of the 250
  // ms quarter gives 1536 + 764 = 2300.
  const struct {
    uint32_t now;
    int32_t position;
    Log sent;
  } steps[] = {
      {1000, 0, {"C0 5"}},
      {1499, 766, {}},
      {1500, 768, {"90 60 100"}},
      {2000, 1536, {"90 60 0"}},
      {2125, 1920, {}},  // 125 ms is half a quarter after the tempo doubled
      {2249, 2300, {}},
  };
  for (const auto& s : steps) {
    seq.Poll(s.now);
    SCOPED_TRACE(s.now);
    EXPECT_TRUE(seq.HasStarted());
    EXPECT_FALSE(seq.HasEnded());
    EXPECT_EQ(seq.Position(), s.position);
    EXPECT_EQ(synth.Take(), s.sent);
  }
  seq.Poll(2250);
  EXPECT_TRUE(seq.HasEnded());
  EXPECT_FALSE(seq.IsPlaying());
  EXPECT_EQ(seq.Position(), 2304);
  EXPECT_EQ(seq.Length(), 2304);
  // Reaching the end sends the non-immediate note-off, while Stop and Seek send the immediate one.
  EXPECT_EQ(synth.Take(), (Log{"off"}));
  seq.Poll(9000);  // nothing more once ended
  EXPECT_TRUE(synth.Take().empty());
}

TEST_F(SequencerTest, SeekAppliesEarlierStateButNoNotes) {
  smf::Track t;
  t.At(0, {0xC0, 5})
      .At(0, {0xB0, 7, 100})
      .At(96, {0x90, 60, 90})
      .At(96, {0xC0, 9})
      .At(0, {0xE0, 0, 0x50})
      .At(0, {0x80, 60, 0})
      .At(96, {0x91, 64, 80})
      .At(96, {0xC0, 20})
      .End(96);
  Use(smf::File(0, 96, {t}));  // 8 music-time units per tick
  seq.Seek(3 * 768);
  EXPECT_EQ(seq.Position(), 2304);
  // The target is tick 288. Earlier program, controller and pitch-bend events are replayed in file
  // order after the reset, including the program that a later one replaces; note-ons and note-offs
  // are both left out.
  EXPECT_EQ(synth.Take(), (Log{"off!", "reset", "C0 5", "B0 7 100", "C0 9", "E0 0 80"}));
  seq.Play(5000);
  seq.Poll(5000);  // the note at the point itself is played, not chased
  EXPECT_EQ(synth.Take(), (Log{"91 64 80"}));
  seq.Poll(5500);
  EXPECT_EQ(synth.Take(), (Log{"C0 20"}));
  EXPECT_EQ(seq.Position(), 3072);

  seq.Seek(768);  // backwards while playing: the clock is taken up at the next poll
  EXPECT_EQ(synth.Take(), (Log{"off!", "reset", "C0 5", "B0 7 100"}));
  // This poll becomes the new time base, so the 2500 ms since the previous poll do not advance the
  // position.
  seq.Poll(8000);
  EXPECT_EQ(seq.Position(), 768);
  EXPECT_EQ(synth.Take(), (Log{"90 60 90"}));
  EXPECT_EQ(seq.Position(), 768);

  seq.Seek(1 << 30);  // past the end: clamped to the length
  EXPECT_EQ(seq.Position(), seq.Length());
}

TEST_F(SequencerTest, StopKeepsThePositionAndPlayResumesFromIt) {
  Use(smf::KnownTune());
  seq.Play(100);
  seq.Poll(100);
  seq.Poll(600);
  synth.Take();
  seq.Stop();
  EXPECT_FALSE(seq.IsPlaying());
  EXPECT_EQ(synth.Take(), (Log{"off!"}));
  seq.Poll(5000);  // stopped: nothing moves
  EXPECT_EQ(seq.Position(), 768);
  // The new start time stands for position 768, so the pause does not count: the next event is 500
  // ms on, at 10500.
  seq.Play(10000);
  seq.Poll(10499);
  EXPECT_TRUE(synth.Take().empty());
  seq.Poll(10500);
  EXPECT_EQ(synth.Take(), (Log{"90 60 0"}));
  EXPECT_EQ(seq.Position(), 1536);
}

TEST_F(SequencerTest, ClockWrapAndEarlyPolls) {
  Use(smf::KnownTune());
  seq.Play(0xFFFFFF00u);
  // This is 256 ms before the start; as a plain unsigned difference it would look like an enormous
  // elapsed time.
  seq.Poll(0xFFFFFE00u);  // before the start counts as the start
  EXPECT_EQ(seq.Position(), 0);
  // The clock reaches zero after 256 ms, so this poll passes 244, yet 500 ms have elapsed.
  seq.Poll(0xFFFFFF00u + 500);  // wraps past zero
  EXPECT_EQ(seq.Position(), 768);
  seq.Poll(0xFFFFFF00u + 1250);
  EXPECT_TRUE(seq.HasEnded());
}

TEST_F(SequencerTest, EmptyOrMissingTuneStartsAndEndsAtTheFirstPoll) {
  smf::Track t;
  t.End(0);
  Use(smf::File(0, 480, {t}));
  const MidiSequence* tunes[] = {sequence.get(), nullptr};
  for (const MidiSequence* s : tunes) {
    seq.SetSequence(s);
    seq.Play(50);
    seq.Poll(50);
    EXPECT_TRUE(seq.HasStarted());
    EXPECT_TRUE(seq.HasEnded());
    EXPECT_EQ(seq.Length(), 0);
  }
}

TEST(Sequencer, RunsWithoutASynth) {
  const auto file = smf::KnownTune();
  const auto sequence = MidiSequence::Parse(file.data(), static_cast<uint32_t>(file.size()), nullptr);
  MidiSequencer seq;
  seq.SetSequence(sequence.get());
  seq.Seek(1000);
  seq.Play(0);
  seq.Poll(0);
  EXPECT_EQ(seq.Position(), 1000);
  seq.Poll(10000);
  EXPECT_TRUE(seq.HasEnded());
}

}  // namespace
