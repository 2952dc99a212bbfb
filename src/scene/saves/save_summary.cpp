// What the diary list reads of a saved game, and the copy of the automatic save into a diary.
#include <cstdint>
#include <string>

#include "platform/sys/files.h"
#include "scene/saves/save_game.h"
#include "core/fatal.h"
#include "scene/saves/save_load.h"
#include "texts/score.h"

int32_t ReadSaveSummary(SaveKind kind, int32_t slot, core::ProgressRecord& out) {
  save::PlayableSave read;
  if (!save::ReadPlayableSaveFile(kind, slot, read)) return 0;
  out = read.progress;
  return 1;
}

CopyResult CopyAutosaveToDiary(int32_t slot) {
  if (slot < 1 || slot > save::kDeskDiarySlots) return CopyResult::kBadSlot;
  // A diary is overwritten only by a save that would load: a damaged automatic save would
  // replace a good diary with one that loads nothing. The file is read once and the bytes
  // checked are the bytes written, so that another program changing it after the check cannot
  // put anything else in the diary.
  const auto bytes = save::ReadSaveFileBytes(SaveKind::kAuto, save::kAutoSaveSlot);
  save::PlayableSave read;
  if (!bytes || !save::ReadPlayableSave(*bytes, read)) return CopyResult::kUnreadable;
  // A diary the player saw copied must not be missing at the next start: a failed write ends the
  // program with the message of a failed save.
  std::string error;
  if (!sys::fs::WriteAllAtomic(save::BuildSavePath(SaveKind::kDiary, slot), bytes->data(), bytes->size(), &error))
    ExitWithFatal(texts::score::CANNOT_WRITE, error);
  return CopyResult::kCopied;
}
