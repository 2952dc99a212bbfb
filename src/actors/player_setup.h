// Setting the heroine up on entering an area.
#pragma once
#include <cstdint>

class Area;

// Takes the heroine's pool slot and sets her up for the area: at the item placement whose id
// is entrance (raised by 32), or at the area's start for entrance 0 or an unknown entrance.
void CreatePlayerInArea(Area& area, int32_t entrance);
