// The FluidSynth synthesizer that music plays through. Loading a soundfont takes a noticeable
// moment and the game makes twenty tracks but plays one at a time, so one synth per soundfont
// is made per process and shared: the player that plays last drives it (its owner), and the
// previous owner is stopped.
#pragma once
#include <cstdint>
#include <string>

#include "platform/sys/audio.h"
#include "platform/sys/midi_sequencer.h"

struct _fluid_synth_t;

namespace sys {

class FluidMidiSynth final : public MidiSynth, public MixSource {
 public:
  // The synth of that soundfont (empty: FluidSynth's default setting, then Debian's General
  // MIDI paths), made on first use and kept for the rest of the process. Null when no
  // soundfont loads; that is reported once on standard error.
  static FluidMidiSynth* Shared(const std::string& soundFontPath);

  void Send(uint8_t status, uint8_t data1, uint8_t data2) override;
  void AllNotesOff(bool immediate) override;
  void Reset() override;
  void MixInto(float* out, uint32_t frames) override;  // runs on the audio thread

  // The sequencer that drives the synth now (game thread only).
  MidiSequencer* owner = nullptr;

 private:
  static constexpr uint32_t kChunk = 512;
  explicit FluidMidiSynth(_fluid_synth_t* synth) : synth_(synth) {}

  _fluid_synth_t* synth_;
  float left_[kChunk] = {};
  float right_[kChunk] = {};
};

}  // namespace sys
