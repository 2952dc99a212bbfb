// One world step of the shot and effect pools, both full with a mix of every kind, on a stage
// with a floor and walls, the heroine and a few enemies among them to be hit. What ends during
// the step is spawned again, so that every step runs on full pools.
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
#include "world/effect.h"
#include "world/entity_pools.h"
#include "world/shot.h"

namespace {

constexpr int32_t kFloorRow = 20;
constexpr int32_t kShotKinds[] = {9003, 9005, 9006, 9007, 9008, 9009, 9051, 9052, 9053, 9054, 9055, 9056,
                                  9057, 9058, 9059, 9060, 9061, 9062, 9063, 9064, 9066, 9067, 9068};
constexpr int32_t kEffectKinds[] = {8010, 8011, 8012, 8013, 8020, 8030, 8031, 8032, 8033, 8035, 8036,
                                    8040, 8050, 8051, 8052, 8053, 8054, 8056, 8057, 8058, 8060, 8061,
                                    8062, 8063, 8064, 8065, 8066, 8067, 8068, 8069, 8080};
constexpr int kShotKindCount = sizeof(kShotKinds) / sizeof(kShotKinds[0]);
constexpr int kEffectKindCount = sizeof(kEffectKinds) / sizeof(kEffectKinds[0]);

// Spread over the view, where everything is awake.
int32_t SpotX(int i) { return 400 + (i * 173) % 5600; }
int32_t SpotY(int i) { return 1200 + (i * 97) % (kFloorRow * kCellSize - 1600); }

void FillPools(int& serial) {
  for (Shot* s : gg.g_ShotPool) {
    if (s->active) continue;
    const int i = serial++;
    // Half the heroine's, half the enemies'.
    SpawnShot(kShotKinds[i % kShotKindCount], i & 1, (i * 4500) % 36000, SpotX(i), SpotY(i), 30, 0, 1 + (i & 1));
  }
  for (Effect* e : gg.g_EffectPool) {
    if (e->active) continue;
    const int i = serial++;
    if (i % 5 == 0 && GetPlayer()) {
      GetPlayer()->SpawnOwnedEffect(kEffectKinds[i % kEffectKindCount], 0, 0, i & 1, 0, 1);
      continue;
    }
    SpawnEffect(kEffectKinds[i % kEffectKindCount], SpotX(i), SpotY(i), i & 1, (i * 1500) % 36000);
  }
}

void EffectsAndShotsStep(benchmark::State& state) {
  CreateEntityPools();
  shell::FillNewGameProgress(gg.g_Progress, 2);
  for (auto& column : gg.g_MapGrid)
    for (auto& row : column)
      for (MapCell& c : row) c = MapCell{};
  Area area;
  area.cols = 40;
  area.rows = 30;
  area.width = area.cols * kCellSize;
  area.height = area.rows * kCellSize;
  area.startX = 3200;
  area.startY = kFloorRow * kCellSize;
  for (int32_t c = 0; c < area.cols; ++c) {
    gg.g_MapGrid[c][kFloorRow][0].block = 1;
    if (c % 7 == 3)
      for (int32_t r = kFloorRow - 4; r < kFloorRow; ++r) gg.g_MapGrid[c][r][0].block = 1;
  }
  gg.g_CurrentArea = &area;
  gg.g_Camera = new Camera();
  gg.g_Camera->SetScrollLimits(area.width, area.height);
  CreatePlayerInArea(area, 0);
  for (int i = 0; i < 8; ++i)
    if (Character* c = SpawnCharacter(0, 6210, 0, 800 + i * 700, kFloorRow * kCellSize, i & 1, nullptr, 1)) {
      c->alwaysAwake = 1;
      c->asleep = 0;
    }
  int serial = 0;
  FillPools(serial);
  for (auto _ : state) {
    // Shots move asleep or not; effects only while awake.
    for (Shot* s : gg.g_ShotPool)
      if (s->active) s->Update();
    for (Effect* e : gg.g_EffectPool)
      if (e->active && !e->asleep) e->Update();
    FillPools(serial);
    // Nobody is let go: the hits keep landing on the same victims.
    gg.g_Progress.hp = gg.g_Progress.hpMax;
    GetPlayer()->hurtTimer[0] = 0;
    GetPlayer()->state = 0;
    for (Character* c : gg.g_CharacterPool)
      if (c->active) c->hpValue = c->hpMaxValue;
  }
  // What the last step ran on (every slot, when the pools stay full as meant).
  int shots = 0, effects = 0;
  for (Shot* s : gg.g_ShotPool) shots += s->active;
  for (Effect* e : gg.g_EffectPool) effects += e->active && !e->asleep;
  state.counters["shots"] = shots;
  state.counters["awakeEffects"] = effects;
  FreeEntityPools();
  delete gg.g_Camera;
  gg.g_Camera = nullptr;
  gg.g_CurrentArea = nullptr;
}
BENCHMARK(EffectsAndShotsStep);

}  // namespace

BENCHMARK_MAIN();
