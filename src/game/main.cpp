// The game's program start on the SDL back end: the story registered with the director, play
// joined to the program start, and the program run on the SDL host.
#include <ctime>
#include <new>

#include "platform/sys/files.h"
#include "platform/sys/sdl/sdl_host.h"
#include "shell/launcher.h"
#include "shell/play_seams.h"
#include "shell/program_start.h"
#include "shell/shutdown.h"
#include "scripts/dispatchers.h"

int main() {
  auto host = sys::CreateSdlHost();
  startup::StartOptions options;
  // "usr/" beside where the game was started, else beside the program.
  options.userFolders = {"usr/"};
  if (const std::string program = sys::fs::ProgramFolder(); !program.empty()) options.userFolders.push_back(program + "usr/");
  options.launcher = startup::RunLauncher;
  options.randomSeed = static_cast<uint32_t>(std::time(nullptr));
  story::InstallStory();
  InstallPlaySeams();
  try {
    return startup::RunProgram(*host, options);
  } catch (const std::bad_alloc&) {
    ExitOutOfMemory();  // the host is still there to show it
  }
}
