// What the spirits' magic does to the map of the current area.
#pragma once
#include <cstdint>

class Area;

namespace hero {
// Lists up to 64 ceiling undersides around the view for falling rocks and starts the shake and
// the rumble.
void StartQuake(Area& area);
// Hits the breakable cells in and around a box; 1 when any was hit.
int32_t BreakBlocks(Area& area, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t margin);
}  // namespace hero
