// A run of the real program that clears a stage: it starts just left of an area's way out to the
// next group, read from the runner's own dump of the map (so that a level's edits move the run
// with it), and walks right into it. TESARI_HEADLESS names the program.
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "headless_output.h"
#include "runner/program_run.h"

// "X,Y,1" for --at, 60 pixels left of the area's way out to the next group (exit 99, kind 2);
// empty when the area has none. The dump is written into dir.
inline std::string BeforeTheWayOut(const std::filesystem::path& dir, int32_t area) {
  const auto dump = dir / "placements.txt";
  const program_run::Result listed =
      program_run::Run({.args = {TESARI_HEADLESS, "--placements", std::to_string(area)}, .out = dump});
  if (listed.status != 0) return {};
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

// The run that clears the first stage's first part (10101) with dir as the user-data folder: the
// stage ends, its tally is counted and the game is saved. extra is a line of more arguments;
// standard error goes to dir/err.txt. No arguments when the area has no way out to stand by.
inline program_run::Launch StageClear(const std::filesystem::path& dir, const std::string& extra) {
  const std::string at = BeforeTheWayOut(dir, 10101);
  if (at.empty()) return {};
  std::ofstream(dir / "right.keys") << "100 down RIGHT\n";
  return {.args = program_run::Command({TESARI_HEADLESS, "--user-dir", dir.string(), "--area", "10101", "--at", at,
                                        "--keys", (dir / "right.keys").string(), "--ms", "20000"},
                                       extra),
          .err = dir / "err.txt"};
}

// That stage clear run. The exit status; -1 when the run did not end by itself or the area has
// no way out to stand by.
inline int RunAStageClear(const std::filesystem::path& dir, const std::string& extra) {
  const program_run::Launch launch = StageClear(dir, extra);
  if (launch.args.empty()) return -1;
  return program_run::Run(launch).status;
}
