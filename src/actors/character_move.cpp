// How characters turn command words, target speeds and heights into speeds, and speeds into
// collision-checked moves. The collision itself is the movement layer's; these decide which of
// its operations to use and what to do with the result.
#include <cstdlib>

#include "actors/character.h"
#include "world/anim_sequence.h"
#include "core/game_globals.h"
#include "world/area.h"
#include "world/entity_list.h"

using chars::Action;

namespace {

// Facing 1 gives 1 and every other value gives -1, the two signs ApproachSpeed takes as a moving
// direction.
int32_t FacingDirection(const Entity& e) { return e.facing == 1 ? 1 : -1; }

}  // namespace

// Takes target as a magnitude along direction and steps *speed toward it, returning the new value
// too. Speeding up adds a whole accel and may pass the target; the next call brings it back
// without crossing. With target 100 and accel and decel 30, 90 becomes 120, then 100. A direction
// other than 1, -1 or 0 leaves the speed as it was.
int32_t ApproachSpeed(int32_t direction, int32_t target, int32_t accel, int32_t decel, int32_t* speed) {
  int32_t s = *speed;
  if (direction == 1) {
    if (s < target)
      s += accel;
    else if (s > target)
      s = s - decel < target ? target : s - decel;
  } else if (direction == -1) {
    const int32_t t = -target;
    if (s > t)
      s -= accel;
    else if (s < t)
      s = s + decel > t ? t : s + decel;
  } else if (direction == 0) {
    if (s > 0) {
      s -= decel;
      // The sign is checked after the subtraction so that braking ends at exactly 0 and doesn't
      // swing past it: 7 less a decel of 10 gives 0, not -3.
      if (s < 1) s = 0;
    } else if (s < 0) {
      s += decel;
      if (s > -1) s = 0;
    }
  }
  *speed = s;
  return s;
}

// The run words aim for four times the walking speed at the same accel, so a run takes longer to
// build up. With no move word the character brakes and keeps its facing.
void Character::WalkByCommand(int32_t speed, int32_t accel, int32_t decel) {
  switch (commands.move) {
    case cmd::kLeft: facing = 0; ApproachSpeed(-1, speed, accel, decel, &vx); break;
    case cmd::kRight: facing = 1; ApproachSpeed(1, speed, accel, decel, &vx); break;
    case cmd::kRunLeft: facing = 0; ApproachSpeed(-1, 4 * speed, accel, decel, &vx); break;
    case cmd::kRunRight: facing = 1; ApproachSpeed(1, 4 * speed, accel, decel, &vx); break;
    default: ApproachSpeed(0, speed, accel, decel, &vx); break;
  }
  // Speeds are held in tenths of a position unit per step. The division drops the remainder, so a
  // vx between -9 and 9 moves nothing.
  MoveX(vx / 10);
}

void Character::WalkRunByCommand(int32_t walk, int32_t walkAccel, int32_t walkDecel, int32_t run, int32_t runAccel,
                                 int32_t runDecel) {
  switch (commands.move) {
    case cmd::kLeft: facing = 0; ApproachSpeed(-1, walk, walkAccel, walkDecel, &vx); break;
    case cmd::kRight: facing = 1; ApproachSpeed(1, walk, walkAccel, walkDecel, &vx); break;
    case cmd::kRunLeft: facing = 0; ApproachSpeed(-1, run, runAccel, runDecel, &vx); break;
    case cmd::kRunRight: facing = 1; ApproachSpeed(1, run, runAccel, runDecel, &vx); break;
    default:
      // With no word left to tell walking from running, the current speed picks the braking rate.
      // With walk 100, a vx of 250 slows by runDecel until it is at most 100, then by walkDecel.
      if (std::abs(vx) <= walk)
        ApproachSpeed(0, walk, walkAccel, walkDecel, &vx);
      else
        ApproachSpeed(0, run, runAccel, runDecel, &vx);
      break;
  }
  MoveX(vx / 10);
}

void Character::Fall(int32_t gravity, int32_t apply) {
  if (apply && vy < kMaxFallSpeed) vy = vy + gravity > kMaxFallSpeed ? kMaxFallSpeed : vy + gravity;
  // A rider gets no vertical probe here. Character::Update is what clears ridingOn once the two
  // part, and falling resumes after that.
  if (ridingOn) {
    airborne = 0;
    return;
  }
  int32_t allowed = 0;
  Entity* platform = nullptr;
  // The probe reports how far the step can go without taking it, so y and the riders below can be
  // moved by the same allowed distance.
  const int32_t free = ProbeMoveY(0, vy / 10, &allowed, canRide ? &platform : nullptr);
  if (platform) ridingOn = platform;
  y += allowed;
  if (carriesRiders) MoveRidersY(allowed);
  airborne = free ? 1 : 0;
}

