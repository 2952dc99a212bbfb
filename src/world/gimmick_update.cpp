// One logic step of a gimmick: leaving the area, liquid, and each kind's own step.
#include <algorithm>
#include <cstdlib>


#include "core/game_globals.h"
#include "core/random.h"
#include "world/area.h"
#include "world/character_kind.h"
#include "world/effect.h"
#include "world/gimmick.h"
#include "world/gimmick_kinds.h"
#include "world/gimmick_riders.h"
#include "world/math_helper.h"
#include "world/world_actors.h"

using namespace gimmicks;

namespace {

// How far outside the map a gimmick may go before it counts as gone: a platform looping upward
// passes high above the view, so the top margin is the larger one.
constexpr int32_t kMarginAbove = 4800;
constexpr int32_t kMarginElsewhere = 640;

bool IsLiquid(int32_t t) { return t == 1 || t == 2; }

int32_t LiquidAt(int32_t px, int32_t py) {
  return gg.g_CurrentArea ? gg.g_CurrentArea->LiquidTypeAt(px, py) : 0;
}

}  // namespace

void Gimmick::Update() {
  ticks = ticks < 65536 ? ticks + 1 : 0;
  StepAnimation();
  if (gone) return;
  if (!alwaysAwake && gg.g_CurrentArea) {
    const Area& a = *gg.g_CurrentArea;
    if (y >= a.height + kMarginElsewhere || y + height - 1 <= -kMarginAbove || x >= a.width + kMarginElsewhere ||
        x + width - 1 <= -kMarginElsewhere) {
      gone = 1;
      return;
    }
  }
  if (liquidProbe) StepLiquid();

  switch (kind) {
    case kMovingPlatform:
    case kMovingBlock:
    case kFallingBlock:
    case kThinPlatform: StepMotionMode(); break;
    case kMovingHazard:
      DamageArea(1, 0, 0, 2);
      StepMotionMode();
      break;
    case kChainedPlatform: StepChain(); break;
    case kSpikedBall:
      DamageArea(1, 0, 0, 2);
      StepChain();
      break;
    case kRailCart: UpdateRailCart(); break;
    case kSpring: StepSpring(); break;
    case kConveyor: StepConveyor(); break;
    case kDroppingChest: StepFallingBlock(); break;
    case kRisingFlameJet: UpdateFlameJet(80, -280); break;
    case kFallingFlameJet: UpdateFlameJet(-200, 280); break;
    case kTorch: StepFlame(-80, -560); break;
    case kBrazier: StepFlame(80, -240); break;
    case kSmokeSource: StepSmoke(); break;
    default: break;
  }
}

void Gimmick::StartSequence(const AnimSeq* seq) {
  if (anim == seq) return;
  anim = seq;
  animFrame = 0;
  animTicks = seq ? seq->ticksPerFrame : 0;
  animDone = 0;
}

void Gimmick::StepLiquid() {
  const int32_t bottom = y + height - 1;
  switch (immersion) {
    case 0: {
      const int32_t t = LiquidAt(x, bottom);
      if (IsLiquid(t)) {
        PlaySplash(t);
        immersion = 1;
        liquidKind = t;
      }
      break;
    }
    case 1: {
      const int32_t t = LiquidAt(x, y);
      if (IsLiquid(t)) {
        immersion = 2;
        liquidKind = t;
      } else if (!IsLiquid(LiquidAt(x, bottom))) {
        PlaySplash(liquidKind);
        immersion = 0;
        liquidKind = 0;
      }
      break;
    }
    case 2: {
      const int32_t r = RandomBelow(5000);
      if (r < bubbleTimer) {
        bubbleTimer = 0;
        SpawnOwnedEffect(BubbleIn(liquidKind), x + width / 2, y, 0, 0, 0);
      } else {
        ++bubbleTimer;
      }
      if (!IsLiquid(LiquidAt(x, y))) immersion = 1;
      break;
    }
    default: break;
  }
}

void Gimmick::StepMotionMode() {
  const bool carry = carriesRiders != 0;
  auto slideX = [&](int32_t d) {
    int32_t moved = d;
    ProbeMoveX(d, 0, &moved);
    if (carry) ForEachRider(*this, [moved](Entity& r) { r.MoveX(moved); });
    x += moved;
  };
  auto backAndForthX = [&] {
    if (phase == 1) {
      slideX(-p1);
      if (x < boxLeft) phase = 0;
    } else {
      slideX(p1);
      if (x > boxRight) phase = 1;
    }
  };
  // Going up the riders are lifted by the platform; going down they follow it with their own
  // move, so that a rider standing on something else is not dragged through it.
  auto slideY = [&](int32_t d, bool ridersFollow) {
    int32_t moved = d;
    ProbeMoveY(0, d, &moved, &ridingOn);
    y += moved;
    if (!carry) return;
    if (ridersFollow)
      ForEachRider(*this, [moved](Entity& r) { r.MoveY(moved); });
    else
      MoveRidersY(moved);
  };

  switch (p2) {
    case 0: backAndForthX(); break;
    case 1:
      slideY(p1, false);
      if (p1 < 0) {
        if (y < boxTop) y = boxBottom + 320;
      } else if (y > boxBottom + 320) {
        y = boxTop;
      }
      break;
    case 2:
      if (phase == 1) {
        slideY(-p1, false);
        if (y < boxTop) phase = 0;
      } else {
        slideY(p1, true);
        if (y > boxBottom) phase = 1;
      }
      break;
    case 3:
      if (phase == 0) {
        if (!asleep && FindRider()) {
          phase = 1;
          counter = 0;
        }
      } else if (phase == 1) {
        counter += 10;
        if (counter > p1) {
          PlaySoundNear(gg.g_SoundSlots[kSoundBlockRelease], 0, 2000, 0);
          phase = 2;
        }
      } else if (phase == 2) {
        if (vy < kMaxFallSpeed) vy += 10;
        slideY(vy / 10, false);
      }
      break;
    case 4: {
      const int32_t targetY = phase == 1 ? boxTop : boxBottom;
      if (std::abs(y - targetY) > p1) slideY(y < targetY ? p1 : -p1, true);
      backAndForthX();
      break;
    }
    default: break;
  }
}

