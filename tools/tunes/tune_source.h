// The tune sources: a small text language that the tunes tool turns into Standard MIDI Files.
//
//   # comment                      tempo 120            time 4 4
//   part lead channel 1 program 73 volume 100 pan 64 gate 85
//   part drums channel 10 volume 90 drums
//   pattern lead A   o5 l8 e g a4 | [ceg]2 r4 >c4      (indented lines continue a directive)
//   section verse    lead A A+5, drums D*4             (parts play side by side)
//   song             intro verse*2 @218000 fanfare     (@N: wait until music time N)
//
// Notes: c d e f g a b with + # or - after, then a length (1 2 4 8 16, 3 6 12 24 for triplets)
// and dots; r rests; o<n> sets the octave, < and > step it; l<n> the default length; v<n> the
// velocity; [ ] holds a chord; | marks bars and is ignored. Drum parts use letters for the
// General MIDI kit: k kick, s snare, h hat, o open hat, c crash, x ride, p clap, n tambourine,
// w side stick, t m i low, middle and high tom.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/formats/smf_writer.h"

namespace tunes {

constexpr uint32_t kUnitsPerQuarter = 768;

struct NoteEvent {
  uint32_t tick;
  uint32_t length;
  uint8_t key;
  uint8_t velocity;
};

struct Part {
  std::string name;
  uint8_t channel = 0;  // 0-15 (written 1-16 in the source)
  uint8_t program = 0;  // 0-127 (written 1-128 in the source, as General MIDI lists them)
  uint8_t volume = 100;
  uint8_t pan = 64;
  uint8_t gate = 90;    // percent of each note's length that sounds
  bool drums = false;
  std::vector<NoteEvent> notes;
};

struct Tune {
  uint32_t tempoBpm = 120;
  uint8_t beats = 4, beatUnit = 4;
  std::vector<Part> parts;
  uint32_t length = 0;  // music time at the end of the song
};

// Parses a source; on failure returns false and sets error to "file:line: reason".
bool ParseTune(const std::string& text, const std::string& fileName, Tune& out,
               std::string& error);

// The SMF tracks: a conductor track (tempo, metre), then one track per part; every track ends
// at the song's end, so a looping tune restarts on the beat.
std::vector<fmt::SmfTrack> BuildTracks(const Tune& tune);

}  // namespace tunes
