// A run of the real program that clears a stage: it starts just left of an area's way out to the
// next group, read from the runner's own dump of the map (so that a level's edits move the run
// with it), and walks right into it. TESARI_HEADLESS names the program.
#pragma once
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "headless_output.h"

// "X,Y,1" for --at, 60 pixels left of the area's way out to the next group (exit 99, kind 2);
// empty when the area has none. The dump is written into dir.
inline std::string BeforeTheWayOut(const std::filesystem::path& dir, int32_t area) {
  const auto dump = dir / "placements.txt";
  const std::string command = std::string("\"") + TESARI_HEADLESS + "\" --placements " + std::to_string(area) +
                              " > \"" + dump.string() + "\"";
  if (std::system(command.c_str()) != 0) return {};
  std::istringstream lines(ReadText(dump));
  for (std::string line; std::getline(lines, line);) {
    if (line.find(" exit 99 ") == std::string::npos || line.substr(line.size() - 2) != " 2") continue;
    // "kind 3011 id 1 x X y Y ...": the words after "x" and "y".
    std::istringstream words(line);
    int x = -1, y = -1;
    for (std::string w; words >> w;) {
      if (w == "x") words >> x;
      else if (w == "y") words >> y;
    }
    return std::to_string(x - 600) + "," + std::to_string(y) + ",1";
  }
  return {};
}

// The command that clears the first stage's first part (10101) with dir as the user-data folder:
// the stage ends, its tally is counted and the game is saved. extra is added to the options;
// standard error goes to dir/err.txt. Empty when the area has no way out to stand by.
inline std::string StageClearCommand(const std::filesystem::path& dir, const std::string& extra) {
  const std::string at = BeforeTheWayOut(dir, 10101);
  if (at.empty()) return {};
  std::ofstream(dir / "right.keys") << "100 down RIGHT\n";
  return std::string("\"") + TESARI_HEADLESS + "\" --user-dir \"" + dir.string() + "\" --area 10101 --at " + at +
         " --keys \"" + (dir / "right.keys").string() + "\" --ms 20000 " + extra + " 2> \"" +
         (dir / "err.txt").string() + "\"";
}

// That stage clear run. The exit status; -1 when the run did not end by itself or the area has
// no way out to stand by.
inline int RunAStageClear(const std::filesystem::path& dir, const std::string& extra) {
  const std::string command = StageClearCommand(dir, extra);
  if (command.empty()) return -1;
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}
