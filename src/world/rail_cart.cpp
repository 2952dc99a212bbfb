// The rail cart: it runs along the map's track pieces in slices of at most one pixel, speeds up
// downhill, slows uphill, leaves the rail at a crest when fast, falls where there is no track,
// stops at buffers and turns round at turning pieces; a crouching heroine takes the other branch
// of a junction.
#include <algorithm>
#include <cstdlib>

#include "core/game_globals.h"
#include "core/random.h"
#include "world/area.h"
#include "world/gimmick.h"
#include "world/gimmick_kinds.h"
#include "world/math_helper.h"
#include "core/map_cell.h"
#include "world/rail_track.h"
#include "world/world_actors.h"

using namespace gimmicks;
using namespace rail;

namespace {

constexpr int32_t kMinSpeed = 1000, kMaxSpeed = 6000;
constexpr int32_t kFlyOffSpeed = 3000;
constexpr int32_t kMaxTrackFall = 6000;
constexpr int32_t kSlice = 1000;
constexpr int32_t kTrackTolerance = 20;

// The collision-layer cell under a point; null outside the map. The sign test comes first:
// x / 320 truncates toward zero, so a point just left of the map would read column 0.
const MapCell* CellAt(int32_t px, int32_t py, int32_t* column, int32_t* row) {
  const Area* a = gg.g_CurrentArea;
  if (!a || px < 0 || py < 0) return nullptr;
  const int32_t c = px / kCellSize, r = py / kCellSize;
  if (c >= a->cols || r >= a->rows || c >= kMapGridCols || r >= kMapGridRows) return nullptr;
  *column = c;
  *row = r;
  return &gg.g_MapGrid[c][r][0];
}

}  // namespace

int32_t Gimmick::RailStartHeading(int32_t px, int32_t py) {
  int32_t c = 0, r = 0;
  const MapCell* cell = CellAt(px, py + 20, &c, &r);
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

  const bool crouch = rider && rider->kind == kHeroineKind && Actors().Crouching(*rider);
  if (p2 == 1) motionB = 2000;
  const int32_t oldVx = vx;
  const int32_t f0 = motionC;

  int32_t stepX = 0, stepY = 0;
  MathHelper::PolarToPoint(motionB, motionA, 100, 0, motionC, &stepX, &stepY);
  int32_t length = 0;
  double travelRad = 0.0;
  MathHelper::VectorToPolar(stepX, stepY, &length, &travelRad);
  const int32_t travel = MathHelper::ToHundredths(travelRad);
  vx = stepX / 10;
  vy = stepY / 10;

  int32_t heading = motionA, speed = motionB;
  int32_t px = x + width / 2, py = y + height - 1;
  bool stopped = false, reversed = false, lastOnTrack = false, fallCounted = false;

  for (int32_t covered = 0; covered < length && !stopped;) {
    const int32_t s = std::min(kSlice, length - covered);
    covered += s;
    MathHelper::PolarToPoint(s / 100, travel, 100, px, py, &px, &py);

    bool onTrack = false;
    int32_t column = 0, row = 0;
    if (const MapCell* cell = CellAt(px, py, &column, &row)) {
      const int32_t passes[2] = {crouch ? cell->trackAlt : cell->track, crouch ? cell->track : cell->trackAlt};
      const int32_t junction = crouch ? cell->trackJunction : 0;
      for (int32_t code : passes) {
        if (code == 0) continue;
        const bool right = MovingRight(heading);
        switch (code) {
          case kStopLeft: stopped = !right; break;
          case kStopRight: stopped = right; break;
          case kTurnLeft:
          case kTurnRight:
            if ((code == kTurnLeft) != right) {
              heading = MathHelper::WrapAngle(heading, 18000, 100);
              reversed = true;
            }
            break;
          case kSlowRight:
          case kSlowLeft:
            if ((code == kSlowRight) == right)
              speed = std::max(speed - 20, kMinSpeed);
            else
              speed = std::min(speed + 20, kMaxSpeed);
            break;
          default: break;
        }
        if (stopped) break;
        const Piece& piece = kPieces[code >= 1 && code <= 5 ? code : 1];
        const int32_t cx = (px - column * kCellSize) / 10;
        if (cx < piece.x1 || cx > piece.x2) continue;
        const int32_t ty = (piece.y2 - piece.y1) * (cx - piece.x1) * 10 / (piece.x2 - piece.x1) +
                           (row * 32 + piece.y1) * 10;
        if (std::abs(ty - py) > kTrackTolerance) continue;
        const bool nowRight = MovingRight(heading);
        if (junction == 0 && speed >= kFlyOffSpeed && f0 <= 0) {
          // Fast enough to run free of the rail: the track only bends the heading upward, so the
          // cart leaves it at a crest.
          py = std::min(py, ty);
          heading = nowRight ? std::min(heading, piece.angleRight * 100) : std::max(heading, piece.angleLeft * 100);
        } else {
          py = ty;
          heading = (nowRight ? piece.angleRight : piece.angleLeft) * 100;
        }
        motionC = 0;
        if (heading > 9000 && heading < 27000)
          speed = std::min(speed + 10, kMaxSpeed);
        else if (heading < 9000 || heading > 27000)
          speed = std::max(speed - 10, kMinSpeed);
        onTrack = true;
        break;
      }
    }
    if (stopped) {
      speed = 0;
      vx = vy = 0;
      lastOnTrack = false;
      break;
    }
    if (!onTrack && !fallCounted) {
      motionC = std::min(f0 + 100, kMaxTrackFall);
      fallCounted = true;
    }
    lastOnTrack = onTrack;
  }

  motionA = heading;
  motionB = speed;
  if (lastOnTrack)
    UpdateLoopSound(0, 2000, std::abs(speed) - 1000);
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
    SpawnOwnedEffect(kEffectSpark, x + width / 2 + (facing == 1 ? 200 : -200), y + height - 61, 0, 0, 0);
  }

  MoveX(px - width / 2 - x);
  int32_t moved = py - height - y + 1;
  ProbeMoveY(0, moved, &moved, &ridingOn);
  y += moved;
  MoveRidersY(moved);
  StartSequence(&kCartRunning);

  if (stopped || reversed) PlaySoundNear(gg.g_SoundSlots[kSoundCartKnock], 0, 2000, -4000);
}
