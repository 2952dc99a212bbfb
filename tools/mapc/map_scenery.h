// The seeded rules by which a map source dresses its cells in variants and strews scenery over
// its empty ones, so that a long floor or wall need not be dressed cell by cell by hand.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/formats/map_format.h"

namespace mapc {

// A mixed number for a cell and a salt: neighbouring cells get unrelated values, and the same
// source always gets the same ones.
uint32_t PlaceHash(uint32_t col, uint32_t row, uint32_t salt);

// Which of `sets` variants a dressed cell shows: mixed by the place, never `leftPick` (the pick of
// the cell to its left, or kNoPick), so that a floor shows no run and no repeating pattern.
inline constexpr uint32_t kNoPick = UINT32_MAX;
uint32_t VariantPick(uint32_t col, uint32_t row, uint32_t sets, uint32_t salt, uint32_t leftPick);

enum class ScatterPlace {
  kFloor,    // an empty cell standing on solid ground (stalagmites, bones, ore)
  kCeiling,  // an empty cell hanging under solid ground (stalactites, chains, beams)
  kWall,     // any other empty cell (moss, glints, lamps on the wall)
  kColumn,   // a run of empty cells from a floor up to a roof: a prop or a pillar
};

// One `scatter PLACE FRAME COUNT EVERY` line: about one in `every` of the cells of its place
// shows one of `count` ground-sheet cells from `firstFrame` on, drawn by kind 300. A column
// stands on about one in `every` floor cells where a roof is at most `count` cells above it:
// its foot (the first frame), its shaft (the next) up to its head (the third) under the roof.
struct Scatter {
  ScatterPlace place = ScatterPlace::kWall;
  uint16_t firstFrame = 0;
  uint16_t count = 1;
  uint16_t every = 1;
};

// The word of a place in the source; false for an unknown one.
bool ParseScatterPlace(const std::string& word, ScatterPlace& place);

// Strews the scenery of every line over the empty layer-0 cells that no object covers
// (`covered`, one flag a cell), that layer 1 leaves empty and that lie clear of every placement by
// a cell: scenery is neither solid nor shaped, so play and the shaping of the ground never change.
// Lines are applied in order; a cell an earlier line took is not taken again, nor the cell beside
// one the same line took. `seed` (the area) makes two areas of the same layout strew differently.
void ScatterScenery(fmt::MapResource& map, const std::vector<Scatter>& lines, const std::vector<bool>& covered,
                    uint32_t seed);

}  // namespace mapc
