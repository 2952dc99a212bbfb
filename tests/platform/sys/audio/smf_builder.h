// Builds small Standard MIDI Files in memory for the sequencer's tests.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace smf {

inline void Vlq(std::vector<uint8_t>& out, uint32_t v) {
  uint8_t bytes[5];
  int n = 0;
  do {
    bytes[n++] = v & 0x7F;
    v >>= 7;
  } while (v);
  while (n > 1) out.push_back(bytes[--n] | 0x80);
  out.push_back(bytes[0]);
}

inline void Be(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (i * 8)));
}

struct Track {
  std::vector<uint8_t> bytes;
  // An event's raw bytes after its delta time (running status: leave the status out).
  Track& At(uint32_t delta, std::initializer_list<uint8_t> raw) {
    Vlq(bytes, delta);
    bytes.insert(bytes.end(), raw);
    return *this;
  }
  Track& Tempo(uint32_t delta, uint32_t usPerQuarter) {
    Vlq(bytes, delta);
    bytes.insert(bytes.end(), {0xFF, 0x51, 0x03});
    Be(bytes, usPerQuarter, 3);
    return *this;
  }
  Track& End(uint32_t delta) { return At(delta, {0xFF, 0x2F, 0x00}); }
};

inline std::vector<uint8_t> File(uint16_t format, uint16_t division, std::initializer_list<Track> tracks) {
  std::vector<uint8_t> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6};
  Be(out, format, 2);
  Be(out, static_cast<uint32_t>(tracks.size()), 2);
  Be(out, division, 2);
  for (const Track& t : tracks) {
    out.insert(out.end(), {'M', 'T', 'r', 'k'});
    Be(out, static_cast<uint32_t>(t.bytes.size()), 4);
    out.insert(out.end(), t.bytes.begin(), t.bytes.end());
  }
  return out;
}

// Division 480 with a tempo change: quarter notes of 500 ms up to tick 960, then of 250 ms.
// Program 5 at 0, a note from tick 480 to 960 (its off by running status), end at tick 1440.
inline std::vector<uint8_t> KnownTune() {
  Track tempo;
  tempo.Tempo(0, 500000).Tempo(960, 250000).End(480);
  Track notes;
  notes.At(0, {0xC0, 5}).At(480, {0x90, 60, 100}).At(480, {60, 0}).End(480);
  return File(1, 480, {tempo, notes});
}

}  // namespace smf
