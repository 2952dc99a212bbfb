// The program start: the version texts, the single instance, the user-data folder, the launcher
// and the main window, then the run routine. Both the game and the headless runner start here.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/files.h"

namespace sys {
class Host;
}

namespace startup {

// The user-data path, made absolute (the music's files are written by absolute path), followed
// by the longest name the game writes there (a blend cache's temporary, "w_cdt_dblue_fir.tmp"
// with ".tmp-" and six characters, with room to spare), must be a path the system takes.
inline constexpr size_t kLongestUserFileName = 40;
inline constexpr size_t kMaxUserDataPath = sys::fs::kMaxPathLength - kLongestUserFileName;

// Why no user-data folder was chosen.
enum class FolderRefusal : int32_t {
  kNone = 0,         // a folder was chosen
  kUnwritable = 1,   // the folder named takes no new file (or there was none to try)
  kTooLong = 2,      // the folder named has a path too long for the game's files in it
  kNameTooLong = 3,  // a folder in the path named has a name longer than the file system takes
};

// "2, 10, 0, 0" -> "2.1": blanks dropped, the first comma a full stop, later commas dropped,
// then trailing zeros cut while the character before is not the full stop.
std::string BuildVersionText(std::string_view fileVersion);
// Fills the four version texts of gg from the program's own constants; 1.
int32_t ReadVersionInfo();

// Creates a file of a new name ("test.tmp-" and six random characters) in the folder (ending in
// a separator), exclusively and without following a link, and deletes it; true when both worked.
// The file is removed whenever it was created; nothing already in the folder is touched. On a
// refusal, error (when given) is the system's reason (sys::fs::CanCreateFileIn).
bool TestUserFolderWritable(const std::string& folder, int* error = nullptr);

// A file the game writes into the user-data folder (the settings, bindings, saves, high-score
// code, tune files and blend caches), or "test", the write test's own name.
bool IsOwnUserFile(std::string_view name);
// A tune file of music back end 1: "tsm", the MIDI resource of one of the game's tunes, ".mid".
bool IsOwnTuneFile(std::string_view name);
// Removes the temporaries that writes of the game's own files left when they were cut off
// ("saves.tdx.tmp-" and six characters); nothing else. The number removed.
int RemoveStaleTemporaries(const std::string& folder);
// Removes the tune files that a game killed while one played left whole ("tsm3001.mid"): plain
// files of those names only. The number removed.
int RemoveLeftTuneFiles(const std::string& folder);

// The first candidate folder that fits and can be written; false with the folder to name and
// why it was refused: the last one tried, passing over a folder that is not there, or that could
// not be tested for want of a descriptor or memory, when one before it is there (a read-only
// "usr/" is named, not a missing one beside the program; a "usr/" that found no descriptor free is
// named, not the one beside the program that found none either), made absolute. With no
// candidate: "unknown path". error (when given) is the system's reason for the folder named (0
// for none: no candidate, or a path too long).
bool ChooseUserDataFolder(const std::vector<std::string>& candidates, std::string& chosen, std::string& tried,
                          FolderRefusal& why, int* error = nullptr);
bool ChooseUserDataFolder(const std::vector<std::string>& candidates, std::string& chosen, std::string& tried);

// Whether the last RunProgram got as far as taking its user-data folder (false when another
// instance holds it or none could be written: then nothing of the game ran).
bool TookUserFolder();

// The window's caption: the title, " Ver" and the version text.
std::string MainWindowCaption();

struct StartOptions {
  // Folders tried in turn for the user data, each ending in '/'.
  std::vector<std::string> userFolders;
  // Answers the launcher: 0 quit, 1 full screen, 2 window.
  std::function<int32_t(sys::Host&)> launcher;
  uint32_t randomSeed = 0;
};

// The whole program: returns the exit status when it stops before the game runs (0 for a quit
// in the launcher; 1 for a second instance (the same user's game, or any run on the same
// folder however it is reached), for a lock that cannot be taken at all (its cause named), when
// no folder can be written (the folder and the cause named) or the window cannot be opened (the
// device message, with the window's cause); once the game runs the process ends inside (0, or 1
// after a fatal message).
int32_t RunProgram(sys::Host& host, const StartOptions& options);

// A start refused for its stack limit (sys::EnsureStackRoom): the message, with the limit in
// detail; 1, the exit status.
int32_t RefuseStackLimit(sys::Host& host, const std::string& detail);

}  // namespace startup
