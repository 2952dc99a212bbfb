// The high mountain of the last stage: grey granite flecked dark and pale, with slate showing in
// its bands, scoured by a cold wind. Four sets differ in what the stone holds (cracks, lichen, a
// band of quartz, frost in a hollow) and in how the wind has left its top (bare, a few stalks of
// dry grass, grit, a dusting of snow), so that a long floor mixed from them shows no repeat; and
// the scenery its maps strew. Nothing here is round and bright: a coin is round and bright.
#include "draw_util.h"
#include "shaped_ground.h"
#include "tile_layout.h"
#include "world.h"

namespace art {
namespace {

int At(int k, int salt, int seed, int span) { return NoisePick(k, salt, seed, span); }

// Granite: a speckled mid grey with dark and pale grains and a few cold slate-blue flecks.
void Granite(Canvas& c, int x, int y, int w, int h, int seed) {
  Speckle(c, x, y, w, h, pal::kGrey, 13, 18, seed);
  for (int k = 0; k < w * h / 24; ++k) {
    const int gx = x + At(k, 21, seed, w), gy = y + At(k, 22, seed, h);
    switch (At(k, 23, seed, 4)) {
      case 0: c.Set(gx, gy, pal::kGrey[24]); break;  // dark mica
      case 1: c.Set(gx, gy, pal::kGrey[8]); break;   // pale feldspar
      case 2: c.Set(gx, gy, pal::kSlate[2]); break;
      default: c.Rect(gx, gy, 2, 1, pal::kGrey[22]); break;
    }
  }
}

void MountBody(Canvas& c, int set, int seed) {
  Granite(c, 0, 0, 32, 32, seed);
  // Flakes of slate along the grain, short and slanting, so that no line runs from cell to cell.
  for (int k = 0; k < 2; ++k) {
    const int x = 2 + At(k, 1, seed, 16), y = 4 + k * 14 + At(k, 2, seed, 6), w = 9 + At(k, 3, seed, 5);
    c.Line(x, y, x + w, y + 2, pal::kSlate[3]);
    c.Line(x + 1, y + 1, x + w, y + 3, pal::kSlate[1]);
  }
  switch (set) {
    case 0: {  // a crack where frost split the stone, with a lit lower lip, branching once
      int x = 6 + At(0, 4, seed, 16), y = 5;
      for (int s = 0; s < 6; ++s) {
        const int nx = x + At(s, 6, seed, 5) - 2, ny = y + 3 + At(s, 7, seed, 2);
        c.Line(x, y, nx, ny, pal::kGrey[28]);
        c.Line(x + 1, y, nx + 1, ny, pal::kGrey[9]);
        if (s == 2) c.Line(nx, ny, nx + 6, ny + 4, pal::kGrey[26]);
        x = nx, y = ny;
      }
      break;
    }
    case 1:  // lichen: ragged sage and rust crusts, never a disc
      for (int k = 0; k < 2; ++k) {
        const int x = 4 + At(k, 8, seed, 18), y = 8 + k * 10 + At(k, 9, seed, 6);
        const uint8_t tone = k ? pal::kEarth[3] : pal::kFoliage[2], rim = k ? pal::kEarth[5] : pal::kFoliage[4];
        for (int d = 0; d < 14; ++d) {
          const int px = x + At(k * 31 + d, 10, seed, 8), py = y + At(k * 31 + d, 11, seed, 4);
          c.Rect(px, py, 2, 1, tone);
          c.Set(px, py + 1, rim);
        }
      }
      break;
    case 2: {  // a vein of white quartz slanting through, tapering at both ends
      const int x0 = 3 + At(0, 12, seed, 5), y0 = 9 + At(0, 13, seed, 8), len = 22 + At(0, 14, seed, 4);
      for (int i = 0; i < len; ++i) {
        const int x = x0 + i, y = y0 + i * 9 / len;
        const int t = (i < 3 || i >= len - 3) ? 1 : 2;
        c.Set(x, y - 1, pal::kGrey[24]);
        c.Rect(x, y, 1, t, i % 6 == 2 ? pal::kWhiteCloth[1] : pal::kGrey[2]);
        c.Set(x, y + t, pal::kGrey[22]);
      }
      break;
    }
    default: {  // a shallow hollow scooped by the wind, frost lying along its shaded floor
      const int x = 5 + At(0, 15, seed, 10), y = 11 + At(0, 16, seed, 9);
      const Point hollow[] = {{x, y + 2}, {x + 5, y}, {x + 15, y + 1}, {x + 19, y + 4}, {x + 12, y + 6}, {x + 3, y + 5}};
      c.Polygon(hollow, pal::kGrey[21]);
      c.Line(x + 1, y + 2, x + 5, y + 1, pal::kGrey[26]);    // its shaded upper edge
      c.Line(x + 5, y + 1, x + 14, y + 2, pal::kGrey[26]);
      c.Line(x + 4, y + 5, x + 12, y + 5, pal::kIce[1]);     // rime along its floor
      c.Line(x + 12, y + 5, x + 17, y + 4, pal::kIce[2]);
      c.Line(x + 4, y + 6, x + 12, y + 6, pal::kGrey[9]);    // the lit lower rim
      break;
    }
  }
}

void MountTop(Canvas& c, int set, int seed) {
  // The scoured top: bare stone paler for the wind, a lit lip, the rock's edge in shadow below it.
  Speckle(c, 0, 1, 32, 6, pal::kGrey, 8, 12, seed + 3);
  c.Rect(0, 0, 32, 1, pal::kOutline);
  c.Rect(0, 1, 32, 1, pal::kGrey[3]);
  for (int x = 0; x < 32; ++x) {
    const int len = 1 + (At(x, 18, seed, 5 + set) == 0 ? 1 : 0);
    c.Rect(x, 7, 1, len, pal::kGrey[25]);
  }
  switch (set) {
    case 1:  // stalks of dry grass in a crack of the lip
      for (int k = 0; k < 2; ++k) {
        const int x = 4 + At(k, 19, seed, 22);
        c.Line(x, 5, x + 2, 1, pal::kRock[1]);
        c.Line(x + 1, 5, x - 1, 2, pal::kRock[3]);
      }
      break;
    case 2:  // grit the wind has left in the dips
      for (int k = 0; k < 6; ++k) c.Set(2 + At(k, 20, seed, 28), 3 + At(k, 24, seed, 3), pal::kGrey[20]);
      break;
    case 3:  // a dusting of snow along the lip
      for (int x = 0; x < 32; ++x)
        if (At(x, 25, seed, 3) != 0) c.Rect(x, 1, 1, 1 + At(x, 26, seed, 3), pal::kIce[x % 4 ? 0 : 1]);
      break;
    default: break;  // bare
  }
}

void MountUnder(Canvas& c, int set, int seed) {
  // The underside in cold shadow; now and then a stub of ice on it.
  c.Rect(0, 26, 32, 6, pal::kSlate[3]);
  c.Rect(0, 28, 32, 4, pal::kGrey[27]);
  c.Rect(0, 31, 32, 1, pal::kOutline);
  if (set % 2) {
    const int x = 4 + At(0, 27, seed, 22);
    c.Rect(x, 29, 2, 3, pal::kIce[3]);
    c.Rect(x + 6, 30, 1, 2, pal::kIce[4]);
  }
}

// The scenery stands on a key: the sky behind shows through it.
void MountStanding(Canvas& c, int piece) {
  c.Clear();
  switch (piece) {
    case 0: {  // a boulder split by frost, angular, lit from the upper left
      const Point outline[] = {{4, 31}, {6, 18}, {12, 12}, {22, 13}, {28, 20}, {29, 31}};
      c.Polygon(outline, pal::kOutline);
      const Point body[] = {{5, 30}, {7, 19}, {12, 13}, {21, 14}, {27, 21}, {28, 30}};
      c.Polygon(body, pal::kGrey[18]);
      const Point lit[] = {{7, 22}, {12, 14}, {19, 15}, {12, 20}};
      c.Polygon(lit, pal::kGrey[10]);
      Granite(c, 14, 22, 12, 8, 801);
      c.Line(17, 14, 15, 30, pal::kGrey[27]);  // the split
      c.Rect(4, 31, 26, 1, pal::kOutline);
      break;
    }
    case 1:  // a tuft of hardy grass, straw-coloured, flattened by the wind
      for (int k = 0; k < 13; ++k) {
        const int x = 6 + k * 3 / 2, top = 13 + At(k, 1, 811, 10);
        const uint8_t blade = k % 4 == 1 ? pal::kGrass[6] : k % 2 ? pal::kRock[2] : pal::kRock[0];
        c.Line(x, 31, x + 4 + k % 3, top, blade);
        if (k % 3 == 0) c.Line(x + 1, 31, x + 7, top + 4, pal::kRock[4]);  // a blade bent further
      }
      c.Rect(6, 31, 20, 1, pal::kGrey[24]);
      break;
    case 2:  // a cairn: flat stones stacked by travellers, each smaller than the one under it
      for (int k = 0; k < 5; ++k) {
        const int w = 22 - k * 4, x = 16 - w / 2 + (k % 2), y = 27 - k * 4;
        c.Rect(x, y, w, 4, pal::kOutline);
        c.Rect(x + 1, y + 1, w - 2, 2, pal::kGrey[14 + k % 2 * 4]);
        c.Rect(x + 1, y + 1, w / 3, 1, pal::kGrey[7]);
      }
      c.Rect(5, 31, 22, 1, pal::kOutline);
      break;
    case 3: {  // a patch of old snow in the lee of the rock, low and wide, grey-blue in its shade
      const Point drift[] = {{1, 31}, {5, 26}, {13, 24}, {22, 25}, {30, 28}, {31, 31}};
      c.Polygon(drift, pal::kIce[1]);
      c.Rect(6, 26, 10, 1, pal::kIce[0]);
      c.Rect(18, 29, 12, 2, pal::kIce[4]);
      c.Rect(1, 31, 31, 1, pal::kIce[5]);
      break;
    }
    case 4:  // bleached bones: a long bone and ribs lying in the grit, dull with age
      c.Line(4, 29, 20, 27, pal::kGrey[6]);
      c.Line(4, 30, 20, 28, pal::kGrey[11]);
      c.Rect(3, 28, 2, 3, pal::kGrey[8]);
      c.Rect(20, 26, 2, 3, pal::kGrey[8]);
      for (int k = 0; k < 3; ++k) {  // ribs, curved and half buried
        const int x = 22 + k * 3;
        c.Line(x, 31, x + 1, 25, pal::kGrey[7]);
        c.Set(x + 2, 24, pal::kGrey[7]);
      }
      c.Rect(2, 31, 28, 1, pal::kGrey[24]);
      break;
    default:  // a broken signpost: its post leaning, the board split, one arm fallen
      c.Line(14, 31, 16, 9, pal::kDarkWood[2]);
      c.Line(15, 31, 17, 9, pal::kDarkWood[1]);
      c.Rect(9, 11, 15, 5, pal::kDarkWood[3]);
      c.Rect(10, 12, 13, 3, pal::kWood[2]);
      c.Line(18, 12, 20, 14, pal::kDarkWood[3]);  // the split
      c.Rect(11, 13, 5, 1, pal::kDarkWood[3]);    // worn letters
      c.Line(20, 30, 29, 28, pal::kDarkWood[2]);  // the fallen arm
      c.Line(20, 31, 29, 29, pal::kWood[2]);
      c.Rect(11, 31, 8, 1, pal::kGrey[24]);
      break;
  }
}

void MountHanging(Canvas& c, int piece) {
  c.Clear();
  if (piece == 0) {  // icicles under an overhang, thin and pale blue, not shining
    for (int k = 0; k < 5; ++k) {
      const int x = 3 + k * 6 + At(k, 2, 821, 2), len = 6 + At(k, 3, 821, 12);
      for (int y = 0; y < len; ++y) c.Rect(x + y * 3 / len, y, y < len - 2 ? 2 : 1, 1, pal::kIce[y < 2 ? 2 : 3]);
    }
  } else {  // a beard of lichen hanging in ragged strands, frost in it
    for (int k = 0; k < 7; ++k) {
      int x = 3 + k * 4;
      const int len = 5 + At(k, 4, 823, 10);
      for (int y = 0; y < len; ++y) {
        if (y % 4 == 3) x += At(k * 20 + y, 5, 823, 3) - 1;
        c.Set(x, y, y % 5 == 4 ? pal::kIce[1] : pal::kFoliage[3 + k % 2]);
      }
    }
  }
}

}  // namespace

void DrawMountainMaterial(SheetBuilder& b) {
  const GroundLook look{MountBody, MountTop, MountUnder, pal::kOutline, pal::kGrey[7], pal::kGrey[5], 307};
  for (int set = 0; set < tiles::kMaterialSets; ++set)
    for (int shape = 0; shape < 14; ++shape) ShapedCell(b.Cell(tiles::kMountGround + set * 14 + shape), shape, set, look);
  for (int k = 0; k < tiles::kMountStandingCount; ++k) MountStanding(b.Cell(tiles::kMountStanding + k), k);
  for (int k = 0; k < tiles::kMountHangingCount; ++k) MountHanging(b.Cell(tiles::kMountHanging + k), k);
}

}  // namespace art
