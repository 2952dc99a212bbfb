// One logic step of a shot: its kind's motion, then the animation, the damage it deals, its
// lifetime and its end.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/blend_tables.h"
#include "shell/game_globals.h"
#include "shell/random.h"
#include "shell/sound_slots.h"
#include "world/camera.h"
#include "world/effect.h"
#include "world/entity_list.h"
#include "world/shot.h"

namespace {

constexpr int32_t kFullTurn = 36000;
constexpr int32_t kRockBreakSound = 32;

const Camera& View() {
  static const Camera fallback;
  return gg.g_Camera ? *gg.g_Camera : fallback;
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

int32_t Wrap(int32_t angle) { return ((angle % kFullTurn) + kFullTurn) % kFullTurn; }

// The step of a heading in whole degrees at the speed in tenths.
void HeadingStep(int32_t heading, int32_t speed, int32_t* dx, int32_t* dy) {
  const double a = Radians(heading / 100);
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

}  // namespace

void Shot::Update() {
  int32_t alive = 1;
  auto moveByHeading = [this] {
    int32_t dx = 0, dy = 0;
    HeadingStep(motionA, motionB, &dx, &dy);
    x += dx;
    y += dy;
  };
  auto turnToward = [this](int32_t angle, int32_t step) {
    motionA += Wrap(angle - motionA) < 18000 ? step : -step;
  };
  // Moves by heading against the map and the solids: across first, then down only when free.
  auto moveBlocked = [this]() -> int32_t {
    int32_t dx = 0, dy = 0;
    HeadingStep(motionA, motionB, &dx, &dy);
    int32_t allowed = 0;
    int32_t result = ProbeMoveX(dx, 0, &allowed);
    x += allowed;
    if (result) {
      result = ProbeMoveY(0, dy, &allowed, nullptr);
      y += allowed;
    }
    return result;
  };
  // Across toward the facing; a wall ends the shot.
  auto moveAcross = [this](int32_t d) -> int32_t {
    if (facing == 1) return MoveX(d);
    int32_t allowed = 0;
    const int32_t result = ProbeMoveX(-d, 0, &allowed);
    x += allowed;
    return result;
  };
  auto homing = [&](int32_t turn, int32_t trail) {
    if (phase == 0) {
      if (age > 20) {
        phase = 1;
        if (target) targetAngle = AngleTo(x + width / 2, y + height / 2, target->x, target->y);
      }
    } else if (phase == 1) {
      if (Wrap(targetAngle - motionA) <= 100) phase = 2;
      else turnToward(targetAngle, turn);
    }
    if (age % 4 == 0) SpawnEffect(trail, x, y, 0, 0);
    moveByHeading();
  };

  switch (kind) {
    case 9003:
      if (width < 1280) {
        // The crescent widens about its centre.
        width += 16;
        x -= 8;
        hotspotX = -(((1280 - width) / 2) / 10);
      }
      moveByHeading();
      break;
    case 9005: {
      const int32_t change = variant <= 1 ? 50 : -50;
      if (phase == 0) {
        if (vy > -swayAmplitude) {
          vy -= 15;
        } else {
          phase = 1;
          swayAmplitude += change;
        }
      } else {
        if (vy < swayAmplitude) {
          vy += 15;
        } else {
          phase = 0;
          swayAmplitude += change;
        }
      }
      x += facing == 1 ? motionB / 10 : -(motionB / 10);
      y += vy / 10;
      if (age % 5 == 0) SpawnShot(9006, facing, 0, x, y, 0, 0, side);
      break;
    }
    case 9006:
      if (lifetime == 40) SetDrawMode(2, g_BlendTables[3], 0);
      if (lifetime == 16) SetDrawMode(2, g_BlendTables[2], 0);
      break;
    case 9007:
      if (lifetime > 380) {
        y += motionB / 10;
      } else {
        int32_t allowed = 0;
        if (!ProbeMoveY(0, motionB / 10, &allowed, nullptr)) alive = 0;
        y += allowed;
      }
      if (motionB < 800) motionB += 5;
      break;
    case 9008:
      if (age % 56 == 0) {
        static constexpr int32_t kMeteorStarts[6][2] = {{-1280, -1280}, {2560, -1280}, {-1280, 1280},
                                                        {1280, -1280},  {-1280, 0},     {0, -1280}};
        const int32_t* p = kMeteorStarts[(age / 56) % 6];
        SpawnShot(9009, facing, 13500, p[0], p[1], 0, 1, side);
      }
      break;
    case 9009: {
      int32_t dx = 0, dy = 0;
      HeadingStep(13500, motionB, &dx, &dy);
      offsetX += dx;
      offsetY += dy;
      x = View().viewX + offsetX;
      y = View().viewY + offsetY;
      SpawnSparkle();
      break;
    }
    case 9051:
      alive = moveAcross(motionB / 10);
      break;
    case 9053:
      if (lifetime % 8 == 0) SpawnEffect(8054, x, y - 160, 0, 0);
      moveByHeading();
      break;
    case 9054:
    case 9068: moveByHeading(); break;
    case 9055: {
      vy = std::min(vy + 5, 400);
      int32_t allowed = 0;
      if (!ProbeMoveY(0, vy / 10, &allowed, nullptr)) alive = 0;
      y += allowed;
      if (!moveAcross(vx / 10)) alive = 0;
      if (EntityList* solids = gg.g_SolidEntities)
        for (Entity* e : *solids)
          if (e && e != this && OverlapsInclusive(*this, *e)) alive = 0;
      if (!alive || lifetime == 1)
        SpawnShot(9057, facing, 0, x + width / 2 - 400, y + height / 2 - 400, 0, 0, side);
      break;
    }
    case 9056:
      if (animDone) {
        Deactivate();
        return;
      }
      break;
    case 9057:
      if (lifetime > 20 && age % 5 == 0) {
        const int32_t r1 = RandomBelow(800);
        const int32_t r2 = RandomBelow(800);
        SpawnShot(9056, facing, 0, x + width / 2 + r1 - 640, y + height / 2 + r2 - 640, 0, 1, side);
      }
      break;
    case 9058:
      if (age % 8 == 0) SpawnAfterimage(16, 24);
      moveByHeading();
      break;
    case 9059:
      if (age % 4 == 0) {
        const int32_t cx = x + width / 2;
        SpawnEffect(8010, facing == 1 ? cx - 400 : cx + 400, y + height / 2 - 320 + RandomBelow(160), 0, 0);
      }
      moveByHeading();
      break;
    case 9060:
      if (age % 4 == 0) SpawnEffect(8035, x, y, 0, 0);
      moveByHeading();
      break;
    case 9061: homing(100, 8035); break;
    case 9067: homing(200, 8036); break;
    case 9062: alive = moveBlocked(); break;
    case 9063:
      if (phase == 0) {
        if (target) turnToward(AngleTo(x + width / 2, y + height / 2, target->x, target->y), 100);
        if (age > 150) phase = 1;
      }
      alive = moveBlocked();
      break;
    case 9064: {
      int32_t sink = 0;
      const int32_t out = facing == 1 ? 1 : -1;  // the first direction
      if (phase == 0) {
        phase = 1;
        vx = 400 * out;
      }
      if (phase == 1) {
        if (age > 30) {
          age = 0;
          phase = 2;
        }
        if (y < originY + 80) sink = 5;
      } else if (phase == 2 || phase == 3) {
        const int32_t before = vx;
        vx = std::clamp(vx - 5 * out, -400, 400);
        if (phase == 2 && ((before > 0) != (vx > 0) || vx == 0)) phase = 3;
        const bool back = out < 0 ? x > originX - 320 : x < originX + 320;
        if (back) alive = 0;
        if (phase == 3 && y < originY + 400) sink = 5;
      }
      x += vx / 10;
      y += sink;
      break;
    }
    case 9066:
      if (motionB < 400) motionB += 2;
      else if (spin > 10) spin -= 10;
      motionA = Wrap(facing == 1 ? motionA + spin : motionA - spin);
      if (age % 4 == 0) SpawnEffect(8036, x, y, 0, 0);
      moveByHeading();
      break;
    default: break;  // 9052: nothing of its own
  }

  if (anim) StepAnimation();
  if (damage != 0 && DamageArea(damage, 0, 0, side)) {
    if (!pierce) alive = 0;
    if (hitSound) PlaySoundNear(hitSound, 0, 2000, 0);
  }
  lifetime = static_cast<int16_t>(lifetime - 1);
  age += 1;
  // A lifetime of 0 or less at launch ends the shot at once rather than wrapping round the
  // 16-bit count into minutes.
  if (!alive || lifetime <= 0) {
    if (kind == 9007) {
      for (int32_t dir : {-500, 0, 500}) SpawnOwnedEffect(8052, x, y, 0, dir, 0);
      PlaySoundNear(SoundSlot(gg.g_SoundSlots, kRockBreakSound), 0, 2000, 0);
    }
    Deactivate();
  }
}
