// One world step of movement and collision for a full pool: 64 walkers under gravity on a map
// with ground, walls and liquid, 8 moving platforms carrying whoever stands on them, and 8
// solid blocks in the way.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/game_globals.h"
#include "core/map_cell.h"
#include "world/area.h"
#include "world/entity.h"
#include "world/entity_list.h"
#include "world/gimmick.h"

namespace {

constexpr int kWalkers = 64;
constexpr int kPlatforms = 8;
constexpr int kBlocks = 8;

// Owns the area, gimmicks and walkers and lends raw pointers to them to the program-wide globals,
// so only one World may be live at a time.
struct World {
  World() {
    area->cols = 60;
    area->rows = 20;
    area->width = area->cols * kCellSize;
    area->height = area->rows * kCellSize;
    // The grid is global and may hold an earlier map, so layer 0 of each cell is cleared before
    // ground, walls and liquid go in.
    for (auto& column : gg.g_MapGrid)
      for (auto& row : column) row[0] = MapCell{};
    for (int32_t c = 0; c < area->cols; ++c) {
      gg.g_MapGrid[c][17][0].block = 1;
      // Walls fall on columns 0, 12, 24, 36 and 48, liquid on 3, 10, 17, 24 and so on, so column
      // 24 has both.
      if (c % 12 == 0) gg.g_MapGrid[c][16][0].block = 1;  // low walls
      if (c % 7 == 3) gg.g_MapGrid[c][16][0].liquid = 1;
    }
    gg.g_CurrentArea = area.get();
    gg.g_SolidEntities = new EntityList(32);
    gg.g_Riders = new EntityList(65);
    for (int i = 0; i < kPlatforms; ++i) {
      Gimmick& p = platforms[i];
      p.x = 1000 + i * 2400;
      p.y = 3600;
      p.width = 960;
      p.height = 160;
      p.carriesRiders = 1;
      p.carryPercent = 100;
      p.hitsMap = 0;
      gg.g_SolidEntities->Add(&p);
    }
    for (int i = 0; i < kBlocks; ++i) {
      Gimmick& b = blocks[i];
      b.x = 2200 + i * 2400;
      b.y = 5120;
      b.width = b.height = 320;
      b.solid = 1;
      gg.g_SolidEntities->Add(&b);
    }
    for (int i = 0; i < kWalkers; ++i) {
      auto a = std::make_unique<Actor>();
      a->x = 300 + i * 290;
      a->y = 1000 + (i % 5) * 300;
      a->width = 200;
      a->height = 400;
      a->canRide = a->hitsSolids = a->hitsMap = 1;
      a->vx = (i % 2 ? 300 : -300);
      gg.g_Riders->Add(a.get());
      walkers.push_back(std::move(a));
    }
  }
  // The globals are cleared here, before the members they point to are destroyed at the end of
  // this body.
  ~World() {
    gg.g_CurrentArea = nullptr;
    delete gg.g_SolidEntities;
    delete gg.g_Riders;
    gg.g_SolidEntities = gg.g_Riders = nullptr;
  }

  void Step() {
    ++tick;
    for (Gimmick& p : platforms) {
      // tick is already 1 on the first step, so vx is negative for 63 steps, then changes sign
      // every 64; each step asks for 20 units. The vertical direction changes every 32.
      p.vx = (tick / 64) % 2 ? 200 : -200;
      p.MoveX(p.vx / 10);
      p.MoveY((tick / 32) % 2 ? 20 : -20);
    }
    for (auto& a : walkers) {
      // Fall speed gains 60 a step and reaches the 1200 cap after 20 steps, a move of 120 units. A
      // blocked fall restarts from 0, so a standing walker still tries 6 units down each step.
      a->vy = std::min(a->vy + 60, 1200);
      if (!a->MoveY(a->vy / 10)) a->vy = 0;
      if (!a->MoveX(a->vx / 10)) a->vx = -a->vx;
      a->ProbeLiquid();
    }
  }

  std::unique_ptr<Area> area = std::make_unique<Area>();
  Gimmick platforms[kPlatforms];
  Gimmick blocks[kBlocks];
  std::vector<std::unique_ptr<Actor>> walkers;
  int32_t tick = 0;
};

void BM_WorldStepMovement(benchmark::State& state) {
  World world;
  for (int i = 0; i < 200; ++i) world.Step();  // let everyone land first
  for (auto _ : state) {
    world.Step();
    benchmark::DoNotOptimize(world.walkers.front()->y);
  }
  state.SetItemsProcessed(state.iterations() * kWalkers);
}
BENCHMARK(BM_WorldStepMovement);

}  // namespace
