#include "shell/play_loop_hooks.h"

#include "world/area.h"

namespace {

// The area's own calls, until a family's set-up puts something else in.
WorldHooks MakeDefaults() {
  WorldHooks h;
  h.loadArea = [](Area& a) -> int32_t {
    a.Load();
    return 1;
  };
  h.unloadArea = [](Area& a) { a.Unload(); };
  h.updateArea = [](Area& a) { a.Update(); };
  return h;
}

}  // namespace

WorldHooks& Hooks() {
  static WorldHooks hooks = MakeDefaults();
  return hooks;
}
