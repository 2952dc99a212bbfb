// The pictures an area's background kind draws from: its background (a 640 x 480 picture, or
// one of the two pictures tiled from a sheet) and its eight object sheets S0-S7, each with its
// bitmap, its cell size and whether its key colour is see-through. The area loader cuts them so;
// the map checks read a cell's picture the same way.
#pragma once
#include <cstdint>

namespace area_sheets {

struct SheetDef {
  uint16_t bitmap = 0;  // 0: no sheet
  int16_t w = 0, h = 0;
  bool keyed = false;
};

struct BackgroundDef {
  int background;  // 0 none, 401 or 402 a picture, 1 tiled A, 2 tiled B
  SheetDef sheets[8];
};

// A sheet of background objects whose magenta is see-through, or one drawn whole.
constexpr SheetDef Keyed(uint16_t id, int16_t w, int16_t h) { return {id, w, h, true}; }
constexpr SheetDef Opaque(uint16_t id, int16_t w, int16_t h) { return {id, w, h, false}; }
constexpr SheetDef kNoSheet{};

constexpr BackgroundDef kTown{401, {Keyed(503, 32, 32), Opaque(501, 64, 64), Opaque(507, 64, 96), Keyed(508, 32, 32),
                                    Keyed(510, 32, 32), kNoSheet, Opaque(517, 64, 64), kNoSheet}};
constexpr BackgroundDef kTown2{402, {Keyed(503, 32, 32), Opaque(501, 64, 64), Opaque(507, 64, 96), Keyed(508, 32, 32),
                                     Keyed(510, 32, 32), kNoSheet, Opaque(517, 64, 64), kNoSheet}};
constexpr BackgroundDef kRooms{401, {Keyed(503, 32, 32), Keyed(502, 64, 128), kNoSheet, Opaque(509, 32, 32),
                                     Keyed(510, 32, 32), kNoSheet, kNoSheet, kNoSheet}};
constexpr BackgroundDef kCaveA{1, {Keyed(504, 32, 32), kNoSheet, Opaque(515, 64, 96), kNoSheet,
                                   kNoSheet, Keyed(516, 64, 64), Opaque(519, 64, 64), Keyed(514, 32, 32)}};
constexpr BackgroundDef kCaveB{2, {Keyed(506, 32, 32), Keyed(505, 64, 64), Opaque(512, 64, 96), Keyed(513, 64, 64),
                                   kNoSheet, kNoSheet, Opaque(518, 64, 64), Keyed(514, 32, 32)}};
constexpr BackgroundDef kNothing{0, {}};

// The background kinds the rooms are drawn in, as the catalogue's rows give them: the houses'
// rooms (their room pieces in S3), and the rock of the gnomes' rooms and of the caves (cave sheet
// B, the gnomes' plaster and its pieces in S3), as drawn or with a few of its colours changed.
inline constexpr int32_t kHouseRooms = 5;
inline constexpr int32_t kRock = 8, kRockRecoloured = 9;
// The kinds of the mine's and the labyrinth's galleries, both of cave sheet A.
inline constexpr int32_t kMine = 6, kLabyrinth = 7;

constexpr const BackgroundDef& BackgroundOf(int32_t kind) {
  switch (kind) {
    case 0: case 1: case 3: return kTown;
    case 2: case 4: return kTown2;
    case kHouseRooms: return kRooms;
    case kMine: case kLabyrinth: return kCaveA;
    case kRock: case kRockRecoloured: return kCaveB;
    default: return kNothing;
  }
}

}  // namespace area_sheets
