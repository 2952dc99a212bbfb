// The rail cart: it runs along the map's track pieces (world/rail_track.h), speeds up downhill,
// slows uphill, leaves the rail at a crest when fast, falls where there is no track, stops at
// buffers and turns round at turning pieces; a crouching heroine takes the other branch of a
// junction. Its rider flies on when it stops, and it knocks and sparks as it lands.
#include <cstdlib>

#include "core/game_globals.h"
#include "core/random.h"
#include "world/area.h"
#include "world/character_kind.h"
#include "world/effect_kinds.h"
#include "world/gimmick.h"
#include "world/gimmick_kinds.h"
#include "core/map_cell.h"
#include "world/rail_track.h"
#include "world/world_actors.h"

using namespace gimmicks;
using namespace rail;

int32_t Gimmick::RailStartHeading(int32_t px, int32_t py) {
  int32_t c = 0, r = 0;
  const MapCell* cell = CellAt(gg.g_CurrentArea, px, py + 20, &c, &r);
  if (cell && (cell->track == kStopRight || cell->track == kTurnRight)) return 27000;
  return 9000;
}

void Gimmick::UpdateRailCart() {
  Entity* rider = FindRider();
  if (motionB == 0) {
    // A stopped cart waits for its rider to step off (arming it) and on again.
    if (rider && phase == 1) {
      motionB = kMinSpeed;
      motionA = RailStartHeading(x + width / 2, y + height - 1);
    } else if (!rider) {
      phase = 1;
    }
    StopLoopSound();
    anim = nullptr;
    return;
  }

  const bool crouch = rider && rider->kind == chars::Kind::kHeroine && Actors().Crouching(*rider);
  if (p2 == 1) motionB = 2000;
  const int32_t oldVx = vx;
  const int32_t f0 = motionC;

  // Only the first slice that misses the track adds to the fall.
  const StepResult run = Step(gg.g_CurrentArea, {.from = {.x = x + width / 2,
                                                          .y = y + height - 1,
                                                          .heading = motionA,
                                                          .speed = motionB,
                                                          .fall = motionC},
                                                 .branchFirst = crouch,
                                                 .fallCount = FallCount::kFirstMiss});
  vx = run.vx;
  vy = run.vy;
  motionA = run.to.heading;
  motionB = run.to.speed;
  motionC = run.to.fall;
  if (run.onTrack)
    UpdateLoopSound(0, 2000, std::abs(motionB) - 1000);
  else
    StopLoopSound();

  if (motionB == 0) {
    // The rider flies on with the speed the cart had.
    if (Entity* r = FindRider()) r->vx = oldVx;
    phase = 0;
  }

  if (sparkTimer == 0 && motionC == 0) {
    if (f0 > 2000 && motionB > 2000) {
      PlaySoundNear(gg.g_SoundSlots[kSoundCartKnock], (f0 / 100 - 40) * 100, 2000, -6000);
      sparkTimer = 10;
    }
    if (motionB > 5000 && RandomBelow(20) == 0) sparkTimer = 5;
  }
  if (sparkTimer > 0 && motionC == 0) {
    --sparkTimer;
    SpawnOwnedEffect(EffectKind::kCartSpark, x + width / 2 + (facing == 1 ? 200 : -200), y + height - 61, 0, 0, 0);
  }

  MoveX(run.to.x - width / 2 - x);
  int32_t moved = run.to.y - height - y + 1;
  ProbeMoveY(0, moved, &moved, &ridingOn);
  y += moved;
  MoveRidersY(moved);
  StartSequence(&kCartRunning);

  if (run.stopped || run.reversed) PlaySoundNear(gg.g_SoundSlots[kSoundCartKnock], 0, 2000, -4000);
}
