// A point following the map's track pieces by a heading, for movers that ride the terrain
// without being rail carts: the same slicing, pieces and speed changes as the cart.
#include <algorithm>
#include <cstdlib>

#include "core/game_globals.h"
#include "world/area.h"
#include "core/map_cell.h"
#include "world/math_helper.h"
#include "world/rail_track.h"

namespace {

constexpr int32_t kSlice = 1000;
constexpr int32_t kMinSpeed = 1000, kMaxSpeed = 6000;
constexpr int32_t kFreeRunSpeed = 3000;
constexpr int32_t kMaxTrackFall = 6000;
constexpr int32_t kTolerance = 20;

}  // namespace

int32_t Area::FollowTerrain(int32_t x, int32_t y, int32_t heading, int32_t speed, int32_t fall, int32_t* outX,
                            int32_t* outY, int32_t* outFall, int16_t branchFirst, int32_t* outTurned,
                            int32_t* outHeading, int32_t* outSpeed, int32_t* outVx, int32_t* outVy) const {
  using namespace rail;
  *outTurned = 0;
  int32_t stepX = 0, stepY = 0;
  MathHelper::PolarToPoint(speed, heading, 100, 0, fall, &stepX, &stepY);
  int32_t length = 0;
  double travelRad = 0.0;
  MathHelper::VectorToPolar(stepX, stepY, &length, &travelRad);
  const int32_t travel = MathHelper::ToHundredths(travelRad);
  *outVx = stepX / 10;
  *outVy = stepY / 10;
  *outFall = fall;

  auto finish = [&](int32_t result) {
    *outX = x;
    *outY = y;
    *outHeading = heading;
    *outSpeed = speed;
    if (speed == 0) *outVx = *outVy = 0;
    return result;
  };
  if (length == 0) return finish(0);

  bool met = false;
  for (int32_t covered = 0; covered < length;) {
    const int32_t s = std::min(kSlice, length - covered);
    covered += s;
    MathHelper::PolarToPoint(s / 100, travel, 100, x, y, &x, &y);
    met = false;

    // The sign test comes first: the division truncates toward zero, so a point just left of or
    // above the map would otherwise read column or row 0.
    const MapCell* cell = nullptr;
    int32_t column = 0, row = 0;
    if (x >= 0 && y >= 0) {
      column = x / kCellSize;
      row = y / kCellSize;
      if (column < cols && row < rows && column < kMapGridCols && row < kMapGridRows)
        cell = &gg.g_MapGrid[column][row][0];
    }
    if (cell) {
      const int32_t passes[2] = {branchFirst ? cell->trackAlt : cell->track,
                                 branchFirst ? cell->track : cell->trackAlt};
      const int32_t junction = branchFirst ? cell->trackJunction : 0;
      for (const int32_t code : passes) {
        if (code <= 0 || code > kSlowLeft) continue;
        const bool right = MovingRight(heading);
        if ((code == kStopLeft && !right) || (code == kStopRight && right)) {
          *outTurned = 1;
          speed = 0;
          *outVx = *outVy = 0;
          return finish(0);
        }
        if ((code == kTurnLeft && !right) || (code == kTurnRight && right)) {
          *outTurned = 1;
          heading = MathHelper::WrapAngle(heading, 18000, 100);
        } else if (code == kSlowRight || code == kSlowLeft) {
          speed = (code == kSlowRight) == right ? std::max(speed - 20, kMinSpeed) : std::min(speed + 20, kMaxSpeed);
        }
        const Piece& piece = kPieces[code <= 5 ? code : 1];
        const int32_t cx = (x - column * kCellSize) / 10;
        if (cx < piece.x1 || cx > piece.x2) continue;
        const int32_t ty =
            (piece.y2 - piece.y1) * (cx - piece.x1) * 10 / (piece.x2 - piece.x1) + (row * 32 + piece.y1) * 10;
        if (std::abs(ty - y) > kTolerance) continue;
        const bool nowRight = MovingRight(heading);
        if (junction == 0 && speed >= kFreeRunSpeed && fall <= 0) {
          // Fast and not falling: the track only lifts the point and bends the heading upward.
          y = std::min(y, ty);
          heading = nowRight ? std::min(heading, piece.angleRight * 100) : std::max(heading, piece.angleLeft * 100);
        } else {
          y = ty;
          heading = (nowRight ? piece.angleRight : piece.angleLeft) * 100;
        }
        *outFall = 0;
        if (heading > 9000 && heading < 27000)
          speed = std::min(speed + 10, kMaxSpeed);
        else if (heading < 9000 || heading > 27000)
          speed = std::max(speed - 10, kMinSpeed);
        met = true;
        break;
      }
    }
    // A miss counts once from the fall given, however many slices miss.
    if (!met) *outFall = std::min(fall + 100, kMaxTrackFall);
  }
  return finish(met ? 1 : 0);
}
