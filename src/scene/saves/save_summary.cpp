// What the diary list reads of a saved game, and the copy of the automatic save into a diary.
#include <cstdint>
#include <span>
#include <string>

#include "platform/sys/files.h"
#include "scene/saves/save_game.h"
#include "platform/console_note.h"
#include "scene/saves/save_load.h"

int32_t ReadSaveSummary(SaveKind kind, int32_t slot, core::ProgressRecord& out) {
  const std::string path = save::BuildSavePath(kind, slot);
  if (path.empty()) return 0;
  // Only what the list shows is read: a file damaged past its progress record, one the loader
  // refuses, still has a summary to show.
  const auto bytes = sys::fs::ReadAll(path, fmt::kSaveSummarySize);
  std::span<const uint8_t> progress;
  if (!bytes || !fmt::ReadSaveProgress(*bytes, progress)) return 0;
  core::ProgressPrefixFromBytes(progress, out);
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
  // A write that fails keeps the old diary (the write is atomic); the title says nothing of a copy
  // that did not happen, so whoever started the game reads the cause on standard error.
  std::string error;
  if (!sys::fs::WriteAllAtomic(save::BuildSavePath(SaveKind::kDiary, slot), bytes->data(), bytes->size(), &error)) {
    WriteConsoleNote("diary: the automatic save could not be copied: " + error);
    return CopyResult::kWriteFailed;
  }
  return CopyResult::kCopied;
}
