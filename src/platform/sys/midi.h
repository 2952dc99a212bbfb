// The Standard MIDI File sequencer and its synthesizer.
// Music time is 768 units per quarter note. The sequencer's position follows the layer's clock
// (Poll with the current tick), not the sound card, so started, ended, position and length
// behave the same with or without sound.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sys {

class AudioMixer;

class MidiSequence;  // a parsed Standard MIDI File (formats 0 and 1)

class MidiPlayer {
 public:
  // soundFontPath empty: FluidSynth's default setting, then Debian's default-GM paths.
  // Without a soundfont the player runs silently (one line on standard error).
  explicit MidiPlayer(AudioMixer* mixer, const std::string& soundFontPath = {});
  ~MidiPlayer();

  // Parses the file; false when it is not a Standard MIDI File the sequencer can play.
  bool Load(const uint8_t* data, uint32_t size);
  void Unload();
  bool IsLoaded() const;

  // Moves to a music time, applying the program, controller and tempo events before it (no notes).
  void Seek(int32_t musicTime);
  void Play(uint32_t nowMs);  // from the current position
  void Stop();                // silences the notes; the position stays
  bool IsPlaying() const;
  bool HasStarted() const;    // set by the first Poll after Play
  bool HasEnded() const;      // set when the last event has been played
  int32_t Position() const;   // music time
  int32_t Length() const;     // music time of the last event

  // Advances to nowMs, sending the events that are due to the synthesizer.
  void Poll(uint32_t nowMs);

  bool HasSound() const;  // a soundfont and an audio device are there

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace sys
