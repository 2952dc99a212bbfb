// One logic step of a shot: its kind's motion, then the animation, the damage it deals, its
// lifetime and its end.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/blend_storage.h"
#include "core/game_globals.h"
#include "core/random.h"
#include "core/sound_slots.h"
#include "world/camera.h"
#include "world/effect.h"
#include "world/entity_list.h"
#include "world/math_helper.h"
#include "world/shot.h"

namespace {

constexpr int32_t kFullTurn = 36000;

int32_t Wrap(int32_t angle) { return ((angle % kFullTurn) + kFullTurn) % kFullTurn; }

// The step of a heading in whole degrees at the speed in tenths.
void HeadingStep(int32_t heading, int32_t speed, int32_t* dx, int32_t* dy) {
  const double a = MathHelper::Radians(heading / 100);
  const int32_t s = speed / 10;
  *dx = RoundToInt(std::sin(a) * s);
  *dy = -RoundToInt(std::cos(a) * s);
}

// From a point to another, 0 up and clockwise, hundredths of a degree in 0..35999.
int32_t AngleTo(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  double deg = std::atan2(static_cast<double>(toX - fromX), static_cast<double>(fromY - toY)) * 180.0 /
               std::numbers::pi;
  if (deg < 0) deg += 360.0;
  return Wrap(static_cast<int32_t>(deg * 100.0));
}

bool OverlapsInclusive(const Entity& a, const Entity& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// What a shot's motion leaves for the rest of its step.
enum class Motion {
  kGoesOn,  // animation, damage and lifetime follow as usual
  kEnds,    // the same, then the shot ends
  kGone,    // the shot has left the world: nothing more this step
};

Motion GoesOnIf(int32_t stillFree) { return stillFree ? Motion::kGoesOn : Motion::kEnds; }

void MoveByHeading(Shot& s) {
  int32_t dx = 0, dy = 0;
  HeadingStep(s.motionA, s.motionB, &dx, &dy);
  s.x += dx;
  s.y += dy;
}

void TurnToward(Shot& s, int32_t angle, int32_t step) {
  s.motionA += Wrap(angle - s.motionA) < 18000 ? step : -step;
}

int32_t AngleToTarget(const Shot& s) {
  return AngleTo(s.x + s.width / 2, s.y + s.height / 2, s.target->x, s.target->y);
}

// Moves by heading against the map and the solids: across first, then down only when free.
int32_t MoveByHeadingBlocked(Shot& s) {
  int32_t dx = 0, dy = 0;
  HeadingStep(s.motionA, s.motionB, &dx, &dy);
  int32_t allowed = 0;
  int32_t result = s.ProbeMoveX(dx, 0, &allowed);
  s.x += allowed;
  if (result) {
    result = s.ProbeMoveY(0, dy, &allowed, nullptr);
    s.y += allowed;
  }
  return result;
}

// Across toward the facing; 0 when a wall stopped it.
int32_t MoveAcross(Shot& s, int32_t d) {
  if (s.facing == 1) return s.MoveX(d);
  int32_t allowed = 0;
  const int32_t result = s.ProbeMoveX(-d, 0, &allowed);
  s.x += allowed;
  return result;
}

// The heroine's crescent widens about its centre as it flies.
void WidenCrescent(Shot& s) {
  if (s.width < 1280) {
    s.width += 16;
    s.x -= 8;
    s.hotspotX = -(((1280 - s.width) / 2) / 10);
  }
  MoveByHeading(s);
}

// The wave sways up and down ever wider (or narrower) and sheds sparks behind it.
void SwayAndShedSparks(Shot& s) {
  const int32_t change = s.variant <= 1 ? 50 : -50;
  if (s.phase == 0) {
    if (s.vy > -s.swayAmplitude) {
      s.vy -= 15;
    } else {
      s.phase = 1;
      s.swayAmplitude += change;
    }
  } else {
    if (s.vy < s.swayAmplitude) {
      s.vy += 15;
    } else {
      s.phase = 0;
      s.swayAmplitude += change;
    }
  }
  s.x += s.facing == 1 ? s.motionB / 10 : -(s.motionB / 10);
  s.y += s.vy / 10;
  if (s.age % 5 == 0) SpawnShot(ShotKind::kWaveSpark, s.facing, 0, s.x, s.y, 0, 0, s.side);
}

// A spark stands still and fades in two steps before it ends.
void FadeSpark(Shot& s) {
  if (s.lifetime == 40) s.SetDrawMode(2, g_BlendTables[3], 0);
  if (s.lifetime == 16) s.SetDrawMode(2, g_BlendTables[2], 0);
}

// A rock falls ever faster, through everything at first, then until the ground stops it.
Motion DropRock(Shot& s) {
  Motion motion = Motion::kGoesOn;
  if (s.lifetime > 380) {
    s.y += s.motionB / 10;
  } else {
    int32_t allowed = 0;
    if (!s.ProbeMoveY(0, s.motionB / 10, &allowed, nullptr)) motion = Motion::kEnds;
    s.y += allowed;
  }
  if (s.motionB < 800) s.motionB += 5;
  return motion;
}

// The unseen source of a meteor shower: a meteor from one of six starts every 56 steps.
void RainMeteors(Shot& s) {
  if (s.age % 56 != 0) return;
  static constexpr int32_t kMeteorStarts[6][2] = {{-1280, -1280}, {2560, -1280}, {-1280, 1280},
                                                  {1280, -1280},  {-1280, 0},     {0, -1280}};
  const int32_t* p = kMeteorStarts[(s.age / 56) % 6];
  SpawnShot(ShotKind::kMeteor, s.facing, 13500, p[0], p[1], 0, 1, s.side);
}

// A meteor falls across the screen, its place kept relative to the view, with a sparkling tail.
void FallAcrossTheView(Shot& s) {
  int32_t dx = 0, dy = 0;
  HeadingStep(13500, s.motionB, &dx, &dy);
  s.offsetX += dx;
  s.offsetY += dy;
  s.x = ActiveCamera().viewX + s.offsetX;
  s.y = ActiveCamera().viewY + s.offsetY;
  s.SpawnSparkle();
}

// Straight along the heading, leaving the kind's own trail.
void FlyStraight(Shot& s) {
  switch (s.Kind()) {
    case ShotKind::kFireRing:
      if (s.lifetime % 8 == 0) SpawnEffect(EffectKind::kFlamePuff, s.x, s.y - 160, 0, 0);
      break;
    case ShotKind::kBolt:
      if (s.age % 8 == 0) s.SpawnAfterimage(16, 24);
      break;
    case ShotKind::kCannonShell:
      if (s.age % 4 == 0) {
        const int32_t cx = s.x + s.width / 2;
        SpawnEffect(EffectKind::kSmoke, s.facing == 1 ? cx - 400 : cx + 400,
                    s.y + s.height / 2 - 320 + RandomBelow(160), 0, 0);
      }
      break;
    case ShotKind::kAimedShot:
      if (s.age % 4 == 0) SpawnEffect(EffectKind::kSmallTrail, s.x, s.y, 0, 0);
      break;
    default: break;  // the glowing orb and the shadow shot: no trail
  }
  MoveByHeading(s);
}

// A bomb falls in an arc and bursts where it lands, hits a wall or a solid, or runs out.
Motion FallAndBurst(Shot& s) {
  Motion motion = Motion::kGoesOn;
  s.vy = std::min(s.vy + 5, kMaxFallSpeed);
  int32_t allowed = 0;
  if (!s.ProbeMoveY(0, s.vy / 10, &allowed, nullptr)) motion = Motion::kEnds;
  s.y += allowed;
  if (!MoveAcross(s, s.vx / 10)) motion = Motion::kEnds;
  if (EntityList* solids = gg.g_SolidEntities)
    for (Entity* e : *solids)
      if (e && e != &s && OverlapsInclusive(s, *e)) motion = Motion::kEnds;
  if (motion == Motion::kEnds || s.lifetime == 1)
    SpawnShot(ShotKind::kBlast, s.facing, 0, s.x + s.width / 2 - 400, s.y + s.height / 2 - 400, 0, 0, s.side);
  return motion;
}

// One puff of a burst, gone when its animation is over.
Motion PuffOut(Shot& s) {
  if (!s.animDone) return Motion::kGoesOn;
  s.Deactivate();
  return Motion::kGone;
}

// A burst: puffs scattered about its centre every five steps until its last twenty.
void ScatterPuffs(Shot& s) {
  if (s.lifetime <= 20 || s.age % 5 != 0) return;
  const int32_t r1 = RandomBelow(800);
  const int32_t r2 = RandomBelow(800);
  SpawnShot(ShotKind::kBlastPuff, s.facing, 0, s.x + s.width / 2 + r1 - 640, s.y + s.height / 2 + r2 - 640, 0, 1,
            s.side);
}

// Flies on for twenty steps, takes the target's bearing once, turns to it and flies on, trailing.
void HomeIn(Shot& s, int32_t turn, EffectKind trail) {
  if (s.phase == 0) {
    if (s.age > 20) {
      s.phase = 1;
      if (s.target) s.targetAngle = AngleToTarget(s);
    }
  } else if (s.phase == 1) {
    if (Wrap(s.targetAngle - s.motionA) <= 100) s.phase = 2;
    else TurnToward(s, s.targetAngle, turn);
  }
  if (s.age % 4 == 0) SpawnEffect(trail, s.x, s.y, 0, 0);
  MoveByHeading(s);
}

// Along the heading until the map or a solid stops it; the seeking kind steers at the target for
// its first 150 steps.
Motion FlyUntilBlocked(Shot& s) {
  if (s.Kind() == ShotKind::kSeekingPellet && s.phase == 0) {
    if (s.target) TurnToward(s, AngleToTarget(s), 100);
    if (s.age > 150) s.phase = 1;
  }
  return GoesOnIf(MoveByHeadingBlocked(s));
}

// Thrown out, slowing, and back: it ends once it has come back past its start, sinking a little
// on the way out and on the way back.
Motion GoOutAndBack(Shot& s) {
  Motion motion = Motion::kGoesOn;
  int32_t sink = 0;
  const int32_t out = s.facing == 1 ? 1 : -1;  // the first direction
  if (s.phase == 0) {
    s.phase = 1;
    s.vx = 400 * out;
  }
  if (s.phase == 1) {
    if (s.age > 30) {
      s.age = 0;
      s.phase = 2;
    }
    if (s.y < s.originY + 80) sink = 5;
  } else if (s.phase == 2 || s.phase == 3) {
    const int32_t before = s.vx;
    s.vx = std::clamp(s.vx - 5 * out, -400, 400);
    if (s.phase == 2 && ((before > 0) != (s.vx > 0) || s.vx == 0)) s.phase = 3;
    const bool back = out < 0 ? s.x > s.originX - 320 : s.x < s.originX + 320;
    if (back) motion = Motion::kEnds;
    if (s.phase == 3 && s.y < s.originY + 400) sink = 5;
  }
  s.x += s.vx / 10;
  s.y += sink;
  return motion;
}

// Speeds up, then spirals out ever straighter, trailing.
void SpiralOut(Shot& s) {
  if (s.motionB < 400) s.motionB += 2;
  else if (s.spin > 10) s.spin -= 10;
  s.motionA = Wrap(s.facing == 1 ? s.motionA + s.spin : s.motionA - s.spin);
  if (s.age % 4 == 0) SpawnEffect(EffectKind::kLargeTrail, s.x, s.y, 0, 0);
  MoveByHeading(s);
}

Motion MoveByKind(Shot& s) {
  switch (s.Kind()) {
    case ShotKind::kCrescent: WidenCrescent(s); break;
    case ShotKind::kWave: SwayAndShedSparks(s); break;
    case ShotKind::kWaveSpark: FadeSpark(s); break;
    case ShotKind::kRock: return DropRock(s);
    case ShotKind::kMeteorShower: RainMeteors(s); break;
    case ShotKind::kMeteor: FallAcrossTheView(s); break;
    case ShotKind::kSpit: return GoesOnIf(MoveAcross(s, s.motionB / 10));
    case ShotKind::kFireRing:
    case ShotKind::kGlowingOrb:
    case ShotKind::kBolt:
    case ShotKind::kCannonShell:
    case ShotKind::kAimedShot:
    case ShotKind::kShadowShot: FlyStraight(s); break;
    case ShotKind::kBomb: return FallAndBurst(s);
    case ShotKind::kBlastPuff: return PuffOut(s);
    case ShotKind::kBlast: ScatterPuffs(s); break;
    case ShotKind::kHomingShot: HomeIn(s, 100, EffectKind::kSmallTrail); break;
    case ShotKind::kWitchHoming: HomeIn(s, 200, EffectKind::kLargeTrail); break;
    case ShotKind::kPellet:
    case ShotKind::kSeekingPellet: return FlyUntilBlocked(s);
    case ShotKind::kBoomerang: return GoOutAndBack(s);
    case ShotKind::kSpiral: SpiralOut(s); break;
    default: break;  // the flame: nothing of its own
  }
  return Motion::kGoesOn;
}

}  // namespace

void Shot::Update() {
  const Motion motion = MoveByKind(*this);
  if (motion == Motion::kGone) return;
  bool alive = motion == Motion::kGoesOn;

  if (anim) StepAnimation();
  if (damage != 0 && DamageArea(damage, 0, 0, side)) {
    if (!pierce) alive = false;
    if (hitSound) PlaySoundNear(hitSound, 0, 2000, 0);
  }
  lifetime = static_cast<int16_t>(lifetime - 1);
  age += 1;
  // A lifetime of 0 or less at launch ends the shot at once rather than wrapping round the
  // 16-bit count into minutes.
  if (!alive || lifetime <= 0) {
    if (Kind() == ShotKind::kRock) {
      for (int32_t dir : {-500, 0, 500}) SpawnOwnedEffect(EffectKind::kDebris, x, y, 0, dir, 0);
      PlaySoundNear(SoundSlot(gg.g_SoundSlots, kSoundBreak), 0, 2000, 0);
    }
    Deactivate();
  }
}
