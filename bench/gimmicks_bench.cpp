// One world step of the gimmick pool: all 64 gimmicks active, awake and ridden (moving and
// looping platforms, chained platforms and balls, springs, conveyors and rail carts on a track).
#include <benchmark/benchmark.h>

#include <memory>

#include "actors/actor_pools.h"
#include "actors/character.h"
#include "core/game_globals.h"
#include "core/map_cell.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/entity_list.h"
#include "world/entity_pools.h"
#include "world/gimmick.h"

namespace {

// Sets up a stage in the global pools and grid, with one rider standing on each of 64 gimmicks,
// then times a pass that updates the active ones. The constructor fills the globals and the
// destructor clears them, so the World must outlive the timing loop. Positions carry over from one
// pass to the next, since nothing is reset between them.
struct World {
  World() {
    CreateEntityPools();
    gg.g_Camera = camera.get();
    area->cols = 200;
    area->rows = 30;
    area->width = area->cols * kCellSize;
    area->height = area->rows * kCellSize;
    for (auto& column : gg.g_MapGrid)
      for (auto& row : column)
        for (MapCell& c : row) c = MapCell{};
    // Row 20 carries the track: 8 in column 0, 9 in column 199 and 1 between. The carts of kind
    // 503 start one row above it.
    for (int32_t c = 0; c < area->cols; ++c) gg.g_MapGrid[c][20][0].track = c == 0 ? 8 : c == 199 ? 9 : 1;
    gg.g_CurrentArea = area.get();
    // The last gimmick stands at x = 1000 + 63 * 900 = 57700, inside this width.
    camera->viewWidth = 64000;  // everything awake
    camera->viewHeight = 9600;
    const int32_t kinds[8] = {500, 500, 501, 502, 504, 505, 513, 503};
    for (int i = 0; i < 64; ++i) {
      Gimmick* g = gg.g_GimmickPool[i];
      const int32_t kind = kinds[i % 8];
      const int32_t x = 1000 + i * 900, y = kind == 503 ? 19 * kCellSize : 3000 + (i % 3) * 600;
      g->Init({.kind = kind, .x = x, .y = y, .param = 20, .boxLeft = x - 600, .boxTop = y - 1000, .boxRight = x + 600,
               .boxBottom = y + 400, .p1 = kind == 502 ? 300 : 10, .p2 = i % 3},
              nullptr);
      Character* r = gg.g_CharacterPool[i];
      r->active = 1;
      r->x = g->x + 100;
      r->width = 200;
      r->height = 400;
      // Needs the height set above: the rider's y plus its height then equals the gimmick's y.
      r->y = g->y - r->height;
      r->canRide = 1;
      r->hitsMap = 0;
      r->ridingOn = g;
      gg.g_Riders->Add(r);
      if (kind == 503) {
        g->motionA = 9000;
        g->motionB = 3000;
      }
    }
  }
  // The camera and area are members, destroyed only after this body, so they still exist while the
  // pools are freed.
  ~World() {
    FreeEntityPools();
    gg.g_Camera = nullptr;
    gg.g_CurrentArea = nullptr;
  }
  std::unique_ptr<Camera> camera = std::make_unique<Camera>();
  std::unique_ptr<Area> area = std::make_unique<Area>();
};

void BM_GimmickWorldStep(benchmark::State& state) {
  World world;
  for (auto _ : state) {
    for (Gimmick* g : gg.g_GimmickPool)
      if (g->active) g->Update();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GimmickWorldStep);

}  // namespace
