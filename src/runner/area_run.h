// --area ID: one catalogue area loaded and its world stepped, without the play loop.
// --placements AREA (the area part): the grid and what area loading hands to the pools.
#pragma once
#include <cstdint>

class Area;

namespace runner {

// Builds the catalogue and the pools, loads the area, runs steps of the area update and the
// camera, reports what is active and unloads it; 1 when the area is unknown or cannot load.
int RunArea(uint32_t areaId, uint32_t steps);
// The area's grid (both layers' cell kinds with their counts, then layer 0 drawn one character
// a cell) and, per family, the placements that pass the state and difficulty filters.
void PrintGridAndSpawns(Area& area);

}  // namespace runner
