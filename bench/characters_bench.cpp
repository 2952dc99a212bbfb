// One play step of the characters: the decision and the world step for 64 active enemies of
// mixed kinds on a stage with a floor, low walls and gaps, with the heroine among them.
#include <benchmark/benchmark.h>

#include "actors/actor_pools.h"
#include "actors/character.h"
#include "actors/player.h"
#include "actors/player_setup.h"
#include "core/game_globals.h"
#include "core/map_cell.h"
#include "core/progress_record.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/entity_pools.h"

namespace {

constexpr int32_t kFloorRow = 20;
using chars::Kind;
constexpr Kind kKinds[] = {Kind::kSlime,         Kind::kHoppingSlime, Kind::kToad,          Kind::kRedFish,
                           Kind::kFireSlime,     Kind::kGolem,        Kind::kArmadillo,     Kind::kBomberGoblin,
                           Kind::kSpitterGoblin, Kind::kPouncerGoblin, Kind::kBoulder,      Kind::kBat,
                           Kind::kShadowBeetle,  Kind::kShadowSlime,  Kind::kGhost,         Kind::kFlyingSkull};

void CharacterPlayStep(benchmark::State& state) {
  CreateEntityPools();
  core::FillNewGameProgress(gg.g_Progress, 2);
  for (auto& column : gg.g_MapGrid)
    for (auto& row : column)
      for (MapCell& c : row) c = MapCell{};
  Area area;
  area.cols = 200;
  area.rows = 30;
  area.width = area.cols * kCellSize;
  area.height = area.rows * kCellSize;
  area.startX = 3200;
  area.startY = kFloorRow * kCellSize;
  for (int32_t c = 0; c < area.cols; ++c) {
    if (c % 23 != 11) gg.g_MapGrid[c][kFloorRow][0].block = 1;  // gaps
    if (c % 17 == 5) gg.g_MapGrid[c][kFloorRow - 1][0].block = 1;  // low walls
  }
  gg.g_CurrentArea = &area;
  gg.g_Camera = new Camera();
  gg.g_Camera->SetScrollLimits(area.width, area.height);
  CreatePlayerInArea(area, 0);
  for (int i = 0; i < kCharacterPoolSize; ++i) {
    Character* c = SpawnCharacter(0, kKinds[i % 16], 0, 1600 + i * 900, kFloorRow * kCellSize, i & 1, nullptr, 1);
    if (!c) continue;
    c->alwaysAwake = 1;
    c->asleep = 0;
  }
  for (auto _ : state) {
    for (Character* c : gg.g_CharacterPool)
      if (c->active && !c->asleep) c->UpdateAi();
    for (Character* c : gg.g_CharacterPool)
      if (c->active && !c->asleep) c->Update();
    // Keep the pool full: what fell out of the stage comes back.
    for (int i = 0; i < kCharacterPoolSize; ++i)
      if (!gg.g_CharacterPool[i]->active)
        if (Character* c = SpawnCharacter(0, kKinds[i % 16], 0, 1600 + i * 900, kFloorRow * kCellSize, 1, nullptr, 1))
          c->alwaysAwake = 1, c->asleep = 0;
    gg.g_Progress.hp = gg.g_Progress.hpMax;
  }
  FreeEntityPools();
  delete gg.g_Camera;
  gg.g_Camera = nullptr;
  gg.g_CurrentArea = nullptr;
}
BENCHMARK(CharacterPlayStep);

}  // namespace

BENCHMARK_MAIN();
