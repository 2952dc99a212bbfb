// The caves' own materials in the ground sheets of both cave families: the underground lake's
// wet rock, the goblins' works and mines, the labyrinth's masonry. Each is a ground in four sets
// of the 14 shapes (the same edges in every set, so that the sets mix cell by cell), a darker
// wall behind the ways and scenery drawn over that wall, opaque, for the maps to strew.
// The labyrinth is drawn in the mood ramp: its dark palette mode turns it cold and dim, and no
// darkening is done by the renderer, so its darkness is in these shades.
#include "draw_util.h"
#include "shaped_ground.h"
#include "tile_layout.h"
#include "world.h"

namespace art {
namespace {

using tiles::CaveMaterial;

int At(int k, int salt, int seed, int span) { return NoisePick(k, salt, seed, span); }

// --- The underground lake: dark rock wet with seeping water, moss on its tops. ---

void LakeBody(Canvas& c, int set, int seed) {
  Speckle(c, 0, 0, 32, 32, pal::kGrey, 22, 27, seed);
  // Strata running a little downhill, each a dark split over a wet, lit lip.
  for (int k = 0; k < 2; ++k) {
    const int y = 6 + k * 13 + At(k, 1, seed, 5);
    c.Line(0, y, 31, y + 2 - At(k, 2, seed, 5), pal::kGrey[30]);
    c.Line(0, y + 1, 31, y + 3 - At(k, 2, seed, 5), pal::kSlate[3]);
  }
  // Wet glints: the water on the stone catches the light.
  for (int k = 0; k < 3 + set; ++k) {
    const int x = 2 + At(k, 3, seed, 27), y = 4 + At(k, 4, seed, 25);
    c.Rect(x, y, 2, 1, pal::kWater[2]);
    c.Set(x, y, pal::kWater[0]);
  }
  if (set == 1) {  // a wet hollow in the stone, water standing in it
    const int x = 6 + At(0, 5, seed, 14), y = 12 + At(0, 6, seed, 10);
    c.Ellipse(x, y, 12, 6, pal::kGrey[30]);
    c.Rect(x + 3, y + 3, 6, 2, pal::kWater[6]);
    c.Set(x + 4, y + 3, pal::kWater[1]);
  } else if (set == 2) {  // a pebble bed
    for (int k = 0; k < 5; ++k) {
      const int x = 3 + At(k, 6, seed, 24), y = 10 + At(k, 7, seed, 18);
      c.Rect(x, y, 3, 2, pal::kGrey[20]);
      c.Set(x, y, pal::kSlate[1]);
    }
  } else if (set == 3) {  // a vein of pale stone
    c.Line(4, 24, 27, 14, pal::kSlate[2]);
    c.Line(4, 25, 27, 15, pal::kGrey[29]);
  }
}

void LakeTop(Canvas& c, int set, int seed) {
  // Moss over the lip: a dark green cap, a lit rim of wet rock above it, fringes hanging from it.
  Speckle(c, 0, 1, 32, 6, pal::kFoliage, 3, 6, seed + 4);
  c.Rect(0, 0, 32, 1, pal::kOutline);
  c.Rect(0, 1, 32, 1, pal::kFoliage[2]);
  for (int x = 0; x < 32; ++x) {
    const int len = At(x, 8, seed, 4) + (x % (5 + set) == 0 ? 3 : 0);
    c.Rect(x, 7, 1, len, pal::kFoliage[5 + (x % 2)]);
  }
  c.Rect(0, 7, 32, 1, pal::kFoliage[7]);
  for (int k = 0; k < 3; ++k) c.Set(3 + At(k, 9, seed, 26), 2 + At(k, 10, seed, 3), pal::kWater[1]);
}

void LakeUnder(Canvas& c, int set, int seed) {
  // The underside in shadow, drops gathering on it.
  c.Rect(0, 27, 32, 5, pal::kGrey[30]);
  c.Rect(0, 26, 32, 1, pal::kGrey[28]);
  for (int k = 0; k < 2 + set % 2; ++k) {
    const int x = 3 + At(k, 11, seed, 26);
    c.Rect(x, 29, 2, 3, pal::kGrey[27]);
    c.Set(x, 31, pal::kWater[1]);
  }
}

void LakeBack(Canvas& c, int v) {
  const int seed = 301 + v;
  Speckle(c, 0, 0, 32, 32, pal::kGrey, 27, 30, seed);
  for (int k = 0; k < 4; ++k) {
    const int x = At(k, 1, seed, 28), y = At(k, 2, seed, 30);
    c.Rect(x, y, 4, 2, pal::kGrey[31]);
    c.Set(x, y, pal::kGrey[25]);
  }
  switch (v) {
    case 1:  // a trickle of water on the wall, glinting
      for (int y = 6; y < 20; ++y) c.Set(14 + (y / 7) % 2, y, pal::kWater[7]);
      c.Set(14, 9, pal::kWater[2]);
      c.Set(15, 19, pal::kWater[1]);
      break;
    case 2:  // a patch of moss
      c.Ellipse(6, 16, 14, 8, pal::kFoliage[7]);
      Speckle(c, 8, 18, 10, 4, pal::kFoliage, 5, 7, seed);
      break;
    case 3: c.Line(20, 0, 26, 31, pal::kOutline); c.Line(21, 0, 27, 31, pal::kGrey[26]); break;
    case 4:  // glints of wet stone
      for (int k = 0; k < 4; ++k) c.Set(3 + At(k, 3, seed, 26), 3 + At(k, 4, seed, 26), pal::kWater[k % 2 ? 2 : 0]);
      break;
    case 5:  // strata
      c.Line(0, 10, 31, 13, pal::kOutline);
      c.Line(0, 11, 31, 14, pal::kGrey[26]);
      break;
    case 6: c.Ellipse(18, 4, 10, 6, pal::kOutline); c.Rect(20, 5, 5, 1, pal::kWater[6]); break;  // a hollow
    default: break;
  }
}

// A cone of rock from (x, base) to its tip: lit on its left, wet at its tip.
void Cone(Canvas& c, int x, int w, int base, int tip, bool down) {
  const Point p[3] = {{x, base}, {x + w, base}, {x + w / 2, tip}};
  c.Polygon(p, pal::kGrey[24]);
  c.Line(x, base, x + w / 2, tip, pal::kSlate[2]);
  c.Line(x + w, base, x + w / 2, tip, pal::kGrey[30]);
  c.Line(x + w / 2 + 1, base, x + w / 2, tip, pal::kGrey[27]);
  c.Set(x + w / 2, tip + (down ? 1 : -1), pal::kWater[down ? 0 : 2]);
}

void LakeScenery(Canvas& c, int kind) {
  LakeBack(c, kind % 2 ? 0 : 5);
  switch (kind) {
    case 0: Cone(c, 9, 14, 0, 27, true); c.Rect(0, 0, 32, 2, pal::kGrey[30]); break;  // stalactites
    case 1: Cone(c, 3, 9, 0, 16, true); Cone(c, 17, 12, 0, 22, true); c.Rect(0, 0, 32, 1, pal::kGrey[30]); break;
    case 2: for (int k = 0; k < 4; ++k) Cone(c, 2 + k * 7, 5, 0, 8 + (k * 5) % 11, true); break;
    case 3: Cone(c, 7, 16, 31, 6, false); Cone(c, 21, 8, 31, 19, false); break;  // stalagmites
    case 4: Cone(c, 4, 10, 31, 15, false); Cone(c, 14, 7, 31, 23, false); Cone(c, 22, 7, 31, 21, false); break;
    case 5:  // caps glowing blue-green on their stalks
      for (int k = 0; k < 3; ++k) {
        const int x = 6 + k * 8, y = 20 + (k % 2) * 4;
        c.Rect(x + 2, y + 3, 2, 31 - y - 3, pal::kGrey[20]);
        c.Ellipse(x - 1, y, 8, 5, pal::kTeal[1]);
        c.Rect(x, y, 4, 1, pal::kTeal[0]);
        c.Set(x - 2, y + 1, pal::kSpark[0]);
      }
      break;
    case 6:  // moss spilling over a ledge of the wall
      c.Rect(4, 6, 24, 3, pal::kGrey[24]);
      Speckle(c, 4, 2, 24, 5, pal::kFoliage, 3, 6, 7);
      for (int x = 5; x < 27; x += 2) c.Rect(x, 9, 1, 3 + static_cast<int>(Noise(x, 1, 5) % 12), pal::kFoliage[4 + x % 3]);
      break;
    case 7:  // a seep glinting down the wall into a little pool
      for (int y = 0; y < 26; ++y) c.Set(15 + (y / 8) % 2, y, pal::kWater[y % 5 ? 4 : 1]);
      c.Ellipse(8, 25, 16, 5, pal::kWater[6]);
      c.Rect(11, 26, 6, 1, pal::kWater[2]);
      break;
    default: {  // crystals grown on the wall
      const Point a[4] = {{10, 8}, {15, 20}, {11, 26}, {6, 20}};
      const Point b[4] = {{21, 12}, {25, 22}, {21, 27}, {17, 22}};
      c.Polygon(a, pal::kIce[4]);
      c.Polygon(b, pal::kIce[5]);
      c.Line(10, 9, 11, 25, pal::kIce[1]);
      c.Line(21, 13, 21, 26, pal::kIce[2]);
      break;
    }
  }
}

// --- The goblins' works and mines: packed earth and stones, ore, timber. ---

void MineBody(Canvas& c, int set, int seed) {
  Speckle(c, 0, 0, 32, 32, pal::kEarth, 4, 6, seed);
  for (int k = 0; k < 4; ++k) {
    const int x = 2 + At(k, 1, seed, 26), y = 8 + At(k, 2, seed, 22);
    c.Ellipse(x, y, 5, 3, pal::kRock[4]);
    c.Set(x + 1, y, pal::kRock[1]);
    c.Rect(x + 1, y + 3, 3, 1, pal::kEarth[7]);
  }
  if (set == 1) {  // glints of ore
    for (int k = 0; k < 5; ++k) {
      const int x = 3 + At(k, 3, seed, 26), y = 10 + At(k, 4, seed, 19);
      c.Rect(x, y, 2, 2, pal::kGold[3]);
      c.Set(x, y, pal::kGold[0]);
    }
  } else if (set == 2) {  // a lens of coal
    const int x = 4 + At(0, 5, seed, 10), y = 14 + At(0, 7, seed, 8);
    c.Ellipse(x, y, 18, 5, pal::kGrey[29]);
    c.Rect(x + 4, y + 1, 6, 1, pal::kGrey[24]);
  } else if (set == 3) {  // the end of an old buried beam
    const int x = 8 + At(0, 6, seed, 12);
    c.Rect(x, 14, 10, 9, pal::kDarkWood[2]);
    c.RectOutline(x, 14, 10, 9, pal::kOutlineBrown);
    c.RectOutline(x + 3, 17, 4, 3, pal::kDarkWood[3]);
  }
}

void MineTop(Canvas& c, int set, int seed) {
  // A floor trodden hard: a pale lip, gravel in it, its shadow below.
  Speckle(c, 0, 1, 32, 5, pal::kEarth, 1, 3, seed + 2);
  c.Rect(0, 0, 32, 1, pal::kOutlineBrown);
  c.Rect(0, 1, 32, 1, pal::kEarth[0]);
  c.Rect(0, 6, 32, 1, pal::kEarth[7]);
  for (int x = 0; x < 32; ++x)
    if (Noise(x, 12, seed) % 3 == 0) c.Set(x, 7, pal::kEarth[7]);
  for (int k = 0; k < 5; ++k) c.Set(At(k, 13, seed, 32), 2 + At(k, 14, seed, 3), k % 2 ? pal::kRock[2] : pal::kGrey[26]);
  if (set == 2) c.Rect(4 + At(0, 15, seed, 18), 3, 6, 2, pal::kRock[3]);  // a flat stone in it
}

void MineUnder(Canvas& c, int set, int seed) {
  // Lagging boards hold up the overhang, in its shadow.
  c.Rect(0, 24, 32, 8, pal::kOutlineBrown);
  c.Rect(0, 25, 32, 5, pal::kDarkWood[2 + set % 2]);
  c.Rect(0, 25, 32, 1, pal::kDarkWood[1]);
  c.Rect(0, 29, 32, 1, pal::kDarkWood[3]);
  const int gap = 8 + At(0, 16, seed, 14);
  c.Rect(gap, 25, 1, 5, pal::kOutlineBrown);
  c.Set(gap - 3, 27, pal::kGrey[20]);
  c.Set(gap + 3, 27, pal::kGrey[20]);
}

void MineBack(Canvas& c, int v) {
  // Darker and greyer than the earth of the ways, so that the ground stands out against it.
  const int seed = 401 + v;
  Speckle(c, 0, 0, 32, 32, pal::kRock, 6, 7, seed);
  for (int k = 0; k < 4; ++k) {
    const int x = At(k, 1, seed, 28), y = At(k, 2, seed, 30);
    c.Rect(x, y, 4, 2, pal::kOutlineBrown);
    c.Set(x, y, pal::kRock[5]);
  }
  switch (v) {
    case 1:  // boards lagging the wall
      c.Rect(0, 8, 32, 7, pal::kDarkWood[3]);
      c.Rect(0, 8, 32, 1, pal::kDarkWood[2]);
      c.Rect(0, 14, 32, 1, pal::kOutlineBrown);
      break;
    case 2:  // marks of the picks
      for (int k = 0; k < 4; ++k) {
        const int x = 4 + k * 7, y = 6 + At(k, 3, seed, 18);
        c.Line(x, y, x + 4, y + 3, pal::kOutlineBrown);
        c.Line(x + 1, y, x + 5, y + 3, pal::kEarth[5]);
      }
      break;
    case 3:
      for (int k = 0; k < 3; ++k) c.Set(5 + At(k, 4, seed, 22), 5 + At(k, 5, seed, 22), pal::kGold[2]);
      break;
    case 4: c.Line(6, 0, 14, 31, pal::kOutlineBrown); break;
    case 5:  // lumps of coal
      for (int k = 0; k < 3; ++k) c.Ellipse(5 + At(k, 8, seed, 20), 6 + At(k, 9, seed, 20), 5, 3, pal::kGrey[30]);
      break;
    case 6:  // rusty iron ore
      for (int k = 0; k < 4; ++k) c.Rect(4 + At(k, 6, seed, 22), 4 + At(k, 7, seed, 22), 3, 2, pal::kBrick[3]);
      break;
    default: break;
  }
}

// A lamp's flame behind its glass, with a soft glow round it.
void LampGlass(Canvas& c, int x, int y) {
  for (int dy = -4; dy <= 11; ++dy)
    for (int dx = -4; dx <= 11; ++dx)
      if ((dx + dy) % 2 == 0 && (dx < 0 || dx > 7 || dy < 0 || dy > 7) && dx * dx + dy * dy < 200)
        c.Set(x + dx, y + dy, pal::kLight[3]);
  c.Rect(x, y, 8, 8, pal::kOutline);
  c.Rect(x + 1, y + 1, 6, 6, pal::kLight[1]);
  c.Rect(x + 1, y + 1, 2, 6, pal::kLight[0]);
  c.Rect(x + 3, y + 2, 2, 4, pal::kFire[2]);
  c.Set(x + 3, y + 3, pal::kFire[1]);
  c.Rect(x - 1, y - 2, 10, 2, pal::kDarkWood[3]);
  c.Rect(x - 1, y + 8, 10, 2, pal::kDarkWood[3]);
}

void MineScenery(Canvas& c, int kind) {
  MineBack(c, kind % 3 ? 0 : 7);
  switch (kind) {
    case 0:  // a lamp hanging on its chain
      for (int y = 0; y < 12; y += 2) c.Rect(15, y, 2, 1, pal::kGrey[18]);
      LampGlass(c, 12, 14);
      break;
    case 1:  // a roof beam on its brace
      c.Rect(0, 0, 32, 8, pal::kDarkWood[2]);
      c.Rect(0, 0, 32, 1, pal::kDarkWood[1]);
      c.Rect(0, 7, 32, 1, pal::kOutlineBrown);
      for (int d = 0; d < 4; ++d) c.Line(4 + d, 8, 20 + d, 31, pal::kDarkWood[d < 2 ? 2 : 3]);
      break;
    case 2:  // a hook and a coil of rope
      c.Line(16, 0, 16, 10, pal::kGrey[20]);
      c.CircleOutline(16, 12, 2, pal::kGrey[18]);
      for (int k = 0; k < 3; ++k) c.CircleOutline(16, 20, 5 - k, pal::kWood[1 + k]);
      c.Line(14, 25, 12, 31, pal::kWood[2]);
      break;
    case 3:  // a heap of ore
      Lump(c, 3, 18, 26, 14, pal::kRock, pal::kOutline);
      for (int k = 0; k < 6; ++k) c.Rect(6 + (k * 7) % 20, 21 + (k * 5) % 8, 2, 2, k % 2 ? pal::kGold[1] : pal::kIce[3]);
      break;
    case 4:  // a crate
      c.Rect(5, 13, 22, 19, pal::kOutlineBrown);
      Planks(c, 6, 14, 20, 17, 6, pal::kWood, pal::kDarkWood[3], 5);
      c.Line(6, 14, 25, 30, pal::kDarkWood[2]);
      break;
    case 5:  // a pick leaning by a bucket
      c.Line(6, 31, 17, 6, pal::kWood[2]);
      c.Line(7, 31, 18, 6, pal::kWood[3]);
      c.Line(10, 6, 24, 10, pal::kGrey[16]);
      c.Line(10, 7, 24, 11, pal::kGrey[22]);
      c.Rect(18, 22, 11, 10, pal::kOutline);
      c.Rect(19, 23, 9, 8, pal::kGrey[20]);
      c.Rect(19, 23, 9, 2, pal::kRock[5]);
      break;
    case 6: LampGlass(c, 12, 20); c.Rect(11, 30, 10, 2, pal::kGrey[24]); break;  // a lantern on the floor
    case 7:  // a lamp on its bracket
      c.Rect(6, 10, 3, 14, pal::kGrey[22]);
      c.Line(8, 12, 14, 12, pal::kGrey[22]);
      LampGlass(c, 13, 13);
      break;
    case 8:  // a board of tools hung from a nail: a shovel and a hammer on it
      c.Line(7, 10, 16, 3, pal::kWood[3]);
      c.Line(25, 10, 16, 3, pal::kWood[3]);
      c.Rect(15, 2, 2, 2, pal::kGrey[16]);
      c.Rect(4, 10, 24, 3, pal::kDarkWood[2]);
      c.Rect(4, 10, 24, 1, pal::kDarkWood[1]);
      c.Line(11, 13, 11, 24, pal::kWood[1]);
      c.Ellipse(8, 22, 7, 8, pal::kGrey[12]);
      c.Line(21, 13, 21, 26, pal::kWood[1]);
      c.Rect(18, 24, 7, 4, pal::kGrey[14]);
      break;
    default:  // a vein of ore glittering in the rock
      c.Line(2, 24, 29, 8, pal::kGold[3]);
      c.Line(2, 25, 29, 9, pal::kOutlineBrown);
      for (int k = 0; k < 5; ++k) c.Set(4 + k * 6, 23 - k * 3, pal::kGold[0]);
      break;
  }
}

// --- The labyrinth: old masonry in the mood ramp. ---

constexpr Ramp kStone = pal::kMood;

void MazeBody(Canvas& c, int set, int seed) {
  c.Rect(0, 0, 32, 32, pal::kOutline);
  for (int row = 0; row < 3; ++row) {
    const int y = row * 11, off = (row + set) % 2 ? 8 : 0;
    for (int col = -1; col < 3; ++col) {
      const int x = col * 16 + off;
      Speckle(c, x + 1, y + 1, 14, 9, kStone, 3, 5, seed + row * 3 + col);
      c.Rect(x + 1, y + 1, 14, 1, kStone[2]);
      c.Rect(x + 1, y + 9, 14, 1, kStone[6]);
    }
  }
  if (set == 1) {  // a cracked block
    c.Line(9, 12, 14, 21, pal::kOutline);
    c.Line(14, 21, 11, 31, pal::kOutline);
  } else if (set == 2) {  // a chipped corner, the rubble of it at its foot
    c.Rect(17, 12, 6, 4, pal::kOutline);
    c.Rect(18, 15, 2, 1, kStone[6]);
  } else if (set == 3) {  // a worn carved mark
    c.Line(6, 14, 10, 18, kStone[7]);
    c.Line(10, 14, 6, 18, kStone[7]);
    c.Line(22, 25, 26, 25, kStone[7]);
  }
}

void MazeTop(Canvas& c, int set, int seed) {
  // A flagstone laid over the courses: a worn lit lip, joints, a shadow under it.
  Speckle(c, 0, 0, 32, 7, kStone, 2, 3, seed + 6);
  c.Rect(0, 0, 32, 1, pal::kOutline);
  c.Rect(0, 1, 32, 1, kStone[1]);
  c.Rect(0, 7, 32, 2, pal::kOutline);
  const int joint = 6 + (set * 9) % 20;
  c.Rect(joint, 1, 1, 6, pal::kOutline);
  c.Set(joint + 1, 1, kStone[0]);
}

void MazeUnder(Canvas& c, int set, int seed) {
  (void)seed;
  c.Rect(0, 27, 32, 5, pal::kOutline);
  c.Rect(0, 26, 32, 1, kStone[6]);
  if (set % 2) c.Rect(12, 27, 8, 2, kStone[7]);  // the end of a course showing under it
}

void MazeBack(Canvas& c, int v) {
  // Great dark blocks, two a cell across and one a cell high, the courses offset by half a cell.
  const int seed = 501 + v;
  c.Rect(0, 0, 32, 32, pal::kOutline);
  for (int row = 0; row < 2; ++row)
    for (int col = -1; col < 2; ++col) {
      const int x = col * 16 + row * 8, y = row * 16;
      Speckle(c, x + 1, y + 1, 14, 14, kStone, 6, 7, seed + row * 5 + col);
      c.Rect(x + 1, y + 1, 14, 1, kStone[5]);
    }
  switch (v) {
    case 1: c.Line(4, 2, 9, 14, pal::kOutline); c.Line(9, 14, 7, 30, pal::kOutline); break;  // a crack
    case 2: c.Rect(11, 20, 7, 5, pal::kOutline); c.Rect(12, 24, 5, 1, kStone[6]); break;  // a hole where a stone fell
    case 3:  // a stain of damp
      for (int y = 4; y < 32; ++y) c.Rect(20 - y / 8, y, 3 + y / 10, 1, kStone[7]);
      break;
    case 4:  // worn letters cut in the stone
      for (int k = 0; k < 3; ++k) {
        c.Line(4 + k * 8, 5, 8 + k * 8, 11, kStone[7]);
        c.Line(4 + k * 8, 11, 8 + k * 8, 5, kStone[4]);
      }
      break;
    case 5: c.Rect(0, 15, 32, 2, kStone[7]); break;  // a deep joint
    case 6: for (int k = 0; k < 5; ++k) c.Set(3 + k * 6, 26 - (k % 2) * 2, kStone[3]); break;
    default: break;
  }
}

void Bone(Canvas& c, int x0, int y0, int x1, int y1) {
  c.Line(x0, y0, x1, y1, pal::kGrey[14]);
  c.Line(x0, y0 + 1, x1, y1 + 1, pal::kGrey[20]);
  c.Rect(x0 - 1, y0 - 1, 2, 3, pal::kGrey[12]);
  c.Rect(x1, y1 - 1, 2, 3, pal::kGrey[12]);
}

void Flame(Canvas& c, int x, int y) {
  for (int dy = -5; dy <= 12; ++dy)
    for (int dx = -6; dx <= 8; ++dx)
      if ((dx + dy) % 2 == 0 && dx * dx + (dy - 3) * (dy - 3) > 20 && dx * dx + (dy - 3) * (dy - 3) < 70)
        c.Set(x + dx, y + dy, pal::kFire[6]);
  const Point p[4] = {{x - 3, y + 6}, {x + 1, y - 4}, {x + 5, y + 6}, {x + 1, y + 9}};
  c.Polygon(p, pal::kFire[4]);
  c.Rect(x, y + 2, 3, 5, pal::kFire[2]);
  c.Set(x + 1, y + 4, pal::kFire[1]);
}

void MazeScenery(Canvas& c, int kind) {
  MazeBack(c, kind % 2 ? 0 : 7);
  switch (kind) {
    case 0:  // chains hanging from the roof
      for (int y = 0; y < 26; y += 4) {
        c.RectOutline(9, y, 3, 4, pal::kGrey[22]);
        if (y < 16) c.RectOutline(21, y + 2, 3, 4, pal::kGrey[24]);
      }
      c.CircleOutline(10, 28, 3, pal::kGrey[20]);
      break;
    case 1:  // cobwebs in the corner of the roof
      for (int k = 0; k < 4; ++k) c.Line(0, 0, 28 - k * 8, 4 + k * 8, pal::kGrey[18]);
      for (int r = 6; r < 26; r += 6) {
        c.Line(r, 0, 0, r, pal::kGrey[20]);
        c.Line(r, 0, r / 2 + 2, r / 2 + 2, pal::kGrey[22]);
      }
      break;
    case 2: {  // the keystone and the first stones of an arch
      c.Rect(0, 0, 32, 6, kStone[4]);
      c.Rect(0, 5, 32, 1, pal::kOutline);
      for (int x = 0; x < 32; ++x) {
        const int d = x - 16, y = 6 + d * d / 28;
        c.Rect(x, 6, 1, y - 6 + 4, kStone[3]);
        c.Set(x, y + 4, pal::kOutline);
      }
      c.Rect(12, 0, 8, 13, kStone[2]);
      c.RectOutline(12, 0, 8, 13, pal::kOutline);
      c.Line(5, 6, 3, 12, pal::kOutline);
      c.Line(26, 6, 28, 12, pal::kOutline);
      break;
    }
    case 3:  // bones
      Bone(c, 4, 28, 16, 25);
      Bone(c, 14, 29, 27, 28);
      Bone(c, 9, 24, 20, 30);
      break;
    case 4:  // a skull by a bone
      c.Ellipse(6, 18, 14, 12, pal::kGrey[16]);
      c.Rect(8, 27, 10, 4, pal::kGrey[18]);
      c.Rect(8, 22, 3, 3, pal::kOutline);
      c.Rect(14, 22, 3, 3, pal::kOutline);
      c.Rect(12, 26, 2, 1, pal::kOutline);
      Bone(c, 20, 29, 29, 27);
      break;
    case 5:  // the stump of a broken pillar
      c.Rect(7, 11, 18, 19, kStone[3]);
      for (int x = 9; x < 24; x += 4) c.Rect(x, 13, 1, 16, kStone[5]);
      c.Rect(7, 11, 2, 19, kStone[2]);
      c.Rect(5, 28, 22, 4, kStone[2]);
      c.Rect(5, 28, 22, 1, kStone[1]);
      for (int x = 7; x < 25; ++x) c.Set(x, 10 + static_cast<int>(Noise(x, 2, 3) % 3), pal::kOutline);
      break;
    case 6:  // an urn
      c.Ellipse(9, 14, 14, 17, pal::kEarth[6]);
      c.Rect(12, 11, 8, 4, pal::kEarth[5]);
      c.Rect(11, 10, 10, 2, pal::kEarth[4]);
      c.Line(11, 18, 13, 27, pal::kEarth[4]);
      c.Rect(10, 30, 12, 2, pal::kOutline);
      break;
    case 7:  // a torch in its iron sconce
      c.Rect(13, 20, 7, 3, pal::kGrey[24]);
      c.Rect(15, 23, 3, 6, pal::kGrey[26]);
      c.Rect(15, 12, 3, 9, pal::kDarkWood[2]);
      Flame(c, 15, 4);
      break;
    case 8:  // a tattered banner
      c.Rect(5, 3, 22, 2, pal::kGrey[24]);
      c.Rect(7, 5, 18, 20, pal::kRed[3]);
      c.Rect(7, 5, 2, 20, pal::kRed[2]);
      c.Rect(13, 10, 6, 6, pal::kGold[3]);
      for (int x = 7; x < 25; ++x) c.Rect(x, 25, 1, static_cast<int>(Noise(x, 4, 9) % 5), pal::kRed[3]);
      break;
    default:  // shackles on the wall
      c.Rect(14, 4, 4, 4, pal::kGrey[26]);
      for (int y = 8; y < 20; y += 3) c.RectOutline(15, y, 2, 3, pal::kGrey[22]);
      c.CircleOutline(10, 22, 3, pal::kGrey[20]);
      c.CircleOutline(22, 22, 3, pal::kGrey[20]);
      c.Line(13, 20, 19, 20, pal::kGrey[22]);
      break;
  }
}

// Columns from floor to roof, piece 0 the foot, 1 the shaft (repeated), 2 the head.

void LakeColumn(Canvas& c, int piece) {
  LakeBack(c, 0);
  // Flowstone: a ridged trunk that spreads into the floor and into the roof.
  const int spread = piece == 1 ? 0 : 8;
  for (int y = 0; y < 32; ++y) {
    const int t = piece == 0 ? y : piece == 2 ? 31 - y : 16;
    const int half = 6 + spread * t * t / (31 * 31) + static_cast<int>(Noise(y / 3, piece, 7) % 2);
    c.Rect(16 - half, y, 2 * half, 1, pal::kGrey[24]);
    c.Set(16 - half, y, pal::kSlate[2]);
    c.Set(16 - half + 1, y, pal::kSlate[3]);
    c.Rect(16 + half - 3, y, 3, 1, pal::kGrey[29]);
    for (int x = 16 - half + 4; x < 16 + half - 4; x += 4) c.Set(x, y, pal::kGrey[27]);
  }
  c.Set(14, 6 + piece * 8, pal::kWater[1]);
}

void MineColumn(Canvas& c, int piece) {
  MineBack(c, 0);
  // A squared post; at its foot a sill on the floor, at its head a cap under the roof with braces.
  c.Rect(11, 0, 10, 32, pal::kDarkWood[2]);
  c.Rect(11, 0, 2, 32, pal::kDarkWood[1]);
  c.Rect(19, 0, 2, 32, pal::kDarkWood[3]);
  c.Line(15, 3 + piece * 5, 15, 12 + piece * 5, pal::kDarkWood[3]);
  if (piece == 0) {
    c.Rect(5, 26, 22, 6, pal::kDarkWood[3]);
    c.Rect(5, 26, 22, 1, pal::kDarkWood[1]);
    c.RectOutline(5, 26, 22, 6, pal::kOutlineBrown);
  } else if (piece == 2) {
    c.Rect(0, 0, 32, 7, pal::kDarkWood[2]);
    c.Rect(0, 6, 32, 1, pal::kOutlineBrown);
    for (int d = 0; d < 3; ++d) {
      c.Line(2 + d, 7, 11, 18 + d, pal::kDarkWood[3]);
      c.Line(29 - d, 7, 20, 18 + d, pal::kDarkWood[3]);
    }
    c.Set(16, 3, pal::kGrey[18]);
  }
}

void MazeColumn(Canvas& c, int piece) {
  MazeBack(c, 0);
  // A fluted pillar on its plinth, under a capital from which the roof's arches spring.
  c.Rect(9, 0, 14, 32, kStone[3]);
  c.Rect(9, 0, 2, 32, kStone[2]);
  c.Rect(21, 0, 2, 32, kStone[5]);
  for (int x = 13; x < 21; x += 3) c.Rect(x, 0, 1, 32, kStone[5]);
  if (piece == 0) {
    c.Rect(5, 24, 22, 8, kStone[3]);
    c.Rect(5, 24, 22, 1, kStone[1]);
    c.Rect(7, 21, 18, 3, kStone[2]);
    c.Rect(5, 31, 22, 1, pal::kOutline);
  } else if (piece == 2) {
    c.Rect(5, 0, 22, 8, kStone[3]);
    c.Rect(5, 7, 22, 1, pal::kOutline);
    c.Rect(7, 8, 18, 3, kStone[2]);
    for (int x = 0; x < 5; ++x) c.Rect(x, 0, 1, 10 - x * 2, kStone[4]);
    for (int x = 27; x < 32; ++x) c.Rect(x, 0, 1, 10 - (31 - x) * 2, kStone[4]);
  } else {
    c.Line(14, 9, 17, 15, pal::kOutline);  // a crack down the drum
  }
}

}  // namespace

void DrawCaveMaterials(SheetBuilder& b) {
  DrawMaterial(b, tiles::kLake, {LakeBody, LakeTop, LakeUnder, pal::kOutline, pal::kSlate[2], pal::kFoliage[3], 211},
               LakeBack, LakeScenery, LakeColumn);
  DrawMaterial(b, tiles::kMine,
               {MineBody, MineTop, MineUnder, pal::kOutlineBrown, pal::kEarth[3], pal::kEarth[2], 223}, MineBack,
               MineScenery, MineColumn);
  DrawMaterial(b, tiles::kMaze, {MazeBody, MazeTop, MazeUnder, pal::kOutline, kStone[2], kStone[2], 229}, MazeBack,
               MazeScenery, MazeColumn);
  DrawTempleMaterial(b);
  DrawVolcanoMaterial(b);
}

}  // namespace art
