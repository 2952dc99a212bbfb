#include "platform/sys/midi.h"

#include <cstdio>

#include "platform/sys/audio.h"
#include "platform/sys/midi_fluid.h"
#include "platform/sys/midi_sequence.h"
#include "platform/sys/midi_sequencer.h"

namespace sys {

struct MidiPlayer::State {
  AudioMixer* mixer = nullptr;
  std::string soundFontPath;
  FluidMidiSynth* synth = nullptr;  // shared; null until a device is there, or without a soundfont
  bool synthTried = false;
  std::unique_ptr<MidiSequence> sequence;
  MidiSequencer sequencer;

  // The soundfont is loaded only once a device can be heard: headless runs never pay for it.
  FluidMidiSynth* Synth() {
    if (!synthTried && mixer && mixer->HasDevice()) {
      synthTried = true;
      synth = FluidMidiSynth::Shared(soundFontPath);
      if (synth) mixer->SetMusicSource(synth);
    }
    return synth;
  }

  bool Owns() const { return synth && synth->owner == &sequencer; }
  void ReleaseSynth() {
    if (!Owns()) return;
    synth->AllNotesOff(true);
    synth->owner = nullptr;
    sequencer.SetSynth(nullptr);
  }
  // Takes the shared synth from whichever player drove it, stopping that one.
  void TakeSynth() {
    if (Owns()) return;
    if (MidiSequencer* previous = synth->owner) {
      previous->Stop();
      previous->SetSynth(nullptr);
    }
    synth->owner = &sequencer;
    sequencer.SetSynth(synth);
  }
};

MidiPlayer::MidiPlayer(AudioMixer* mixer, const std::string& soundFontPath)
    : state_(std::make_unique<State>()) {
  state_->mixer = mixer;
  state_->soundFontPath = soundFontPath;
}

MidiPlayer::~MidiPlayer() { state_->ReleaseSynth(); }

bool MidiPlayer::Load(const uint8_t* data, uint32_t size) {
  Unload();
  std::string error;
  state_->sequence = MidiSequence::Parse(data, size, &error);
  if (!state_->sequence) {
    std::fprintf(stderr, "music: MIDI data refused: %s\n", error.c_str());
    return false;
  }
  state_->sequencer.SetSequence(state_->sequence.get());
  return true;
}

void MidiPlayer::Unload() {
  state_->sequencer.Stop();
  state_->ReleaseSynth();
  state_->sequencer.SetSequence(nullptr);
  state_->sequence.reset();
}

bool MidiPlayer::IsLoaded() const { return state_->sequence != nullptr; }

void MidiPlayer::Seek(int32_t musicTime) { state_->sequencer.Seek(musicTime); }

void MidiPlayer::Play(uint32_t nowMs) {
  // Events go to the synth only while a device pulls it: a synth nobody renders would queue
  // them without end. Timing is the same either way.
  if (HasSound()) {
    state_->TakeSynth();
    // Reset the synth and bring it to this tune's state at the position.
    state_->sequencer.Seek(state_->sequencer.Position());
  } else {
    state_->ReleaseSynth();
  }
  state_->sequencer.Play(nowMs);
}

void MidiPlayer::Stop() { state_->sequencer.Stop(); }
bool MidiPlayer::IsPlaying() const { return state_->sequencer.IsPlaying(); }
bool MidiPlayer::HasStarted() const { return state_->sequencer.HasStarted(); }
bool MidiPlayer::HasEnded() const { return state_->sequencer.HasEnded(); }
int32_t MidiPlayer::Position() const { return state_->sequencer.Position(); }
int32_t MidiPlayer::Length() const { return state_->sequencer.Length(); }
void MidiPlayer::Poll(uint32_t nowMs) { state_->sequencer.Poll(nowMs); }

bool MidiPlayer::HasSound() const {
  return state_->mixer && state_->mixer->HasDevice() && state_->Synth();
}

}  // namespace sys
