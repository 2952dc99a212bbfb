// Reading saved games and built-in demonstrations into the running game.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "platform/formats/demo_format.h"
#include "shell/progress_record.h"

// One logic step of a demonstration's heroine commands.
struct ReplayRecord : fmt::ReplayRecord {};
static_assert(sizeof(ReplayRecord) == fmt::kReplayRecordSize);

namespace save {

inline constexpr uint32_t kSaveVersion = 120;
inline constexpr uint32_t kOldSaveVersion = 110;
inline constexpr int kHeaderWords = 101;
inline constexpr size_t kPlacementRecordSize = 48;
inline constexpr int kMaxAreaBlocks = 256;

// Brings a loaded record within what the game can play: false when its area is not in the
// catalogue; a bad selection, spirit slot, costume or hit points are set right.
bool ValidateProgress(shell::ProgressRecord& p);

// Parses a saved game and applies it to the running game only when its fixed part (version,
// header, progress record, flag count and flags) is whole and the progress record is playable.
// True with the header word (0 for version 110); false leaves everything as it was.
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
