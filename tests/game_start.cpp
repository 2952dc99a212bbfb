// Every test program that links the game starts as the game does: the director answering the
// world's requests, the story registered with it and the game's own play-loop hooks installed. A fixture that stands in for the world
// puts its own hooks in their place and the game's back when it goes.
#include "scene/director_requests.h"
#include "scripts/dispatchers.h"
#include "shell/play_loop_hooks.h"

namespace {
const bool g_gameStarted = [] {
  InstallDirectorRequests();
  story::InstallStory();
  SetHooks(&GameHooks());
  return true;
}();
}  // namespace
