#include "runner/group_timers.h"

#include <map>
#include <string>

#include "runner/state_json.h"
#include "core/game_globals.h"
#include "world/area.h"
#include "world/stage_record.h"

namespace runner {
namespace {

struct GroupTimer {
  int32_t limit = 0;
  int32_t left = 0;
};

// Keyed by the group's shown name ("1-1"), in the order of the names. Never destroyed: a run
// that ends through exit() writes its state after the statics are gone.
std::map<std::string, GroupTimer>& Timers() {
  static auto* timers = new std::map<std::string, GroupTimer>;
  return *timers;
}

}  // namespace

void NoteGroupTimer() {
  const Area* area = gg.g_CurrentArea;
  const AreaGroup* group = area ? area->group : nullptr;
  if (!group || group->untimed || !gg.g_StageTimer.on) return;
  // The entry is looked up by name only when the group changes, not at every step.
  static const AreaGroup* last = nullptr;
  static GroupTimer* entry = nullptr;
  if (group != last || !entry) {
    last = group;
    entry = &Timers()[group->name];
  }
  *entry = {gg.g_StageTimer.limit, gg.g_StageTimer.stepsLeft};
}

void RegisterGroupTimerState() {
  RegisterStateWriter([](JsonWriter& json) {
    json.Key("groups");
    json.BeginObject();
    for (const auto& [name, t] : Timers()) {
      json.Key(name);
      json.BeginObject();
      json.Int("limit", t.limit);
      json.Int("left", t.left);
      json.EndObject();
    }
    json.EndObject();
  });
}

}  // namespace runner
