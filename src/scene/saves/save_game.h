// Writing saved games from the running game, the diary list's summaries and the copy of the
// automatic save into a diary. The layout is platform/formats/save_format.h.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/formats/save_format.h"
#include "core/progress_record.h"
#include "core/save_kinds.h"

namespace save {

// The running game as a save: the progress record, the 512 event flags and one block of
// placement states for every area whose group keeps them.
fmt::SaveFile CaptureSave(int32_t headerValue);
// The whole file as the writer produces it, from the running game.
std::vector<uint8_t> BuildSaveBytes(int32_t headerValue);

}  // namespace save

// Reads the progress record of a saved game for the diary list, through every check a load
// makes (so the list shows a summary only for a diary that loads): 1 with the record as a load
// would bring it into range; 0 otherwise, out untouched.
int32_t ReadSaveSummary(SaveKind kind, int32_t slot, core::ProgressRecord& out);

// What became of a copy of the automatic save into a diary.
enum class CopyResult : int32_t {
  kCopied = 1,      // the diary now holds the automatic save
  kBadSlot = 0,     // not a diary 1-7: nothing done
  kUnreadable = 2,  // the automatic save is missing or does not load: the diary is left as it was
};
// Copies "saves.tdx" over the diary of slot 1-7, whole or not at all (its header word stays
// that of the automatic save), only when it reads as whole through the checks of a load: the
// file is read once and exactly the bytes checked are written. A failed write keeps the old
// diary and ends the program with the message of SaveGame.
CopyResult CopyAutosaveToDiary(int32_t slot);

// Writes the file whole or not at all; a file that cannot be written keeps the old one and ends
// the program with the message that the folder cannot be written to.
void SaveGame(SaveKind kind, int32_t slot, int32_t headerValue);
