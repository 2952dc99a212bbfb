// Setting shots up: the kind table, the launch and the extras of some kinds.
#include "world/shot.h"

#include <cmath>
#include <numbers>

#include "core/game_globals.h"
#include "core/random.h"
#include "core/sound_slots.h"
#include "world/camera.h"
#include "world/effect.h"
#include "world/entity_pools.h"
#include "world/shot_kinds.h"

namespace {

constexpr int32_t kMeteorSparkles = 4;

const Camera& View() {
  static const Camera fallback;
  return gg.g_Camera ? *gg.g_Camera : fallback;
}

SoundList* Slot(int32_t n) { return n < 0 ? nullptr : SoundSlot(gg.g_SoundSlots, n); }

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

void Shot::Launch(int32_t px, int32_t py, int32_t newFacing, int32_t heading, int16_t newLifetime, int16_t speed,
                  int16_t newDamage, SoundList* launchSound, SoundList* newHitSound, int32_t newPierce,
                  int32_t centreX) {
  lifetime = newLifetime;
  damage = newDamage;
  motionA = heading;
  motionB = speed;
  hitSound = newHitSound;
  pierce = newPierce;
  spin = 0;
  if (centreX) px -= width / 2;
  x = px;
  y = py;
  facing = newFacing;
  if (launchSound) PlaySoundNear(launchSound, 0, 2000, 0);
  originX = px;
  originY = py;
}

void Shot::Init(int32_t newKind, int32_t newSide, int32_t newFacing, int32_t heading, int32_t px, int32_t py,
                int32_t newVariant, int32_t centreX) {
  const fx::ShotKind* k = fx::FindShotKind(newKind);
  if (!k) return;
  if (newKind == 9059) newSide = 2;  // always the enemies', whoever throws it
  InitBase(0, newSide, k->width, k->height, k->align, fx::SheetOf(k->sheet), fx::DrawModeOf(k->blend),
           fx::BlendOf(k->blend), k->baseFrame, k->rightFrameOffset);
  kind = newKind;
  variant = newVariant;
  phase = age = targetAngle = 0;
  swayAmplitude = 0;
  layer = k->layer;
  hitsMap = 1;
  hitsSolids = k->hitsSolids ? 1 : 0;
  if (newKind == 9064) baseFrame = static_cast<int16_t>(k->baseFrame + newVariant);
  if (newKind == 9003) {
    hotspotX = -64;
    hotspotY = 0;
  }
  if (k->anim) {
    anim = k->anim;
    animFrame = 0;
    animTicks = k->anim->ticksPerFrame;
    animDone = 0;
  }
  const int32_t life = k->lifetime == fx::kLifetimeFromVariant ? newVariant : k->lifetime;
  const int32_t dmg = k->damage + (k->wandBonus ? gg.g_Progress.wandLevel : 0);
  const bool atOrigin = newKind == 9008 || newKind == 9009;
  Launch(atOrigin ? 0 : px, atOrigin ? 0 : py, newFacing, heading, static_cast<int16_t>(life),
         static_cast<int16_t>(k->speed), static_cast<int16_t>(dmg), Slot(k->launchSound), Slot(k->hitSound),
         k->pierce, atOrigin ? 0 : centreX);
  switch (newKind) {
    case 9005:
      swayAmplitude = newVariant <= 1 ? 100 : newVariant <= 3 ? 400 : 600;
      phase = newVariant % 2;
      vy = phase == 0 ? -swayAmplitude : swayAmplitude;
      break;
    case 9009:
      // The meteors fall across the screen, whatever the view does meanwhile.
      offsetX = px;
      offsetY = py;
      x = View().viewX + offsetX;
      y = View().viewY + offsetY;
      PlaySoundNear(Slot(kSoundRapidShot), 1000, 1000, 0);
      for (int i = 0; i < kMeteorSparkles; ++i) SpawnSparkle();
      break;
    case 9055:
      vx = 160;
      vy = -200;
      break;
    case 9066: spin = 100; break;
    default: break;
  }
}

void Shot::SpawnSparkle() {
  const int32_t cx = offsetX + width / 2, cy = offsetY + height / 2;
  int32_t headX = 0, headY = 0;
  PolarOffset(160, Radians(140), cx, cy, &headX, &headY);
  const double a = Radians(RandomBelow(360));
  const int32_t r = 160 + RandomBelow(640);
  int32_t px = 0, py = 0;
  PolarOffset(r, a, headX, headY, &px, &py);
  SpawnOwnedEffect(8055, px - 320, py - 320, 0, 0, 0);
}

Shot* SpawnShot(int32_t kind, int32_t facing, int32_t heading, int32_t x, int32_t y, int32_t variant,
                int32_t centreX, int32_t side) {
  // An unknown kind gets no slot: a caller writing into a free slot would corrupt the pool.
  if (!fx::FindShotKind(kind)) return nullptr;
  Shot* s = FirstFreeSlot(gg.g_ShotPool);
  if (!s) return nullptr;
  s->Init(kind, side, facing, heading, x, y, variant, centreX);
  return s;
}
