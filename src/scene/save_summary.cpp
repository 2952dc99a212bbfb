// What the diary list reads of a saved game, and the copy of the automatic save into a diary.
#include <cstdint>

#include "platform/sys/files.h"
#include "scene/save_game.h"
#include "core/fatal.h"
#include "shell/save_load.h"
#include "texts/score.h"

namespace save {

int32_t HeaderValueFor(int32_t kind) {
  switch (kind) {
    case SAVE_DIARY: return kDiaryHeader;
    case SAVE_STORY: return kStorySaveHeader;
    default: return kAutoSaveHeader;
  }
}

}  // namespace save

int32_t ReadSaveSummary(int32_t kind, int32_t slot, shell::ProgressRecord& out) {
  const std::string path = save::BuildSavePath(kind, slot);
  if (path.empty()) return 0;
  sys::fs::File file;
  if (!file.OpenRead(path)) return 0;
  uint8_t word[4];
  if (!file.Read(word, 4)) return 0;
  const uint32_t version = static_cast<uint32_t>(word[0]) | static_cast<uint32_t>(word[1]) << 8 |
                           static_cast<uint32_t>(word[2]) << 16 | static_cast<uint32_t>(word[3]) << 24;
  uint8_t buffer[4 * save::kHeaderWords + shell::kProgressRecordSize];
  uint32_t headerBytes = 0;
  if (version == save::kSaveVersion) {
    headerBytes = 4 * save::kHeaderWords;
  } else if (version != save::kOldSaveVersion) {
    return 0;
  }
  // A file cut short inside the record is refused: the list must not show half a record.
  if (!file.Read(buffer, headerBytes + static_cast<uint32_t>(shell::kProgressRecordSize))) return 0;
  shell::ProgressRecord read;
  if (!shell::ProgressFromBytes(std::span<const uint8_t>(buffer + headerBytes, shell::kProgressRecordSize), read))
    return 0;
  out = read;
  return 1;
}

int32_t CopyAutosaveToDiary(int32_t slot) {
  if (slot < 1 || slot > save::kDeskDiarySlots) return 0;
  const std::string from = save::BuildSavePath(SAVE_AUTO, 0);
  const auto bytes = sys::fs::ReadAll(from, save::kMaxSaveSize + 1);
  if (!bytes || bytes->size() > save::kMaxSaveSize) return 0;
  // A diary the player saw copied must not be missing at the next start: a failed copy ends the
  // program with the message of a failed save.
  if (!sys::fs::Copy(from, save::BuildSavePath(SAVE_DIARY, slot), save::kMaxSaveSize))
    ExitWithFatal(texts::score::CANNOT_WRITE);
  return 1;
}
