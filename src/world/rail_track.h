// The rail cart's track pieces: the line each straight piece draws across its 32 x 32-pixel cell
// and the direction of travel along it; codes 6-11 are special pieces that run as piece 1.
#pragma once
#include <cstdint>

namespace rail {

inline constexpr int32_t kStopLeft = 6, kStopRight = 7, kTurnLeft = 8, kTurnRight = 9, kSlowRight = 10,
                         kSlowLeft = 11;

struct Piece {
  int32_t x1, y1, x2, y2;            // pixels inside the cell
  int32_t angleLeft, angleRight;     // degrees, moving left and moving right
};

// Indexed by code 1-5 (0 unused).
inline constexpr Piece kPieces[6] = {
    {0, 0, 0, 0, 0, 0},
    {0, 16, 31, 16, 270, 90},
    {0, 15, 15, 0, 225, 45},
    {0, 16, 15, 31, 315, 135},
    {16, 0, 31, 15, 315, 135},
    {16, 31, 31, 16, 225, 45},
};

constexpr bool MovingRight(int32_t heading) { return heading < 18000; }

}  // namespace rail
