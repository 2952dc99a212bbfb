// Setting the heroine up on entering an area.
#pragma once
#include <cstdint>

class Area;

// Takes the heroine's pool slot and sets her up for the area: at the item placement whose id
// is entrance (raised by 32), or at the area's start for entrance 0 or an unknown entrance. A
// heroine still active (a warp without an unload) is taken out of the lists first.
void CreatePlayerInArea(Area& area, int32_t entrance);

// Where one who arrives at the item placement whose id is entrance is put (her respawn point,
// facing right); false when the area has no such placement.
struct ArrivalPoint {
  int32_t x = 0, y = 0;
};
bool FindArrivalPoint(const Area& area, int32_t entrance, ArrivalPoint& out);