void Character::FallAndCarry(int32_t gravity) {
  const int32_t wasAirborne = airborne;
  Fall(gravity, 1);
  // Comparing airborne before and after Fall limits the sound to the step of landing; standing on
  // the ground stays silent.
  if (wasAirborne && !airborne && landSound) PlaySoundNear(landSound, 0, 2000, 0);
}

// With no vertical word and brakeWhenIdle 0, vy is kept and the flier drifts on at its last speed.
void Character::FlyVertical(int32_t speed, int32_t accel, int32_t decel, int32_t brakeWhenIdle) {
  if (commands.vertical == cmd::kUp)
    ApproachSpeed(-1, speed, accel, decel, &vy);
  else if (commands.vertical == cmd::kDown)
    ApproachSpeed(1, speed, accel, decel, &vy);
  else if (brakeWhenIdle)
    ApproachSpeed(0, speed, accel, decel, &vy);
  int32_t allowed = 0;
  const int32_t step = vy / 10;
  const int32_t free = ProbeMoveY(0, step, &allowed, nullptr);
  y += allowed;
  if (carriesRiders) MoveRidersY(allowed);
  // Only the floor grounds a flier; a ceiling leaves it in the air.
  airborne = (!free && step > 0) ? 0 : 1;
}

// Changes vy alone; the caller still has to make the move. Y grows downward, so a target at or
// below the character steers toward +speed. The result is 1 once the gap is under near, but vy
// isn't braked there: a gap of 50 with near 60 returns 1 at full speed.
int32_t Character::SteerToHeight(int32_t targetY, int32_t near, int32_t speed, int32_t accel, int32_t decel) {
  if (targetY >= y) {
    if (vy < speed)
      vy += accel;
    else if (vy > speed)
      vy = vy - decel < speed ? speed : vy - decel;
  } else {
    if (vy > -speed)
      vy -= accel;
    else if (vy < -speed)
      vy = vy + decel > -speed ? -speed : vy + decel;
  }
  return std::abs(targetY - y) < near ? 1 : 0;
}

void Character::SpeedUpForward(int32_t speed, int32_t accel, int32_t decel) {
  // The direction stays 1 and the target carries the sign. Facing left, vx therefore falls toward
  // -speed by decel and climbs back to it by accel, the reverse of facing right; CrossArea passes
  // 10 for both.
  ApproachSpeed(1, facing == 1 ? speed : -speed, accel, decel, &vx);
}

// Swings vy up and down by 2 a call and leaves the move to the caller. The turn comes after the
// limit is passed: with amplitude 20, vy climbs to 22 before it starts down, and falls to -22
// before it climbs again.
int32_t Character::Bob(int32_t amplitude) {
  if (bobPhase == 0) bobPhase = 1;
  if (bobPhase == 1) {
    vy += 2;
    if (vy > amplitude) bobPhase = 2;
  } else if (bobPhase == 2) {
    vy -= 2;
    if (vy < -amplitude) bobPhase = 1;
  }
  return vy;
}

// Sets vx and facing but moves nothing, and returns 1 when the crossing is done. In an area 6400
// wide with rightMargin 200, coming back ends at x 6200 or less, while leaving to the right ends
// beyond 6600.
int32_t Character::CrossArea(int32_t leftMargin, int32_t rightMargin, int32_t comeBack, int32_t speed) {
  const int32_t areaWidth = gg.g_CurrentArea ? gg.g_CurrentArea->width : 0;
  if (comeBack) {
    if (x >= leftMargin && x <= areaWidth - rightMargin) {
      vx = 0;
      return 1;
    }
    facing = x < leftMargin ? 1 : 0;
    SpeedUpForward(speed, 10, 10);
    return 0;
  }
  const bool past = facing == 1 ? x > areaWidth + rightMargin : x < -leftMargin;
  if (!past) {
    SpeedUpForward(speed, 10, 10);
    return 0;
  }
  // Past the edge, each further call goes on braking by 10, so the caller can keep calling until
  // vx is 0.
  ApproachSpeed(0, speed, 10, 10, &vx);
  return 1;
}

