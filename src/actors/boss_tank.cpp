// The tank: an invisible box driven along the track pieces of its floor, drawn only through its
// tiles, wheels, hatch and cannon. It fires its guns at the heroine on either side, lets goblins
// out of its hatch when she is close, and each time its hit points fall twenty below the last
// mark it stops and its cannon sprays a long volley.
#include "actors/boss_part.h"
#include "actors/bosses.h"
#include "actors/character_internal.h"
#include "actors/kind_behaviour.h"
#include "core/game_globals.h"
#include "core/random.h"
#include "world/area.h"
#include "world/entity_list.h"
#include "world/math_helper.h"
#include "world/shot.h"

namespace bosses {
namespace {

using chars::Action;

constexpr int32_t kHatchSlot = 1, kCannonSlot = 17;
constexpr int32_t kDriveSpeed = 1000;
constexpr int32_t kMinionPeriod = 500;

// Counts the riders standing on this part. An empty slot or a missing rider list gives 0, which
// passes the limit in Hatch.
int32_t RidersOn(const Entity* part) {
  if (!part || !gg.g_Riders) return 0;
  int32_t n = 0;
  for (Entity* r : *gg.g_Riders)
    if (r && r->ridingOn == part) ++n;
  return n;
}

// Only kLeft drives. The heading and fall left by one track step are kept in motionA and motionC
// and fed into the next; any other command halts the tank and its loop sound.
void Drive(Character& c) {
  if (c.commands.move != cmd::kLeft || !gg.g_CurrentArea) {
    c.StopLoopSound();
    c.vx = c.vy = 0;
    c.motionB = 0;
    return;
  }
  c.motionB = kDriveSpeed;
  // The track is followed by the middle of the bottom edge, and the box is shifted by as much as
  // that point moved.
  const int32_t px = c.x + c.width / 2, py = c.y + c.height;
  const rail::StepResult run = gg.g_CurrentArea->FollowTerrain(
      {.x = px, .y = py, .heading = c.motionA, .speed = kDriveSpeed, .fall = c.motionC});
  c.motionA = run.to.heading;
  c.motionB = run.to.speed;
  c.motionC = run.to.fall;
  c.vx = run.vx;
  c.vy = run.vy;
  c.MoveX(run.to.x - px);
  c.MoveY(run.to.y - py);
  c.UpdateLoopSound(0, 2000, -2000);
}

void Guns(Character& c) {
  const bool left = c.state == Action::kTankGunLeft;
  const int32_t mx = chars::CentreX(c) + (left ? -1920 : 1920), my = chars::CentreY(c) - 320;
  const int32_t facing = left ? 0 : 1;
  if (c.target) {
    const int32_t dx = c.target->x - mx, dy = c.target->y - my;
    int32_t length = 0;
    double angle = 0;
    MathHelper::VectorToPolar(dx, dy, &length, &angle);
    const int32_t h = MathHelper::ToHundredths(MathHelper::AngleRadians(dx, dy));
    // Beyond 4000 three shells spread 30 degrees apart: an aim of 9000 gives 9000, 12000 and 6000.
    // Nearer, a single bolt follows the aim.
    if (length > 4000) {
      for (int32_t d : {0, 3000, -3000}) SpawnShot(ShotKind::kCannonShell, facing, h + d, mx, my, 0, 1, 2);
      chars::PlayNear(c, kSoundZap, 0);
    } else {
      SpawnShot(ShotKind::kBolt, facing, h, mx, my, 0, 1, 2);
    }
  }
  c.cooldown = gg.PickByDifficulty(400, 240, 240);
  c.SetAction(Action::kNormal);
}

// Five toads come out, then one bomber goblin, and the count starts over. The timer advances only
// when this action runs with fewer than three riders on the hatch, so a spawn comes every 501 such
// runs.
void Hatch(Character& c) {
  if (RidersOn(c.parts[kHatchSlot]) < 3) {
    if (c.minionTimer == 0) {
      const bool big = c.minionCount == 5;
      const chars::Kind kind = big ? chars::Kind::kBomberGoblin : chars::Kind::kToad;
      if (Character* m = SpawnMinion(kind, 0, c.x + 800, c.y - 960, c.facing, 0)) m->hurtTimer[0] = 80;
      c.minionCount = big ? 0 : c.minionCount + 1;
    }
    if (++c.minionTimer > kMinionPeriod) c.minionTimer = 0;
  }
  c.SetAction(Action::kNormal);
}

}  // namespace

void DecideTank(const chars::View& v) {
  Character& c = v.self;
  const Aim& a = v;
  if (c.state != Action::kNormal) return;
  c.commands.move = cmd::kLeft;
  // Comes before the cooldown test, so a volley need not wait for the guns. With the mark at 200,
  // 180 hit points are not enough but 179 are. A drop straight to 150 earns two volleys, at marks
  // 200 and 180.
  if (*c.hp < c.hpMark - 20) {
    c.hpMark -= 20;
    if (BossPart* cannon = c.parts[kCannonSlot]) cannon->SetAction(Action::kMain);
    c.SetAction(Action::kTankVolley);
    c.commands.move = cmd::kNone;
    return;
  }
  if (c.cooldown != 0) return;
  // Guns are tried before the hatch, so a dx of 2000 fires the left gun even when she is near; a
  // dx of -3000 suits neither gun and leaves the hatch.
  if (a.dx >= 1600 && a.dx <= 8000)
    c.SetAction(Action::kTankGunLeft);
  else if (a.dx >= -11200 && a.dx <= -4800)
    c.SetAction(Action::kTankGunRight);
  else if (a.Near(3200, 3200))
    c.SetAction(Action::kTankHatch);
}

bool StepTank(Character& c) {
  switch (chars::ActionOf(c.state)) {
    case Action::kTankGunLeft:
    case Action::kTankGunRight: Guns(c); break;
    case Action::kTankVolley:
      if (++c.stateTimer >= 400) {
        c.SetAction(Action::kNormal);
        c.cooldown = 480;
      }
      break;
    case Action::kTankHatch: Hatch(c); break;
    default: break;
  }
  Drive(c);
  if (c.ticks % 8 == 0)
    c.SpawnOwnedEffect(EffectKind::kRisingSmoke, chars::CentreX(c) - 640 + RandomBelow(320), c.y - 1600, c.facing, 0,
                       0);
  return true;
}

}  // namespace bosses
