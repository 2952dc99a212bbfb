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

// Reads the progress record of a saved game for the diary list, and nothing after it: 1 when the
// file opens and its version is 110 or 120, with out holding the record's bytes as far as the
// file has them (the rest of out as it was, for a file cut short inside its header or record);
// 0 for no such kind, a missing or unreadable file or another version, out untouched. The record
// is as stored, not brought into range: its file may hold anything and need not load.
int32_t ReadSaveSummary(SaveKind kind, int32_t slot, core::ProgressRecord& out);

// What became of a copy of the automatic save into a diary.
enum class CopyResult : int32_t {
  kCopied = 1,       // the diary now holds the automatic save
  kBadSlot = 0,      // not a diary 1-7: nothing done
  kUnreadable = 2,   // the automatic save is missing or does not load: the diary is left as it was
  kWriteFailed = 3,  // the diary could not be written: it keeps what it had, the cause on standard error
};
// Copies "saves.tdx" over the diary of slot 1-7, whole or not at all (its header word stays
// that of the automatic save), only when it reads as whole through the checks of a load: the
// file is read once and exactly the bytes checked are written. A failed write keeps the old
// diary; the game goes on.
CopyResult CopyAutosaveToDiary(int32_t slot);

// Writes the file whole or not at all; a file that cannot be written keeps the old one and ends
// the program with the message that the folder cannot be written to.
void SaveGame(SaveKind kind, int32_t slot, int32_t headerValue);
