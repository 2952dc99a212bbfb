// Which map cells and map edges stop an entity, by its collision class (mapClass):
//   0 walkers: solid and collision-only 4 cells; platform cells only when moving down; the side
//     edges stop, the top and bottom edges let it leave (it falls out of the bottom).
//   1 solid, liquid-body and collision-only cells; every edge.
//   2 swimmers: everything but platform and liquid-body cells (an empty cell stops them).
//   3 collision-only cells only; every edge but the right one.
//   4 nothing at all.
//   5 and above (and anything not listed): every cell type, every edge.
#pragma once
#include <cstdint>

namespace collision {

enum class Edge { kLeft, kRight, kTop, kBottom };

// Blocking types 0-6 against classes 0-4; a class outside 0-4 and a type outside 0-6 are
// handled in BlockStops.
inline constexpr uint8_t kStops[5][7] = {
    {0, 1, 0, 0, 1, 0, 0},  // class 0 (platforms: only downward, see BlockStops)
    {0, 1, 0, 1, 1, 1, 1},
    {1, 1, 0, 0, 1, 1, 1},
    {0, 0, 0, 0, 1, 1, 1},
    {0, 0, 0, 0, 0, 0, 0},
};
inline constexpr int32_t kPlatformBlock = 2;

constexpr bool BlockStops(int32_t mapClass, int32_t block, bool movingDown) {
  if (mapClass < 0 || mapClass > 4) return true;
  if (block < 0 || block > 6) return false;  // the unlisted types stop only the all-stopping classes
  if (mapClass == 0 && block == kPlatformBlock) return movingDown;
  return kStops[mapClass][block] != 0;
}

constexpr bool EdgeStops(int32_t mapClass, Edge edge) {
  switch (mapClass) {
    case 0: return edge == Edge::kLeft || edge == Edge::kRight;
    case 3: return edge != Edge::kRight;
    case 4: return false;
    default: return true;
  }
}

}  // namespace collision
