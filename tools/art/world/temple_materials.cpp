// The sealed temple under the gnomes' village: a place built, not dug. Dressed grey-green blocks
// in courses, carved with friezes, spirals and the gnomes' runes inlaid in gold; a polished floor
// with a groove along its edge and a moulding under its overhangs; behind the ways a wall of
// reliefs and niches. Drawn in the fixed ramps (grey, slate, gold), so that it keeps its stone's
// colour under the works' ordinary palette.
#include "draw_util.h"
#include "shaped_ground.h"
#include "world.h"

namespace art {
namespace {

int At(int k, int salt, int seed, int span) { return NoisePick(k, salt, seed, span); }

// A block of dressed stone, lit on its top and left, in shadow on its bottom and right.
void Block(Canvas& c, int x, int y, int w, int h, int from, int to, int seed) {
  Speckle(c, x, y, w, h, pal::kGrey, from, to, seed);
  c.Rect(x, y, w, 1, pal::kGrey[from - 4]);
  c.Rect(x, y, 1, h, pal::kGrey[from - 3]);
  c.Rect(x, y + h - 1, w, 1, pal::kGrey[to + 3]);
  c.Rect(x + w - 1, y, 1, h, pal::kGrey[to + 2]);
}

void TempleBody(Canvas& c, int set, int seed) {
  c.Rect(0, 0, 32, 32, pal::kOutline);
  for (int row = 0; row < 2; ++row) {
    const int off = (row + set) % 2 ? 8 : 0;
    for (int col = -1; col < 2; ++col) Block(c, col * 16 + off + 1, row * 16 + 1, 15, 15, 17, 21, seed + row * 5 + col);
  }
  switch (set) {
    case 1:  // a carved spiral
      for (int k = 0; k < 14; ++k) {
        const int r = 1 + k / 3;
        const int dx[4] = {r, 0, -r, 0}, dy[4] = {0, r, 0, -r};
        c.Set(16 + dx[k % 4], 8 + dy[k % 4], pal::kGrey[24]);
      }
      break;
    case 2:  // a frieze of zigzags across the courses
      c.Rect(0, 13, 32, 6, pal::kSlate[2]);
      for (int x = 0; x < 32; ++x) c.Set(x, 14 + (x % 6 < 3 ? x % 3 : 2 - x % 3) * 2 / 2, pal::kGrey[26]);
      c.Rect(0, 13, 32, 1, pal::kGrey[9]);
      c.Rect(0, 18, 32, 1, pal::kGrey[24]);
      break;
    case 3:  // a rune inlaid in gold
      c.Line(10, 20, 10, 28, pal::kGold[2]);
      c.Line(10, 20, 15, 24, pal::kGold[2]);
      c.Line(15, 24, 10, 28, pal::kGold[2]);
      c.Set(10, 20, pal::kGold[0]);
      break;
    default:
      c.Set(4 + At(0, 1, seed, 20), 5 + At(0, 2, seed, 6), pal::kGrey[24]);  // a chip in the stone
      break;
  }
}

void TempleTop(Canvas& c, int set, int seed) {
  // The polished floor's slab: a bright lip, a groove along it, a shadow under it.
  Speckle(c, 0, 0, 32, 7, pal::kSlate, 0, 2, seed + 4);
  c.Rect(0, 0, 32, 1, pal::kOutline);
  c.Rect(0, 1, 32, 1, pal::kGrey[6]);
  c.Rect(0, 4, 32, 1, pal::kSlate[3]);
  c.Rect(0, 7, 32, 2, pal::kOutline);
  const int joint = 4 + (set * 11) % 24;
  c.Rect(joint, 1, 1, 6, pal::kOutline);
  if (set == 2) c.Set(joint + 8, 2, pal::kGold[1]);
}

void TempleUnder(Canvas& c, int set, int seed) {
  // A moulding of teeth under the overhang, in shadow.
  (void)seed;
  c.Rect(0, 25, 32, 7, pal::kOutline);
  c.Rect(0, 25, 32, 2, pal::kGrey[20]);
  for (int x = set % 2 * 2; x < 32; x += 4) c.Rect(x, 27, 2, 3, pal::kGrey[22]);
}

void TempleBack(Canvas& c, int v) {
  // The wall behind the ways: great dark blocks, a cell wide and half a cell high.
  const int seed = 601 + v;
  c.Rect(0, 0, 32, 32, pal::kOutline);
  for (int row = 0; row < 2; ++row) {
    const int off = row % 2 ? 16 : 0;
    for (int col = -1; col < 2; ++col) {
      const int x = col * 32 + off + 1, y = row * 16 + 1;
      Speckle(c, x, y, 31, 15, pal::kGrey, 25, 28, seed + row * 3 + col);
      c.Rect(x, y, 31, 1, pal::kGrey[23]);
    }
  }
  // The wall's carvings are worn low, so that they stay behind the play.
  switch (v) {
    case 1:  // a worn relief panel: a gnome in a frame
      c.RectOutline(6, 4, 20, 24, pal::kGrey[24]);
      c.Line(16, 7, 12, 14, pal::kGrey[24]);
      c.Line(16, 7, 20, 14, pal::kGrey[24]);
      c.Ellipse(12, 14, 9, 7, pal::kGrey[25]);
      break;
    case 2:  // a shallow recess
      c.Rect(11, 8, 10, 16, pal::kGrey[29]);
      c.Rect(11, 8, 10, 1, pal::kGrey[30]);
      c.Rect(10, 24, 12, 1, pal::kGrey[24]);
      break;
    case 3:  // a band of worn runes
      for (int x = 2; x < 32; x += 6) {
        c.Line(x, 14, x, 18, pal::kGrey[29]);
        c.Line(x, 14, x + 3, 16, pal::kGrey[29]);
      }
      break;
    case 4:  // a pilaster
      c.Rect(10, 0, 12, 32, pal::kGrey[26]);
      c.Rect(10, 0, 1, 32, pal::kGrey[24]);
      c.Rect(21, 0, 1, 32, pal::kGrey[29]);
      break;
    case 5: c.Line(18, 0, 23, 31, pal::kGrey[30]); break;  // a crack
    case 6:  // a streak where water seeps
      for (int y = 4; y < 30; ++y) c.Set(8 + (y / 9) % 2, y, pal::kGrey[29]);
      break;
    default: break;
  }
}

void TempleScenery(Canvas& c, int kind) {
  TempleBack(c, kind % 2 ? 0 : 7);
  switch (kind) {
    case 0:  // a bronze lamp on its chain
      for (int y = 0; y < 16; y += 3) c.RectOutline(15, y, 2, 3, pal::kGold[3]);
      c.Rect(10, 16, 12, 5, pal::kGold[2]);
      c.Rect(10, 16, 12, 1, pal::kGold[0]);
      c.Rect(13, 21, 6, 2, pal::kGold[3]);
      c.Rect(14, 13, 4, 3, pal::kLight[0]);
      break;
    case 1:  // a carved lintel under the roof
      c.Rect(0, 0, 32, 9, pal::kGrey[17]);
      c.Rect(0, 8, 32, 1, pal::kOutline);
      for (int x = 2; x < 32; x += 5) c.Rect(x, 3, 3, 3, pal::kGrey[23]);
      break;
    case 2:  // a banner with the gnomes' sign
      c.Rect(9, 0, 14, 2, pal::kDarkWood[1]);
      c.Rect(10, 2, 12, 22, pal::kGreen[2]);
      for (int x = 10; x < 22; x += 3) c.Rect(x, 24, 2, 3, pal::kGreen[2]);
      c.Line(16, 7, 12, 16, pal::kGold[1]);
      c.Line(16, 7, 20, 16, pal::kGold[1]);
      c.Rect(12, 16, 9, 1, pal::kGold[1]);
      break;
    case 3:  // a squat gnome's statue on its plinth
      c.Rect(7, 26, 18, 6, pal::kGrey[18]);
      c.Rect(7, 26, 18, 1, pal::kGrey[10]);
      c.Ellipse(9, 14, 14, 13, pal::kGrey[16]);
      c.Line(16, 3, 11, 14, pal::kGrey[14]);
      c.Line(16, 3, 21, 14, pal::kGrey[18]);
      c.Rect(12, 9, 8, 5, pal::kGrey[15]);
      c.Rect(13, 17, 2, 2, pal::kOutline);
      c.Rect(18, 17, 2, 2, pal::kOutline);
      break;
    case 4:  // an offering bowl on a short column, a flame in it
      c.Rect(12, 18, 8, 14, pal::kGrey[17]);
      c.Rect(12, 18, 2, 14, pal::kGrey[12]);
      c.Ellipse(7, 13, 18, 7, pal::kGold[2]);
      c.Rect(13, 8, 6, 5, pal::kFire[3]);
      c.Rect(14, 6, 4, 4, pal::kFire[1]);
      c.Set(15, 5, pal::kFire[0]);
      break;
    case 5:  // a fallen carved block
      c.Rect(4, 20, 24, 12, pal::kGrey[16]);
      c.Rect(4, 20, 24, 1, pal::kGrey[9]);
      c.Rect(27, 20, 1, 12, pal::kGrey[22]);
      for (int x = 7; x < 26; x += 6) c.Line(x, 24, x + 3, 28, pal::kGrey[23]);
      c.Rect(1, 29, 4, 3, pal::kGrey[20]);
      break;
    case 6:  // an urn
      c.Ellipse(9, 14, 14, 17, pal::kSlate[2]);
      c.Rect(12, 10, 8, 5, pal::kSlate[2]);
      c.Rect(11, 9, 10, 2, pal::kSlate[1]);
      c.Rect(10, 20, 12, 2, pal::kGold[2]);
      c.Rect(11, 30, 10, 2, pal::kOutline);
      break;
    case 7:  // a relief mask on the wall
      c.Ellipse(8, 6, 16, 20, pal::kGrey[20]);
      c.Rect(11, 12, 3, 2, pal::kOutline);
      c.Rect(18, 12, 3, 2, pal::kOutline);
      c.Rect(13, 20, 6, 2, pal::kGrey[26]);
      c.Line(16, 13, 15, 18, pal::kGrey[24]);
      break;
    case 8:  // a niche with a candle burning in it
      c.Rect(11, 8, 10, 16, pal::kOutline);
      c.Ellipse(11, 5, 10, 7, pal::kOutline);
      c.Rect(15, 17, 2, 6, pal::kWhiteCloth[1]);
      c.Rect(15, 14, 2, 3, pal::kLight[1]);
      c.Set(15, 13, pal::kLight[0]);
      c.Rect(10, 24, 12, 2, pal::kGrey[22]);
      break;
    default:  // a tablet of runes
      c.Rect(8, 6, 16, 20, pal::kSlate[3]);
      c.RectOutline(8, 6, 16, 20, pal::kOutline);
      for (int y = 9; y < 24; y += 5) {
        c.Line(11, y, 14, y + 3, pal::kGold[2]);
        c.Line(17, y, 20, y + 3, pal::kGold[2]);
        c.Line(20, y, 17, y + 3, pal::kGold[2]);
      }
      break;
  }
}

void TempleColumn(Canvas& c, int piece) {
  TempleBack(c, 0);
  // A carved pillar banded with gold, on a stepped plinth, under a capital of volutes.
  c.Rect(9, 0, 14, 32, pal::kGrey[15]);
  c.Rect(9, 0, 2, 32, pal::kGrey[10]);
  c.Rect(21, 0, 2, 32, pal::kGrey[21]);
  for (int y = 4; y < 32; y += 10) c.Rect(9, y, 14, 2, pal::kGold[2]);
  if (piece == 0) {
    c.Rect(5, 26, 22, 6, pal::kGrey[16]);
    c.Rect(5, 26, 22, 1, pal::kGrey[9]);
    c.Rect(7, 22, 18, 4, pal::kGrey[14]);
    c.Rect(5, 31, 22, 1, pal::kOutline);
  } else if (piece == 2) {
    c.Rect(4, 0, 24, 7, pal::kGrey[16]);
    c.Rect(4, 6, 24, 1, pal::kOutline);
    c.CircleOutline(7, 9, 3, pal::kGrey[18]);
    c.CircleOutline(24, 9, 3, pal::kGrey[18]);
  }
}

}  // namespace

void DrawTempleMaterial(SheetBuilder& b) {
  DrawMaterial(b, tiles::kTemple,
               {TempleBody, TempleTop, TempleUnder, pal::kOutline, pal::kGrey[10], pal::kSlate[0], 251}, TempleBack,
               TempleScenery, TempleColumn);
}

}  // namespace art
