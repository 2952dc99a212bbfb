// A companion's step: following its owner, arriving, leaving, the scripted fades, its alarm at
// the heroine's knock-out and its parts in the stage-clear pose.
#include <cstdlib>

#include "actors/companion.h"
#include "actors/player_anims.h"
#include "actors/player_internal.h"
#include "world/effect.h"
#include "world/entity_pools.h"

namespace {

bool IsLiquid(int32_t t) { return t == 1 || t == 2; }

void Sparkle(Companion& c) {
  // Spawns on every eighth tick, within a box twice the companion's size and centred on it: at
  // width 100, from 50 left of x to 149 right of it.
  if (c.ticks % 8 != 0) return;
  SpawnEffect(EffectKind::kSparkle, c.x + hero::Rand(2 * c.width) - c.width / 2,
              c.y + hero::Rand(2 * c.height) - c.height / 2, c.facing, 0);
}

// Asks for no platform and moves no riders, so it shifts the companion alone, as far as the probe
// allows.
void MoveVertically(Companion& c, int32_t dy) {
  int32_t allowed = 0;
  c.ProbeMoveY(0, dy, &allowed, nullptr);
  c.y += allowed;
}

// The point beside the owner: its centre less half the companion's width, offset by d toward
// the side the owner faces.
int32_t BesideOwner(const Companion& c, int32_t d) {
  const Entity& o = *c.owner;
  return o.x + o.width / 2 - c.width / 2 + (o.facing == 0 ? -d : d);
}

// One timer serves both halves: it counts up to 101 while the spirit hovers, then back down to 0
// while it steers toward its owner. The walk words are cleared at the end so that following starts
// without a leftover order.
void Arrive(Companion& c) {
  hero::SetAnim(c, hero::kSpiritHover);
  switch (c.subState) {
    case 0:
      hero::Sound(c, kSoundSpiritArrive);
      c.subState = 1;
      break;
    case 1:
      if (++c.stateTimer > 100) c.subState = 2;
      break;
    default:
      if (--c.stateTimer <= 0) {
        c.state = Id(CompanionAction::kFollow);
        c.commands.move = c.commands.vertical = cmd::kNone;
      }
      break;
  }
  if (c.subState >= 2 && c.state == CompanionAction::kArrive) {
    c.state = Id(CompanionAction::kFollow);  // SteerToLeader only steers a following companion
    c.SteerToLeader();
    c.state = Id(CompanionAction::kArrive);
  }
  if (c.subState >= 2) c.Steer();
  c.StepAnimation();
}

// Darts right and left in legs of 31 steps each. Both legs have the same length, so on open ground
// the companion keeps returning to the same spot.
void Alarmed(Companion& c) {
  hero::SetAnim(c, c.animSlow);
  switch (c.subState) {
    case 0:
      c.mark = c.AttachEffect(EffectKind::kFlyingDrops);
      c.commands.vertical = cmd::kNone;
      c.vx = c.vy = 0;
      c.subState = 1;
      break;
    case 1:
      ++c.stateTimer;
      c.commands.move = cmd::kRunRight;
      // Resetting vx on each step keeps the run word from building up speed: Steer makes it 310, a
      // move of 31, and the next step starts from 300 again.
      c.vx = 300;
      if (c.stateTimer > 30) {
        c.stateTimer = 0;
        c.subState = 2;
      }
      break;
    default:
      ++c.stateTimer;
      c.commands.move = cmd::kRunLeft;
      c.vx = -300;
      if (c.stateTimer > 30) {
        c.stateTimer = 0;
        c.subState = 1;
      }
      break;
  }
  c.Steer();
  c.StepAnimation();
}

void PoseStart(Companion& c) {
  c.commands.vertical = cmd::kNone;
  c.vx = c.vy = 0;
  c.subState = 1;
}

// Flies beside the owner, then rises and sinks by turns for 31 steps each. The fixed vy plays the
// same part as in Alarmed: Steer turns 100 into 110, so each leg covers 341 units if unhindered.
void Bobbing(Companion& c) {
  hero::SetAnim(c, c.animSlow);
  switch (c.subState) {
    case 0: PoseStart(c); break;
    case 1:
      if (c.MoveToward(BesideOwner(c, 240), c.owner->y, 0, 30)) {
        c.subState = 2;
        // Set after MoveToward, which copies the owner's facing on arrival.
        c.facing = 1;
      }
      break;
    case 2:
      c.commands.vertical = cmd::kFastUp;
      c.vy = -100;
      if (++c.stateTimer > 30) c.subState = 3, c.stateTimer = 0;
      break;
    default:
      c.commands.vertical = cmd::kFastDown;
      c.vy = 100;
      if (++c.stateTimer > 30) c.subState = 2, c.stateTimer = 0;
      break;
  }
  c.Steer();
  c.StepAnimation();
}

// Index into hero::kSpiritPose; -1 marks a kind without a pose, and the caller then leaves the
// animation alone.
int32_t PoseIndexOf(int32_t kind) {
  switch (kind) {
    case core::kWindSpirit: return 0;
    case core::kWaterSpirit: return 1;
    case core::kFireSpirit: return 2;
    case core::kEarthSpirit: return 3;
    default: return -1;
  }
}

}  // namespace

