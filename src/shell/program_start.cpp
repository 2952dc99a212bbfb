#include "shell/program_start.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/gdi.h"
#include "platform/sys/files.h"
#include "platform/sys/free_memory.h"
#include "platform/sys/host.h"
#include "core/frame_pump.h"
#include "core/music_slots.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "core/random.h"
#include "shell/shutdown.h"
#include "texts/fatal.h"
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

bool TestUserFolderWritable(const std::string& folder, int* error) { return sys::fs::CanCreateFileIn(folder, error); }

namespace {

bool Digits(std::string_view s, size_t low, size_t high) {
  if (s.size() < low || s.size() > high) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

bool Lower(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

bool Between(std::string_view name, std::string_view head, std::string_view tail, std::string_view& middle) {
  if (name.size() < head.size() + tail.size() || name.substr(0, head.size()) != head ||
      name.substr(name.size() - tail.size()) != tail)
    return false;
  middle = name.substr(head.size(), name.size() - head.size() - tail.size());
  return true;
}

// A failure that says nothing of the folder itself: it is not there, or the process is short of
// what the test of any folder needs (a descriptor, memory), which the next candidate meets too.
bool SaysNothingOfTheFolder(int reason) {
  return reason == ENOENT || reason == EMFILE || reason == ENFILE || reason == ENOMEM;
}

}  // namespace

bool IsOwnUserFile(std::string_view name) {
  for (std::string_view fixed : {"system.dat", "keyconf1.dat", "keyconf2.dat", "saves.tdx", "password.txt", "test"})
    if (name == fixed) return true;
  std::string_view middle;
  if (Between(name, "savef", ".tdx", middle)) return Digits(middle, 1, 10);
  if (Between(name, "save", ".tdx", middle)) return Digits(middle, 2, 2);
  if (IsOwnTuneFile(name)) return true;
  // The blend caches: "w_" in a window, "cdt_", the palette mode's word, '_', the table's word.
  if (name.substr(0, 2) == "w_") name.remove_prefix(2);
  if (!Between(name, "cdt_", ".tmp", middle)) return false;
  const size_t bar = middle.find('_');
  return bar != std::string_view::npos && Lower(middle.substr(0, bar)) && Lower(middle.substr(bar + 1));
}

bool IsOwnTuneFile(std::string_view name) {
  std::string_view middle;
  if (!Between(name, "tsm", ".mid", middle)) return false;
  for (uint16_t midi : core::kMusicSlotMidi)
    if (middle == std::to_string(midi)) return true;
  return false;
}

int RemoveStaleTemporaries(const std::string& folder) {
  return sys::fs::RemoveStaleTemporaries(folder, IsOwnUserFile);
}

int RemoveLeftTuneFiles(const std::string& folder) {
  int removed = 0;
  for (uint16_t midi : core::kMusicSlotMidi)
    removed += sys::fs::RemovePlainFile(folder + "tsm" + std::to_string(midi) + ".mid");
  return removed;
}

bool ChooseUserDataFolder(const std::vector<std::string>& candidates, std::string& chosen, std::string& tried,
                          FolderRefusal& why, int* error) {
  tried = texts::startup::UNKNOWN_PATH;
  why = FolderRefusal::kUnwritable;
  int ignored = 0;
  int& namedError = error ? *error : ignored;
  namedError = 0;
  bool namedOneNotMissing = false;
  const std::string here = sys::fs::CurrentFolder();
  for (const std::string& folder : candidates) {
    if (folder.empty()) continue;
    const bool relative = folder[0] != '/';
    FolderRefusal refusal = FolderRefusal::kTooLong;
    int reason = 0;
    // Measured as the music writes its files: by absolute path.
    const size_t length = relative ? here.size() + 1 + folder.size() : folder.size();
    if (length <= kMaxUserDataPath) {
      if (TestUserFolderWritable(folder, &reason)) {
        chosen = folder;
        why = FolderRefusal::kNone;
        namedError = 0;
        return true;
      }
      refusal = reason == ENAMETOOLONG ? FolderRefusal::kNameTooLong : FolderRefusal::kUnwritable;
    }
    // A folder that is not there, or one that could not be tested at all, says nothing the one
    // named before it did not: that one stays named, unless it too was only missing.
    if (SaysNothingOfTheFolder(reason) && namedOneNotMissing) continue;
    tried = relative ? here + folder : folder;
    why = refusal;
    namedError = reason;
    namedOneNotMissing = reason != ENOENT;
  }
  return false;
}

bool ChooseUserDataFolder(const std::vector<std::string>& candidates, std::string& chosen, std::string& tried) {
  FolderRefusal why;
  return ChooseUserDataFolder(candidates, chosen, tried, why);
}

bool TookUserFolder() { return !gg.g_UserDataPath.empty(); }

std::string MainWindowCaption() { return gg.g_ProgramTitle + " Ver" + gg.g_VersionText; }

namespace {

// A start that did not get a lock ends: another run holds it, or it cannot be taken at all (the
// cause named, never taken for another run). False when it was taken.
bool RefusedAtLock(sys::Host& host, sys::LockResult result, const std::string& error) {
  if (result == sys::LockResult::kTaken) return false;
  if (result == sys::LockResult::kHeld)
    host.MessageBox(texts::startup::ALREADY_RUNNING, gg.g_ProgramTitle, sys::MsgBoxIcon::kInfo, "");
  else
    host.MessageBox(texts::startup::CANNOT_START, gg.g_ProgramTitle, sys::MsgBoxIcon::kWarning, error);
  return true;
}

}  // namespace

int32_t RunProgram(sys::Host& host, const StartOptions& options) {
  sys::ShareOneHeap();
  gg.g_Display = nullptr;
  gg.g_WindowMode = 0;
  ReadVersionInfo();

  gg.g_UserDataPath.clear();
  std::string lockError;
  if (RefusedAtLock(host, host.AcquireInstanceLock(lockError), lockError)) return 1;

  std::string chosen, tried;
  FolderRefusal why;
  int error = 0;
  if (!ChooseUserDataFolder(options.userFolders, chosen, tried, why, &error)) {
    // The message in CP932 from the text table, the path as the system has it (UTF-8) and the
    // system's reason, as every failed write names it.
    const char* text = why == FolderRefusal::kTooLong       ? texts::startup::PATH_TOO_LONG
                       : why == FolderRefusal::kNameTooLong ? texts::startup::NAME_TOO_LONG
                                                             : texts::fatal::CANNOT_WRITE;
    const bool withCause = why == FolderRefusal::kUnwritable && error != 0;
    host.MessageBox(text, gg.g_ProgramTitle, sys::MsgBoxIcon::kWarning,
                    withCause ? tried + ": " + std::strerror(error) : tried);
    return 1;
  }
  // The folder's own lock, whichever path reached it: the window's game and a headless run, or
  // two runs through a link, a bind mount or from another namespace, never play on one folder at
  // once. From here on the files of the folder are reached through the lock's handle on it.
  if (RefusedAtLock(host, host.AcquireFolderLock(chosen, lockError), lockError)) return 1;
  gg.g_UserDataPath = chosen;
  // Only now, with the folder's lock held: no other run can be writing these.
  RemoveStaleTemporaries(chosen);
  RemoveLeftTuneFiles(chosen);

  gg.g_LauncherResult = options.launcher ? options.launcher(host) : 2;
  if (gg.g_LauncherResult == 0) return 0;
  gg.g_WindowMode = gg.g_LauncherResult == 2 ? 1 : 0;

  SeedRandom(options.randomSeed);
  // A window shows black around the picture; full screen paints everything itself.
  gg.g_WindowBrush = gg.g_WindowMode == 1 ? Gdi::CreateBrush(0) : nullptr;

  sys::Window& window = host.GetWindow();
  if (!window.Open(MainWindowCaption(), gg.g_WindowMode == 0)) {
    host.MessageBox(texts::startup::DEVICE_FAILED, gg.g_ProgramTitle, sys::MsgBoxIcon::kWarning, window.OpenError());
    return 1;
  }
  window.Show(true);
  MarkMainWindowShown();

  gg.g_WaitTimerTick = 0;
  gg.g_Game = new Game();
  std::atexit(ShutdownGame);
  RunGameRoutine(*gg.g_Game, &window, nullptr);
  std::exit(gg.g_FatalMessage.empty() ? 0 : 1);
}

int32_t RefuseStackLimit(sys::Host& host, const std::string& detail) {
  ReadVersionInfo();
  host.MessageBox(texts::fatal::STACK_TOO_SMALL, gg.g_ProgramTitle, sys::MsgBoxIcon::kWarning, detail);
  return 1;
}

}  // namespace startup
