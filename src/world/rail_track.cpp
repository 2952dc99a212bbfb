// The track stepper: the slices of a step, the pieces a point meets in them and what those do to
// its heading, speed and fall.
#include "world/rail_track.h"

#include <algorithm>
#include <cstdlib>

#include "core/game_globals.h"
#include "core/map_cell.h"
#include "world/area.h"
#include "world/math_helper.h"

namespace rail {
namespace {

constexpr int32_t kSlice = 1000;         // one pixel: no slice may jump over a piece's line
constexpr int32_t kFreeRunSpeed = 3000;  // from here a point that is not falling runs free of the rail
constexpr int32_t kMaxTrackFall = 6000;
constexpr int32_t kFallStep = 100;        // what a step off the track adds to the fall
constexpr int32_t kTrackTolerance = 20;   // how far off a piece's line a point still meets it
constexpr int32_t kSlopeStep = 10;        // what a slice on a slope adds or takes from the speed
constexpr int32_t kSpeedPieceStep = 20;   // the same for a slice on a speed piece

enum class Meet { kNothing, kPiece, kBuffer };

// What the pieces of the point's cell do to it in one slice: a buffer stops it before anything
// else; a turning or speed piece acts even where the point is not on its line.
Meet MeetCell(const MapCell& cell, int32_t column, int32_t row, const StepRequest& request, StepResult& out) {
  Motion& m = out.to;
  const bool branchFirst = request.branchFirst;
  const int32_t passes[2] = {branchFirst ? cell.trackAlt : cell.track, branchFirst ? cell.track : cell.trackAlt};
  const int32_t junction = branchFirst ? cell.trackJunction : 0;
  for (const int32_t code : passes) {
    if (code <= 0 || code > kSlowLeft) continue;
    const bool right = MovingRight(m.heading);
    if ((code == kStopLeft && !right) || (code == kStopRight && right)) return Meet::kBuffer;
    if ((code == kTurnLeft && !right) || (code == kTurnRight && right)) {
      m.heading = MathHelper::WrapAngle(m.heading, 18000, 100);
      out.reversed = true;
    } else if (code == kSlowRight || code == kSlowLeft) {
      m.speed = (code == kSlowRight) == right ? std::max(m.speed - kSpeedPieceStep, kMinSpeed)
                                              : std::min(m.speed + kSpeedPieceStep, kMaxSpeed);
    }
    const Piece& piece = kPieces[code <= 5 ? code : 1];
    const int32_t cx = (m.x - column * kCellSize) / 10;
    if (cx < piece.x1 || cx > piece.x2) continue;
    const int32_t ty =
        (piece.y2 - piece.y1) * (cx - piece.x1) * 10 / (piece.x2 - piece.x1) + (row * 32 + piece.y1) * 10;
    if (std::abs(ty - m.y) > kTrackTolerance) continue;
    const bool nowRight = MovingRight(m.heading);
    if (junction == 0 && m.speed >= kFreeRunSpeed && request.from.fall <= 0) {
      // Fast and not falling: the track only lifts the point and bends its heading upward, so it
      // leaves the rail at a crest.
      m.y = std::min(m.y, ty);
      m.heading = nowRight ? std::min(m.heading, piece.angleRight * 100) : std::max(m.heading, piece.angleLeft * 100);
    } else {
      m.y = ty;
      m.heading = (nowRight ? piece.angleRight : piece.angleLeft) * 100;
    }
    if (m.heading > 9000 && m.heading < 27000)
      m.speed = std::min(m.speed + kSlopeStep, kMaxSpeed);
    else if (m.heading < 9000 || m.heading > 27000)
      m.speed = std::max(m.speed - kSlopeStep, kMinSpeed);
    return Meet::kPiece;
  }
  return Meet::kNothing;
}

}  // namespace

// The sign test comes first: the division truncates toward zero, so a point just left of or above
// the map would otherwise read column or row 0.
const MapCell* CellAt(const Area* area, int32_t x, int32_t y, int32_t* column, int32_t* row) {
  if (!area || x < 0 || y < 0) return nullptr;
  const int32_t c = x / kCellSize, r = y / kCellSize;
  if (c >= area->cols || r >= area->rows || c >= kMapGridCols || r >= kMapGridRows) return nullptr;
  *column = c;
  *row = r;
  return &gg.g_MapGrid[c][r][0];
}

StepResult Step(const Area* area, const StepRequest& request) {
  const Motion& from = request.from;
  StepResult out{.to = from};
  Motion& m = out.to;
  int32_t stepX = 0, stepY = 0;
  MathHelper::PolarToPoint(from.speed, from.heading, 100, 0, from.fall, &stepX, &stepY);
  int32_t length = 0;
  double travelRad = 0.0;
  MathHelper::VectorToPolar(stepX, stepY, &length, &travelRad);
  const int32_t travel = MathHelper::ToHundredths(travelRad);
  out.vx = stepX / 10;
  out.vy = stepY / 10;

  bool missed = false;
  for (int32_t covered = 0; covered < length;) {
    const int32_t s = std::min(kSlice, length - covered);
    covered += s;
    MathHelper::PolarToPoint(s / 100, travel, 100, m.x, m.y, &m.x, &m.y);

    int32_t column = 0, row = 0;
    const MapCell* cell = CellAt(area, m.x, m.y, &column, &row);
    const Meet meet = cell ? MeetCell(*cell, column, row, request, out) : Meet::kNothing;
    if (meet == Meet::kBuffer) {
      m.speed = 0;
      out.stopped = true;
      out.onTrack = false;
      break;
    }
    out.onTrack = meet == Meet::kPiece;
    if (out.onTrack)
      m.fall = 0;
    else if (!missed || request.fallCount == FallCount::kEveryMiss)
      m.fall = std::min(from.fall + kFallStep, kMaxTrackFall);
    missed = missed || !out.onTrack;
  }
  if (m.speed == 0) out.vx = out.vy = 0;
  return out;
}

}  // namespace rail

rail::StepResult Area::FollowTerrain(const rail::Motion& from, bool branchFirst) const {
  return rail::Step(this, {.from = from, .branchFirst = branchFirst});
}
