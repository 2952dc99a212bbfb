#include "scene/system_file.h"

#include <cstdint>

#include "platform/sys/files.h"
#include "shell/game_globals.h"
#include "shell/system_settings.h"

bool WriteSystemFile() {
  uint8_t bytes[72];
  shell::SystemSettingsBytes(gg.g_SystemSettings, bytes);
  sys::fs::File file;
  if (!file.Create(gg.g_UserDataPath + shell::kSystemSettingsFile, true)) return false;
  // A write that fails later leaves the old file whole; the settings stay in use until the end.
  if (file.Write(bytes, sizeof bytes)) file.Commit();
  file.Close();
  return true;
}
