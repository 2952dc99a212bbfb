#include "scene/title/system_file.h"

#include <cstdint>

#include "platform/sys/files.h"
#include "core/game_globals.h"
#include "core/system_settings.h"

bool WriteSystemFile(std::string* error) {
  uint8_t bytes[72];
  core::SystemSettingsBytes(gg.g_SystemSettings, bytes);
  sys::fs::File file;
  // A failed write, flush or rename leaves the old file whole, and is a failure all the same: the
  // settings the player just chose would be lost without a word.
  const bool whole = file.Create(gg.g_UserDataPath + core::kSystemSettingsFile, true) &&
                     file.Write(bytes, sizeof bytes) && file.Commit();
  if (!whole && error) *error = file.ErrorText();
  file.Close();
  return whole;
}
