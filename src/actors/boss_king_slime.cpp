// The king slime: it walks its floor, leaps every 560 steps and, half-way between two leaps,
// squats and throws a small slime at the heroine, high when she stands above it.
#include "actors/bosses.h"
#include "actors/character_internal.h"
#include "actors/kind_behaviour.h"
#include "core/sound_slots.h"

namespace bosses {
namespace {

using chars::Action;

constexpr int32_t kCycle = 560;
constexpr int32_t kThrowAt = 256;
constexpr chars::Kind kMinionKind = chars::Kind::kSlime;

void Leap(Character& c) {
  ++c.stateTimer;
  switch (c.subState) {
    case 0:
      chars::SetAnim(c, chars::Anim::kSlimeSquat);
      c.vy = -400;
      c.subState = 1;
      c.stateTimer = 0;
      break;
    case 1:
      if (c.stateTimer >= 40) c.subState = 2;
      break;
    case 2:
      if (!c.airborne) {
        chars::SetAnim(c, chars::Anim::kSlimeSpring);
        c.subState = 3;
      }
      break;
    default:
      if (c.animDone) c.SetAction(Action::kNormal);
      break;
  }
}

void Throw(Character& c) {
  switch (c.subState) {
    case 0:
      chars::SetAnim(c, chars::Anim::kSlimeSquat);
      c.commands.move = cmd::kNone;
      c.vy = -200;
      c.subState = 1;
      break;
    case 1: {
      if (!c.animDone || !c.target) break;
      if (Character* m = SpawnMinion(kMinionKind, 0, chars::CentreX(c), chars::CentreY(c), c.facing, 0)) {
        chars::PlayNear(c, kSoundHeavyLanding, 0);
        const bool above = c.target->y < c.y;
        m->vy = above ? -500 : -250;
        m->vx = c.SignByFacing(above ? 200 : 350);
      }
      chars::SetAnim(c, chars::Anim::kSlimeSpring);
      c.subState = 2;
      break;
    }
    default:
      if (c.animDone) c.SetAction(Action::kNormal);
      break;
  }
}

}  // namespace

void DecideKingSlime(const chars::View& v) {
  Character& c = v.self;
  if (c.state != Action::kNormal) return;
  const int32_t t = c.ticks % kCycle;
  if (t == 0)
    c.SetAction(Action::kSlimeLeap);
  else if (t == kThrowAt)
    c.SetAction(Action::kSlimeThrow);
  else
    c.Patrol(0, 0, 0);
}

bool StepKingSlime(Character& c) {
  if (c.state == Action::kSlimeLeap)
    Leap(c);
  else if (c.state == Action::kSlimeThrow)
    Throw(c);
  else
    return false;  // the normal motion walks, falls and picks the ground or air picture
  c.WalkByCommand(100, 2, 2);
  c.Fall(5, 1);
  return true;
}

}  // namespace bosses
