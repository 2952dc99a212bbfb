// Small drawing helpers shared by the world pictures: textures, stable noise, shapes.
#pragma once
#include <cstdint>

#include "canvas.h"

namespace art {

// Stable pseudo-random value 0..255 for a pixel and a seed: textures look the same each build.
inline uint32_t Noise(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return (h ^ (h >> 16)) & 0xFF;
}

// Which straight neighbours each of the 14 shape variants of a shaped cell has, and the missing
// diagonal of an inner corner.
struct ShapeEdges {
  bool up, down, left, right;
  int missingDiag;  // 0 none, 1 upper-left, 2 upper-right, 3 lower-left, 4 lower-right
};
inline constexpr ShapeEdges kShapeEdges[14] = {
    {1, 1, 1, 1, 0}, {0, 1, 0, 1, 0}, {0, 1, 1, 1, 0}, {0, 1, 1, 0, 0}, {1, 0, 0, 1, 0},
    {1, 0, 1, 1, 0}, {1, 0, 1, 0, 0}, {0, 0, 0, 0, 0}, {1, 1, 0, 1, 0}, {1, 1, 1, 0, 0},
    {1, 1, 1, 1, 3}, {1, 1, 1, 1, 4}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 2}};

// Fills a box with a speckled texture of the ramp's shades from..to, biased to `centre`.
void Speckle(Canvas& c, int x, int y, int w, int h, Ramp r, int from, int to, int seed);
// Bricks or stone blocks of the given size, mortar in `mortar`.
void Bricks(Canvas& c, int x, int y, int w, int h, int bw, int bh, Ramp r, uint8_t mortar, int seed);
// Wooden planks running horizontally.
void Planks(Canvas& c, int x, int y, int w, int h, int ph, Ramp r, uint8_t gap, int seed);
// A round-topped tree: trunk of `trunk`, crown of `leaves`.
void Tree(Canvas& c, int x, int y, int w, int h, Ramp trunk, Ramp leaves, int seed);
// A shaded lump (rock, bush): an ellipse lit from the upper left.
void Lump(Canvas& c, int x, int y, int w, int h, Ramp r, uint8_t outline);
// A five-pointed star centred at (cx, cy).
void Star(Canvas& c, int cx, int cy, int r, uint8_t fill);
// A heart with its top-left at (x, y), about w pixels wide.
void Heart(Canvas& c, int x, int y, int w, uint8_t fill, uint8_t shine);

// The wares of the shops, each standing on the shelf at `bottom`: a flask of a potion `w` wide
// (a round belly, a neck and a cork, a glint on the belly), and a pair of boots side by side,
// their toes to the right.
void Flask(Canvas& c, int x, int bottom, int w, Ramp r);
void Boots(Canvas& c, int x, int bottom, Ramp r);

// A post of a raised plank walk or step at the plank's left or right end, from row `top` of the
// cell down (with a knee brace up to the plank's underside), on a flat stone when `foot`.
void WalkPost(Canvas& c, bool right, int top, bool brace, bool foot);
// The first row under a platform's plank (its picture is 10 rows high): where the head of a post
// in the plank's own cell starts.
inline constexpr int kBelowPlank = 9;

// A sheet whose first `keepHeight` pixel rows are those of `base` and the rest those of `added`
// (a sheet of the same width built with more cells).
Canvas KeepFirstRows(const Canvas& base, const Canvas& added, int keepHeight);

}  // namespace art
