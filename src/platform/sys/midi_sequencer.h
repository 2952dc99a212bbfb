// Plays a MidiSequence into a synthesizer by the layer's clock: each Poll sends the events
// that are due by then. The position is kept in microseconds from the start of the tune, so
// it never drifts from the clock whatever the tempo map.
#pragma once
#include <cstdint>

#include "platform/sys/midi_sequence.h"

namespace sys {

// What the sequencer needs of a synthesizer.
class MidiSynth {
 public:
  virtual ~MidiSynth() = default;
  virtual void Send(uint8_t status, uint8_t data1, uint8_t data2) = 0;  // a channel message
  // Releases every note (immediate: silences them, as a stop must; else lets them decay).
  virtual void AllNotesOff(bool immediate) = 0;
  // Back to the power-on state: programs, controllers and pitch bends of all channels.
  virtual void Reset() = 0;
};

class MidiSequencer {
 public:
  // synth may be null: the sequence then runs silently with the same timing.
  void SetSynth(MidiSynth* synth) { synth_ = synth; }
  MidiSynth* Synth() const { return synth_; }
  // The sequence must outlive its use here; null unloads.
  void SetSequence(const MidiSequence* sequence);

  // Moves to a music time (clamped to the tune), sending the program, controller and
  // pitch-bend events before it, but no notes. While playing, the clock is taken up again at
  // the next Poll.
  void Seek(int32_t musicTime);
  void Play(uint32_t nowMs);
  void Stop();
  void Poll(uint32_t nowMs);

  bool IsPlaying() const { return playing_; }
  bool HasStarted() const { return started_; }
  bool HasEnded() const { return ended_; }
  int32_t Position() const { return position_; }
  int32_t Length() const { return sequence_ ? sequence_->Length() : 0; }

 private:
  void Rebase(uint32_t nowMs);

  MidiSynth* synth_ = nullptr;
  const MidiSequence* sequence_ = nullptr;
  size_t next_ = 0;         // the first event not yet sent
  int64_t positionUs_ = 0;  // as of the last Poll (or Seek)
  int32_t position_ = 0;    // the same in music time, exact after a Seek
  int64_t baseUs_ = 0;      // position at baseMs_
  uint32_t baseMs_ = 0;
  bool rebase_ = false;     // take baseMs_ from the next Poll
  bool playing_ = false;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace sys
