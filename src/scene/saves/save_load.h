// Reading saved games and built-in demonstrations into the running game.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/formats/demo_format.h"
#include "platform/formats/save_format.h"
#include "core/progress_record.h"
#include "core/save_kinds.h"

// One logic step of a demonstration's heroine commands.
struct ReplayRecord : fmt::ReplayRecord {};
static_assert(sizeof(ReplayRecord) == fmt::kReplayRecordSize);

namespace save {

// The ranges a loaded progress record is brought into, wide enough for anything play reaches.
inline constexpr int32_t kMaxHitPoints = 999;
inline constexpr int32_t kMaxMagic = 100'000'000;
inline constexpr int32_t kMaxChargeRate = 10'000;  // one step fills the whole gauge
inline constexpr int32_t kMaxRunSpeed = 10'000;
inline constexpr int32_t kMaxEquipmentValue = 1'000;  // stomp damage, wand level, ring bonus
inline constexpr int32_t kMaxSpiritLevel = 1'000;
inline constexpr int32_t kMaxSpiritGauge = 1'000;

// Brings a loaded record within what the game can play: false when its area is not in the
// catalogue; a bad selection, costume or difficulty is set right and every count (score, money,
// hit points, magic, charge rates, speeds, equipment, spirit values) is brought into its range,
// so that no arithmetic on them can overflow. Each spirit slot keeps the kind it holds, whatever
// it is (a spirit in another's slot, the dark spirit, no spirit at all): every use of a kind
// copes with any of them. Hearts and their maximum are at
// least 1: a heroine loaded without hearts would fall on the first step of every retry.
bool ValidateProgress(core::ProgressRecord& p);

// A saved game read whole and found playable: its file as read and its progress record
// brought into range.
struct PlayableSave {
  fmt::SaveFile file;
  core::ProgressRecord progress;
};

// Reads a saved game with every check a load makes: the whole file (fmt::ReadSave, the list of
// area blocks ending at an area not in the catalogue) and a playable progress record. False
// with the reason; out is changed only on success.
bool ReadPlayableSave(std::span<const uint8_t> bytes, PlayableSave& out, std::string* error = nullptr);
// The bytes of the save file of that kind and slot, read once; nullopt, with the reason, for
// no such kind and for a missing, unreadable or longer file than any save.
std::optional<std::vector<uint8_t>> ReadSaveFileBytes(SaveKind kind, int32_t slot, std::string* error = nullptr);
// ReadPlayableSave over the bytes of ReadSaveFileBytes.
bool ReadPlayableSaveFile(SaveKind kind, int32_t slot, PlayableSave& out, std::string* error = nullptr);

// Applies a saved game to the running game only when ReadPlayableSave takes it: the progress
// record, the flags (those the file lacks are 0) and the placements' states. True with the
// header word (0 for version 110); false leaves everything as it was.
bool ApplySaveBytes(std::span<const uint8_t> bytes, int32_t* headerWord, std::string* error = nullptr);

// Reads a demonstration's bytes: the progress record into gg.g_Progress (validated) and its
// records into the replay list, the previous list freed. False on a broken resource.
bool ApplyDemoBytes(std::span<const uint8_t> bytes, std::string* error = nullptr);
void FreeReplay();

// Applies the save file of that kind and slot as ApplySaveBytes does: true when the game now
// plays from it; false, with everything as it was, when there is no such file or when
// ReadPlayableSaveFile refuses it (cut, altered, unreadable, longer than any save, not a plain
// file).
bool LoadSavedGame(SaveKind kind, int32_t slot, int32_t* headerWord);
// Demonstration n (resource 9100 + n). A missing or broken one is fatal: the message is recorded
// and the program ends with status 1.
void LoadDemo(int32_t n);

}  // namespace save
