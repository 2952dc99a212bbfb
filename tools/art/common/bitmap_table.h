// Every BITMAP the game reads, with the shape it is read in: the depth, the cell size the
// game cuts it into and the fewest cells (or the smallest size) its frame tables need. The
// checker holds every embedded picture against this; the tools size their sheets by it.
// When a frame table starts drawing a higher cell, raise minCells here first. The sheets take
// their cell size from the game's own tables of them: those read on first use from
// core/sheet_resources.h, those cut at start-up from core/fixed_sheets.h.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/fixed_sheets.h"
#include "core/sheet_resources.h"

namespace art {

struct CellRange {
  int first = 0, last = -1;  // cells that must show something (inclusive); empty when last < first
};

struct BitmapSpec {
  int id;
  int bits;         // 8 or 24
  bool ownPalette;  // only the opening logo brings its own colours
  int cellW, cellH; // 0: the picture is read whole
  int minCells;     // cells the frame tables reach (cell k exists for k < minCells)
  int minW, minH;   // smallest picture size (0: only the cells matter)
  bool exactSize;   // the picture must be exactly minW x minH
  std::array<CellRange, 8> inked;  // cells that must not be empty
};

// A sheet of the game's first-use table: 8-bit in the master palette, cut as the game cuts it.
// An id the table does not have stops the build.
constexpr BitmapSpec SheetSpec(int id, int minCells = 1, std::array<CellRange, 8> inked = {}) {
  for (const SheetResourceDef& d : kSheetResourceDefs)
    if (d.bitmapId == id) return {id, 8, false, d.cellWidth, d.cellHeight, minCells, 0, 0, false, inked};
  throw "not a sheet of core/sheet_resources.h";
}

// A sheet the game cuts at start-up: 8-bit in the master palette, cut as the game cuts it. An id
// the table does not have stops the build.
constexpr BitmapSpec FixedSpec(int id, int minCells = 1, std::array<CellRange, 8> inked = {}) {
  const FixedSheetDef d = FixedSheetOf(static_cast<uint16_t>(id));
  if (d.bitmapId == 0) throw "not a sheet of core/fixed_sheets.h";
  return {id, 8, false, d.cellWidth, d.cellHeight, minCells, 0, 0, false, inked};
}

inline constexpr BitmapSpec kBitmapSpecs[] = {
    // Opening logo: rows 64-175 hold the logo, 176-207 the strip that opens as a band.
    {150, 8, true, 0, 0, 1, 272, 208, false, {}},
    {151, 24, false, 0, 0, 1, 480, 384, true, {}},  // launcher picture
    // The heroine: 64 x 64 cells; her colour table is the master palette.
    FixedSpec(200, 310),
    // Characters and bosses.
    SheetSpec(201),
    SheetSpec(202),
    SheetSpec(203),
    SheetSpec(204),
    SheetSpec(205),
    SheetSpec(206),
    SheetSpec(207),
    SheetSpec(208),
    SheetSpec(209),
    // Shots and splashes: frames up to the second splash (43 + 2).
    FixedSpec(210, 46),
    SheetSpec(211),
    FixedSpec(212),  // companions
    SheetSpec(213),
    SheetSpec(214, 7),  // the characters' effect uses cells 5-6
    SheetSpec(215),
    SheetSpec(216),
    SheetSpec(217),
    SheetSpec(218),
    SheetSpec(281),
    SheetSpec(282),
    SheetSpec(283),
    SheetSpec(284),
    SheetSpec(285, 18),  // shot 9059 uses cells 16-17
    SheetSpec(286),
    SheetSpec(287),
    // Gimmicks: platforms and cart (up to the thin platform, 6), mechanisms (conveyor 11-19),
    // doors and braziers (3), large scenery (0-1), furniture (up to 17).
    SheetSpec(301, 7, {{{0, 2}, {4, 6}}}),
    SheetSpec(302, 20, {{{1, 3}, {6, 7}, {11, 19}}}),
    SheetSpec(303, 4, {{{0, 1}, {3, 3}}}),
    SheetSpec(304, 2, {{{0, 1}}}),
    SheetSpec(305, 20, {{{7, 8}, {12, 12}, {15, 19}}}),
    // Backgrounds, read whole and drawn at 640 x 480.
    {401, 8, false, 0, 0, 1, 640, 480, true, {}},
    {402, 8, false, 0, 0, 1, 640, 480, true, {}},
    // Tile sheets S0: ground 0-13, liquid 16-29, animated flow up to 29 + 13 + 9, platform 42.
    {503, 8, false, 32, 32, 94, 0, 0, false, {{{0, 29}, {42, 42}, {64, 77}, {80, 93}}}},  // 64-93 black rock, lava
    // 80-93 lava, then the caves' materials (tiles::kLake, kMine, kMaze)
    {504, 8, false, 32, 32, 333, 0, 0, false, {{{0, 13}, {16, 29}, {42, 42}, {80, 93}, {100, 175}, {176, 252}, {256, 332}}}},
    // 64-97 the volcano, then the caves' materials
    {506, 8, false, 32, 32, 333, 0, 0, false, {{{0, 13}, {16, 51}, {64, 77}, {80, 97}, {100, 175}, {176, 252}, {256, 332}}}},
    // Object sheets of the background kinds.
    {501, 8, false, 64, 64, 1, 0, 0, false, {}},
    {502, 8, false, 64, 128, 13, 0, 0, false, {{{0, 12}}}},
    {505, 8, false, 64, 64, 1, 0, 0, false, {{{0, 0}}}},  // cell 0 tiles the cave backdrop
    {507, 8, false, 64, 96, 1, 0, 0, false, {}},
    {508, 8, false, 32, 32, 82, 0, 0, false, {{{0, 2}, {16, 38}, {40, 46}, {48, 81}}}},
    {509, 8, false, 32, 32, 23, 0, 0, false, {{{0, 17}, {22, 22}}}},
    {510, 8, false, 32, 32, 1, 0, 0, false, {}},
    {512, 8, false, 64, 96, 1, 0, 0, false, {}},
    {513, 8, false, 64, 64, 41, 0, 0, false, {{{16, 40}}}},
    {514, 8, false, 32, 32, 19, 0, 0, false, {{{0, 4}, {6, 18}}}},  // track pieces 240-258
    {515, 8, false, 64, 96, 1, 0, 0, false, {}},
    {516, 8, false, 64, 64, 27, 0, 0, false, {{{16, 26}}}},
    {517, 8, false, 64, 64, 1, 0, 0, false, {}},
    {518, 8, false, 64, 64, 1, 0, 0, false, {}},
    {519, 8, false, 64, 64, 1, 0, 0, false, {}},
    // Effects: sparkles 0-1, bursts 8-15, liquid surfaces 16-31, bubbles 32-38, stars 40-47.
    FixedSpec(801, 48, {{{0, 1}, {8, 34}, {36, 38}, {40, 47}}}),
    FixedSpec(802, 16, {{{0, 7}, {12, 15}}}),
    FixedSpec(803, 3, {{{0, 2}}}),
    FixedSpec(804, 4, {{{0, 3}}}),
    // Items: coins 16-39 (eight frames each), heart, magic, time, key 40-43.
    FixedSpec(811, 44, {{{16, 43}}}),
    // Interface: coins, hearts, spirits 0-30, window pieces 32-45, markers 48-62, marks 64-85.
    FixedSpec(812, 86, {{{0, 19}, {32, 45}, {48, 62}, {64, 68}}}),
    {813, 8, false, 0, 0, 1, 128, 64, false, {}},  // bar frame (0, 0, 110, 23), fills at 24/36/48
    // Shots: darts 0-1, mine 8-9, orb 10-14, blade 16-19, needles from 20.
    FixedSpec(814, 22, {{{0, 1}, {8, 14}, {16, 21}}}),
    {821, 8, false, 0, 0, 1, 1, 1, false, {}},  // only its colour table is read
    {831, 8, false, 16, 32, 192, 384, 256, true, {}},  // the letter picture
    {841, 8, false, 0, 0, 1, 480, 224, false, {}},     // the title picture
};

constexpr const BitmapSpec* FindBitmapSpec(int id) {
  for (const BitmapSpec& s : kBitmapSpecs)
    if (s.id == id) return &s;
  return nullptr;
}

// Every sheet of the game's tables (first-use and start-up) has one row here, in its cell size.
// (The rows are counted, not found by FindBitmapSpec: g++ does not take a pointer test as a
// constant under the sanitizers.)
template <class Def, size_t N>
constexpr bool EverySheetOnceInItsCells(const Def (&defs)[N]) {
  for (const Def& d : defs) {
    int rows = 0;
    bool sameCells = true;
    for (const BitmapSpec& s : kBitmapSpecs)
      if (s.id == d.bitmapId) {
        ++rows;
        sameCells = sameCells && s.cellW == d.cellWidth && s.cellH == d.cellHeight;
      }
    if (rows != 1 || !sameCells) return false;
  }
  return true;
}
static_assert(EverySheetOnceInItsCells(kSheetResourceDefs));
static_assert(EverySheetOnceInItsCells(kFixedSheetDefs));

}  // namespace art
