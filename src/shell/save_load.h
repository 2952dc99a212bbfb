// Reading saved games and built-in demonstrations into the running game.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/formats/demo_format.h"
#include "core/progress_record.h"

// One logic step of a demonstration's heroine commands.
struct ReplayRecord : fmt::ReplayRecord {};
static_assert(sizeof(ReplayRecord) == fmt::kReplayRecordSize);

namespace save {

inline constexpr uint32_t kSaveVersion = 120;
inline constexpr uint32_t kOldSaveVersion = 110;
inline constexpr int kHeaderWords = 101;
inline constexpr size_t kPlacementRecordSize = 48;
inline constexpr int kMaxAreaBlocks = 256;
// The largest file the writer makes: version, header, progress record, flag count and 512 flags,
// 256 area blocks with every placement an area holds (64 characters, 128 items, 64 gimmicks), the
// end marker.
// (A file with more flags than 512 is read, but only up to this size.)
inline constexpr uint32_t kMaxSaveSize = static_cast<uint32_t>(
    4 + 4 * kHeaderWords + shell::kProgressRecordSize + 4 + 4 * 512 +
    kMaxAreaBlocks * (16 + (64 + 128 + 64) * kPlacementRecordSize) + 4);

// The ranges a loaded progress record is brought into, wide enough for anything play reaches.
inline constexpr int32_t kMaxHitPoints = 999;
inline constexpr int32_t kMaxMagic = 100'000'000;
inline constexpr int32_t kMaxChargeRate = 10'000;  // one step fills the whole gauge
inline constexpr int32_t kMaxRunSpeed = 10'000;
inline constexpr int32_t kMaxEquipmentValue = 1'000;  // stomp damage, wand level, ring bonus
inline constexpr int32_t kMaxSpiritLevel = 1'000;
inline constexpr int32_t kMaxSpiritGauge = 1'000;

// Brings a loaded record within what the game can play: false when its area is not in the
// catalogue; a bad selection, spirit slot, costume or difficulty is set right and every count
// (score, money, hit points, magic, charge rates, speeds, equipment, spirit values) is brought
// into its range, so that no arithmetic on them can overflow.
bool ValidateProgress(shell::ProgressRecord& p);

// Parses a saved game and applies it to the running game only when it is whole: version, header,
// progress record, the flags (those past 512 dropped), area blocks within an area's placements and the end
// marker with nothing after it (an area not in the catalogue ends the list there), and the
// progress record is playable. True with the header word (0 for version 110); false leaves
// everything as it was.
bool ApplySaveBytes(std::span<const uint8_t> bytes, int32_t* headerWord, std::string* error = nullptr);

// Reads a demonstration's bytes: the progress record into gg.g_Progress (validated) and its
// records into the replay list, the previous list freed. False on a broken resource.
bool ApplyDemoBytes(std::span<const uint8_t> bytes, std::string* error = nullptr);
void FreeReplay();

// The save file of that kind and slot; false on a missing or unreadable file or a foreign version.
bool LoadSavedGame(int32_t kind, int32_t slot, int32_t* headerWord);
// Demonstration n (resource 9100 + n). A missing or broken one is fatal: the message is recorded
// and the program ends with status 1.
void LoadDemo(int32_t n);

}  // namespace save