// Null for a companion without an owner or with another character as owner, which is what bars it
// from the command and pose states in Update.
Player* Companion::Heroine() const {
  Player* heroine = GetPlayer();
  return owner && owner == heroine ? heroine : nullptr;
}

// Turns the distance between the two top left corners into command words; Steer makes the motion
// of them. An x gap of 700 to the right of the owner gives a walk left, one of 1300 a run left.
// Height is held closer, from 80 units on.
void Companion::SteerToLeader() {
  if (state != CompanionAction::kFollow || !owner) return;
  const int32_t dx = x - owner->x, dy = y - owner->y;
  if (std::abs(dx) > 1280) commands.move = dx > 0 ? cmd::kRunLeft : cmd::kRunRight;
  else if (std::abs(dx) > 640) commands.move = dx > 0 ? cmd::kLeft : cmd::kRight;
  else commands.move = cmd::kNone;
  if (std::abs(dy) > 960) commands.vertical = dy > 0 ? cmd::kFastUp : cmd::kFastDown;
  else if (std::abs(dy) > 80) commands.vertical = dy > 0 ? cmd::kUp : cmd::kDown;
  else commands.vertical = cmd::kNone;
}

// Liquid is tracked before the owner checks, so it stays current even for a companion whose state
// then does nothing. The follow state just carries out the words it finds; SteerToLeader isn't
// called for it here.
void Companion::Update() {
  ticks = ticks >= 65536 ? 0 : ticks + 1;
  const int32_t bottom = y + height - 1;
  switch (immersion) {
    case 0:
      if (const int32_t l = hero::LiquidAt(x, bottom); IsLiquid(l)) immersion = 1, liquidKind = l;
      break;
    case 1:
      if (const int32_t l = hero::LiquidAt(x, y); IsLiquid(l)) immersion = 2, liquidKind = l;
      else if (!IsLiquid(hero::LiquidAt(x, bottom))) immersion = liquidKind = 0;
      break;
    default:
      ++bubbleTimer;
      if (!IsLiquid(hero::LiquidAt(x, y))) immersion = 1;
      break;
  }

  // The states that read the owner do nothing for a companion without one; the heroine's own
  // states (her command and her stage-clear poses) only for hers.
  using A = CompanionAction;
  const bool needsOwner = state == A::kArrive || state == A::kAlarmed;
  const bool needsHeroine = state == A::kAct || state == A::kBob || state == A::kPoseDrops || state == A::kPose;
  if ((needsOwner && !owner) || (needsHeroine && !Heroine())) return;

  switch (static_cast<CompanionAction>(state)) {
    case CompanionAction::kFollow:
      // The two limits keep the animation from flickering: it turns fast above 300 and slow again
      // below 150, and speeds in between keep the current one.
      if (!fast && std::abs(vx) > 300 && anim == animSlow) fast = 1;
      else if (fast && std::abs(vx) < 150 && anim == animFast) fast = 0;
      hero::SetAnim(*this, fast ? animFast : animSlow);
      Steer();
      StepAnimation();
      break;
    case CompanionAction::kArrive: Arrive(*this); break;
    case CompanionAction::kLeave:
      hero::SetAnim(*this, hero::kSpiritHover);
      Leave();
      // Leave may have deactivated the companion in this very step, and a freed record must not be
      // moved or animated.
      if (active) {
        MoveY(-30);
        StepAnimation();
      }
      break;
    case CompanionAction::kAct:
      Act();
      // The spirit's magic can end with the companion gone, for instance when a torch's scene
      // takes the world away.
      if (active) StepAnimation();
      break;
    case CompanionAction::kSink:
    case CompanionAction::kRise:
      hero::SetAnim(*this, hero::kSpiritHover);
      MoveVertically(*this, state == CompanionAction::kSink ? 5 : -5);
      Sparkle(*this);
      if (subState == 0) {
        flickerTime = 1000;
        subState = 1;
      } else if ((flickerTime -= 2) <= 0) {
        state = Id(CompanionAction::kFollow);
      }
      break;
    case CompanionAction::kAppear:
      hero::SetAnim(*this, hero::kSpiritHover);
      if (subState == 0) {
        flickerTime = 1000;
        subState = 1;
      } else if ((flickerTime -= 10) <= 0) {
        state = Id(CompanionAction::kFollow);
      }
      break;
    case CompanionAction::kVanish:
      hero::SetAnim(*this, hero::kSpiritHover);
      Sparkle(*this);
      MoveVertically(*this, -10);
      if (subState == 0) {
        flickerTime = 0;
        subState = 1;
      } else if ((flickerTime += 10) > 999) {
        state = Id(CompanionAction::kFollow);
        Deactivate();
      }
      break;
    case CompanionAction::kAlarmed: Alarmed(*this); break;
    case CompanionAction::kBob: Bobbing(*this); break;
    case CompanionAction::kPoseDrops:
      hero::SetAnim(*this, animSlow);
      if (subState == 0) {
        PoseStart(*this);
      } else if (subState == 1) {
        if (MoveToward(BesideOwner(*this, 200), owner->y - 80, 0, 20)) {
          AttachEffect(EffectKind::kFlyingDrops);
          subState = 2;
        }
      } else {
        // With snap set she can walk on and the companion stays pinned to its place beside her;
        // facing is set afterwards because MoveToward overwrites it.
        MoveToward(BesideOwner(*this, 200), owner->y - 80, 1, 20);
        facing = 1;
      }
      Steer();
      StepAnimation();
      break;
    case CompanionAction::kPose:
      if (kind == core::kDarkSpirit) {  // the dark spirit has no pose of its own
        Bobbing(*this);
        break;
      }
      if (subState == 0) {
        PoseStart(*this);
      } else if (subState == 1) {
        hero::SetAnim(*this, animSlow);
        if (MoveToward(BesideOwner(*this, 320), owner->y - 80, 0, 30)) subState = 2;
        Steer();
      } else {
        // From here on neither MoveToward nor Steer runs, so the companion holds its place while
        // the pose plays.
        facing = 0;
        if (const int32_t i = PoseIndexOf(kind); i >= 0) hero::SetAnim(*this, hero::kSpiritPose[i]);
      }
      StepAnimation();
      break;
    case CompanionAction::kHalt:
      if (subState == 0) {
        commands.vertical = cmd::kNone;
        vx = vy = 0;
        // The mark appears on the thirty-first step, once, because subState 1 skips this block.
        // Nothing here leaves the state again.
        if (++stateTimer > 30) {
          AttachEffect(EffectKind::kSilentSweat);
          subState = 1;
        }
      }
      StepAnimation();
      break;
    default: break;
  }
}

