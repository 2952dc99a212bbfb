// The sprite sheets cut once, as the game starts (or, for the heroine's, whenever her costume is
// built), and kept: each one's bitmap and the cell size it is cut into. The loader and the
// costume builder cut them by this table, and the art checker's table (tools/art/common/
// bitmap_table.h) reads each cell size from it, so a cell size is written once.
#pragma once
#include <cstdint>

struct FixedSheetDef {
  uint16_t bitmapId;
  int16_t cellWidth, cellHeight;
};

inline constexpr FixedSheetDef kFixedSheetDefs[] = {
    // BITMAP, cell width, cell height
    {200, 64, 64},  // the heroine, built again for each costume
    {210, 48, 48},  // shots and splashes
    {212, 48, 48},  // companions
    {801, 32, 32},  // effects
    {802, 16, 16},  // small effects
    {803, 96, 96},  // large effects
    {804, 64, 64},  // effects of 64 x 64
    {811, 32, 32},  // items
    {812, 32, 32},  // the head-up display's figures and marks
    {814, 32, 32},  // small shots
};

// The row of that bitmap; one of bitmap 0 and no cells when the table has none. (A row, not a
// pointer: g++ does not take a pointer test as a constant under the sanitizers, and the tables
// that read this check their rows at build time.)
constexpr FixedSheetDef FixedSheetOf(uint16_t bitmapId) {
  for (const FixedSheetDef& d : kFixedSheetDefs)
    if (d.bitmapId == bitmapId) return d;
  return {0, 0, 0};
}
