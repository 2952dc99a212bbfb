/*
 * Fills the start-up callbacks and installs the hooks; gg.g_EventRunner owns the director, deleted
 * before a new one is made and nulled when freed, so repeated calls delete none twice.
 */
#include "shell/play_seams.h"

#include "scene/events/director_requests.h"
#include "scene/events/event_runner.h"
#include "shell/asset_loader.h"
#include "core/game_globals.h"
#include "shell/game_session.h"
#include "shell/play_loop_hooks.h"

void InstallPlaySeams() {
  InstallDirectorRequests();
  SetHooks(&GameHooks());
  g_StartupSeams.createEventRunner = [] {
    delete gg.g_EventRunner;
    gg.g_EventRunner = new EventRunner();
  };
  g_StartupSeams.freeEventRunner = [] {
    delete gg.g_EventRunner;
    gg.g_EventRunner = nullptr;
  };
  g_StartupSeams.runTitleLoop = play::RunTitleLoop;
}
