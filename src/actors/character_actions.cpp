// The enemies' actions (chars::Action) as the world step carries them out: attacks, jumps,
// hiding and calls, named by the kinds' rows, which also name the sounds they play. Each ends in
// Normal, after which the next decision may start another.
#include <cmath>

#include "actors/boss_part.h"
#include "actors/character.h"
#include "actors/character_internal.h"
#include "actors/kind_behaviour.h"
#include "world/effect.h"
#include "world/anim_sequence.h"
#include "core/game_globals.h"
#include "core/random.h"
#include "world/entity_list.h"
#include "world/math_helper.h"
#include "world/shot.h"

namespace chars {
namespace {

int32_t FrameIndex(const Character& c) { return c.animFrame; }
bool Finished(const Character& c) { return c.animDone != 0; }
// Facing 1 means toward larger x; any other facing flips the sign, so a distance ahead is written
// once for both directions.
int32_t Toward(const Character& c, int32_t d) { return c.facing == 1 ? d : -d; }

// The shot takes the character's own side. The result can be null, so callers test it before
// giving it a target or playing a sound.
Shot* Fire(Character& c, ShotKind kind, int32_t heading, int32_t x, int32_t y, int32_t variant) {
  return ::SpawnShot(kind, c.facing, heading, x, y, variant, 1, c.side);
}

// The sounds its kind's row names for the shots of its action and for its cry.
void ShotSound(Character& c) {
  if (c.shotSound) c.PlaySoundNear(c.shotSound, 0, 2000, 0);
}
void Cry(Character& c) {
  if (c.crySound) c.PlaySoundNear(c.crySound, 0, 2000, c.cryPitch);
}

}  // namespace

void Spit(Character& c) {
  SetAnim(c, Anim::kSpit);
  // Frame 3 can last several steps, so subState lets one shot out; >= still fires if the step
  // lands on a later frame.
  if (FrameIndex(c) >= 3 && c.subState == 0) {
    c.subState = 1;
    Fire(c, ShotKind::kSpit, 0, c.x, c.y + c.height - 361, c.kind == Kind::kToad ? 75 : 200);
    if (c.actionSound) c.PlaySoundNear(c.actionSound, 0, 2000, c.actionPitch);
  }
  c.Fall(10, 1);
  if (Finished(c)) {
    SetAnim(c, Anim::kWalk);
    c.SetAction(Action::kNormal);
  }
}

// One round: down to near the floor, along the ground for a random time, forward while climbing
// until blocked above, then a rest. It moves itself vertically and never calls Fall, which would
// pull it off the climb and the rest. KeepCrawling starts the next round from Normal.
void Crawl(Character& c) {
  switch (c.subState) {
    case 0: {
      SetAnim(c, Anim::kWalk);
      if (!c.MoveX(Toward(c, 10))) c.TurnAround();
      const int32_t free = c.MoveY(20);
      Entity* platform = nullptr;
      // The descent ends when the move down is blocked or when 400 tenths below are no longer
      // free, so it levels out before touching the floor.
      if (!free || !c.ProbeMoveY(0, 400, nullptr, &platform)) {
        c.stateTimer = static_cast<int16_t>(80 + RandomBelow(160));
        c.subState = 1;
      }
      break;
    }
    case 1:
      if (!c.ProbeForward(640, 0, nullptr)) c.TurnAround();
      c.MoveForward(20);
      if (--c.stateTimer <= 0) c.subState = 2;
      break;
    case 2:
      if (!c.MoveForward(10)) c.TurnAround();
      if (!c.MoveY(-20)) {
        SetAnim(c, Anim::kCrouch);
        c.stateTimer = static_cast<int16_t>(160 + RandomBelow(160));
        c.subState = 3;
      }
      break;
    default:
      if (--c.stateTimer <= 0) c.SetAction(Action::kNormal);
      break;
  }
}

namespace {

// The shell enemy's box changes keep the bottom edge and the sprite's centre where they were.
void Reshape(Character& c, int32_t w, int32_t h) {
  const int32_t bottom = c.y + c.height;
  const int32_t centre = c.x + c.width / 2;
  const int32_t dy = (bottom - h) - c.y;
  // Must run while c.width and c.height still hold the old size. The box is in tenths and the
  // hotspot in pixels: narrowing 480 to 160 moves x right by 160 tenths and hotspotX back by 320 /
  // 20 = 16 pixels, so the picture stays put.
  c.hotspotX -= (c.width - w) / 20;
  c.hotspotY -= (c.height - h) / 10;
  c.x = centre - w / 2;
  c.width = w;
  c.height = h;
  c.y = bottom - h;
  // Riders follow the top edge: a box 40 lower gives dy = 40 and moves them down 40, and growing
  // back lifts them by the same.
  if (dy != 0 && gg.g_Riders)
    for (Entity* r : *gg.g_Riders)
      if (r && r != &c && r->ridingOn == &c) r->MoveY(dy);
}

bool PartRidden(const Character& c, int slot) {
  const Entity* part = c.parts[slot];
  if (!part || !part->active || !gg.g_Riders) return false;
  for (Entity* r : *gg.g_Riders)
    if (r && r->ridingOn == part) return true;
  return false;
}

}  // namespace

// The box narrows at once but loses height only when the closing sequence is done, and gets its
// standard size back only when the opening one is.
void Shell(Character& c) {
  switch (c.subState) {
    case 0:
      c.vx = 0;
      SetAnim(c, Anim::kShellClose);
      Reshape(c, 160, c.height);
      c.subState = 1;
      break;
    case 1:
      if (Finished(c)) {
        Reshape(c, c.width, c.standardHeight - 40);
        c.subState = 2;
      }
      break;
    case 2:
      // No time limit: the shell stays shut as long as something rides part 0. A missing or
      // inactive part counts as not ridden, so it then opens.
      if (!PartRidden(c, 0)) {
        c.subState = 3;
        SetAnim(c, Anim::kShellOpen);
      }
      break;
    default:
      if (Finished(c)) {
        Reshape(c, c.standardWidth, c.standardHeight);
        c.SetAction(Action::kNormal);
      }
      break;
  }
  c.Fall(10, 1);
}

// Step 1 fixes the heading, 40 steps of waiting follow, the shot leaves in step 42 and the action
// ends in step 82.
void AimedShot(Character& c) {
  SetAnim(c, Anim::kAim);
  switch (c.subState) {
    case 0:
      c.vy = 0;
      // Headings are hundredths of a degree with 0 straight up: 9000 is right, 27000 left.
      c.value = c.facing == 0 ? 27000 : 9000;
      c.subState = 1;
      c.stateTimer = 0;
      break;
    case 1:
      if (++c.stateTimer >= 40) c.subState = 2;
      break;
    case 2: {
      const int32_t px = CentreX(c) - (c.facing == 0 ? 320 : 0);
      const int32_t py = CentreY(c) - 160;
      Shot* first = Fire(c, ShotKind::kAimedShot, c.value, px, py, 0);
      // The dark eye adds a shot 30 degrees to either side: facing right, 60, 90 and 120 degrees.
      if (c.kind == Kind::kDarkEye) {
        Fire(c, ShotKind::kAimedShot, c.value - 3000, px, py, 0);
        Fire(c, ShotKind::kAimedShot, c.value + 3000, px, py, 0);
      }
      if (first) ShotSound(c);
      c.subState = 3;
      c.stateTimer = 0;
      break;
    }
    default:
      if (++c.stateTimer >= 40) c.SetAction(Action::kNormal);
      break;
  }
}

// Over within a single step, so only the cooldown set by ShootUpward spaces the fans out.
void UpwardFan(Character& c) {
  const int32_t py = c.kind == Kind::kSporePlant ? CentreY(c) : CentreY(c) - 160;
  for (int32_t heading : {0, 3000, -3000}) Fire(c, ShotKind::kPellet, heading, CentreX(c), py, 0);
  ShotSound(c);
  c.SetAction(Action::kNormal);
}

// Three shots 21 steps apart: stateTimer counts the gap and subState the shots, so they leave in
// steps 1, 22 and 43 and the action ends in step 63.
void HomingVolley(Character& c) {
  if (c.stateTimer == 0) {
    if (Shot* s = Fire(c, ShotKind::kSeekingPellet, 0, CentreX(c), CentreY(c) - 160, 0)) s->target = c.target;
    ShotSound(c);
  }
  if (++c.stateTimer >= 21) {
    c.stateTimer = 0;
    if (++c.subState >= 3) c.SetAction(Action::kNormal);
  }
}

void Hatch(Character& c) {
  // Set afresh each step, so the fall below cannot slow the rise during the action's 12 steps.
  c.vy = -160;
  c.FallAndCarry(10);
  if (c.stateTimer == 0) {
    if (Character* m = SpawnMinion(Kind::kBeetleHatchling, 0, CentreX(c), CentreY(c), c.facing, 0)) {
      // Paid only if a hatchling was really made. StrikeWhenClose asks for more than 2 hit points
      // before starting this.
      c.LoseHp(1);
      m->vy = -400;
      m->vx = Toward(c, 200);
    }
  }
  if (++c.stateTimer > 11) c.SetAction(Action::kNormal);
}

void Breath(Character& c) {
  switch (c.subState) {
    case 0:
      if (c.actionSound) c.PlaySoundNear(c.actionSound, 0, 2000, c.actionPitch);
      SetAnim(c, Anim::kBreath);
      c.subState = 1;
      break;
    case 1:
      // The only way out of this phase, so the breath sequence must show frame 3 for at least one
      // step.
      if (FrameIndex(c) == 3) {
        c.subState = 2;
        c.stateTimer = 0;
      }
      break;
    case 2:
      if (c.stateTimer <= 40) {
        // Nine flames, at timer 0, 5 and so on to 40, each 280 farther out: 480 ahead at first,
        // 2720 at the last.
        if (c.kind == Kind::kDrake && c.stateTimer % 5 == 0) {
          Fire(c, ShotKind::kFlame, 0, CentreX(c) + Toward(c, (c.stateTimer / 5) * 280 + 480), c.y - 80, 100);
        } else if (c.kind == Kind::kShadowDrake && c.stateTimer % 20 == 0) {
          const int32_t base = c.facing == 1 ? 9000 : 27000;
          for (int32_t d : {-6000, -3000, 0, 3000, 6000})
            Fire(c, ShotKind::kGlowingOrb, base + d, CentreX(c) + Toward(c, 480), c.y - 80, 0);
          ShotSound(c);
        }
        ++c.stateTimer;
      } else {
        SetAnim(c, Anim::kBreathEnd);
        c.subState = 3;
      }
      break;
    case 3:
      if (Finished(c)) {
        SetAnim(c, Anim::kWalk);
        c.subState = 4;
        c.stateTimer = 0;
      }
      break;
    default:
      // BreatheFromAbove sets no cooldown, so this wait is what keeps one breath apart from the
      // next.
      if (++c.stateTimer > 160) c.SetAction(Action::kNormal);
      break;
  }
  // The decision goes on writing command words during the breath, so the drake keeps following its
  // target while it breathes.
  if (c.subState >= 1) {
    c.WalkByCommand(120, 8, 2);
    c.FlyVertical(120, 8, 2, 0);
  }
}

void Call(Character& c) {
  Cry(c);
  // Comes before the list check, so the action ends even when there is no list.
  c.SetAction(Action::kNormal);
  if (!gg.g_Riders) return;
  int32_t n = 0;
  for (Entity* e : *gg.g_Riders) {
    Character* o = AsCharacter(e);
    if (!o || !o->active || o->kind != c.kind) continue;
    if (std::abs(o->x - c.x) > 3200 || std::abs(o->y - c.y) > 3200) continue;
    // The rank in the flock, in list order. CallThenFollow takes any nonzero aiPhase as "follow"
    // and spreads the flock by it: ranks 1, 2 and 3 aim for heights 80 apart and turn back once
    // the target is 320, 640 or 960 behind.
    o->aiPhase = ++n;
    o->cooldown = o->aiCounter = 0;
  }
}

void Throw(Character& c) {
  SetAnim(c, Anim::kThrow);
  if (FrameIndex(c) == 2 && c.subState == 0) {
    c.subState = 1;
    ShotSound(c);
    Fire(c, ShotKind::kBomb, 0, CentreX(c), c.y, 0);
  }
  c.Fall(10, 1);
  if (Finished(c)) {
    c.SetAction(Action::kNormal);
    SetAnim(c, Anim::kWalk);
  }
}

namespace {

void Dash(Character& c) {
  c.WalkRunByCommand(800, 80, 80, 3200, 80, 80);
  if (c.ticks % 4 == 0) c.SpawnAfterimage(5, 10);
  if (++c.stateTimer >= 60) {
    // Drops the dash's speed so that it does not carry over into the normal floating.
    c.vx = 0;
    c.SetAction(Action::kNormal);
  }
}

}  // namespace

void AimedAtTarget(Character& c) {
  const int32_t px = CentreX(c) - (c.facing == 1 ? 80 : 400);
  const int32_t py = CentreY(c) - 240;
  switch (c.subState) {
    case 0:
      c.vy = 0;
      if (c.target) {
        // Aimed once, from the point the shot leaves, so a target that moves during the wait can
        // get out of the line. Negative angles wrap: -4500 becomes 31500.
        int32_t deg = MathHelper::ToHundredths(MathHelper::AngleRadians(c.target->x - px, c.target->y - py));
        if (deg < 0) deg += 36000;
        c.value = deg;
      }
      c.subState = 1;
      c.stateTimer = 0;
      break;
    case 1:
      if (++c.stateTimer >= 10) c.subState = 2;
      break;
    case 2:
      SetAnim(c, Anim::kVolley);
      c.subState = 3;
      break;
    default:
      // stateTimer arrives here as 10, so -1 is free to mark that frame 2 has already fired.
      if (FrameIndex(c) == 2 && c.stateTimer != -1) {
        c.stateTimer = -1;  // once per volley
        if (c.kind == Kind::kDarkWisp) {
          // The dark wisp's pair leaves 45 degrees to either side of the aim and is then given the
          // target to home in on.
          Shot* a = Fire(c, ShotKind::kHomingShot, c.value + 4500, px, py, 0);
          Shot* b = Fire(c, ShotKind::kHomingShot, c.value - 4500, px, py, 0);
          if (a) a->target = c.target;
          if (b) b->target = c.target;
          if (a) ShotSound(c);
        } else if (Fire(c, ShotKind::kAimedShot, c.value, px, py, 0)) {
          ShotSound(c);
        }
      }
      if (Finished(c)) c.SetAction(Action::kNormal);
      break;
  }
  // Runs in every phase: leftover speed is braked by 1 a step. vx is in hundredths and MoveX takes
  // tenths, hence the division.
  ApproachSpeed(0, 0, 0, 1, &c.vx);
  c.MoveX(c.vx / 10);
}

namespace {

void Hide(Character& c) {
  switch (c.subState) {
    case 0:
      if (c.actionSound) c.PlaySoundNear(c.actionSound, 0, 2000, 0);
      SetAnim(c, Anim::kSink);
      c.subState = 1;
      break;
    case 1:
      if (Finished(c)) {
        c.subState = 2;
        c.stateTimer = 0;
        // It gives up its side only once fully sunk; while sinking it still counts as what it was.
        c.SetSide(0);
      }
      break;
    default:
      if (++c.stateTimer >= 100) {
        c.SetAction(Action::kNormal);
        // From here on GhostActions keeps it hidden and HideAndCast waits for the target to come
        // near.
        c.param1 = 1;
      }
      break;
  }
  c.Fall(10, 1);
}

void Emerge(Character& c) {
  if (c.subState == 0) {
    if (c.actionSound) c.PlaySoundNear(c.actionSound, 0, 2000, 0);
    SetAnim(c, Anim::kRise);
    c.subState = 1;
  } else if (Finished(c)) {
    c.SetSide(c.defaultSide);
    c.SetAction(Action::kNormal);
    c.param1 = 0;
  }
  c.Fall(10, 1);
}

// The shot leaves when the casting sequence ends, then the pose is held for 100 steps. A hit can
// cut this short, as HideAndCast may start hiding from here.
void Cast(Character& c) {
  switch (c.subState) {
    case 0:
      SetAnim(c, Anim::kCast);
      if (c.actionSound) c.PlaySoundNear(c.actionSound, 0, 2000, 0);
      c.subState = 1;
      break;
    case 1:
      if (Finished(c)) {
        Fire(c, ShotKind::kBoomerang, 0, c.x, c.y + 240, c.kind == Kind::kDarkGhost ? 2 : 0);
        c.subState = 2;
        c.stateTimer = 0;
      }
      break;
    case 2:
      if (++c.stateTimer >= 100) {
        SetAnim(c, Anim::kCastBack);
        c.subState = 3;
      }
      break;
    default:
      if (Finished(c)) c.SetAction(Action::kNormal);
      break;
  }
  c.Fall(10, 1);
}

}  // namespace

// A leap at the target close ahead.
void Leap(Character& c) { c.Jump(350, 160, 20, 10); }

// A longer leap, with a cry and afterimages.
void Pounce(Character& c) {
  // Must come before Jump, while subState and stateTimer are both still 0, so that the cry belongs
  // to the start of the leap.
  if (c.subState == 0 && c.stateTimer == 0) Cry(c);
  c.Jump(350, 240, 40, 20);
  if (c.ticks % 4 == 0) c.SpawnAfterimage(5, 10);
}

// A low leap with a cry; it walks and falls as usual in the same step (MainThenMotion).
void ShadowLeap(Character& c) {
  if (c.subState == 0 && c.stateTimer == 0) Cry(c);
  c.Jump(350, 80, 20, 10);
}

// True means the step was used up by an action; false leaves it to the caller. The step jump is
// higher (400 against 350), the gap jump faster forward (100 against 50).
bool SharedActions(Character& c) {
  switch (ActionOf(c.state)) {
    case Action::kJumpStep: c.Jump(400, 50, 40, 10); return true;
    case Action::kJumpGap: c.Jump(350, 100, 40, 10); return true;
    default: return false;
  }
}

bool DarkWispActions(Character& c) {
  if (c.state != Action::kDash) return MainAction<AimedAtTarget>(c);
  Dash(c);
  return true;
}

bool GhostActions(Character& c) {
  // A hidden caster shows only its hiding place and takes no side until it emerges.
  if (c.param1 == 1 && c.state != Action::kEmerge) {
    // Hiding wins over every state but Emerge, which must get through because only its end sets
    // param1 back to 0 and restores the side.
    if (c.side != 0) c.SetSide(0);
    SetAnim(c, Anim::kHidden);
    c.Fall(10, 1);
    return true;
  }
  switch (ActionOf(c.state)) {
    case Action::kEmerge: Emerge(c); return true;
    case Action::kCast: Cast(c); return true;
    case Action::kMain: Hide(c); return true;
    default: return SharedActions(c);
  }
}

}  // namespace chars