// Counts up to 101 and back down to 0 on one timer, as Arrive does, while Update lifts the spirit
// by 30 a step. At the end the state, timers and words are reset so that the record holds no
// leftovers.
void Companion::Leave() {
  switch (subState) {
    case 0:
      hero::Sound(*this, kSoundSpiritArrive);
      subState = 1;
      break;
    case 1:
      if (++stateTimer > 100) subState = 2;
      break;
    default:
      if (--stateTimer <= 0) {
        Deactivate();
        state = Id(CompanionAction::kFollow);
        subState = stateTimer = 0;
        commands.move = commands.vertical = cmd::kNone;
      }
      break;
  }
}

namespace {

// Toward the signed target: from the slow side a whole step (the overshoot of the last step is
// taken back on the next), from the fast side back by a step but not past it.
int32_t Approach(int32_t v, int32_t step, int32_t speed) {
  // The sign of step picks the direction and speed is a magnitude. With step 10 and speed 600, 595
  // goes to 605 and then to 600; with step -10, -595 goes to -605 and then to -600.
  const int32_t a = std::abs(step);
  if (step >= 0) return v < speed ? v + a : std::max(v - a, speed);
  return v > -speed ? v - a : std::min(v + a, -speed);
}

}  // namespace

void Companion::ApproachVx(int32_t step, int32_t speed) { vx = Approach(vx, step, speed); }
void Companion::ApproachVy(int32_t step, int32_t speed) { vy = Approach(vy, step, speed); }

