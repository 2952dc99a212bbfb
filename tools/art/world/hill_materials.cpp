// The Wind Hill's ground: brown earth under a cap of turf, in four sets that differ in what the
// earth holds (pebbles, roots, a buried stone, a band of clay) and how the turf's edge hangs,
// so that a long floor mixed from them shows no repeat; and the scenery its maps strew.
#include "draw_util.h"
#include "shaped_ground.h"
#include "tile_layout.h"
#include "world.h"

namespace art {
namespace {

int At(int k, int salt, int seed, int span) { return NoisePick(k, salt, seed, span); }

void HillBody(Canvas& c, int set, int seed) {
  Speckle(c, 0, 0, 32, 32, pal::kEarth, 2, 6, seed);
  switch (set) {
    case 0:  // pebbles
      for (int k = 0; k < 4; ++k) {
        const int x = 2 + At(k, 1, seed, 26), y = 3 + At(k, 2, seed, 25);
        c.Rect(x, y, 3, 2, pal::kEarth[7]);
        c.Set(x, y, pal::kEarth[1]);
      }
      break;
    case 1:  // roots from the turf above, wandering down
      for (int k = 0; k < 2; ++k) {
        int x = 5 + At(k, 3, seed, 22);
        for (int y = 0; y < 22; ++y) {
          if (y % 5 == 4) x += At(k * 40 + y, 4, seed, 3) - 1;
          c.Set(x, y, pal::kEarth[7]);
          if (y % 7 == 6) c.Set(x + 1, y, pal::kEarth[7]);
        }
      }
      break;
    case 2: {  // a stone sunk in the earth, lit from the upper left
      const int x = 6 + At(0, 5, seed, 14), y = 10 + At(0, 6, seed, 10);
      c.Ellipse(x, y, 12, 9, pal::kGrey[22]);
      c.Ellipse(x + 1, y + 1, 9, 6, pal::kGrey[16]);
      c.Rect(x + 3, y + 2, 3, 1, pal::kGrey[8]);
      c.Line(x + 2, y + 9, x + 11, y + 8, pal::kEarth[7]);
      break;
    }
    default: {  // a band of paler clay running a little downhill
      const int y = 12 + At(0, 7, seed, 8);
      c.Line(0, y, 31, y + 3, pal::kEarth[1]);
      c.Line(0, y + 1, 31, y + 4, pal::kEarth[2]);
      c.Line(0, y + 2, 31, y + 5, pal::kEarth[6]);
      break;
    }
  }
}

void HillTop(Canvas& c, int set, int seed) {
  // Turf: a bright lip catching the light, the blades darker below, their ragged edge hanging over
  // the earth and a line of shadow under them.
  Speckle(c, 0, 1, 32, 6, pal::kGrass, 1, 4, seed + 3);
  c.Rect(0, 0, 32, 1, pal::kOutlineBrown);
  c.Rect(0, 1, 32, 1, pal::kGrass[0]);
  for (int x = 0; x < 32; ++x) {
    const int len = 1 + At(x, 8, seed, 3) + (At(x, 9, seed, 7 + set) == 0 ? 3 : 0);
    c.Rect(x, 7, 1, len, pal::kGrass[5 + (x + set) % 2]);
    c.Set(x, 7 + len, pal::kEarth[7]);
  }
  for (int k = 0; k < 3; ++k) c.Set(2 + At(k, 10, seed, 28), 2 + At(k, 11, seed, 3), pal::kGrass[6]);
  if (set == 1) {  // small flowers in the turf
    for (int k = 0; k < 3; ++k) {
      const int x = 3 + At(k, 12, seed, 26);
      c.Set(x, 2, k % 2 ? pal::kGold[0] : pal::kWhiteCloth[0]);
      c.Set(x + 1, 3, pal::kGold[1]);
    }
  } else if (set == 3) {  // clover, darker leaves in the turf
    for (int k = 0; k < 2; ++k) {
      const int x = 4 + At(k, 13, seed, 22);
      c.Rect(x, 3, 3, 2, pal::kGrass[5]);
      c.Set(x + 1, 2, pal::kGrass[5]);
    }
  }
}

void HillUnder(Canvas& c, int set, int seed) {
  // The underside of an overhang in shadow, root ends poking out of it.
  c.Rect(0, 26, 32, 6, pal::kEarth[7]);
  c.Rect(0, 25, 32, 1, pal::kEarth[6]);
  c.Rect(0, 31, 32, 1, pal::kOutlineBrown);
  for (int k = 0; k < 2 + set % 2; ++k) c.Rect(3 + At(k, 14, seed, 26), 27, 1, 3, pal::kEarth[5]);
}

// The scenery stands on a key: the sky behind shows through it.
void HillStanding(Canvas& c, int piece) {
  c.Clear();
  switch (piece) {
    case 0:  // daisies
      for (int k = 0; k < 3; ++k) {
        const int x = 6 + k * 9, top = 16 + (k % 2) * 5;
        c.Rect(x, top, 1, 32 - top, pal::kGrass[4]);
        c.Rect(x + 1, top + 7, 2, 1, pal::kGrass[3]);  // a leaf
        c.Rect(x - 2, top - 1, 5, 3, pal::kWhiteCloth[0]);
        c.Rect(x - 1, top - 2, 3, 5, pal::kWhiteCloth[0]);
        c.Set(x + 2, top + 1, pal::kWhiteCloth[2]);
        c.Set(x, top, pal::kGold[1]);
      }
      break;
    case 1:  // a clump of tall grass, leaning with the hill's wind
      for (int k = 0; k < 7; ++k) {
        const int x = 8 + k * 2 + (k % 3), top = 14 + At(k, 1, 71, 8);
        c.Line(x, 31, x + 3, top, pal::kGrass[2 + k % 4]);
      }
      break;
    case 2:  // a stone with moss on its top
      c.Ellipse(7, 21, 18, 11, pal::kGrey[20]);
      c.Ellipse(9, 22, 12, 6, pal::kGrey[14]);
      c.Rect(10, 21, 9, 2, pal::kGrass[3]);
      c.Rect(7, 31, 18, 1, pal::kOutline);
      break;
    default:  // mushrooms
      for (int k = 0; k < 2; ++k) {
        const int x = 9 + k * 9, top = 22 + k * 3;
        c.Rect(x + 2, top + 3, 2, 32 - top - 3, pal::kWhiteCloth[1]);
        c.Ellipse(x, top, 7, 4, pal::kRed[1]);
        c.Set(x + 2, top + 1, pal::kWhiteCloth[0]);
      }
      break;
  }
}

void HillHanging(Canvas& c, int piece) {
  c.Clear();
  // Roots hanging from an overhang's shadowed underside.
  for (int k = 0; k < 3 + piece; ++k) {
    int x = 5 + k * 8 - piece * 2;
    const int len = 8 + At(k, piece, 73, 14);
    for (int y = 0; y < len; ++y) {
      if (y % 4 == 3) x += At(k * 30 + y, 2, 73, 3) - 1;
      c.Set(x, y, pal::kEarth[7]);
    }
  }
}

}  // namespace

void DrawHillMaterials(SheetBuilder& b, int first) {
  const GroundLook look{HillBody, HillTop, HillUnder, pal::kOutlineBrown, pal::kEarth[1], pal::kGrass[1], 241};
  for (int set = 0; set < tiles::kMaterialSets; ++set)
    for (int shape = 0; shape < 14; ++shape) ShapedCell(b.Cell(first + set * 14 + shape), shape, set, look);
  const int standing = first + (tiles::kHillStanding - tiles::kHillGround);
  const int hanging = first + (tiles::kHillHanging - tiles::kHillGround);
  for (int k = 0; k < tiles::kHillStandingCount; ++k) HillStanding(b.Cell(standing + k), k);
  for (int k = 0; k < tiles::kHillHangingCount; ++k) HillHanging(b.Cell(hanging + k), k);
}

}  // namespace art
