// The kinds' motions in the normal state: how their command words move them.
#include "actors/character.h"
#include "actors/character_internal.h"
#include "actors/kind_behaviour.h"
#include "world/anim_sequence.h"
#include "world/effect.h"
#include "core/game_globals.h"
#include "world/entity_list.h"

namespace chars {
namespace {

// Gravity and a probed step with riders carried, without the landing sound.
void FallQuietly(Character& c) {
  // The sound is taken away only for the length of the call and must be put back, since other code
  // may still play it.
  SoundList* keep = c.landSound;
  c.landSound = nullptr;
  c.FallAndCarry(10);
  c.landSound = keep;
}

// Command 5 or 6 drives vy; the move grounds the character only when blocked going down.
void VerticalByCommand(Character& c, int32_t speed, int32_t accel, int32_t decel) {
  // With neither command this function leaves vy alone, so the character drifts on at the speed it
  // had.
  if (c.commands.vertical == cmd::kUp) ApproachSpeed(-1, speed, accel, decel, &c.vy);
  if (c.commands.vertical == cmd::kDown) ApproachSpeed(1, speed, accel, decel, &c.vy);
  // Speeds are in tenths of a position unit per step: a vy of 120 moves 12, and one between -9 and
  // 9 moves nothing.
  const int32_t step = c.vy / 10;
  const int32_t free = c.MoveY(step);
  if (!free && step > 0) c.airborne = 0;
}

void GravityUnlessRiding(Character& c, int32_t gravity) {
  // Fall speed keeps building, up to the cap, even while riding; only the move and the airborne
  // update are skipped then.
  c.vy = c.vy + gravity > kMaxFallSpeed ? kMaxFallSpeed : c.vy + gravity;
  if (!c.ridingOn) c.airborne = c.MoveY(c.vy / 10) ? 1 : 0;
}

void FallWithLanding(Character& c) {
  // Read before the fall, so that the sound plays only on the step that turns airborne into
  // grounded, not on each step spent on the ground.
  const int32_t was = c.airborne;
  c.Fall(10, 1);
  if (was && !c.airborne && c.landSound) c.PlaySoundNear(c.landSound, 0, 2000, 0);
}

// Brakes to a stop across and rises or sinks by command.
void FloatByCommand(Character& c, int32_t verticalSpeed) {
  ApproachSpeed(0, 0, 0, 1, &c.vx);
  c.MoveX(c.vx / 10);
  VerticalByCommand(c, verticalSpeed, 2, 1);
  SetAnim(c, Anim::kWalk);
}

void GroundOrAir(Character& c, Anim ground, Anim air) { chars::SetAnim(c, c.airborne ? air : ground); }

bool HasRider(const Character& c) {
  // Without a rider list nobody counts as riding, and a lift then behaves as if it had been left.
  if (!gg.g_Riders) return false;
  for (Entity* r : *gg.g_Riders)
    if (r && r != &c && r->ridingOn == &c) return true;
  return false;
}

// The chain piston and the lift travel between their zone's top and bottom.
void Piston(Character& c, bool chain) {
  const int32_t speed = c.param1;
  if (!c.hasZone) return;  // nothing to travel between
  // subState 0 is the way up and anything else the way down. Here param1 is whole position units
  // per step, not tenths as in vx and vy.
  if (c.subState == 0) {
    c.MoveY(-speed);
    if (c.y <= c.zoneTop) c.subState = 1;
  } else {
    c.MoveY(speed);
    // Turns 320 above the zone's bottom: with zoneBottom 10000 it starts back up once y reaches
    // 9680.
    if (c.y >= c.zoneBottom - 320) c.subState = 0;
  }
  if (chain) {
    // Stretches the box so that its lower edge stays at zoneBottom + 320 while y moves. With
    // zoneBottom 10000, y 9000 gives height 1320 and y 9680 gives 640; the height never drops
    // below 320.
    const int32_t h = c.zoneBottom - c.y + 320;
    c.height = h < 320 ? 320 : h;
  }
}

void Marker(Character& c) {
  // The glow is made only while there is no child, so calling this every step does not pile up
  // effects.
  if (c.param1 == 0 && !c.child) c.child = c.SpawnOwnedEffect(EffectKind::kMarkerGlow, 0, -160, c.facing, 0, 1);
  if (Entity* ch = c.child) {
    // Mirrors the child's sideways offset with the facing: an offsetX of 40 becomes -40 for facing
    // 0. The child is then centred on the character before the offset is added.
    const int32_t ox = c.facing == 0 ? -ch->offsetX : ch->offsetX;
    ch->x = c.x + c.width / 2 - ch->width / 2 + ox;
    ch->y = c.y + ch->offsetY;
    ch->facing = c.facing;
  }
}


}  // namespace

void TownMotion(Character& c) {
  if (c.commands.move != cmd::kNone) c.WalkRunByCommand(50, 5, 5, 200, 5, 5);
  // Clearing vy while held keeps fall speed from building up, so the drop starts from rest on
  // release.
  if (c.heldAloft)
    c.vy = 0;
  else
    FallQuietly(c);
  SetAnim(c, c.commands.move != cmd::kNone ? Anim::kTownWalk : Anim::kTownIdle);
}

void SlimeMotion(Character& c) {
  c.WalkByCommand(50, 5, 2);
  c.FallAndCarry(10);
  GroundOrAir(c, Anim::kWalk, Anim::kAirborne);
}

void GoblinMotion(Character& c) {
  c.WalkByCommand(50, 5, 2);
  c.Fall(10, 1);
  // The bomber goblin differs from the other goblins only in its sequence here; speeds and fall
  // are shared.
  SetAnim(c, c.kind == Kind::kBomberGoblin ? Anim::kStride : Anim::kWalk);
}

// Makes no move of its own and clears airborne each step, so a crawler always counts as grounded
// after its motion.
void CrawlerMotion(Character& c) {
  SetAnim(c, Anim::kWalk);
  c.airborne = 0;
}

void RedFishMotion(Character& c) {
  const int32_t move = c.commands.move;
  const bool left = move == cmd::kLeft || move == cmd::kRunLeft;
  if (left) c.facing = 0;
  if (move == cmd::kRight || move == cmd::kRunRight) c.facing = 1;
  // Relies on the order of the command values: everything from kRunLeft up counts as running. A
  // run aims at 400, or 40 units a step, and a walk at 100.
  const int32_t target = move >= cmd::kRunLeft ? 400 : 100;
  ApproachSpeed(move == cmd::kNone ? 0 : left ? -1 : 1, move == cmd::kNone ? 100 : target, 8, 2, &c.vx);
  c.MoveX(c.vx / 10);
  // At immersion 2 nothing here moves it vertically; at any other value it falls.
  if (c.immersion != 2) FallQuietly(c);
  SetAnim(c, Anim::kWalk);
}

void GreenFishMotion(Character& c) {
  c.WalkRunByCommand(120, 2, 1, 480, 2, 1);
  // Both branches share vy, so upward speed carries over when the fish leaves the water. Leaving
  // at -120, gravity 10 gives -110, -100 and so on, an unblocked rise of 66 units in all.
  if (c.immersion == 2)
    VerticalByCommand(c, 120, 2, 1);
  else
    GravityUnlessRiding(c, 10);
  SetAnim(c, Anim::kWalk);
}

void CrabMotion(Character& c) {
  c.WalkRunByCommand(50, 5, 2, 200, 5, 2);
  FallWithLanding(c);
  SetAnim(c, Anim::kWalk);
}

void JellyfishMotion(Character& c) {
  c.WalkRunByCommand(50, 2, 1, 200, 2, 1);
  // Any immersion lets it steer up and down, where the green fish needs 2; outside water it gains
  // fall speed at half the fish's rate.
  if (c.immersion != 0)
    VerticalByCommand(c, 150, 2, 1);
  else
    GravityUnlessRiding(c, 5);
  SetAnim(c, Anim::kWalk);
}

// Move commands have no effect in this motion: vx is only braked, and the vertical command alone
// drives it.
void EyeMotion(Character& c) { FloatByCommand(c, 80); }

void DrakeMotion(Character& c) {
  c.WalkByCommand(120, 8, 2);
  c.FlyVertical(120, 8, 2, 0);
  SetAnim(c, Anim::kWalk);
}

void GolemMotion(Character& c) {
  c.WalkRunByCommand(100, 8, 5, 400, 8, 5);
  GravityUnlessRiding(c, 10);
  SetAnim(c, Anim::kStride);
}

void WispMotion(Character& c) { FloatByCommand(c, 150); }

void ArmadilloMotion(Character& c) {
  c.WalkRunByCommand(70, 5, 5, 280, 5, 5);
  FallWithLanding(c);
  GroundOrAir(c, Anim::kWalk, Anim::kAirborne);
}

void PouncerMotion(Character& c) {
  c.WalkByCommand(80, 8, 4);
  c.Fall(10, 1);
  GroundOrAir(c, Anim::kStride, Anim::kLeap);
}

void BoulderMotion(Character& c) {
  // No vertical step follows, so this motion neither drops the boulder nor touches airborne.
  c.WalkRunByCommand(160, 8, 8, 640, 8, 8);
  SetAnim(c, Anim::kWalk);
}

void PistonMotion(Character& c) {
  if (c.animFrame < 0) return;  // a hidden frame skips the rest of the step
  const int32_t frame = c.anim ? c.anim->frames[c.animFrame] : 0;
  // baseFrame cancels out, leaving the sequence frame, the right-facing offset and linkFrameBase.
  // Frame 2 facing right with an offset of 10 and a link base of 40 gives 52.
  c.linkFrame = frame + c.baseFrame + (c.facing == 1 ? c.rightFrameOffset : 0) + c.linkFrameBase - c.baseFrame;
  Piston(c, true);
}

// The lift: with param2 1 it rises while ridden and sinks home when left, with 2 the other way
// round; otherwise it travels as the piston does.
void LiftMotion(Character& c) {
  const int32_t speed = c.param1;
  switch (c.param2) {
    case 1:
      if (HasRider(c)) {
        // The limit is tested before the move, so the lift may end less than one step beyond it:
        // at speed 30 with zoneTop 1000, y 1010 goes to 980 and stays there while ridden.
        if (c.y > c.zoneTop) c.MoveY(-speed);
      } else if (c.y < c.homeY) {
        c.MoveY(speed);
      }
      break;
    case 2:
      if (HasRider(c)) {
        if (c.y < c.zoneBottom) c.MoveY(speed);
      } else if (c.y > c.homeY) {
        c.MoveY(-speed);
      }
      break;
    default: Piston(c, false); break;
  }
}

void BatMotion(Character& c) {
  // aiPhase gives each bat its own pace: a phase of 20 makes 180 walking, 720 running and 140
  // vertically.
  const int32_t s = 160 + c.aiPhase;
  c.WalkRunByCommand(s, 2, 1, 4 * s, 2, 1);
  VerticalByCommand(c, 120 + c.aiPhase, 2, 1);
  SetAnim(c, Anim::kFlutter);
}

void FireballMotion(Character& c) {
  c.WalkRunByCommand(200, 12, 12, 800, 12, 12);
  SetAnim(c, Anim::kWalk);
}

void ShadowBeetleMotion(Character& c) {
  c.WalkRunByCommand(160, 5, 2, 640, 5, 2);
  c.FallAndCarry(10);
  GroundOrAir(c, Anim::kStride, Anim::kAirborne);
}

void ImpMotion(Character& c) {
  c.WalkRunByCommand(160, 4, 2, 640, 4, 2);
  VerticalByCommand(c, 160, 4, 2);
  SetAnim(c, Anim::kWalk);
}

void SealingStoneMotion(Character& c) {
  FallQuietly(c);
  // Runs after the fall so that the glow is placed from this step's position instead of trailing a
  // step behind.
  Marker(c);
}

void GhostMotion(Character& c) {
  c.WalkByCommand(60, 6, 6);
  c.Fall(10, 1);
  SetAnim(c, Anim::kSlowStride);
}

void SkullMotion(Character& c) {
  c.WalkByCommand(160, 2, 1);
  c.FlyVertical(160, 2, 1, 1);
  SetAnim(c, Anim::kHover);
  // One afterimage every fourth tick, rather than one per step, leaves gaps in the trail.
  if (c.ticks % 4 == 0) c.SpawnAfterimage(5, 10);
}

void KingSlimeMotion(Character& c) {
  c.WalkByCommand(100, 2, 2);
  // Passes 5 where the other kinds here pass 10, for a slower, floatier fall. The sequence is
  // chosen afterwards, from the airborne state the fall leaves.
  c.Fall(5, 1);
  GroundOrAir(c, Anim::kSlimeIdle, Anim::kSlimeAir);
}

}  // namespace chars
