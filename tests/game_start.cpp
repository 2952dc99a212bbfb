// Every test program that links the game starts as the game does: the story registered with the
// director and the game's own play-loop hooks installed. A fixture that stands in for the world
// puts its own hooks in their place and the game's back when it goes.
#include "scripts/dispatchers.h"
#include "shell/play_loop_hooks.h"

namespace {
const bool g_gameStarted = [] {
  story::InstallStory();
  SetHooks(&GameHooks());
  return true;
}();
}  // namespace