// Bounded at 0 from both sides, so a speed of 7 braked by 10 stops and doesn't reverse.
void Companion::BrakeX(int32_t amount) { vx = vx > 0 ? std::max(vx - amount, 0) : std::min(vx + amount, 0); }
void Companion::BrakeY(int32_t amount) { vy = vy > 0 ? std::max(vy - amount, 0) : std::min(vy + amount, 0); }

// Turns the command words into speeds in tenths of a unit per step, then moves. Dropping from a
// run to a walk uses the walk's step of 5, so going from 600 to 300 takes 60 steps; with no word,
// braking by 10 stops a run in the same time.
void Companion::Steer() {
  switch (commands.move) {
    case cmd::kLeft: ApproachVx(-5, 300), facing = 0; break;
    case cmd::kRight: ApproachVx(5, 300), facing = 1; break;
    case cmd::kRunLeft: ApproachVx(-10, 600), facing = 0; break;
    case cmd::kRunRight: ApproachVx(10, 600), facing = 1; break;
    default: BrakeX(10); break;
  }
  switch (commands.vertical) {
    case cmd::kUp: ApproachVy(-5, 200); break;
    case cmd::kDown: ApproachVy(5, 200); break;
    case cmd::kFastUp: ApproachVy(-10, 400); break;
    case cmd::kFastDown: ApproachVy(10, 400); break;
    default: BrakeY(20); break;
  }
  MoveX(vx / 10);
  MoveVertically(*this, vy / 10);
}

// Returns 1 when the companion has been put exactly on the target. A nonzero snap does so at once,
// whatever the distance; otherwise both gaps must be under step. At step 30, a gap of 100 shrinks
// to 70, 40 and 10, then waits for the other axis.
int32_t Companion::MoveToward(int32_t tx, int32_t ty, int32_t snap, int32_t step) {
  if (snap || (std::abs(x - tx) < step && std::abs(y - ty) < step)) {
    x = tx;
    y = ty;
    if (owner) facing = owner->facing;
    // The position was written directly and not through a move, so the sleep flag has to be
    // refreshed by hand.
    UpdateSleepFlag();
    return 1;
  }
  if (std::abs(x - tx) >= step) {
    int32_t allowed = 0;
    ProbeMoveX(x < tx ? step : -step, 0, &allowed);
    x += allowed;
  }
  // Height changes without a probe, unlike x above, so floors and ceilings don't hold the
  // companion back.
  if (std::abs(y - ty) >= step) y += y < ty ? step : -step;
  return 0;
}
