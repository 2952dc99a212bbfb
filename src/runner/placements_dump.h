// --placements: an area's size, start and placement tables as the game reads them; for one area
// also its grid and what area loading would spawn.
#pragma once
#include <cstdint>

namespace runner {

// Builds the catalogue and prints the area (0: every area) on standard output; 1 when the area
// is unknown or a map cannot be read.
int PrintPlacements(uint32_t areaId);

}  // namespace runner
