// The placement tables of an area, as read from its map: what is spawned when the area is
// entered, and the state words that record what was taken or opened.
#pragma once
#include <cstdint>

struct CharacterPlacement {
  int32_t kind = 0;
  int32_t id = 0;
  int32_t x = 0, y = 0;  // tenths
  int32_t state = 0;
  int32_t difficulty = 0;  // 0 any, 1 only 1, 2 any but 1, 3 only 3
  int32_t flag = 0;        // 1 only when the map's flag is exactly 1
  uint16_t param = 0;
  char name[34] = {};  // CP932, at most 33 bytes and a terminator
  int32_t boxLeft = 0, boxTop = 0, boxRight = 0, boxBottom = 0;  // tenths
  int32_t p1 = 0, p2 = 0, p3 = 0, p4 = 0;
};

struct GimmickPlacement {
  int32_t kind = 0;
  int32_t id = 0;
  int32_t x = 0, y = 0;
  int32_t state = 0;
  int32_t difficulty = 0;
  uint16_t param = 0;
  int32_t boxLeft = 0, boxTop = 0, boxRight = 0, boxBottom = 0;
  int32_t p1 = 0, p2 = 0, p3 = 0;
};

struct ItemPlacement {
  int32_t kind = 0;
  int32_t id = 0;
  int32_t x = 0, y = 0;
  int32_t state = 0;
  int32_t difficulty = 0;
  int32_t exitEntrance = 0, exitArea = 0, exitExtra = 0, exitKind = 0;
};

// Whether a placement's difficulty admits the game's difficulty. A value the maps do not use
// admits every difficulty, as 0 does: the coin count and area loading must agree on it.
constexpr bool DifficultyAdmits(int32_t placementDifficulty, int32_t difficulty) {
  switch (placementDifficulty) {
    case 1: return difficulty == 1;
    case 2: return difficulty != 1;
    case 3: return difficulty == 3;
    default: return true;
  }
}
