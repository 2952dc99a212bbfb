// One cell of the current area's map grid. Layer 0 is the collision layer; layer 1 is drawn,
// and its blocking cells are copied into layer 0 when the area is loaded.
#pragma once
#include <cstdint>

class SpriteSheet;

struct MapCell {
  int32_t set = 0;  // 1 once initialised (also for cells covered by a larger object)
  SpriteSheet* sheet = nullptr;  // null: not drawn
  uint16_t frame = 0xFFFF;
  int32_t kind = 0;
  int32_t block = 0;      // 0 free, 1 solid, 2 platform, 3 liquid body, 4-6 collision-only
  int32_t baseBlock = 0;  // as the cell kind gives it
  int32_t liquid = 0;     // 0 none, 1 and 2 the liquids, 3 not counted as liquid
  int32_t edge = 0;       // 0 none, 1 ground, 3 liquid; 2 and 4 count as neighbours only
  int32_t breakable = 0;
  int16_t hits = 0;
  int32_t track = 0, trackAlt = 0;
  int32_t trackJunction = 0;
  int32_t part = 0;  // covered by an object whose top-left cell is elsewhere
  int32_t originDx = 0, originDy = 0;
};

inline constexpr int kMapGridCols = 320;
inline constexpr int kMapGridRows = 320;
inline constexpr int kMapGridLayers = 2;
