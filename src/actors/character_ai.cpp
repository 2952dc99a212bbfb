// The stage behaviour of play: each step an enemy decides where to walk or fly and when to turn,
// jump, hide or attack, by writing its command words and starting its action states, by the
// decision its kind's row names. The world step then carries the decision out.
#include <cstdlib>

#include "actors/boss_part.h"
#include "actors/character.h"
#include "actors/character_internal.h"
#include "actors/kind_behaviour.h"
#include "actors/player.h"
#include "core/game_globals.h"
#include "core/random.h"
#include "world/entity_list.h"

namespace chars {
namespace {

int32_t Forward(const Character& c, int32_t d) { return c.facing == 0 ? -d : d; }
bool WallAhead(Character& c) { return !c.ProbeMoveX(Forward(c, 80), 0, nullptr); }
bool WallAt(Character& c, int32_t d) { return !c.ProbeMoveX(Forward(c, d), 0, nullptr); }
bool StepFree(Character& c) { return c.ProbeMoveX(Forward(c, 80), -640, nullptr) != 0; }
bool GapAhead(Character& c) { return c.ProbeGroundAhead(160, 80) != 0; }
bool FarFloor(Character& c) { return c.ProbeGroundAhead(640, 80) == 0; }
bool DeepDrop(Character& c) { return c.ProbeGroundAhead(160, 400) && c.ProbeGroundAhead(240, 720); }
bool CanMoveY(Character& c, int32_t d) {
  Entity* platform = nullptr;
  return c.ProbeMoveY(0, d, nullptr, c.canRide ? &platform : nullptr) != 0;
}

int32_t Cooldown(int32_t easy, int32_t normal, int32_t hard) { return gg.PickByDifficulty(easy, normal, hard); }

void Start(Character& c, Action state, int32_t cooldown) {
  c.SetAction(state);
  if (cooldown >= 0) c.cooldown = cooldown;
}

void WalkOn(Character& c, bool turn) { c.SetWalkCommand(turn ? 1 : 0, 0); }

void HeightFollow(const View& v) {
  v.self.commands.vertical = std::abs(v.dy) <= 80 ? cmd::kNone : v.dy < 0 ? cmd::kDown : cmd::kUp;
}

// Walk, jump a step or a gap, turn at walls and deep drops.
void GroundPatrol(const View& v, bool turn) {
  Character& c = v.self;
  if (c.state != Action::kNormal) return;
  c.commands.move = cmd::kNone;
  if (c.airborne) return;
  turn = turn || v.BeyondZone();
  if (WallAhead(c)) {
    if (StepFree(c)) {
      Start(c, Action::kJumpStep, -1);
      return;
    }
    turn = true;
  } else if (GapAhead(c)) {
    if (FarFloor(c)) {
      Start(c, Action::kJumpGap, -1);
      return;
    }
    if (DeepDrop(c)) turn = true;
  }
  WalkOn(c, turn);
}

// Floaters: down until the floor (or the zone's bottom) is near, then up likewise.
void VerticalPatrol(Character& c, int32_t d, bool zoneOnly = false) {
  if (c.mode == 1) {
    c.commands.vertical = cmd::kDown;
    if ((!zoneOnly && !CanMoveY(c, d)) || (c.hasZone && c.y + c.height > c.zoneBottom)) c.mode = 0;
  } else {
    c.commands.vertical = cmd::kUp;
    if ((!zoneOnly && !CanMoveY(c, -d)) || (c.hasZone && c.y < c.zoneTop)) c.mode = 1;
  }
}

bool ShellRidden(const Character& c) {
  const Entity* shell = c.parts[0];
  // A missing or inactive part carries no one.
  if (!shell || !shell->active || !gg.g_Riders) return false;
  for (Entity* r : *gg.g_Riders)
    if (r && r->ridingOn == shell) return true;
  return false;
}

}  // namespace

// Walks its round, turning at walls, gaps and the end of its zone.
void SimplePatrol(const View& v) {
  Character& c = v.self;
  if (c.state != Action::kNormal) return;
  if (c.airborne) {
    c.commands.move = cmd::kNone;
    return;
  }
  WalkOn(c, v.BeyondZone() || WallAhead(c) || GapAhead(c));
}

// Town folk: now and then a new whim, two of five of them a stroll (turning on the first step).
void WanderTown(const View& v) {
  Character& c = v.self;
  if (!c.wanders) return;
  if (c.cooldown == 0) {
    c.cooldown = 120;
    c.aiPhase = RandomBelow(5);
  }
  if (c.aiPhase <= 1) c.Patrol(1, c.aiPhase == 1 && c.cooldown == 120, 0);
}

// Spits at the target ahead; the farther-reaching kind also turns to one behind.
void SpitAhead(const View& v) {
  Character& c = v.self;
  const int32_t range = c.kind == Kind::kSpitterGoblin ? 4400 : 2240;
  if (c.state == Action::kNormal && c.cooldown == 0 && v.AheadWithin(0, range) && v.ady <= 1280) {
    Start(c, Action::kMain, Cooldown(200, 150, 100));
    return;
  }
  bool turn = v.BeyondZone();
  if (c.kind == Kind::kSpitterGoblin && v.TurnToFace(3200, 640, 3200, -3200, -320)) turn = true;
  c.Patrol(1, turn, 0);
}

// Crawls without end: its action is all it does.
void KeepCrawling(const View& v) {
  Character& c = v.self;
  if (c.state == Action::kNormal) Start(c, Action::kMain, -1);
}

// Walks, and runs at a target not far ahead on its own level.
void RunAtTarget(const View& v) {
  Character& c = v.self;
  const bool run = v.AheadWithin(1000, 4000) && v.ady <= 320;
  const bool turn =
      WallAhead(c) || v.BeyondZone() || (!v.OutOfZone() && v.WithinReach(0) && v.AheadWithin(-4000, -1600));
  c.SetWalkCommand(turn, run && !turn);
}

// Flies after a target in sight, up or down to its height, but keeps its distance.
void ChaseInAir(const View& v) {
  Character& c = v.self;
  bool turn = false;
  if (!v.Near(640, 640) && v.Near(3200, 2000)) {
    turn = v.AheadWithin(-3200, -320);
    HeightFollow(v);
  } else {
    turn = v.BeyondZone();
  }
  WalkOn(c, WallAhead(c) || turn);
}

// Closes its shell on whoever rides it; otherwise walks its round.
void CarryShell(const View& v) {
  Character& c = v.self;
  if (c.state == Action::kNormal && ShellRidden(c)) {
    Start(c, Action::kMain, -1);
    return;
  }
  const bool turn = v.BeyondZone() || (v.Near(1600, 1000) && v.AheadWithin(-1600, -640));
  c.Patrol(1, turn, 0);
}

// Swims only while in water: to and fro, and up and down on a timer.
void SwimUpAndDown(const View& v) {
  Character& c = v.self;
  if (c.immersion == 0) {
    c.commands.move = cmd::kNone;
    return;
  }
  const bool turn =
      (!(v.adx == 0 && v.ady <= 640) && v.adx <= 3200 && v.ady <= 2000 && v.AheadWithin(-3200, -320)) ||
      v.BeyondZone();
  WalkOn(c, WallAt(c, 320) || turn);
  ++c.aiCounter;
  if (c.aiPhase == 1) {
    c.commands.vertical = cmd::kDown;
    if (!CanMoveY(c, 600) || c.aiCounter > 400) c.aiPhase = 0, c.aiCounter = 0;
  } else {
    c.commands.vertical = cmd::kUp;
    if (!CanMoveY(c, -600) || c.immersion == 0 || c.aiCounter > 420) c.aiPhase = 1, c.aiCounter = 0;
  }
}

// Hovers up and down until a target comes within its zone's height, then follows it and shoots.
void HoverAndShoot(const View& v) {
  Character& c = v.self;
  const Entity& t = v.target;
  const bool inZone = !c.hasZone || (t.y + t.height - 300 >= c.zoneTop && t.y + 300 <= c.zoneBottom);
  if (v.Near(4000, 2400) && inZone) {
    if (c.state == Action::kNormal && c.cooldown == 0 && v.AheadWithin(960, 4000) && v.ady <= 320) {
      Start(c, Action::kMain, Cooldown(240, 200, 150));
      return;
    }
    HeightFollow(v);
    WalkOn(c, v.AheadWithin(-4000, 0));
  } else {
    VerticalPatrol(c, 160);
    WalkOn(c, false);
  }
}

// Shoots up at a target above it; the kinds that walk patrol between shots.
void ShootUpward(const View& v) {
  Character& c = v.self;
  if (c.state == Action::kNormal && c.cooldown == 0 && v.adx <= 1600 && v.dy >= 480 && v.dy <= 3200) {
    Start(c, Action::kMain, Cooldown(350, 300, 270));
    return;
  }
  if (c.kind == Kind::kSporePlant || c.state != Action::kNormal) return;
  GroundPatrol(v, v.BeyondZone() || (v.dy >= 0 && v.dy <= 3200 && v.AheadWithin(-1920, -320)));
}

// Walks its round and strikes (a leap, or a hatching) when the target is close ahead.
void StrikeWhenClose(const View& v) {
  Character& c = v.self;
  bool attack = false;
  if (c.kind == Kind::kPouncerGoblin)
    attack = c.cooldown == 0 && v.AheadWithin(640, 1600) && v.ady <= 1280;
  else if (c.kind == Kind::kBeetle)
    attack = !c.airborne && c.cooldown == 0 && v.AheadWithin(320, 2240) && v.ady <= 960 && *c.hp > 2;
  else
    attack = !c.airborne && c.cooldown == 0 && v.AheadWithin(960, 1280) && v.ady <= 960;
  if (c.state == Action::kNormal && attack) {
    const int32_t cd = c.kind == Kind::kPouncerGoblin   ? Cooldown(200, 150, 100)
                       : c.kind == Kind::kBeetle ? Cooldown(240, 200, 160)
                                        : Cooldown(300, 200, 100);
    Start(c, Action::kMain, cd);
    return;
  }
  if (c.kind == Kind::kShadowBeetle && v.target.ridingOn == &c) {
    GroundPatrol(v, c.facing != v.target.facing);
    return;
  }
  const bool turn = c.kind == Kind::kPouncerGoblin ? v.TurnToFace(3200, 640, 1280, -3200, -320)
                                   : v.TurnToFace(1600, 1000, 640, -1600, -640);
  GroundPatrol(v, turn);
}

// Flies after the target and breathes at it from just above.
void BreatheFromAbove(const View& v) {
  Character& c = v.self;
  if (c.state == Action::kNormal && v.AheadWithin(0, 2500) && v.dy >= -480 && v.dy <= -320) {
    Start(c, Action::kMain, -1);
    return;
  }
  bool turn = false;
  if (!v.Near(640, 640) && v.Near(4800, 3200)) {
    turn = v.AheadWithin(-3200, -1000);
    c.commands.vertical = v.ady <= 640 ? cmd::kNone : v.dy < 0 ? cmd::kDown : cmd::kUp;
  }
  WalkOn(c, WallAt(c, 640) || turn);
}

// Walks its round and cries out once each time the target comes near.
void CryOutOnSight(const View& v) {
  Character& c = v.self;
  const bool turn = v.BeyondZone() ||
                    (!v.OutOfZone() && v.WithinReach(160) && v.Near(1600, 2000) && v.AheadWithin(-1600, -320));
  if (c.aiPhase == 0 && v.Near(1600, 1280)) {
    if (c.actionSound) c.PlaySoundNear(c.actionSound, 0, 2000, c.actionPitch);
    c.aiPhase = 1;
  } else if (c.aiPhase == 1 && !v.Near(2560, 1920)) {
    c.aiPhase = 0;
  }
  c.Patrol(1, turn, 0);
}

// Floats up and down and shoots at a target ahead; the dashing kind darts off when hit.
void FloatAndShoot(const View& v) {
  Character& c = v.self;
  if (c.kind == Kind::kDarkWisp) {
    if (c.state == Action::kNormal && c.lastHitKind != -1) {
      Start(c, Action::kDash, -1);
      return;
    }
    if (c.state == Action::kDash) {
      WalkOn(c, WallAt(c, 640) || v.BeyondZone());
      return;
    }
  }
  if (c.state != Action::kNormal) return;
  if (c.cooldown == 0 && v.AheadWithin(960, 4000) && v.ady <= 1280 && v.adx > v.ady) {
    Start(c, Action::kMain, Cooldown(240, 200, 150));
    return;
  }
  WalkOn(c, v.Near(3200, 2560) && v.AheadWithin(-3200, 0));
  VerticalPatrol(c, 600);
}

// Throws at a target ahead, even far below, and waits at a wall or an edge while it is there.
void ThrowFromTheEdge(const View& v) {
  Character& c = v.self;
  if (c.state == Action::kNormal && c.cooldown == 0 && v.AheadWithin(0, 2240) && v.dy >= -6400 && v.dy <= 1280) {
    Start(c, Action::kMain, Cooldown(200, 150, 100));
    return;
  }
  if (c.state != Action::kNormal) return;
  bool turn = v.BeyondZone() || (!v.OutOfZone() && v.WithinReach(2240) && v.AheadWithin(-2240, -320));
  if (c.airborne) {
    c.commands.move = cmd::kNone;
    return;
  }
  if (WallAhead(c) || GapAhead(c)) {
    if (v.AheadWithin(0, 2240)) {
      c.commands.move = cmd::kNone;
      return;
    }
    turn = true;
  }
  WalkOn(c, turn);
}

// First calls when the target comes near, then follows it at a height that its call sets.
void CallThenFollow(const View& v) {
  Character& c = v.self;
  bool turn = false;
  if (c.aiPhase == 0) {
    if (c.state == Action::kNormal && v.Near(2000, 1280)) Start(c, Action::kMain, -1);
    turn = v.BeyondZone();
  } else {
    turn = v.ahead >= -6400 && v.ahead <= -320 * c.aiPhase;
    c.commands.vertical = std::abs((2 - c.aiPhase) * 80 + v.dy) <= 80 ? cmd::kNone : v.dy < 0 ? cmd::kDown : cmd::kUp;
  }
  WalkOn(c, WallAt(c, 320) || turn);
}

// Follows the target anywhere, a little above its feet.
void FollowTarget(const View& v) {
  Character& c = v.self;
  const bool turn = v.AheadWithin(-64000, -160);
  c.commands.vertical = std::abs(v.dy + 160) <= 80 ? cmd::kNone : v.dy < 0 ? cmd::kDown : cmd::kUp;
  WalkOn(c, turn);
}

// The casters: walking ones hide when hit and cast at a target ahead; hidden ones wait for the
// target to come near and emerge.
void HideAndCast(const View& v) {
  Character& c = v.self;
  if (c.param1 != 0) {
    if (c.state == Action::kNormal && v.Near(1920, 960)) Start(c, Action::kEmerge, -1);
    return;
  }
  if (c.lastHitKind != -1 && (c.state == Action::kNormal || (c.state == Action::kCast && c.stateTimer >= 2))) {
    Start(c, Action::kMain, -1);
    return;
  }
  if (c.state != Action::kNormal) return;
  if (c.cooldown == 0 && v.AheadWithin(0, 1920) && v.ady <= 1280) {
    Start(c, Action::kCast, Cooldown(500, 450, 400));
    return;
  }
  bool turn = v.BeyondZone() || v.TurnToFace(2240, 2000, 160, -2240, -320);
  if (c.airborne) {
    c.commands.move = cmd::kNone;
    return;
  }
  if (WallAhead(c) || c.ProbeGroundAhead(160, 80)) turn = true;
  WalkOn(c, turn);
}

// Drifts up and down its zone until the target is near, then (with a cry) flies after it.
void DriftUntilSighted(const View& v) {
  Character& c = v.self;
  bool turn = false;
  if (!v.Near(3200, 3200)) {
    VerticalPatrol(c, 0, true);
    c.aiPhase = 0;
  } else {
    turn = v.AheadWithin(-3200, -320);
    HeightFollow(v);
    if (c.aiPhase == 0) {
      if (c.actionSound) c.PlaySoundNear(c.actionSound, 0, 2000, 0);
      c.aiPhase = 1;
    }
  }
  WalkOn(c, WallAhead(c) || turn);
}

// Walks its round, jumping up steps and over gaps, turning at walls and deep drops.
void PatrolJumping(const View& v) { GroundPatrol(v, false); }

// Rolls or flies on until a wall turns it.
void OnUntilAWall(const View& v) { WalkOn(v.self, WallAhead(v.self)); }

}  // namespace chars

using chars::Action;

int32_t Character::Patrol(int32_t cliffs, int32_t turn, int32_t stopAtWall) {
  if (state != Action::kNormal) return 0;
  if (airborne) {
    commands.move = cmd::kNone;
    return 0;
  }
  bool blocked = chars::WallAhead(*this) || (cliffs && chars::GapAhead(*this));
  if (stopAtWall && blocked) {
    commands.move = cmd::kNone;
    return 0;
  }
  if (turn) blocked = true;
  SetWalkCommand(blocked ? 1 : 0, 0);
  return blocked ? 1 : 0;
}

void Character::UpdateAi() {
  if (!target) return;
  const chars::View v(*this, *target);
  ClearCommandWords();
  if (!passive && state != Action::kHeld && state != Action::kRecovering) {
    if (cooldown > 0) --cooldown;
    if (const chars::KindDef* row = chars::FindKind(kind); row && row->decide) row->decide(v);
  }
  lastHitKind = -1;
}
