// The program-wide state a scene test plays in: its game, director, camera and area bound to the
// globals, the input cool-down and step clock at zero, and the world hooks emptied for the test
// to fill. Everything is put back when it goes, so that no test leaves a dangling pointer behind.
#pragma once

#include "scene/events/event_runner.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "core/hook_table.h"
#include "world/area.h"
#include "world/camera.h"

class SceneGlobals {
 public:
  SceneGlobals(Game& game, EventRunner& runner, Camera& camera, Area& area) : saved_(InstallEmptyTestHooks()) {
    gg.g_Game = &game;
    gg.g_AppActive = 1;
    gg.g_EventRunner = &runner;
    gg.g_Camera = &camera;
    gg.g_CurrentArea = &area;
    gg.g_LastUpdateTick = 0;
    gg.g_InputCooldown = 0;
  }
  ~SceneGlobals() {
    SetHooks(saved_);
    gg.g_CurrentArea = nullptr;
    gg.g_EventRunner = nullptr;
    gg.g_Camera = nullptr;
    gg.g_Game = nullptr;
  }
  SceneGlobals(const SceneGlobals&) = delete;
  SceneGlobals& operator=(const SceneGlobals&) = delete;

 private:
  PlayLoopHooks* saved_ = nullptr;
};
