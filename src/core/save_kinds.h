// The kinds of saved game, each with its file-name rule and the header value its writer stores.
#pragma once
#include <cstdint>
#include <string>

enum class SaveKind : int32_t {
  kNone = 0,   // no save: a new game or a demonstration
  kAuto = 1,   // "saves.tdx": written when a stage is finished or chosen; "continue" reads it
  kDiary = 2,  // "save%02d.tdx": diaries 1-7 and the town save of the stage select (8)
  kStory = 3,  // "savef%d.tdx": written once by the story
  kDemo = 4,   // "demo%02d.tdx": a name only; nothing writes or reads it
};

namespace save {

// The header word each writer stores: an automatic save (0) makes a later load start with a
// score of 0 and, on the easier difficulties, full hit points; the others keep both.
inline constexpr int32_t kAutoSaveHeader = 0;
inline constexpr int32_t kDiaryHeader = 1;
inline constexpr int32_t kStorySaveHeader = 9;
// The header word the game writes for a kind (the automatic save's for another kind).
int32_t HeaderValueFor(SaveKind kind);

inline constexpr int32_t kAutoSaveSlot = 0;    // the automatic save has one file; its slot is unused
inline constexpr int32_t kDeskDiarySlots = 7;  // the diaries written at the desk: 1-7
inline constexpr int32_t kTownDiarySlot = 8;   // the stage select's save
inline constexpr int32_t kStorySaveSlot = 1;

// "saves.tdx", "save%02d.tdx", "savef%d.tdx", "demo%02d.tdx"; empty for another kind.
std::string SaveFileName(SaveKind kind, int32_t slot);
// The user-data folder followed by the file name of the kind; empty for another kind.
std::string BuildSavePath(SaveKind kind, int32_t slot);

}  // namespace save
