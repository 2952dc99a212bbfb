// Her walk with a direction key held, step by step, as her own movement makes it against the
// map: the map checker's search follows it off a floor's end to where she comes down, and the
// heroine's motion test holds it to her real steps. Only the map stops her here (no gimmick, no
// person): its solid cells sideways and both ways, its platforms on the way down only, its sides
// (not its bottom, which she falls out through).
#pragma once

#include <algorithm>
#include <cstdint>

namespace walk {

// Her box and speeds, in tenths of a pixel (a cell is 320).
inline constexpr int32_t kCellSize = 320;
inline constexpr int32_t kWidth = 280, kHeight = 560;
inline constexpr int32_t kWalkSpeed = 200;  // the speed the held key takes her to
inline constexpr int32_t kMaxFall = 400;
inline constexpr int32_t kStandingVy = 10;  // the downward push she stands with, and lands with

// The blocking types the map stops her with.
inline constexpr int kSolid = 1, kPlatform = 2;

struct Body {
  int32_t x = 0, y = 0;  // her box's top-left corner
  int32_t vx = 0, vy = kStandingVy;
  bool airborne = false;
  int32_t Feet() const { return y + kHeight; }  // one past her bottom row
};

// Her body standing on the floor of a cell, in the middle of its column.
inline Body StandingIn(int col, int row) {
  return {col * kCellSize + (kCellSize - kWidth) / 2, row * kCellSize - kHeight};
}

// One step of the walk toward `dir` (1 right, -1 left) over a map of cols x rows whose cells
// `block(c, r)` gives, indexes inside the map: first the fall (or the push that keeps her on her
// floor), then gravity, then the walk.
template <class Block>
void Step(Body& b, int dir, int cols, int rows, const Block& block) {
  auto row = [&](int32_t y) { return std::clamp(y / kCellSize, 0, rows - 1); };
  auto col = [&](int32_t x) { return std::clamp(x / kCellSize, 0, cols - 1); };
  const int32_t right = b.x + kWidth - 1, bottom = b.y + kHeight - 1;

  // Down: the row under her new bottom edge, over every column her box spans.
  const bool wasAirborne = b.airborne;
  int32_t dy = b.vy / 10;
  bool free = true;
  if (dy > 0 && (bottom + dy) / kCellSize < rows) {
    const int32_t r = row(bottom + dy);
    for (int c = col(b.x); c <= col(right); ++c)
      if (const int k = block(c, r); k == kSolid || k == kPlatform) free = false;
    if (!free) dy = r * kCellSize - bottom - 1;
  }
  b.y += dy;
  b.airborne = free;
  // Coming down at full speed she lands hard, and for that step goes at half her speed.
  const bool hard = wasAirborne && !free && b.vy >= kMaxFall;
  if (wasAirborne && !free) b.vy = kStandingVy;
  if (b.airborne) b.vy = std::min(b.vy + 10, kMaxFall);

  // Across: the column of her new leading edge, at the rows of her top and bottom edges.
  const int32_t along = b.vx * dir;
  int32_t accel = along < 100 ? 6 : 2;
  if (b.airborne) accel /= 2;
  if (along < kWalkSpeed) b.vx = dir * std::min(along + accel, kWalkSpeed);
  const int32_t dx = hard ? b.vx / 20 : b.vx / 10;
  const int32_t top = b.y, low = b.y + kHeight - 1;
  auto stops = [&](int c) { return block(c, row(top)) == kSolid || block(c, row(low)) == kSolid; };
  int32_t allowed = dx;
  if (dx < 0) {
    const int32_t edge = b.x + dx;
    if (edge < 0) allowed = -b.x;
    else if (stops(col(edge))) allowed = (col(edge) + 1) * kCellSize - b.x;
  } else if (dx > 0) {
    const int32_t edge = b.x + kWidth - 1 + dx;
    if (edge / kCellSize >= cols) allowed = cols * kCellSize - (b.x + kWidth - 1) - 1;
    else if (stops(col(edge))) allowed = col(edge) * kCellSize - (b.x + kWidth - 1) - 1;
  }
  b.x += allowed;
  if (allowed != dx) b.vx = 0;
}

}  // namespace walk
