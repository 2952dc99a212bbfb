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
constexpr ShotKind kShotKinds[] = {ShotKind::kCrescent, ShotKind::kWave, ShotKind::kWaveSpark, ShotKind::kRock,
                                   ShotKind::kMeteorShower, ShotKind::kMeteor, ShotKind::kSpit, ShotKind::kFlame,
                                   ShotKind::kFireRing, ShotKind::kGlowingOrb, ShotKind::kBomb, ShotKind::kBlastPuff,
                                   ShotKind::kBlast, ShotKind::kBolt, ShotKind::kCannonShell, ShotKind::kAimedShot,
                                   ShotKind::kHomingShot, ShotKind::kPellet, ShotKind::kSeekingPellet,
                                   ShotKind::kBoomerang, ShotKind::kSpiral, ShotKind::kWitchHoming,
                                   ShotKind::kShadowShot};
constexpr EffectKind kEffectKinds[] = {EffectKind::kSmoke, EffectKind::kRisingSmoke, EffectKind::kWaterBubble,
                                       EffectKind::kOtherLiquidBubble, EffectKind::kExplosion,
                                       EffectKind::kWaterSplash, EffectKind::kOtherLiquidSplash,
                                       EffectKind::kKnockedOut, EffectKind::kMarkerGlow, EffectKind::kSmallTrail,
                                       EffectKind::kLargeTrail, EffectKind::kTorchFlame, EffectKind::kSparkle,
                                       EffectKind::kCoinSparkle, EffectKind::kDebris, EffectKind::kCastParticle,
                                       EffectKind::kFlamePuff, EffectKind::kCartSpark, EffectKind::kShadowGlow,
                                       EffectKind::kLightGlow, EffectKind::kSweat, EffectKind::kIdea,
                                       EffectKind::kSurprise, EffectKind::kFlyingDrops, EffectKind::kPuffs,
                                       EffectKind::kPuzzled, EffectKind::kSweatStays, EffectKind::kHeart,
                                       EffectKind::kSong, EffectKind::kSilentSweat, EffectKind::kGustLeaf};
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
  core::FillNewGameProgress(gg.g_Progress, 2);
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
    if (Character* c =
            SpawnCharacter(0, chars::Kind::kSlime, 0, 800 + i * 700, kFloorRow * kCellSize, i & 1, nullptr, 1)) {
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
