/*
 * Turns a save kind and slot into a header word, a file name and a full path; the path is built
 * from the name, so both come back empty for the same kinds.
 */
#include "core/save_kinds.h"

#include <cstdio>

#include "core/game_globals.h"

namespace save {

int32_t HeaderValueFor(SaveKind kind) {
  switch (kind) {
    case SaveKind::kDiary: return kDiaryHeader;
    case SaveKind::kStory: return kStorySaveHeader;
    default: return kAutoSaveHeader;
  }
}

std::string SaveFileName(SaveKind kind, int32_t slot) {
  char name[32];
  switch (kind) {
    case SaveKind::kAuto: return "saves.tdx";
    // The slot is padded to two digits: 3 gives save03.tdx.
    case SaveKind::kDiary: std::snprintf(name, sizeof name, "save%02d.tdx", slot); return name;
    case SaveKind::kStory: std::snprintf(name, sizeof name, "savef%d.tdx", slot); return name;
    case SaveKind::kDemo: std::snprintf(name, sizeof name, "demo%02d.tdx", slot); return name;
    default: return {};
  }
}

std::string BuildSavePath(SaveKind kind, int32_t slot) {
  const std::string name = SaveFileName(kind, slot);
  // Joined without a separator, so g_UserDataPath has to end in one.
  return name.empty() ? name : gg.g_UserDataPath + name;
}

}  // namespace save
