#include "shell/play_loop_hooks.h"

WorldHooks& Hooks() {
  static WorldHooks hooks;
  return hooks;
}
