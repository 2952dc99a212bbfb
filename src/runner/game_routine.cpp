// The runner's way into the game: the real program start, with the launcher answered by keys
// pressed in it, so that the launcher's own handling is what decides.
#include <vector>

#include "platform/sys/keycodes.h"
#include "runner/run_context.h"
#include "runner/state_json.h"
#include "shell/asset_loader.h"
#include "core/game_globals.h"
#include "shell/launcher.h"
#include "shell/program_start.h"

namespace runner {

// Returns the program's own status; whether the user folder was refused goes back separately, in
// the context.
int RunGame(RunContext& context) {
  using E = sys::LauncherEvent;
  std::vector<E> keys;
  auto press = [&](uint8_t key) { keys.push_back(E{E::Kind::kKeyDown, key, 0, 0}); };
  // Keys are queued in the order pressed, so for values other than 0 and 1 the launcher gets Tab
  // before Return.
  switch (context.options->launcher) {
    case 0: press(sys::key::kEscape); break;
    case 1: press(sys::key::kReturn); break;
    default: press(sys::key::kTab), press(sys::key::kReturn); break;
  }
  // Queued ahead of RunProgram, because the launcher runs inside that call and has to find its
  // keys waiting.
  context.host->QueueLauncherEvents(keys);

  // The writer captures nothing and reads the globals when it is called, so it reports the values
  // of that moment, not of registration.
  RegisterStateWriter([](JsonWriter& json) {
    json.Key("startup");
    json.BeginObject();
    json.Int("launcher", gg.g_LauncherResult);
    json.Int("windowMode", gg.g_WindowMode);
    const std::vector<int32_t>& shown = LoadingProgressHistory();
    json.Int("loadingScreens", static_cast<int64_t>(shown.size()));
    // -1 tells a run without loading screens from one whose last progress was 0.
    json.Int("lastProgress", shown.empty() ? -1 : shown.back());
    json.Int("highScore", gg.g_HighScore);
    json.Key("keySlots");
    json.BeginArray();
    for (int32_t v : gg.g_KeySlots) json.Int(v);
    json.EndArray();
    json.EndObject();
  });

  InstallRunnerSessions(*context.options);
  startup::StartOptions start;
  start.userFolders = {context.userDir};
  start.launcher = startup::RunLauncher;
  start.randomSeed = context.options->seed;
  const int32_t status = startup::RunProgram(*context.host, start);
  // Asked only after the run, since taking the folder is part of the program's start.
  context.refused = !startup::TookUserFolder();
  return status;
}

}  // namespace runner
