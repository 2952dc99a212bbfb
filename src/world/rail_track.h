// The track pieces of the map and the one stepper that runs a point along them, for the rail cart
// and for the movers that ride the terrain like it. Each straight piece draws a line across its
// 32 x 32-pixel cell with a direction of travel along it; codes 6-11 are special pieces that run
// as piece 1.
#pragma once
#include <cstdint>

class Area;
struct MapCell;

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

// Speeds on the track, in thousandths of a pixel a step: the pieces and slopes keep a moving
// point between the two.
inline constexpr int32_t kMinSpeed = 1000, kMaxSpeed = 6000;

constexpr bool MovingRight(int32_t heading) { return heading < 18000; }

// A point on the move: where it is in tenths of a pixel, its heading in hundredths of a degree
// (0 up, clockwise), its speed and fall in thousandths of a pixel a step.
struct Motion {
  int32_t x = 0, y = 0;
  int32_t heading = 0;
  int32_t speed = 0;
  int32_t fall = 0;
};

// How a step that runs off the track counts the fall (a slice on a piece always clears it).
enum class FallCount : uint8_t {
  kEveryMiss,  // every slice off the track sets the fall one notch above the step's own
  kFirstMiss,  // only the step's first slice off the track does; a later one leaves the fall alone
};

struct StepRequest {
  Motion from = {};
  bool branchFirst = false;  // read a cell's other branch first and honour its junction
  FallCount fallCount = FallCount::kEveryMiss;
};

struct StepResult {
  Motion to = {};
  int32_t vx = 0, vy = 0;  // the step's move in tenths of a pixel; 0 when the point stands
  bool onTrack = false;    // the last slice met a piece
  bool stopped = false;    // a buffer stopped the point (its speed is then 0)
  bool reversed = false;   // a turning piece sent it back
};

// The collision-layer cell of the current grid under a point of the area; null outside its map
// or without an area.
const MapCell* CellAt(const Area* area, int32_t x, int32_t y, int32_t* column, int32_t* row);

// One step along the track pieces of the area's collision layer, in slices of at most one pixel:
// buffers stop the point, turning pieces send it back, speed pieces brake one way and push the
// other, slopes speed it up downhill and slow it uphill, and where no piece is met it falls.
StepResult Step(const Area* area, const StepRequest& request);

}  // namespace rail
