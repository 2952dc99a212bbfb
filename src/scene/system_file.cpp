#include "scene/system_file.h"

#include <cstdint>

#include "platform/sys/files.h"
#include "shell/game_globals.h"
#include "shell/system_settings.h"

bool WriteSystemFile() {
  uint8_t bytes[72];
  shell::SystemSettingsBytes(gg.g_SystemSettings, bytes);
  return sys::fs::WriteAllAtomic(gg.g_UserDataPath + shell::kSystemSettingsFile, bytes, sizeof bytes);
}
