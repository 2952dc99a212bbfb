#include "runner/boss_track.h"

#include <cstdio>

#include "actors/character.h"
#include "actors/player.h"
#include "platform/formats/map_format.h"
#include "platform/sys/files.h"
#include "core/game_globals.h"
#include "runner/rock_in_view.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/entity_pools.h"
#include "world/item.h"

namespace runner {
namespace {

// Never destroyed: a run that ends through exit() writes its outputs after the statics are gone.
std::string* g_file = nullptr;
std::string* g_lines = nullptr;

// The map of the area the track is in, read once an area: what "rock" is counted against. Empty
// when the area's map cannot be read (nothing counts as rock then).
struct TrackedMap {
  int32_t areaId = -1;
  fmt::MapResource map;
};
TrackedMap* g_map = nullptr;

const fmt::MapResource& MapOf(const Area& area) {
  if (!g_map) g_map = new TrackedMap;
  if (g_map->areaId != area.areaId) {
    g_map->areaId = area.areaId;
    g_map->map = fmt::MapResource{};
    if (!area.ReadMapResource(g_map->map, true)) g_map->map = fmt::MapResource{};
  }
  return g_map->map;
}

}  // namespace

void StartBossTrack(const std::string& file) {
  if (!g_file) {
    g_file = new std::string;
    g_lines = new std::string;
  }
  *g_file = file;
}

void NoteBossStep(int64_t step, bool scene) {
  const Character* boss = gg.g_Boss;
  const Camera* cam = gg.g_Camera;
  const Player* p = GetPlayer();
  if (!g_file || !boss || !boss->active || !cam || !p || !gg.g_CurrentArea) return;
  const WorldBox view{cam->viewX + cam->shakeOffsetX, cam->viewY + cam->shakeOffsetY, cam->viewWidth, cam->viewHeight};
  const WorldBox box{boss->x, boss->y, boss->width, boss->height};
  char line[320];
  const int n = std::snprintf(
      line, sizeof line,
      "{\"step\": %lld, \"scene\": %d, \"area\": %d, \"view\": [%d, %d, %d, %d], \"kind\": %d, \"action\": %d, "
      "\"box\": [%d, %d, %d, %d], \"rock\": %d, \"heroine\": [%d, %d, %d, %d], \"hp\": %d, \"drops\": [",
      static_cast<long long>(step), scene ? 1 : 0, gg.g_CurrentArea->areaId, view.x, view.y, view.w, view.h,
      static_cast<int>(boss->kind), static_cast<int>(boss->state), box.x, box.y, box.w, box.h,
      RockCellsInView(MapOf(*gg.g_CurrentArea), box, view), p->x, p->y, p->width, p->height, p->hp ? *p->hp : 0);
  if (n <= 0 || static_cast<size_t>(n) >= sizeof line) return;
  g_lines->append(line, static_cast<size_t>(n));
  // The items dropped during the fight (the boss's triggers spawn them falling), where they are.
  const char* sep = "";
  for (const Item* it : gg.g_ItemPool) {
    if (!it || !it->active || !it->falling) continue;
    const int m = std::snprintf(line, sizeof line, "%s[%d, %d, %d, %d, %d]", sep, static_cast<int>(it->kind), it->x,
                                it->y, it->width, it->height);
    if (m > 0 && static_cast<size_t>(m) < sizeof line) g_lines->append(line, static_cast<size_t>(m));
    sep = ", ";
  }
  g_lines->append("]}\n");
}

bool WriteBossTrack(std::string& error) {
  if (!g_file || g_file->empty()) return true;
  return sys::fs::WriteAllAtomic(*g_file, g_lines->data(), g_lines->size(), &error);
}

}  // namespace runner
