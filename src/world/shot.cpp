// Setting shots up: the kind table, the launch and the extras of some kinds.
#include "world/shot.h"

#include <cmath>

#include "core/game_globals.h"
#include "core/random.h"
#include "core/sound_slots.h"
#include "world/camera.h"
#include "world/effect.h"
#include "world/entity_pools.h"
#include "world/math_helper.h"
#include "world/shot_kinds.h"

namespace {

constexpr int32_t kMeteorSparkles = 4;

SoundList* Slot(int32_t n) { return n < 0 ? nullptr : SoundSlot(gg.g_SoundSlots, n); }

}  // namespace

// Init calls this after InitBase, because centring needs the width already set. It also clears
// spin, so a kind's own spin has to be set afterwards.
void Shot::Launch(const ShotLaunch& launch) {
  lifetime = launch.lifetime;
  damage = launch.damage;
  motionA = launch.heading;
  motionB = launch.speed;
  hitSound = launch.hitSound;
  pierce = launch.pierce;
  spin = 0;
  // Only x is centred: with x 1000 and width 200 the box starts at 900, while y stays the top
  // edge.
  const int32_t px = launch.centreX ? launch.x - width / 2 : launch.x, py = launch.y;
  x = px;
  y = py;
  facing = launch.facing;
  if (launch.launchSound) PlaySoundNear(launch.launchSound, 0, 2000, 0);
  // GoOutAndBack measures the boomerang's return and its sinking from this start point.
  originX = px;
  originY = py;
}

void Shot::Init(ShotKind newKind, int32_t newSide, int32_t newFacing, int32_t heading, int32_t px, int32_t py,
                int32_t newVariant, int32_t centreX) {
  const fx::ShotDef* k = fx::FindShotDef(newKind);
  if (!k) return;
  if (newKind == ShotKind::kCannonShell) newSide = 2;  // always the enemies', whoever throws it
  InitBase({.side = newSide, .width = k->width, .height = k->height, .align = k->align, .sheet = fx::SheetOf(k->sheet),
            .drawMode = fx::DrawModeOf(k->blend), .blendTable = fx::BlendOf(k->blend), .baseFrame = k->baseFrame,
            .rightFrameOffset = k->rightFrameOffset});
  kind = static_cast<int32_t>(newKind);
  variant = newVariant;
  // Pool slots are reused, and the motions in the update count on starting from phase 0 and age 0.
  phase = age = targetAngle = 0;
  swayAmplitude = 0;
  layer = k->layer;
  hitsMap = 1;
  hitsSolids = k->hitsSolids ? 1 : 0;
  if (newKind == ShotKind::kBoomerang) baseFrame = static_cast<int16_t>(k->baseFrame + newVariant);
  if (newKind == ShotKind::kCrescent) {
    hotspotX = -64;
    hotspotY = 0;
  }
  if (k->anim) {
    anim = k->anim;
    animFrame = 0;
    animTicks = k->anim->ticksPerFrame;
    animDone = 0;
  }
  // For the spit and the flame the variant is the lifetime: 90 gives 90 steps, and 0 or less ends
  // the shot in its first Update.
  const int32_t life = k->lifetime == fx::kLifetimeFromVariant ? newVariant : k->lifetime;
  const int32_t dmg = k->damage + (k->wandBonus ? gg.g_Progress.wandLevel : 0);
  // A meteor's px and py are offsets from the view, so Launch gets 0 and no centring; the switch
  // below adds the camera. The shower's place is never read by its motion.
  const bool atOrigin = newKind == ShotKind::kMeteorShower || newKind == ShotKind::kMeteor;
  Launch({.x = atOrigin ? 0 : px, .y = atOrigin ? 0 : py, .facing = newFacing, .heading = heading,
          .lifetime = static_cast<int16_t>(life), .speed = static_cast<int16_t>(k->speed),
          .damage = static_cast<int16_t>(dmg), .launchSound = Slot(k->launchSound), .hitSound = Slot(k->hitSound),
          .pierce = k->pierce != 0, .centreX = !atOrigin && centreX != 0});
  switch (newKind) {
    case ShotKind::kWave:
      // SwayAndShedSparks adds 50 at each turn for variants up to 1 (100, 150, 200) and takes 50
      // off for higher ones (400, 350, 300).
      swayAmplitude = newVariant <= 1 ? 100 : newVariant <= 3 ? 400 : 600;
      phase = newVariant % 2;
      vy = phase == 0 ? -swayAmplitude : swayAmplitude;
      break;
    case ShotKind::kMeteor:
      // The meteors fall across the screen, whatever the view does meanwhile.
      offsetX = px;
      offsetY = py;
      x = ActiveCamera().viewX + offsetX;
      y = ActiveCamera().viewY + offsetY;
      PlaySoundNear(Slot(kSoundRapidShot), 1000, 1000, 0);
      // SpawnSparkle reads offsetX and offsetY, so both must be set by now.
      for (int i = 0; i < kMeteorSparkles; ++i) SpawnSparkle();
      break;
    case ShotKind::kBomb:
      // vx is a magnitude, as MoveAcross applies the facing. vy gains 5 a step, so the bomb rises
      // for about 40 steps before it falls.
      vx = 160;
      vy = -200;
      break;
    // The heading turns one degree a step until the speed reaches 400, then SpiralOut lowers the
    // spin by 10 a step down to 10.
    case ShotKind::kSpiral: spin = 100; break;
    default: break;
  }
}

void Shot::SpawnSparkle() {
  const int32_t cx = offsetX + width / 2, cy = offsetY + height / 2;
  int32_t headX = 0, headY = 0;
  PolarOffset(160, MathHelper::Radians(140), cx, cy, &headX, &headY);
  const double a = MathHelper::Radians(RandomBelow(360));
  const int32_t r = 160 + RandomBelow(640);
  int32_t px = 0, py = 0;
  PolarOffset(r, a, headX, headY, &px, &py);
  SpawnOwnedEffect(EffectKind::kMeteorSparkle, px - 320, py - 320, 0, 0, 0);
}

Shot* SpawnShot(ShotKind kind, int32_t facing, int32_t heading, int32_t x, int32_t y, int32_t variant,
                int32_t centreX, int32_t side) {
  // An unknown kind gets no slot: a caller writing into a free slot would corrupt the pool.
  if (!fx::FindShotDef(kind)) return nullptr;
  Shot* s = FirstFreeSlot(gg.g_ShotPool);
  // With the pool full the shot is simply dropped, so callers must allow for null.
  if (!s) return nullptr;
  s->Init(kind, side, facing, heading, x, y, variant, centreX);
  return s;
}
