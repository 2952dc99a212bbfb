// Standard MIDI Files: the reader and the sequencer on any bytes. The first four bytes are a
// music time to seek to, the rest the file. The sequencer drives a stand-in synthesizer that
// only records what it is sent: seeking sends no note, the position stays within the tune.
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "platform/sys/midi_sequence.h"
#include "platform/sys/midi_sequencer.h"

namespace {

constexpr int kPolls = 64;
constexpr uint32_t kPollMs = 250;

class RecordingSynth : public sys::MidiSynth {
 public:
  void Send(uint8_t status, uint8_t, uint8_t data2) override {
    const uint8_t kind = status & 0xF0;
    if (kind == 0x90 && data2 > 0) ++notes;
    ++messages;
  }
  void AllNotesOff(bool) override {}
  void Reset() override {}
  int notes = 0, messages = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  int32_t seekTo = 0;
  std::memcpy(&seekTo, data, 4);
  std::string error;
  const auto sequence = sys::MidiSequence::Parse(data + 4, static_cast<uint32_t>(size - 4), &error);
  if (!sequence) return 0;
  const int32_t length = sequence->Length();
  fuzz::Expect(length >= 0, "a tune of negative length");
  for (const auto& e : sequence->Events())
    fuzz::Expect(e.musicTime >= 0 && e.musicTime <= length, "an event outside the tune's length");

  RecordingSynth synth;
  sys::MidiSequencer sequencer;
  sequencer.SetSynth(&synth);
  sequencer.SetSequence(sequence.get());
  sequencer.Seek(seekTo);
  fuzz::Expect(synth.notes == 0, "seeking played a note");
  fuzz::Expect(sequencer.Position() >= 0 && sequencer.Position() <= length, "a position outside the tune after seeking");
  sequencer.Play(1000);
  for (int i = 1; i <= kPolls && !sequencer.HasEnded(); ++i) {
    sequencer.Poll(1000 + i * kPollMs);
    fuzz::Expect(sequencer.Position() >= 0 && sequencer.Position() <= length, "a position outside the tune");
  }
  sequencer.Stop();
  return 0;
}
