// Entering the largest default map: the map read, the grid built and shaped, and the whole
// load with its placements spawned and unloaded again.
#include <benchmark/benchmark.h>

#include "actors/actor_pools.h"
#include "platform/formats/map_format.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/entity_pools.h"
#include "world/map_grid.h"

namespace {

// Picks the area with the most cells from the catalogue and times two jobs on it: shaping one
// already read map into the grid again and again, and a full load followed by its unload. The
// catalogue is built on the first call; a failed build is tried again on the next.
Area* Largest() {
  static bool built = false;
  if (!built) built = BuildAreaCatalog();
  Area* best = nullptr;
  // Empty slots are passed over, and on a tie the earlier area stays.
  for (Area* a : gg.g_Areas)
    if (a && (!best || a->cols * a->rows > best->cols * best->rows)) best = a;
  return best;
}

void BM_BuildGridOfLargestMap(benchmark::State& state) {
  Area* a = Largest();
  fmt::MapResource map;
  if (!a || !a->ReadMapResource(map, true)) {
    state.SkipWithError("no map");
    return;
  }
  // Eight null sheets: the grid is built without any pictures.
  SpriteSheet* none[8] = {};
  for (auto _ : state) {
    BuildMapGrid(map, none);
    benchmark::DoNotOptimize(gg.g_MapGrid[0][0][0].frame);
  }
  state.SetLabel(std::to_string(a->cols) + " x " + std::to_string(a->rows));
}
BENCHMARK(BM_BuildGridOfLargestMap)->Unit(benchmark::kMicrosecond);

void BM_LoadAndUnloadLargestArea(benchmark::State& state) {
  Area* a = Largest();
  if (!a) {
    state.SkipWithError("no catalogue");
    return;
  }
  CreateEntityPools();
  Camera camera;
  gg.g_Camera = &camera;
  for (auto _ : state) {
    a->Load();
    a->Unload();
  }
  // The camera lives on this stack frame, so the global must not outlast it.
  gg.g_Camera = nullptr;
  FreeEntityPools();
}
BENCHMARK(BM_LoadAndUnloadLargestArea)->Unit(benchmark::kMicrosecond);

}  // namespace
