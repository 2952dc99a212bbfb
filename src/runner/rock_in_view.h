// The rock a boss is seen to pass through: the cells of its room's map that are drawn as rock and
// that its box overlaps where they lie in the view. The measure --boss-track writes at every step.
#pragma once
#include <cstdint>

namespace fmt {
struct MapResource;
}

namespace runner {

// A box in world units: its top-left corner and its size.
struct WorldBox {
  int32_t x = 0, y = 0, w = 0, h = 0;
};

// Whether the map draws the cell as rock: solid ground of either layer. The unseen wall is not,
// nor what only it makes solid: a column of basalt drawn behind the way, which a boss swims in
// front of. A cell outside the map is not.
bool DrawnRock(const fmt::MapResource& map, int32_t col, int32_t row);

// How many cells drawn as rock the box overlaps that also lie in the view (partly is enough).
// A box of no size overlaps nothing.
int32_t RockCellsInView(const fmt::MapResource& map, const WorldBox& box, const WorldBox& view);

}  // namespace runner
