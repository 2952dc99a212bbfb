// The twenty tunes of the game by music slot: the MIDI resource each slot is made from.
#pragma once
#include <array>
#include <cstdint>

inline constexpr int kMusicSlots = 20;

// Every slot the game names in code, by the tune it holds. The code plays a slot by its name
// here; no other file gives a slot a name of its own.
inline constexpr int kTuneGameOver = 2;     // the game-over lament, played once
inline constexpr int kTuneBoss = 10;        // the boss rooms; its close is the victory fanfare
inline constexpr int kTuneMeeting = 11;     // the prologue and meetings
inline constexpr int kTuneOldMagic = 12;    // a place of old magic; the teacher at the rescue
inline constexpr int kTuneDanger = 13;      // danger: the kidnapping and the town after it
inline constexpr int kTunePlayful = 14;     // sly and playful: the wizard, the rival, meetings
inline constexpr int kTuneTender = 15;      // tender moments: lessons, thanks, the epilogue
inline constexpr int kTuneSettingOut = 16;  // setting out: after the rival's fight
inline constexpr int kTuneStageClear = 17;  // the stage-clear fanfare, played once
inline constexpr int kTuneInn = 18;         // the inn at night
inline constexpr int kTuneStaffRoll = 19;   // the staff roll of the ending

namespace core {

inline constexpr std::array<uint16_t, kMusicSlots> kMusicSlotMidi{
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