// Runs one step of a jump by subState: 0 launches, 1 flies until airborne clears, and later values
// rest on the ground. It has to be entered with subState 0, or the launch is skipped.
void Character::Jump(int32_t jumpSpeed, int32_t forwardSpeed, int32_t rest, int32_t accel) {
  auto fallStep = [this] {
    const int32_t wasAirborne = airborne;
    vy = vy + 10 > kMaxFallSpeed ? kMaxFallSpeed : vy + 10;
    if (!ridingOn)
      airborne = MoveY(vy / 10) ? 1 : 0;
    else
      airborne = 0;
    if (wasAirborne && !airborne && landSound) PlaySoundNear(landSound, 0, 2000, 0);
  };
  switch (subState) {
    case 0:
      vy = -jumpSpeed;
      airborne = 1;
      subState = 1;
      break;
    case 1:
      ++stateTimer;
      fallStep();
      ApproachSpeed(FacingDirection(*this), forwardSpeed, accel, accel, &vx);
      MoveX(vx / 10);
      if (!airborne) {
        subState = 2;
        stateTimer = 0;
      }
      break;
    default:
      fallStep();
      ApproachSpeed(FacingDirection(*this), 0, 5, 5, &vx);
      MoveX(vx / 10);
      // Counting from the 0 set on landing, a rest of 10 hands over to kNormal on the eleventh
      // step.
      if (++stateTimer > rest) SetAction(Action::kNormal);
      break;
  }
}

int32_t Character::ProbeForward(int32_t distance, int32_t dyOffset, int32_t* outAllowed) {
  return ProbeMoveX(facing == 0 ? -distance : distance, dyOffset, outAllowed);
}

int32_t Character::MoveForward(int32_t distance) {
  // Any other facing has no forward side, so nothing moves and the way is reported as free.
  if (facing != 0 && facing != 1) return 1;
  int32_t allowed = 0;
  const int32_t free = ProbeForward(distance, 0, &allowed);
  x += allowed;
  // Riders follow by the distance really covered, each through its own MoveX, so a wall can still
  // stop a rider that its carrier passes.
  if (carriesRiders && gg.g_Riders)
    for (Entity* r : *gg.g_Riders)
      if (r && r != this && r->ridingOn == this) r->MoveX(allowed);
  return free;
}

// Pushes an overlapping target up until its bottom edge rests on this character's top. With y
// 1000, a target bottom of 1040 is probed 40 upward; one that reaches 100 or more below the top is
// left alone.
void Character::LiftTarget() {
  Entity* t = target;
  if (!t || !t->active) return;
  if (t->x > x + width - 1 || t->x + t->width - 1 < x) return;
  if (t->y > y + height - 1 || t->y + t->height - 1 < y) return;
  const int32_t bottom = t->y + t->height;
  if (bottom <= y || bottom - y >= 100) return;
  int32_t allowed = 0;
  Entity* platform = nullptr;
  t->ProbeMoveY(0, y - bottom, &allowed, &platform);
  if (platform) t->ridingOn = platform;
  t->y += allowed;
  if (t->carriesRiders) t->MoveRidersY(allowed);
}

// Nothing is moved. A nonzero result means the probe went the whole way down unhindered, so there
// is no ground ahead within that depth.
int32_t Character::ProbeGroundAhead(int32_t ahead, int32_t down) {
  // A platform counts as ground: asking for the platform makes the probe stop on it.
  Entity* platform = nullptr;
  return ProbeMoveY(facing == 0 ? -ahead : ahead, down, nullptr, canRide ? &platform : nullptr);
}

void Character::SetWalkCommand(int32_t turn, int32_t run) {
  // Facing left with turn 0 gives left, and facing right with turn set gives left as well; the
  // other two pairs give right. Facing itself changes later, when a walk method carries the word
  // out.
  const bool left = (facing == 0) != (turn != 0);  // forward, or back the other way
  if (run)
    commands.move = left ? cmd::kRunLeft : cmd::kRunRight;
  else
    commands.move = left ? cmd::kLeft : cmd::kRight;
}

void Character::SetAnim(const AnimSeq* seq) {
  // Lets callers ask for the same sequence on each step without sending it back to its first
  // frame.
  if (anim == seq) return;
  anim = seq;
  animFrame = 0;
  animTicks = seq ? seq->ticksPerFrame : 0;
  animDone = 0;
}
