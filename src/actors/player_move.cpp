// The heroine's movement in ordinary play: rising, falling and stomping, landing, gravity,
// crouching, jumps and the wind spirit's air jump, then walking, dashing, turning and skids.
#include <cstdlib>

#include "actors/character.h"
#include "actors/companion.h"
#include "actors/player_internal.h"
#include "world/effect.h"
#include "world/entity_list.h"

namespace hero {

namespace {

// Moves the heroine in ordinary play, with speeds in tenths of a position unit per step and
// positive vy pointing down. VerticalMotion first moves her by last step's vy, then settles
// landing, and lets gravity, crouch, jump and wind boost set up the next step. The motion field
// links them: 0 free, 1 jump wind-up, 2 jump, 3 hard landing, 4 to 6 going into, holding and
// leaving a crouch. MotionStates sets ctx.busy, which HorizontalMotion reads to halve her step, so
// the vertical part has to run first on the same context.
constexpr int32_t kWalkSpeed = 200;

// The first combatant of the other side under her widened box, stomped: the allowed part of the
// move goes to *dy. False when nothing was stomped.
bool Stomp(Player& p, int32_t& dy) {
  if (!gg.g_Combatants) return false;
  for (Entity* e : *gg.g_Combatants) {
    if (!e || e == &p || e->side == p.side) continue;
    int32_t allowed = dy;
    if (e->SweepBoxY(p.x - 40, p.y, p.x + p.width - 1 + 40, p.y + p.height - 1, dy, &allowed) != 0) continue;
    // Only characters and their parts can be stomped; the spirits have no hit rules.
    Character* victim = AsCharacter(e);
    // Tested before anything of hers changes, so a target that can't be hit gives no bounce and
    // the search goes on.
    if (!victim || !victim->CanBeHit(0)) continue;
    Voice(p, kHeroineVoiceStomp);
    p.motion = 2;
    p.windBoost = 0;
    // Running adds height: a vx of 300 gives -450 - 150 = -600.
    p.vy = -450 - std::abs(p.vx / 2);
    dy = allowed;
    // While jumpHold is not 0, Gravity does not cut the rise short for a released jump command.
    p.jumpHold = 15;
    p.airJumps = 0;
    // Damage comes last because it may change the world; returning right after it also ends the
    // walk over the combatant list.
    victim->TakeDamage(static_cast<int16_t>(p.progress ? p.progress->stompDamage : 2), 0);
    return true;
  }
  return false;
}

void Fall(Player& p, StepContext& ctx, bool& nowAirborne) {
  if (p.vy < 0) {
    nowAirborne = true;
    int32_t allowed = 0;
    const int32_t free = p.ProbeMoveY(0, p.vy / 10, &allowed, &p.ridingOn);
    p.MoveY(allowed);
    // A blocked rise turns straight into a fall.
    if (!free) p.vy = 100;
    return;
  }
  // Standing on a carrier leaves nowAirborne false, so she counts as grounded without a probe.
  if (p.ridingOn) return;
  int32_t dy = p.vy / 10, allowed = 0;
  const int32_t free = p.ProbeMoveY(0, dy, &allowed, &p.ridingOn);
  nowAirborne = free != 0;
  if (free && dy > 0) {
    Stomp(p, dy);
    if (WorldChanged(p, ctx.generation)) return;
    // Stomp may have shortened dy, so the move is probed again before it is applied.
    p.ProbeMoveY(0, dy, &allowed, &p.ridingOn);
  }
  p.y += allowed;
}

void Gravity(Player& p, const StepContext& ctx) {
  int32_t cap = p.immersion ? 160 : kMaxFallSpeed;
  if (ctx.chargeFloat) cap = 40;
  // Letting go of jump shortens the rise: from -450 it lasts 9 steps at 50 a step, against 45 at
  // the usual 10.
  if (p.commands.jump == cmd::kNone && p.vy < 0 && p.jumpHold == 0) {
    p.vy += 50;
  } else if (p.airborne) {
    if (p.vy < cap) p.vy += p.windBoost == 1 ? 5 : 10;
    // Also cuts a fall that is already faster than a newly lowered cap, as on entering liquid.
    if (p.vy >= cap) p.vy = cap;
  }
}

void Crouch(Player& p) {
  if (p.commands.crouch == cmd::kCrouch) {
    if (p.motion == 0 && !p.airborne) {
      p.motion = 4;
      p.motionTimer = 10;
    }
  } else if (p.motion == 5) {
    p.motion = 6;
    p.motionTimer = 10;
  }
  // The low box belongs to motion 5 alone, so whatever ends the crouch gets the full height back
  // on the next call.
  const int32_t want = p.motion == 5 ? 320 : p.standardHeight;
  if (p.height != want) {
    p.y += p.height - want;  // the feet stay where they are
    p.height = want;
    // Needs the new height, so it follows the assignment.
    p.hotspotY = (p.height - p.cellHeight) / 10;
    p.lowered = p.motion == 5 ? 1 : 0;
  }
}

void JumpPress(Player& p) {
  // Compares with the previous step's command, so holding jump triggers once.
  if (p.commands.jump == cmd::kJump && p.commands.lastJump == cmd::kNone) {
    if (!p.airborne) {
      if (p.motion == 0) {
        p.motion = 1;
        p.motionTimer = 10;
      } else if (p.motion == 3) {
        // motionTimer is left alone: what remains of the hard landing serves as the wind-up.
        p.motion = 1;
      }
    } else if (p.immersion) {
      // In liquid a sinking heroine can push off again without a limit on the count.
      if (p.vy > 0) {
        p.motion = 1;
        p.motionTimer = 10;
      }
    } else if (p.vy > 0 && p.airJumps < 2 && SpiritOut(p, 0)) {
      // With no MP left the air jump is still made; it just costs nothing.
      if (!p.noDamage && p.progress->mp > 0) p.progress->mp = std::max(p.progress->mp - 1000, 0);
      Companion* wind = p.GetCompanion(0);
      wind->commands.aim = p.commands.aim;
      // Just sets the spirit to work; WindBoost gives the lift and counts the air jump once the
      // spirit reaches subState 1.
      wind->SetAction(CompanionAction::kAct);
    }
  }
  p.commands.lastJump = p.commands.jump;
}

void WindBoost(Player& p) {
  if (!SpiritOut(p, 0)) {
    p.windBoost = 0;
    return;
  }
  Companion* wind = p.GetCompanion(0);
  if (p.windBoost == 0) {
    if (wind->state == CompanionAction::kAct && wind->subState == 1) {
      ++p.airJumps;
      p.motion = 2;
      p.vy = -450;
      p.windBoost = 1;
      Sound(p, kSoundAirJump);
    }
    return;
  }
  if (p.ticks % 2 == 0)
    SpawnEffect(EffectKind::kSparkle, p.x + Rand(p.width), p.y + p.height - Rand(p.height / 2), p.facing, 0);
  // Charged per boosted step. Held from -450 with gravity at 5, a boost lasts up to 90 steps and
  // costs 18000.
  if (!p.noDamage) p.progress->mp = std::max(p.progress->mp - 200, 0);
  if (p.commands.jump == cmd::kNone || p.vy >= 0) {
    p.windBoost = 0;
    wind->SetAction(CompanionAction::kFollow);
  }
}

void MotionStates(Player& p, StepContext& ctx) {
  switch (p.motion) {
    case 1:
      ctx.busy = true;
      if (p.motionTimer > 0) {
        --p.motionTimer;
        break;
      }
      // With motionTimer set to 10, the launch comes ten steps after the press, using the vx she
      // has by then.
      p.vy = -450 - std::abs(p.vx / 2);
      p.motion = 2;
      if (p.immersion != 2) Sound(p, kSoundJump);
      break;
    case 3:
    case 6:
      ctx.busy = true;
      if (p.motionTimer > 0) --p.motionTimer;
      if (p.motionTimer <= 0) p.motion = 0;
      break;
    case 4:
      if (p.motionTimer > 0) --p.motionTimer;
      if (p.motionTimer <= 0) p.motion = 5;
      // Comes after the timer check so that a move command wins even on the step that would
      // complete the crouch.
      if (p.commands.move != cmd::kNone) p.motion = 0;
      break;
    case 5:
      if (p.commands.move != cmd::kNone) p.motion = 0;
      break;
    default: break;
  }
}

}  // namespace

void VerticalMotion(Player& p, StepContext& ctx) {
  const bool wasAirborne = p.airborne != 0;
  bool now = false;
  Fall(p, ctx, now);
  if (WorldChanged(p, ctx.generation)) return;
  if (wasAirborne && !now) {
    // Fall leaves vy untouched on landing, so it still holds the impact speed here.
    if (p.vy >= kMaxFallSpeed) {
      p.motion = 3;
      p.motionTimer = 10;
    } else {
      p.motion = 0;
    }
    Sound(p, kSoundLand);
    p.windBoost = p.airJumps = 0;
    // A vy of 10 makes a grounded step probe one unit down, which is how walking off an edge is
    // noticed.
    p.vy = 10;
  }
  p.airborne = now ? 1 : 0;
  Gravity(p, ctx);
  Crouch(p);
  JumpPress(p);
  WindBoost(p);
  MotionStates(p, ctx);
}

void HorizontalMotion(Player& p, StepContext& ctx) {
  int32_t move = p.commands.move;
  if (p.magicState == 2 || p.magicState == 4 || p.magicState == 5) move = cmd::kNone;
  const bool left = move == cmd::kLeft || move == cmd::kRunLeft;
  const bool dash = move == cmd::kRunLeft || move == cmd::kRunRight;
  // Relies on the four move commands being consecutive values from kLeft to kRunRight.
  if (move >= cmd::kLeft && move <= cmd::kRunRight) {
    const int32_t dir = left ? -1 : 1;
    int32_t target = kWalkSpeed, accel = 2;
    const int32_t along = p.vx * dir;  // speed in the commanded direction
    // In the air the target stays at walking speed, but line by line speed is only ever added
    // below it, so a running jump keeps its pace.
    if (dash && !p.airborne) {
      target = p.progress ? p.progress->runSpeedMax : 400;
      const int32_t low = p.progress ? p.progress->runSpeedLow : 250;
      const int32_t mid = p.progress ? p.progress->runSpeedMid : 350;
      accel = along < low ? 5 : 2;
      if (along > mid) accel = 1;
    }
    if (along < 100) accel += 4;
    // Runs after the low-speed bonus: a start from rest gains 2 + 4 = 6 per step on the ground and
    // 3 in the air.
    if (p.airborne) accel /= 2;
    if (along < target) p.vx = dir * std::min(along + accel, target);
    // The turn waits until she no longer moves the old way; TurnAround follows when the timer runs
    // out.
    if (left && p.facing == 1 && p.vx <= 0 && p.turnTimer == 0) p.turnTimer = 12;
    if (!left && p.facing == 0 && p.vx >= 0 && p.turnTimer == 0) p.turnTimer = 12;
  } else if (!p.airborne) {
    const int32_t friction = std::abs(p.vx) <= 200 ? 5 : 2;
    // The clamp stops her at 0 instead of tipping her into the other direction: 3 - 5 becomes 0.
    if (p.vx > 0) p.vx = std::max(p.vx - friction, 0);
    else if (p.vx < 0) p.vx = std::min(p.vx + friction, 0);
  }
  if (ctx.chargeFloat) {
    if (p.vx < -40) p.vx += 5;
    else if (p.vx > 40) p.vx -= 5;
  }

  const int32_t dx = ctx.busy ? p.vx / 20 : p.vx / 10;
  int32_t allowed = 0;
  const int32_t free = p.ProbeMoveX(dx, 0, &allowed);
  p.x += allowed;
  if (!free) p.vx = 0;

  // Comes after the wall check, which zeroes vx, so dashing against a wall does not fill the
  // meter.
  if (dash && std::abs(p.vx) > 50) p.runMeter = std::min(p.runMeter + 10, 4000);
  else if (!dash && std::abs(p.vx) < 50) p.runMeter = std::max(p.runMeter - 20, 0);

  if (p.turnTimer > 0 && --p.turnTimer == 0) p.TurnAround();

  if (!p.airborne && p.magicState == 0) {
    const bool heldLeft = left, heldRight = move == cmd::kRight || move == cmd::kRunRight;
    if (!p.skidding) {
      // Starts above 300 but ends at 50, so the skid does not flicker around one limit. Released
      // at 320, she slides for about 90 steps.
      if ((p.vx < -300 && !heldLeft) || (p.vx > 300 && !heldRight)) {
        p.skidding = 1;
        if (!p.immersion) Sound(p, kSoundSkid);
      }
    } else if (!((p.vx < -50 && !heldLeft) || (p.vx > 50 && !heldRight))) {
      StopCurrent(kSoundSkid);
      p.skidding = 0;
    }
  } else if (p.skidding) {
    StopCurrent(kSoundSkid);
    p.skidding = 0;
  }

  if (!p.immersion) {
    if (p.skidding && p.ticks % 8 == 0) SpawnEffect(EffectKind::kSmoke, p.x, p.y + p.height - 320, p.facing, 0);
    // Refreshed while she skids crouched, then counted down one per step.
    if (p.skidding && p.motion == 5) p.slideTimer = 200;
    else if (p.slideTimer > 0) --p.slideTimer;
  } else {
    p.slideTimer = 0;
    if ((p.vy < -200 || p.skidding) && p.ticks % 8 == 0) {
      SpawnEffect(BubbleIn(p.liquidKind), p.x - 40 + Rand(80), p.y + p.height - 320 + Rand(160), p.facing, 0);
      p.PlaySoundNear(Snd(kSoundBubbles), 0, 2000, 3000 - Rand(8000));
    }
  }
}

}  // namespace hero
