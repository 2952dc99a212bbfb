// What the runner hands to the routine it runs: the headless host, the options and the run's
// folder and times. The routine is a plain loop for now; the game's run routine takes its place
// once the start-up code exists (set kRunRoutine in main.cpp).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sys/headless/headless_host.h"
#include "runner/options.h"

namespace runner {

struct RunContext {
  sys::HeadlessHost* host = nullptr;
  Options* options = nullptr;
  std::string userDir;   // absolute, ending in '/'
  uint32_t startMs = 0;  // the clock at the start of the run
  uint32_t endMs = 0;    // the clock when the run time is over
  uint64_t steps = 0;    // logic steps run so far (the routine keeps it up to date)
  // The program start refused the run (another instance on the folder, no folder to write):
  // nothing ran, so none of its outputs (frames, state, transcript, recordings) is written.
  bool refused = false;
  // The play sessions --area, --demo and --record-demo start instead of the title loop (the title
// loop otherwise), and the scene director made with the game.
void InstallRunnerSessions(const Options& options);
// --record-demo: the recorded steps written in the demonstration layout (true when nothing is
// to be written).
bool WriteRecordedDemo(std::string& error);
// The play keys of --state: area, heroine, camera, scene, wait, timer, transition.
void RegisterPlayState();

// --show-bitmap: the picture to show (640 x 480, rows top down) and its palette.
  bool hasPicture = false;
  std::vector<uint8_t> picture;
  sys::PaletteEntry palette[256] = {};
};

using RunRoutine = int (*)(RunContext&);

// Pumps and presents a black picture (or the shown bitmap) each pass; Escape or the end of the
// run time ends it, with status 0.
int RunPlainLoop(RunContext& context);

// The game from its program start: the launcher answered by --launcher, the loading, the
// opening logo, then the title loop once it exists.
int RunGame(RunContext& context);

// The play sessions --area, --demo and --record-demo start instead of the title loop (the title
// loop otherwise), and the scene director made with the game.
void InstallRunnerSessions(const Options& options);
// --record-demo: the recorded steps written in the demonstration layout (true when nothing is
// to be written).
bool WriteRecordedDemo(std::string& error);
// The play keys of --state: area, heroine, camera, scene, wait, timer, transition.
void RegisterPlayState();

// --show-bitmap: decodes BITMAP id into context.picture; false with the reason.
bool LoadShownBitmap(uint32_t id, RunContext& context, std::string& error);

}  // namespace runner
