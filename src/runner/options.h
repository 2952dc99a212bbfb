// The runner's command line.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace runner {

struct FrameRequest {
  uint32_t ms = 0;  // virtual time since the start of the run
  std::string file;
  bool written = false;
};

struct Options {
  std::string userDir;      // empty: a fresh temporary folder, removed at the end
  uint32_t seed = 1;
  std::optional<uint32_t> ms;  // how long to run; default: just past the last frame asked for
  std::string keysFile;
  std::vector<FrameRequest> frames;
  std::string stateFile;
  bool listResources = false;
  bool dumpResource = false;
  std::string dumpType, dumpFile;
  uint32_t dumpId = 0;
  std::optional<uint32_t> showBitmap;
  bool placements = false;        // --placements AREA|all
  uint32_t placementsArea = 0;    // 0: every area
  std::optional<uint32_t> area;   // --area ID: a new-game session in that area
  bool spirits = false;           // --spirits: that new game with the four spirits and full magic
  std::optional<uint32_t> demo;   // --demo N: demonstration N as the title loop plays it
  std::optional<uint32_t> recordDemo;  // --record-demo N FILE: its set-up with live keys
  std::string recordFile;
  bool help = false;
  // The launcher's answer: 0 quit, 1 full screen, 2 window (the default).
  int32_t launcher = 2;
};

// False (after one line naming the problem on standard error) when the command line is wrong.
bool ParseOptions(int argc, char** argv, Options& out);
void PrintUsage();

// The run time when --ms is not given.
uint32_t RunTimeOf(const Options& options);

}  // namespace runner
