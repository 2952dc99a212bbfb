// The runner's command line.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sys/file_faults.h"

namespace runner {

struct FrameRequest {
  uint32_t ms = 0;  // virtual time since the start of the run
  std::string file;
  bool written = false;
};

// The story state a --area session starts from, and what the runner does in the player's place.
struct StoryOptions {
  std::vector<std::pair<int32_t, int32_t>> flags;  // --flag N=V and --chapter C, in order
  std::optional<uint32_t> spiritMask;  // --spirits LIST: bit per slot (wind 0, water 1, fire 2, earth 3)
  std::optional<int32_t> money, hp;
  std::optional<int32_t> difficulty;  // --difficulty: 1 easy, 2 normal, 3 hard
  std::vector<uint32_t> items;
  bool at = false;
  int32_t atX = 0, atY = 0, atFacing = -1;  // -1: the facing she has
  std::optional<int32_t> arrival;  // --arrival ID: she comes in at that exit placement of the area
  struct Examine {
    int32_t id = 0;
    std::optional<uint32_t> ms;  // none: after the entry scene or the previous conversation
  };
  std::vector<Examine> examine;
  bool autoAdvance = false;
  bool plainEntries = false;  // --plain-entries: no area plays its entry scene
  std::vector<int32_t> choose;
  std::string transcriptFile;
  std::string bossTrackFile;  // --boss-track FILE: the boss fought, play step by play step
  // Any option that changes the starting state (those need --area).
  // The state an --area session starts with (a difficulty also serves the title's new game).
  bool SetsState() const { return !flags.empty() || spiritMask || money || hp || !items.empty() || arrival; }
};

struct Options {
  std::string userDir;      // empty: a fresh temporary folder, removed at the end
  uint32_t seed = 1;
  std::optional<uint32_t> ms;  // how long to run; default: just past the last frame asked for
  std::string keysFile;
  std::string levelReport, routeStates;  // --level-report FILE [--route-states DIR]
  std::string routeFile;    // --route: a play script read against the live game
  std::vector<FrameRequest> frames;
  bool drawn = false;  // --drawn: every pass draws its picture, wanted by a --frame or not
  std::string stateFile;
  bool listResources = false;
  bool dumpResource = false;
  std::string dumpType, dumpFile;
  uint32_t dumpId = 0;
  std::optional<uint32_t> showBitmap;
  bool placements = false;        // --placements AREA|all
  uint32_t placementsArea = 0;    // 0: every area
  std::optional<uint32_t> area;   // --area ID: a new-game session in that area
  std::string galleryDir;         // --gallery DIR: every area's view, one run each
  std::optional<uint32_t> demo;   // --demo N: demonstration N as the title loop plays it
  std::optional<uint32_t> recordDemo;  // --record-demo N FILE: its set-up with live keys
  std::string recordFile;
  StoryOptions story;
  std::vector<sys::fs::FileFault> failIo;  // --fail-io NAME:OP:N, repeatable
  std::optional<uint32_t> soakRounds;       // --soak ROUNDS: the title's demonstration cycle
  std::string memoryReport;                 // --memory-report FILE: one JSON line per return
  bool help = false;
  // The launcher's answer: 0 quit, 1 full screen, 2 window (the default).
  int32_t launcher = 2;
};

// False (after one line naming the problem on standard error) when the command line is wrong.
bool ParseOptions(int argc, char** argv, Options& out);
// The story options at argv[i] (i moved past their values): 1 taken, 0 refused (after the
// message), -1 not a story option.
int ParseStoryOption(int argc, char** argv, int& i, StoryOptions& out);
// The story options' lines of the usage text.
extern const char* const kStoryUsage;
void PrintUsage();

// The run time of a route when --ms is not given: the route itself ends the run.
constexpr uint32_t kRouteRunMs = 30 * 60 * 1000;
// The run time when --ms is not given.
uint32_t RunTimeOf(const Options& options);

}  // namespace runner
