// The game's program start on the SDL back end: the story registered with the director, play
// joined to the program start, and the program run on the SDL host.
#include <ctime>
#include <new>

#include "platform/sys/files.h"
#include "platform/sys/sdl/sdl_host.h"
#include "platform/sys/stack_room.h"
#include "platform/sys/stop_signals.h"
#include "shell/launcher.h"
#include "shell/play_seams.h"
#include "shell/program_start.h"
#include "shell/shutdown.h"
#include "scripts/dispatchers.h"

namespace {

// How long the game may take to end after a stop signal before it is ended where it waits (a
// driver's call that never returns included): ample for the window's close and the sound's, and
// well within the two seconds a stop may take. A write under way is finished past it.
constexpr uint32_t kStopGraceMs = 1000;

}  // namespace

int main() {
  // Before anything deep: a stack limit of a few KiB leaves too little to draw a line of text.
  if (std::string detail; !sys::EnsureStackRoom(detail)) {
    return sys::RunOnStackOfItsOwn([&] {
      auto host = sys::CreateSdlHost();
      return startup::RefuseStackLimit(*host, detail);
    });
  }
  sys::EndWithinAfterStop(kStopGraceMs);
  auto host = sys::CreateSdlHost();
  startup::StartOptions options;
  // "usr/" beside where the game was started, else beside the program.
  options.userFolders = {"usr/"};
  if (const std::string program = sys::fs::ProgramFolder(); !program.empty())
    options.userFolders.push_back(program + "usr/");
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
