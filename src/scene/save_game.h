// The saved-game writer: version 120, a 101-word header, the progress record, the 512 event
// flags and one block of placement states for every area whose group keeps them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/progress_record.h"

class Area;

// The four kinds of saved game, each with its own file-name rule.
enum SaveKind : int32_t {
  SAVE_AUTO = 1,   // "saves.tdx": written when a stage is finished or chosen; "continue" reads it
  SAVE_DIARY = 2,  // "save%02d.tdx": diaries 1-7 and the town save of the stage select (8)
  SAVE_STORY = 3,  // "savef%d.tdx": written once by the story
  SAVE_DEMO = 4,   // "demo%02d.tdx": a name only; nothing writes or reads it
};

namespace save {

// The header word each writer stores: an automatic save (0) makes a later load start with a
// score of 0 and, on the easier difficulties, full hit points; the others keep both.
inline constexpr int32_t kAutoSaveHeader = 0;
inline constexpr int32_t kDiaryHeader = 1;
inline constexpr int32_t kStorySaveHeader = 9;
// The header word the game writes for a kind (the automatic save's for an unknown kind).
int32_t HeaderValueFor(int32_t kind);

inline constexpr int32_t kDeskDiarySlots = 7;  // the diaries written at the desk: 1-7
inline constexpr int32_t kTownDiarySlot = 8;   // the stage select's save
inline constexpr int32_t kStorySaveSlot = 1;

// 1 "saves.tdx", 2 "save%02d.tdx", 3 "savef%d.tdx", 4 "demo%02d.tdx"; empty for another kind.
std::string SaveFileName(int32_t kind, int32_t slot);
// The user-data folder followed by the file name of the kind; empty for another kind.
std::string BuildSavePath(int32_t kind, int32_t slot);
// One area's block after its id: the counts (characters, items, gimmicks), then the records of
// characters, gimmicks and items, 48 bytes each.
void WritePlacementStates(const Area& area, std::vector<uint8_t>& out);
// The whole file as the writer produces it, from the running game.
std::vector<uint8_t> BuildSaveBytes(int32_t headerValue);

}  // namespace save

// Reads only the progress record of a saved game (version 110 or 120) into out. 1 when the
// file opened, its version is known and the whole record is there; 0 otherwise, out untouched.
int32_t ReadSaveSummary(int32_t kind, int32_t slot, shell::ProgressRecord& out);
// Copies "saves.tdx" over the diary of slot 1-7, whole or not at all (its header word stays
// that of the automatic save). 1 on success; 0 when the automatic save cannot be read or is
// longer than any save, or the slot is outside 1-7. A failed write keeps the old diary and ends
// the program with the message of SaveGame.
int32_t CopyAutosaveToDiary(int32_t slot);

// Writes the file whole or not at all; a file that cannot be written keeps the old one and ends
// the program with the message that the folder cannot be written to.
void SaveGame(int32_t kind, int32_t slot, int32_t headerValue);
