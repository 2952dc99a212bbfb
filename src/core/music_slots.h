// The twenty tunes of the game by music slot: the MIDI resource each slot is made from.
#pragma once
#include <array>
#include <cstdint>

namespace core {

inline constexpr std::array<uint16_t, 20> kMusicSlotMidi{
    3001, 3002, 3902, 3011, 3012, 3901, 3021, 3022, 3023, 3024,
    3031, 3401, 3402, 3403, 3404, 3405, 3406, 3501, 3903, 3904,
};

// The slot of a MIDI resource id; -1 when no slot plays it.
constexpr int MusicSlotOfMidi(int32_t midiId) {
  for (size_t i = 0; i < kMusicSlotMidi.size(); ++i)
    if (kMusicSlotMidi[i] == midiId) return static_cast<int>(i);
  return -1;
}

}  // namespace core
