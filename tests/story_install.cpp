// Every test program that links the game plays scenes with the story's scripts, as the game
// does once its start-up registered them.
#include "scripts/dispatchers.h"

namespace {
const bool g_storyInstalled = [] {
  story::InstallStory();
  return true;
}();
}  // namespace