void Gimmick::StepChain() {
  if (p2 == 2 && phase == 0) {
    if (FindRider()) phase = 1;
    return;
  }
  if (p2 == 1 || p2 == 2) {
    // The angular speed always gains toward the lowest point, straight below the pivot.
    if (angle < 18000)
      ++p1;
    else if (angle > 18000)
      --p1;
    else
      p1 += p1 > 0 ? -1 : 1;
  }
  angle = MathHelper::WrapAngle(angle, p1, 100);
  int32_t tx = 0, ty = 0;
  MathHelper::PolarToPoint(chainLength, (angle / 100) * 100, 100, boxLeft, boxTop, &tx, &ty);
  tx -= pivotOffsetX;
  ty -= pivotOffsetY;
  const int32_t dx = tx - x, dy = ty - y;
  vx = dx * 10;
  vy = dy * 10;
  int32_t moved = dx;
  ProbeMoveX(dx, 0, &moved);
  ForEachRider(*this, [moved](Entity& r) { r.MoveX(moved); });
  x += moved;
  moved = dy;
  ProbeMoveY(0, dy, &moved, &ridingOn);
  y += moved;
  MoveRidersY(moved);
}

void Gimmick::StepSpring() {
  // The box shrinks and grows on its bottom edge; the picture stands on that edge too.
  auto resize = [this] {
    const int32_t h = standardHeight - 16 * counter;
    if (h == height) return;
    const int32_t old = height;
    y += height - h;
    height = h;
    ForEachRider(*this, [d = old - h](Entity& r) { r.MoveY(d); });
    hotspotY = (height - cellHeight) / 10;
  };
  switch (phase) {
    case 0:
      if (FindRider()) {
        phase = 1;
        counter = 0;
        StartSequence(&kSpringBounce);
      } else {
        StartSequence(&kSpringIdle);
      }
      break;
    case 1:
      ++counter;
      resize();
      if (counter > 10) phase = 2;
      break;
    case 2:
      --counter;
      resize();
      if (counter <= 0) {
        PlaySoundNear(gg.g_SoundSlots[kSoundSpring], 0, 2000, -5000);
        phase = 3;
        counter = 0;
        // Only the first rider is thrown; a released jump key must not cut the launch short.
        if (Entity* r = FindRider()) {
          r->vy = -1000;
          if (r->kind == chars::Kind::kHeroine) Actors().HoldJump(*r, 80);
        }
      }
      break;
    case 3:
      if (++counter > 10) {
        phase = 0;
        counter = 0;
      }
      break;
    default: break;
  }
}

void Gimmick::StepConveyor() {
  vx = p1;
  if (p1 == 0)
    anim = nullptr;
  else
    StartSequence(p1 < 0 ? &kConveyorBackward : &kConveyorForward);
  // The belt pushes its riders without a collision test: a wall at its end does not stop them.
  ForEachRider(*this, [d = p1 / 10](Entity& r) { r.x += d; });
}

void Gimmick::StepFallingBlock() {
  vy = std::min(vy + 5, kMaxFallSpeed);
  if (ridingOn) {
    airborne = 0;
    return;
  }
  int32_t moved = vy / 10;
  airborne = ProbeMoveY(0, vy / 10, &moved, &ridingOn);
  y += moved;
  if (carriesRiders) MoveRidersY(moved);
}

void Gimmick::StepFlame(int32_t dx, int32_t dy) {
  // A flame that ended by itself (or was taken by a scene) is made again.
  if (child && !child->active) child = nullptr;
  if (!asleep && p1 == kFlameLit) {
    if (!child) child = SpawnOwnedEffect(EffectKind::kTorchFlame, x + dx, y + dy, 0, 0, 0);
  } else if (child) {
    Entity* c = child;
    child = nullptr;
    c->Deactivate();
  }
}

void Gimmick::StepSmoke() {
  if (ticks % 30 != 0 || asleep) return;
  const int32_t sy = RandomBelow(boxBottom - y);
  const int32_t sx = RandomBelow(boxRight - x);
  SpawnOwnedEffect(EffectKind::kSmoke, x + sx, y + sy - 160, 0, 0, 0);
}
