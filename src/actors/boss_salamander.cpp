// The salamander swims through the air of its lava cave with its body dragging after it: it
// follows the heroine's height, rings itself with fire when she keeps her distance, breathes
// flames at her when she comes close in front of it, and dives out of the room and back when
// she climbs above it near the ceiling.
#include "actors/bosses.h"
#include "actors/character_internal.h"
#include "actors/kind_behaviour.h"
#include "core/game_globals.h"
#include "world/area.h"
#include "world/shot.h"

namespace bosses {
namespace {

using chars::Action;
// The depth it dives to while it turns about (held inside a shallower room).
constexpr int32_t kDiveHeight = 8000;

int32_t AreaWidth() { return gg.g_CurrentArea ? gg.g_CurrentArea->width : 0; }

void Ring(Character& c) {
  for (int32_t h = 0; h < 36000; h += 4500)
    if (!SpawnShot(ShotKind::kFireRing, c.facing, h, chars::CentreX(c), chars::CentreY(c), 0, 1, c.side)) break;
  chars::PlayNear(c, kSoundFireBurst, 0);
  c.SetAction(Action::kNormal);
}

void Breath(Character& c) {
  c.Bob(100);
  switch (c.subState) {
    case 0:
      c.stateTimer = 0;
      c.subState = 1;
      break;
    case 1:
      if (++c.stateTimer >= 40) {
        c.stateTimer = 0;
        c.subState = 2;
        if (c.actionSound) c.PlaySoundNear(c.actionSound, 0, 2000, -6000);
      }
      break;
    case 2:
      if (c.stateTimer % 5 == 0) {
        const int32_t ahead = (c.stateTimer / 5) * 280 + 480;
        if (!SpawnShot(ShotKind::kFlame, c.facing, 0, chars::CentreX(c) + c.SignByFacing(ahead), chars::CentreY(c) + 80,
                       100, 1, c.side)) {
          c.stateTimer = 0;
          c.subState = 3;
          break;
        }
      }
      if (++c.stateTimer >= 40) {
        c.stateTimer = 0;
        c.subState = 3;
      }
      break;
    default:
      if (++c.stateTimer >= 240) c.SetAction(Action::kNormal);
      break;
  }
}

void TurnAbout(Character& c) {
  c.SteerToHeight(HeldInRoom(c, kDiveHeight), 640, 150, 10, 10);
  if (c.subState == 0) {
    if (c.CrossArea(4000, 4000, 0, 400)) {
      c.TurnAround();
      c.subState = 1;
      if (c.actionSound) c.PlaySoundNear(c.actionSound, 0, 2000, c.actionPitch);
    }
  } else if (c.CrossArea(3000, 3000, 1, 400)) {
    c.SetAction(Action::kNormal);
  }
  MoveBy(c, c.vx / 10, c.vy / 10);
}

}  // namespace

void DecideSalamander(const chars::View& v) {
  Character& c = v.self;
  const Aim& a = v;
  if (c.state != Action::kNormal && c.state != Action::kSalamanderRing) return;
  const int32_t w = AreaWidth();
  const bool turn = (c.x < -3200 && c.facing == 0) || (c.x > w + 3200 && c.facing == 1) || a.AheadWithin(-64000, -1280);
  c.commands.vertical = std::abs(a.dy) <= 80 ? cmd::kNone : a.dy < 0 ? cmd::kDown : cmd::kUp;
  c.SetWalkCommand(turn ? 1 : 0, 0);
  if (c.y < 3000 && c.target && c.target->y < c.y) c.SetAction(Action::kSalamanderTurnAbout);
  if (c.cooldown != 0) return;
  if (!a.Near(2500, 2500) && a.Near(4800, 4800)) {
    c.SetAction(Action::kSalamanderRing);
    c.cooldown = 240;
  } else if (a.AheadWithin(640, 2500) && a.dy >= -480 && a.dy <= 0) {
    c.SetAction(Action::kSalamanderBreath);
    c.cooldown = 480;
  }
}

bool StepSalamander(Character& c) {
  if (c.state == Action::kSalamanderTurnAbout) {
    TurnAbout(c);
    return true;
  }
  if (c.state == Action::kSalamanderRing)
    Ring(c);
  else if (c.state == Action::kSalamanderBreath)
    Breath(c);
  const int32_t d = c.noDamage ? 20 : 2;
  if (c.commands.vertical == cmd::kNone) {
    c.Bob(80);
    MoveBy(c, 0, c.vy / 10);
  } else {
    c.FlyVertical(160, 5, d, 0);
  }
  c.WalkByCommand(200, 5, d);
  return true;
}

}  // namespace bosses
