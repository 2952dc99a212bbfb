// A ground drawn in the 14 shapes of a shaped cell from a material's parts: its body, the lip of
// an open top, the shadowed underside of an overhang, its rims. The caves' materials and the
// hill's are built from it, each in sets of the 14 shapes with the same edges, so that a map can
// mix the sets cell by cell.
#pragma once
#include <cstdint>

#include "canvas.h"
#include "tile_layout.h"

namespace art {

// Light comes from the upper left.
struct GroundLook {
  void (*body)(Canvas&, int set, int seed);
  void (*top)(Canvas&, int set, int seed);     // the lip and cap of an open top
  void (*under)(Canvas&, int set, int seed);   // the shadowed underside of an overhang
  uint8_t rim, rimLit, topLit;                 // side rims, the lit left side, an inner corner's cap
  int seed;
};

void ShapedCell(Canvas& c, int shape, int set, const GroundLook& g);

// A cave material's cells: its ground in every set and shape, its wall's pieces, its scenery
// (drawn over its wall, opaque) and its column's three pieces.
void DrawMaterial(SheetBuilder& b, const tiles::CaveMaterial& m, const GroundLook& g, void (*back)(Canvas&, int),
                  void (*scenery)(Canvas&, int), void (*column)(Canvas&, int));

// A stable pick in 0..span-1 for a piece k of a cell.
int NoisePick(int k, int salt, int seed, int span);

}  // namespace art
