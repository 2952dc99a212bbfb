// The sea monster flies through its water without touching anything: it sweeps across the room
// at the heroine's height, comes back to fire fans of shots, and makes a high pass firing down
// at her, in a fixed order of five actions.
#include "actors/bosses.h"
#include "actors/character_internal.h"
#include "actors/kind_behaviour.h"
#include "core/sound_slots.h"
#include "world/math_helper.h"
#include "world/shot.h"

namespace bosses {
namespace {

using chars::Action;


// The heights of its deep room: where it fires its volleys when it faces right, and the line of
// its high pass; a shallower room keeps them inside.
constexpr int32_t kVolleyHeight = 9200, kHighPassHeight = 11200;

// The point its shots leave from: a little ahead of its centre.
int32_t AimX(const Character& c) { return chars::CentreX(c) + c.SignByFacing(300); }
int32_t AimY(const Character& c) { return chars::CentreY(c); }

void MoveFree(Character& c) { MoveBy(c, c.vx / 10, c.vy / 10); }

void Normal(Character& c) {
  switch (c.commands.move) {
    case cmd::kLeft: c.facing = 0; ApproachSpeed(-1, 200, 10, 10, &c.vx); break;
    case cmd::kRight: c.facing = 1; ApproachSpeed(1, 200, 10, 10, &c.vx); break;
    default: ApproachSpeed(0, 200, 10, 10, &c.vx); break;
  }
  c.Bob(100);
}

void Sweep(Character& c) {
  const int32_t ty = c.target ? c.target->y : c.y;
  if (c.subState == 0) {
    const int32_t level = c.SteerToHeight(ty, 320, 300, 5, 5);
    c.CrossArea(2000, 1000, 0, 300);
    if (level) c.subState = 1;
    return;
  }
  c.SteerToHeight(ty, 320, 100, 5, 5);
  if (c.CrossArea(2000, 1000, 0, 400)) {
    c.TurnAround();
    c.SetAction(Action::kNormal);
  }
}

// A fan of shots from the aim point; it stops at the first shot the pool cannot make.
void Fan(Character& c, int32_t count, int32_t base) {
  for (int32_t i = 0; i < count; ++i)
    if (!SpawnShot(ShotKind::kGlowingOrb, c.facing, (base + i * 4000) % 36000, AimX(c), AimY(c), 0, 1, c.side)) break;
  chars::PlayNear(c, kSoundMagicBolt, 0);
}

void Volleys(Character& c) {
  switch (c.subState) {
    case 0:
      c.vx = 0;
      c.subState = 1;
      break;
    case 1: {
      const int32_t ty = c.facing == 0 ? (c.target ? c.target->y : c.y) : HeldInRoom(c, kVolleyHeight);
      const int32_t level = c.SteerToHeight(ty, 640, 150, 10, 10);
      const int32_t inside = c.CrossArea(400, 1000, 1, 100);
      if (level && inside) {
        c.vx = 0;
        c.subState = 2;
        c.stateTimer = 0;
      }
      break;
    }
    case 2: case 3: case 4: case 5: {
      c.SpeedUpForward(0, 5, 5);
      c.Bob(100);
      if (++c.stateTimer >= 70) {
        const bool even = c.subState % 2 == 0;
        const int32_t base = c.facing == 0 ? (even ? 21000 : 23000) : (even ? 3000 : 5000);
        Fan(c, even ? 4 : 3, base);
        c.stateTimer = 0;
        ++c.subState;
      }
      break;
    }
    case 6:
      c.SpeedUpForward(40, 5, 5);
      c.Bob(100);
      if (++c.stateTimer >= 320) {
        c.subState = 7;
        c.stateTimer = 0;
      }
      break;
    default:
      if (c.SteerToHeight(c.target ? c.target->y : c.y, 640, 150, 10, 10)) c.SetAction(Action::kNormal);
      break;
  }
  // The volleys move it twice a step.
  if (c.state == Action::kFishVolleys) MoveFree(c);
}

void HighPass(Character& c) {
  switch (c.subState) {
    case 0:
      c.vx = 0;
      c.subState = 1;
      break;
    case 1:
      c.y = HeldInRoom(c, kHighPassHeight);
      c.subState = 2;
      break;
    case 2:
      c.Bob(100);
      if (c.CrossArea(400, 1000, 1, 200)) {
        c.subState = 3;
        c.stateTimer = 0;
      }
      break;
    default:
      c.SpeedUpForward(200, 10, 10);
      c.Bob(100);
      if (c.stateTimer % 60 == 0 && c.target) {
        const int32_t h = MathHelper::ToHundredths(MathHelper::AngleRadians(c.target->x - c.x, c.target->y - c.y));
        if (SpawnShot(ShotKind::kGlowingOrb, c.facing, h, AimX(c), AimY(c), 0, 1, c.side))
          chars::PlayNear(c, kSoundMagicBolt, 0);
      }
      if (++c.stateTimer >= 240) c.SetAction(Action::kNormal);
      break;
  }
}

}  // namespace

void DecideSeaMonster(const chars::View& v) {
  Character& c = v.self;
  c.commands.move = cmd::kNone;
  if (c.state != Action::kNormal) return;
  static constexpr Action kOrder[5] = {Action::kFishSweep, Action::kFishVolleys, Action::kFishSweep,
                                       Action::kFishHighPass, Action::kFishSweep};
  const int32_t phase = c.aiPhase >= 0 && c.aiPhase < 5 ? c.aiPhase : 0;
  c.SetAction(kOrder[phase]);
  c.aiPhase = (phase + 1) % 5;
}

bool StepSeaMonster(Character& c) {
  switch (chars::ActionOf(c.state)) {
    case Action::kFishSweep: Sweep(c); break;
    case Action::kFishVolleys: Volleys(c); break;
    case Action::kFishHighPass: HighPass(c); break;
    default: Normal(c); break;
  }
  MoveFree(c);
  return true;
}

}  // namespace bosses
