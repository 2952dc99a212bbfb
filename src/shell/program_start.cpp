#include "shell/program_start.h"

#include <cstdlib>

#include "platform/gdi.h"
#include "platform/sys/files.h"
#include "platform/sys/host.h"
#include "shell/frame_pump.h"
#include "shell/game.h"
#include "shell/game_globals.h"
#include "shell/random.h"
#include "shell/shutdown.h"
#include "texts/startup.h"

namespace startup {

std::string BuildVersionText(std::string_view fileVersion) {
  std::string out;
  bool firstComma = true;
  for (char c : fileVersion) {
    if (c == ' ') continue;
    if (c == ',') {
      if (firstComma) out += '.';
      firstComma = false;
      continue;
    }
    out += c;
  }
  while (out.size() >= 2 && out.back() == '0' && out[out.size() - 2] != '.') out.pop_back();
  return out;
}

int32_t ReadVersionInfo() {
  gg.g_ProgramTitle = texts::startup::PROGRAM_TITLE;
  gg.g_FileVersion = texts::startup::FILE_VERSION;
  gg.g_VersionCopyright = texts::startup::COPYRIGHT;
  gg.g_VersionText = BuildVersionText(gg.g_FileVersion);
  return 1;
}

bool TestUserFolderWritable(const std::string& folder) {
  const std::string path = folder + "test.tmp";
  sys::fs::File file;
  if (!file.Create(path, false)) return false;
  const bool closed = file.Commit();
  // Removed even when the close failed: the test leaves nothing behind either way.
  return sys::fs::Remove(path) && closed;
}

bool ChooseUserDataFolder(const std::vector<std::string>& candidates, std::string& chosen, std::string& tried) {
  tried = texts::startup::UNKNOWN_PATH;
  for (const std::string& folder : candidates) {
    if (folder.empty()) continue;
    tried = folder;
    // A path that does not fit is refused like a folder that cannot be written.
    if (folder.size() > kMaxUserDataPath) continue;
    if (TestUserFolderWritable(folder)) {
      chosen = folder;
      return true;
    }
  }
  return false;
}

std::string UnwritableFolderText(const std::string& tried) {
  return std::string(texts::startup::CANNOT_WRITE) + "\n" + tried;
}

std::string MainWindowCaption() { return gg.g_ProgramTitle + " Ver" + gg.g_VersionText; }

int32_t RunProgram(sys::Host& host, const StartOptions& options) {
  gg.g_Display = nullptr;
  gg.g_WindowMode = 0;
  ReadVersionInfo();

  if (!host.AcquireInstanceLock(kInstanceLockName)) {
    host.MessageBox(texts::startup::ALREADY_RUNNING, gg.g_ProgramTitle, sys::MsgBoxIcon::Info);
    return 0;
  }

  std::string chosen, tried;
  if (!ChooseUserDataFolder(options.userFolders, chosen, tried)) {
    host.MessageBox(UnwritableFolderText(tried), gg.g_ProgramTitle, sys::MsgBoxIcon::Warning);
    return 1;
  }
  gg.g_UserDataPath = chosen;

  g_LauncherResult = options.launcher ? options.launcher(host) : 2;
  if (g_LauncherResult == 0) return 0;
  gg.g_WindowMode = g_LauncherResult == 2 ? 1 : 0;

  SeedRandom(options.randomSeed);
  // A window shows black around the picture; full screen paints everything itself.
  g_WindowBrush = gg.g_WindowMode == 1 ? Gdi::CreateBrush(0) : nullptr;

  sys::Window& window = host.GetWindow();
  if (!window.Open(MainWindowCaption(), gg.g_WindowMode == 0)) return 1;
  window.Show(true);
  MarkMainWindowShown();

  g_WaitTimerTick = 0;
  g_Game = new Game();
  std::atexit(ShutdownGame);
  g_Game->Run(&window, nullptr);
  std::exit(gg.g_FatalMessage.empty() ? 0 : 1);
}

}  // namespace startup
