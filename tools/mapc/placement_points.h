// Where a placement's point goes for a map cell, so that the game puts each family where the
// source means it. The game reads the points by three rules: the heroine's start and a
// character's point are where the top-left corner of the sprite cell goes (the box lies a hot
// spot away from it); an item's point is the top-left corner of its sprite too, and an exit's
// (which has no sprite) is the centre of its 32 x 32 box; an arrival at an item puts her sprite's
// corner on the item's point, 3.2 pixels higher. A gimmick's point is its box's top-left corner.
#pragma once
#include <cstdint>

namespace mapc {

inline constexpr int32_t kCellPx = 32;

struct Point {
  int32_t x, y;
};

// Whole pixels from tenths, rounding toward the top-left, so that an actor never starts inside
// the floor it should stand on.
constexpr int32_t FloorTenths(int32_t tenths) { return tenths >= 0 ? tenths / 10 : -((-tenths + 9) / 10); }

// The hot spot the game computes for a box (tenths) on a sprite cell (pixels) by its alignment:
// 0 standing on the box's bottom, 1 centred, 2 none; raise lifts it.
constexpr Point HotSpot(int32_t width, int32_t height, int32_t align, int32_t cellW, int32_t cellH,
                        int32_t raise) {
  const int32_t hx = align == 2 ? 0 : ((width - cellW * 10) / 10) / 2;
  int32_t hy = 0;
  if (align == 0) hy = (height - cellH * 10) / 10;
  if (align == 1) hy = ((height - cellH * 10) / 10) / 2;
  return {hx, hy - raise};
}

// The sprite-corner point that makes such a box stand centred on the floor of cell (c, r).
constexpr Point StandingPoint(int32_t width, int32_t height, Point hot, int32_t c, int32_t r) {
  const int32_t boxLeft = c * kCellPx * 10 + kCellPx * 5 - width / 2;
  const int32_t boxTop = (r + 1) * kCellPx * 10 - height;
  return {FloorTenths(boxLeft + hot.x * 10), FloorTenths(boxTop + hot.y * 10)};
}

// The heroine: a 28 x 56-pixel box standing on the bottom of a 64-pixel cell.
inline constexpr int32_t kHeroineWidth = 280, kHeroineHeight = 560, kHeroineCell = 64;
inline constexpr Point kHeroineHotSpot = HotSpot(kHeroineWidth, kHeroineHeight, 0, kHeroineCell, kHeroineCell, 0);

constexpr Point StartPoint(int32_t c, int32_t r) {
  return StandingPoint(kHeroineWidth, kHeroineHeight, kHeroineHotSpot, c, r);
}

// Furniture (a gimmick whose picture stands on its box's bottom) is put by its box's top-left
// corner: at the cell's left edge, its box of `height` tenths standing on the cell's floor. The
// other gimmicks take the cell's top-left corner.
constexpr Point FurniturePoint(int32_t c, int32_t r, int32_t height) {
  return {c * kCellPx, (r + 1) * kCellPx - height / 10};
}

// Coins and the other items are drawn from 32-pixel cells: the sprite fills the map cell.
constexpr Point ItemPoint(int32_t c, int32_t r) { return {c * kCellPx, r * kCellPx}; }

// An exit's 32 x 32 box covers its cell across and reaches from half a cell above the row above
// down to half a cell above the floor, so that the heroine standing on the cell's floor overlaps
// it (touch or examine), while one who arrives there stands on the same floor in the next cell
// to the right, just clear of it (a door taken on touch would otherwise send her straight back).
constexpr Point ExitPoint(int32_t c, int32_t r) { return {c * kCellPx + kCellPx / 2, (r - 1) * kCellPx}; }

// The cell a start point was made for (the inverse of StartPoint).
constexpr Point StartCell(Point p) {
  return {(p.x * 10 - kHeroineHotSpot.x * 10 + kHeroineWidth / 2) / (kCellPx * 10),
          (p.y * 10 - kHeroineHotSpot.y * 10 + kHeroineHeight) / (kCellPx * 10) - 1};
}
// The cell an exit point was made for, and whether the point is one ExitPoint makes.
constexpr Point ExitCell(Point p) { return {p.x / kCellPx, p.y / kCellPx + 1}; }
constexpr bool IsExitPoint(Point p) {
  return p.x % kCellPx == kCellPx / 2 && (p.y % kCellPx + kCellPx) % kCellPx == 0;
}

// Where she stands after arriving at an exit point: her box, in pixels (left, top, right, bottom).
struct Box {
  int32_t left, top, right, bottom;
};
constexpr Box ArrivalBox(Point p) {
  const int32_t x = p.x * 10 - kHeroineHotSpot.x * 10, y = p.y * 10 - 32 - kHeroineHotSpot.y * 10;
  return {x / 10, FloorTenths(y), (x + kHeroineWidth) / 10, FloorTenths(y + kHeroineHeight)};
}

static_assert(kHeroineHotSpot.x == -18 && kHeroineHotSpot.y == -8);
static_assert(StartPoint(5, 12).x == 5 * 32 - 16 && StartPoint(5, 12).y == 12 * 32 - 32);
static_assert(StartCell(StartPoint(0, 0)).x == 0 && StartCell(StartPoint(7, 12)).y == 12);

}  // namespace mapc
