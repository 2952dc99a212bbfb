/*
 * Paints ground cells in layers, each covering the last: body, side rims, underside, top, then
 * corner marks. DrawMaterial runs this over each set and shape, then fills the wall, scenery and
 * column cells through the callbacks.
 */
#include "shaped_ground.h"

#include "draw_util.h"
#include "tile_layout.h"

namespace art {

void ShapedCell(Canvas& c, int shape, int set, const GroundLook& g) {
  const ShapeEdges s = kShapeEdges[shape];
  // With 14 shapes and a step of 17, no two cells of a material share a seed: set 1 starts at 17,
  // past shape 13.
  const int seed = g.seed + set * 17 + shape;
  g.body(c, set, seed);
  if (!s.left) {
    c.Rect(0, 0, 2, 32, g.rim);
    c.Rect(2, 0, 1, 32, g.rimLit);
  }
  if (!s.right) {
    c.Rect(30, 0, 2, 32, g.rim);
    for (int y = 0; y < 32; y += 2) c.Set(29, y + (shape & 1), g.rim);
  }
  if (!s.down) g.under(c, set, seed);
  if (!s.up) {
    g.top(c, set, seed);
    // The top may span the full width, so the rims are painted again over its rows 0 to 8.
    if (!s.left) c.Rect(0, 0, 2, 9, g.rim);
    if (!s.right) c.Rect(30, 0, 2, 9, g.rim);
  }
  switch (s.missingDiag) {
    case 1: c.Rect(0, 0, 5, 5, g.topLit); c.Rect(0, 0, 5, 1, g.rim); c.Rect(0, 0, 1, 5, g.rim); break;
    case 2: c.Rect(27, 0, 5, 5, g.topLit); c.Rect(27, 0, 5, 1, g.rim); c.Rect(31, 0, 1, 5, g.rim); break;
    case 3: c.Rect(0, 29, 3, 3, g.rim); break;
    case 4: c.Rect(29, 29, 3, 3, g.rim); break;
    default: break;
  }
}

void DrawMaterial(SheetBuilder& b, const tiles::CaveMaterial& m, const GroundLook& g, void (*back)(Canvas&, int),
                  void (*scenery)(Canvas&, int), void (*column)(Canvas&, int)) {
  for (int set = 0; set < tiles::kMaterialSets; ++set)
    for (int shape = 0; shape < 14; ++shape) ShapedCell(b.Cell(m.ground + set * 14 + shape), shape, set, g);
  for (int v = 0; v < tiles::kMaterialBackCount; ++v) back(b.Cell(m.back + v), v);
  // Scenery fills the cells from hanging up to column, numbered from zero.
  for (int k = m.hanging; k < m.column; ++k) scenery(b.Cell(k), k - m.hanging);
  for (int piece = 0; piece < 3; ++piece) column(b.Cell(m.column + piece), piece);
}

// The unsigned remainder can't be negative: noise 23 with span 5 gives 3. Span must be above zero.
int NoisePick(int k, int salt, int seed, int span) {
  return static_cast<int>(Noise(k, salt, seed) % static_cast<uint32_t>(span));
}

}  // namespace art
