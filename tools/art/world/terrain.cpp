// Tile and object sheets of the background kinds (501-510, 512-519). Each family of kinds
// shares a theme: the fields and town (503 and friends; the houses' own pieces are drawn in
// interiors.cpp), the cave and volcano set (506, 505, 512, 513, 518) and the mine and labyrinth set (504, 515, 516, 519).
// The labyrinth draws its rock with the rock ramp, which that background remaps to the mood
// ramp; the volcano's remap turns blue accents green and wood grey.
#include <algorithm>

#include "draw_util.h"
#include "tile_layout.h"
#include "world.h"

namespace art {
namespace {

struct Theme {
  Ramp top;      // grass, moss or ash on exposed tops
  Ramp body;     // earth or rock
  Ramp liquid;
  Ramp accent;   // objects
  uint8_t edge;  // dark rim
  int seed;
};

using Shape = ShapeEdges;
constexpr const ShapeEdges* kShapes = kShapeEdges;

void GroundCell(Canvas& c, int variant, const Theme& t) {
  const Shape s = kShapes[variant];
  Speckle(c, 0, 0, 32, 32, t.body, 1, t.body.count - 2, t.seed);
  // Pebbles.
  for (int k = 0; k < 3; ++k) {
    const int px = static_cast<int>(Noise(k, variant, t.seed) % 26) + 3;
    const int py = static_cast<int>(Noise(k, variant + 9, t.seed) % 26) + 3;
    c.Rect(px, py, 3, 2, t.body[t.body.count - 1]);
    c.Set(px, py, t.body[0]);
  }
  if (!s.left) c.Rect(0, 0, 2, 32, t.edge);
  if (!s.right) c.Rect(30, 0, 2, 32, t.edge);
  if (!s.down) {
    c.Rect(0, 29, 32, 3, t.edge);
    c.Rect(0, 28, 32, 1, t.body[t.body.count - 1]);
  }
  if (!s.up) {
    c.RectShaded(0, 0, 32, 7, t.top, 0, t.top.count - 1);
    for (int x = 0; x < 32; ++x)
      if (Noise(x, 0, t.seed) % 3 == 0) c.Rect(x, 7, 1, 1 + Noise(x, 1, t.seed) % 3, t.top[t.top.count - 1]);
    c.Rect(0, 0, 32, 1, t.edge);
    if (!s.left) c.Rect(0, 0, 2, 8, t.edge);
    if (!s.right) c.Rect(30, 0, 2, 8, t.edge);
  }
  // Inner corners: a notch of the neighbouring surface in the corner the diagonal misses.
  switch (s.missingDiag) {
    case 1: c.Rect(0, 0, 5, 5, t.top[1]); c.Rect(0, 0, 5, 1, t.edge); c.Rect(0, 0, 1, 5, t.edge); break;
    case 2: c.Rect(27, 0, 5, 5, t.top[1]); c.Rect(27, 0, 5, 1, t.edge); c.Rect(31, 0, 1, 5, t.edge); break;
    case 3: c.Rect(0, 29, 3, 3, t.edge); break;
    case 4: c.Rect(29, 29, 3, 3, t.edge); break;
    default: break;
  }
}

// The floor a liquid lies on, seen through it in the cell's lowest rows: a bed of silt in the
// ground's own shades with an uneven top and stones half sunk in it, so that a pool whose floor
// cell lies under the head-up display's bottom line still shows where its bottom is.
void LiquidFloor(Canvas& c, const Theme& t, int seed) {
  const Ramp r = t.liquid, b = t.body;
  for (int x = 0; x < 32; ++x) {
    const int top = 24 + static_cast<int>(Noise(x / 3, 7, seed) % 3);
    c.Rect(x, top, 1, 32 - top, b[b.count - 2]);
    c.Set(x, top, r[r.count - 1]);  // the water's shade where it meets the bed
    c.Set(x, top + 1, b[b.count - 4]);
  }
  for (int k = 0; k < 5; ++k) {
    const int x = static_cast<int>(Noise(k, 11, seed) % 26) + (k % 2) * 2;
    const int w = 3 + static_cast<int>(Noise(k, 12, seed) % 4);
    const int y = 26 + static_cast<int>(Noise(k, 13, seed) % 3);
    c.Ellipse(x, y, w, 3, b[b.count - 5]);
    c.Rect(x + 1, y, w - 2, 1, r[1]);  // its top catches the light coming down through the water
  }
}

void LiquidCell(Canvas& c, int variant, const Theme& t, int seed) {
  const Shape s = kShapes[variant];
  const Ramp r = t.liquid;
  c.RectShaded(0, 0, 32, 32, r, 2, r.count - 2);
  for (int y = 0; y < 32; y += 4)
    for (int x = 0; x < 32; ++x)
      if (Noise(x / 3, y, seed) < 40) c.Set(x, y + static_cast<int>(Noise(x, y, seed) % 3), r[1]);
  if (!s.up) {
    // The surface: a bright band with little wave crests.
    c.Rect(0, 0, 32, 3, r[1]);
    for (int x = 0; x < 32; ++x)
      if ((x + seed) % 8 < 3) c.Set(x, 0, r[0]);
    c.Rect(0, 3, 32, 1, r[0]);
  }
  if (!s.down) LiquidFloor(c, t, seed);
}

void FlowCell(Canvas& c, int phase, const Theme& t) {
  const Ramp r = t.liquid;
  c.Rect(0, 0, 32, 32, r[3]);
  for (int x = 0; x < 32; ++x) {
    const int len = 4 + static_cast<int>(Noise(x, 0, 5) % 8);
    const int off = static_cast<int>(Noise(x, 1, 5) % 32) + phase * 8;
    for (int y = 0; y < len; ++y) c.Set(x, (off + y) % 32, r[(x % 5 == 0) ? 0 : 1]);
  }
}

// A crack from (x0, y0) to (x1, y1): a dark split with a lit lip on its lower side, the light
// coming from the top left.
void Crack(Canvas& c, int x0, int y0, int x1, int y1) {
  c.Line(x0, y0 + 1, x1, y1 + 1, pal::kEarth[1]);
  c.Line(x0, y0, x1, y1, pal::kOutlineBrown);
}

// The brown rock the earth spirit breaks: the same in every theme, so that it stands out from
// the ground around it. A rough boulder face in the earth ramp with a dark rim, split by cracks;
// the harder one (two hits) is darker and split through by a deep cross of them.
void BrownRock(Canvas& c, bool hard) {
  const Ramp r = pal::kEarth;
  const int lo = hard ? 3 : 1, hi = hard ? 7 : 5;
  Speckle(c, 1, 1, 30, 30, r, lo, hi, hard ? 61 : 59);
  // Lit top and left faces, shadowed bottom and right ones.
  c.Rect(1, 1, 30, 2, r[lo - 1]);
  c.Rect(1, 1, 2, 30, r[lo - 1]);
  c.Rect(1, 28, 30, 3, r[7]);
  c.Rect(28, 1, 3, 30, r[7]);
  c.RectOutline(0, 0, 32, 32, pal::kOutlineBrown);
  // Chipped corners let the cell read as a block of rock, not a tile of earth.
  for (const Point p : {Point{0, 0}, Point{31, 0}, Point{0, 31}, Point{31, 31}}) c.Set(p.x, p.y, pal::kKey);
  Crack(c, 6, 3, 14, 13);
  Crack(c, 14, 13, 11, 27);
  Crack(c, 14, 13, 26, 17);
  Crack(c, 26, 17, 29, 24);
  if (hard) {
    Crack(c, 3, 20, 11, 27);
    Crack(c, 20, 3, 26, 17);
    c.Rect(13, 12, 3, 3, pal::kOutlineBrown);
  }
}

// The colours of a volcanic rock: its body, the stones in it, the crust of cinders on its tops.
struct VolcanicRock {
  Ramp body;
  int bodyFrom, bodyTo;
  uint8_t stone, stoneLit;
  int crustFrom, crustTo;  // shades of the grey ramp
  int glow;                // the shade of the fire ramp in its cracks: higher is cooler
  int seed;
};
// The volcano's heart: dark red-brown stone.
constexpr VolcanicRock kHeartRock{pal::kBrick, 2, 3, pal::kEarth[6], pal::kBrick[0], 18, 24, 5, 71};
// The mountain's foot outside: black rock cooled from old flows under grey ash, its cracks
// barely glowing.
constexpr VolcanicRock kBlackRock{pal::kGrey, 25, 29, pal::kGrey[31], pal::kGrey[21], 12, 18, 6, 113};

// Volcanic rock for the sheets' maps that dress their ground in it: stone under a crust of
// cinders, split by a crack that glows with the heat below, embers in the crust. The glow is
// drawn in the effect colours, which no palette mode recolours.
void VolcanicGroundCell(Canvas& c, int variant, const VolcanicRock& rock) {
  const Shape s = kShapes[variant];
  const int seed = rock.seed + variant;
  Speckle(c, 0, 0, 32, 32, rock.body, rock.bodyFrom, rock.bodyTo, seed);
  for (int k = 0; k < 7; ++k) {
    const int px = static_cast<int>(Noise(k, variant, seed) % 28) + 2;
    const int py = static_cast<int>(Noise(k, variant + 5, seed) % 28) + 2;
    c.Rect(px, py, 3, 2, rock.stone);
    c.Set(px, py, rock.stoneLit);
  }
  // A crack through the body: a dark split with a glowing core, brightest where it is widest.
  const int x0 = 6 + static_cast<int>(Noise(1, 1, seed) % 20), y0 = 10;
  const int x1 = x0 + static_cast<int>(Noise(2, 2, seed) % 11) - 5, y1 = 26;
  c.Line(x0 - 1, y0, x1 - 1, y1, pal::kOutlineBrown);
  c.Line(x0 + 1, y0, x1 + 1, y1, pal::kOutlineBrown);
  c.Line(x0, y0, x1, y1, pal::kFire[rock.glow]);
  c.Set((x0 + x1) / 2, (y0 + y1) / 2, pal::kFire[rock.glow - 2]);
  c.Set((x0 + x1) / 2, (y0 + y1) / 2 + 1, pal::kFire[rock.glow - 1]);
  if (!s.left) c.Rect(0, 0, 2, 32, pal::kOutlineBrown);
  if (!s.right) c.Rect(30, 0, 2, 32, pal::kOutlineBrown);
  if (!s.down) c.Rect(0, 29, 32, 3, pal::kOutlineBrown);
  if (!s.up) {
    // The crust: cinders darker than the rock, with embers glowing in it.
    Speckle(c, 0, 0, 32, 6, pal::kGrey, rock.crustFrom, rock.crustTo, seed + 3);
    for (int x = 0; x < 32; ++x)
      if (Noise(x, 4, seed) % 3 == 0)
        c.Rect(x, 6, 1, 1 + static_cast<int>(Noise(x, 5, seed) % 2), pal::kGrey[rock.crustTo + 2]);
    for (int k = 0; k < 4; ++k) {
      const int ex = static_cast<int>(Noise(k, 6, seed) % 28) + 2, ey = 2 + static_cast<int>(Noise(k, 7, seed) % 3);
      c.Set(ex, ey, pal::kFire[k % 2 ? 3 : 4]);
      c.Set(ex + 1, ey, pal::kFire[5]);
    }
    c.Rect(0, 0, 32, 1, pal::kOutline);
    if (!s.left) c.Rect(0, 0, 2, 8, pal::kOutline);
    if (!s.right) c.Rect(30, 0, 2, 8, pal::kOutline);
  }
}

// The volcano's wall behind the way, darker than the rock in front: scorched stone in a few
// pieces that the maps mix, now and then a seam glowing deep red. It is shaded with the mood
// ramp, which the volcano's palette mode turns to the red-brown of the mountain's heart.
void VolcanicBackCell(Canvas& c, int variant) {
  const int seed = 91 + variant;
  Speckle(c, 0, 0, 32, 32, pal::kMood, 5, 7, seed);
  for (int k = 0; k < 5; ++k) {
    const int px = static_cast<int>(Noise(k, variant, seed) % 28), py = static_cast<int>(Noise(k, 3, seed) % 28);
    c.Rect(px, py, 4, 2, pal::kOutlineBrown);
    c.Set(px, py, pal::kBrick[3]);
  }
  if (variant == 1) c.Line(6, 4, 12, 18, pal::kFire[6]);
  if (variant == 3) {
    c.Line(20, 14, 27, 28, pal::kOutlineBrown);
    c.Line(21, 14, 28, 28, pal::kFire[6]);
  }
}

// Molten rock: yellow-hot veins in an orange flow under a darker skin that cools in patches,
// a bright surface where nothing lies above it.
void LavaCell(Canvas& c, int variant) {
  const Shape s = kShapes[variant];
  c.RectShaded(0, 0, 32, 32, pal::kFire, 3, 5);
  for (int y = 0; y < 32; y += 3)
    for (int x = 0; x < 32; ++x) {
      const uint32_t n = Noise(x / 4, y / 3, 83 + variant % 3);
      if (n < 50) c.Set(x, y + static_cast<int>(Noise(x, y, 84) % 3), pal::kLava[7]);
      else if (n > 225) c.Set(x, y, pal::kFire[2]);
    }
  if (!s.up) {
    c.Rect(0, 0, 32, 3, pal::kFire[2]);
    for (int x = 0; x < 32; ++x)
      if ((x + variant) % 9 < 3) c.Set(x, 0, pal::kFire[1]);
    c.Rect(0, 3, 32, 1, pal::kFire[3]);
  }
  if (!s.down) c.Rect(0, 30, 32, 2, pal::kFire[6]);
}

void Platform(Canvas& c, int x, int y, int w, const Theme& t) {
  c.Rect(x, y, w, 10, t.edge);
  c.RectShaded(x + 1, y + 1, w - 2, 8, pal::kWood, 0, 3);
  for (int k = x + 6; k < x + w - 1; k += 8) c.Rect(k, y + 1, 1, 8, pal::kDarkWood.Dark());
}

}  // namespace



namespace {

void Decor(Canvas& c, int kind, const Theme& t, int seed) {
  switch (kind % 8) {
    case 0:  // flowers
      for (int k = 0; k < 4; ++k) {
        const int x = 4 + k * 7, y = 20 + static_cast<int>(Noise(k, seed, 1) % 6);
        c.Line(x, y, x, 31, pal::kGreen[2]);
        c.Circle(x, y, 2, k % 2 ? pal::kPink[1] : pal::kOrange[0]);
        c.Set(x, y, pal::kGold[0]);
      }
      break;
    case 1: Lump(c, 4, 18, 24, 14, t.body, t.edge); break;                     // stone
    case 2:                                                                       // sign post
      c.Rect(14, 16, 4, 16, pal::kWood[2]);
      c.Rect(4, 6, 24, 12, t.edge);
      c.RectShaded(5, 7, 22, 10, pal::kWood, 0, 2);
      c.Line(8, 11, 23, 11, pal::kDarkWood[3]);
      break;
    case 3:  // tall grass
      for (int x = 2; x < 30; x += 3) c.Line(x, 31, x + static_cast<int>(Noise(x, 2, seed) % 5) - 2, 16 + static_cast<int>(Noise(x, 3, seed) % 8), t.top[(x / 3) % t.top.count]);
      break;
    case 4: Lump(c, 2, 14, 28, 18, pal::kFoliage, pal::kOutline); break;        // bush
    case 5:                                                                        // mushroom
      c.Rect(13, 20, 6, 12, pal::kWhiteCloth[1]);
      c.Ellipse(5, 10, 22, 12, pal::kRed[1]);
      c.Circle(11, 14, 1, pal::kWhiteCloth[0]);
      c.Circle(20, 13, 2, pal::kWhiteCloth[0]);
      break;
    case 6:                                                                        // crystal
    {
      Point p[5] = {{16, 4}, {24, 20}, {18, 32}, {14, 32}, {8, 20}};  // its foot on the floor
      c.Polygon(p, pal::kIce[3]);
      c.Line(16, 5, 16, 30, pal::kIce[0]);
      break;
    }
    default:                                                                       // skull-ish bones
      c.Ellipse(9, 20, 14, 12, pal::kGrey[4]);
      c.Rect(12, 24, 3, 3, pal::kOutline);
      c.Rect(18, 24, 3, 3, pal::kOutline);
      break;
  }
}

Canvas GroundSheet(const Theme& t) {
  SheetBuilder b(32, 32, 16);
  for (int v = 0; v < 14; ++v) GroundCell(b.Cell(v), v, t);
  Speckle(b.Cell(tiles::kGroundFiller), 0, 0, 32, 32, t.body, 1, t.body.count - 2, t.seed);
  Decor(b.Cell(tiles::kGroundTuft), 3, t, t.seed);
  for (int v = 0; v < 14; ++v) LiquidCell(b.Cell(16 + v), v, t, v);
  for (int k = 29; k <= 51; ++k) {
    b.Cell(k).Clear();
    FlowCell(b.Cell(k), (k - 29) / 3, t);
  }
  b.Cell(tiles::kPlatform).Clear();
  Platform(b.Cell(tiles::kPlatform), 0, 0, 32, t);
  BrownRock(b.Cell(tiles::kBreakable), false);
  BrownRock(b.Cell(tiles::kBreakableHard), true);
  Canvas& mire = b.Cell(tiles::kMire);
  Speckle(mire, 0, 0, 32, 32, pal::kEarth, 4, 7, 3);
  for (int k = 0; k < 5; ++k) mire.Circle(4 + k * 6, 6 + (k % 2) * 10, 2, pal::kGreen[3]);
  Canvas& cliff = b.Cell(tiles::kCliff);
  Speckle(cliff, 0, 0, 32, 32, t.body, 2, t.body.count - 1, t.seed + 5);
  for (int x = 3; x < 32; x += 7) cliff.Line(x, 0, x - 2, 31, t.edge);
  for (int k = 0; k < tiles::kDecorCount; ++k) Decor(b.Cell(tiles::kFirstDecor + k), k, t, k);
  return b.Build(64);
}

// Large pieces: trees, houses' walls, rocks, pillars; opaque sheets get a backdrop.
Canvas LargeSheet(int cw, int ch, int count, const Theme& t, bool opaque, int seed) {
  SheetBuilder b(cw, ch, 8);
  for (int k = 0; k < count; ++k) {
    Canvas& c = b.Cell(k);
    if (opaque) Speckle(c, 0, 0, cw, ch, t.body, 3, t.body.count - 1, seed + k);
    switch (k % 8) {
      case 0: Tree(c, 0, 0, cw, ch, pal::kDarkWood, t.top, seed + k); break;
      case 1: Lump(c, 2, ch / 3, cw - 4, ch * 2 / 3 - 1, t.body, t.edge); break;
      case 2: Bricks(c, 0, 0, cw, ch, 16, 8, pal::kBrick, pal::kGrey[22], seed); break;
      case 3: Planks(c, 0, 0, cw, ch, 8, pal::kWood, pal::kDarkWood.Dark(), seed); break;
      case 4: Bricks(c, 0, 0, cw, ch, 32, 16, pal::kRock, pal::kRock.Dark(), seed); break;
      case 5:  // column
        c.RectShaded(cw / 4, 0, cw / 2, ch, pal::kGrey, 8, 20);
        c.Rect(cw / 4 - 4, 0, cw / 2 + 8, 6, pal::kGrey[10]);
        c.Rect(cw / 4 - 4, ch - 6, cw / 2 + 8, 6, pal::kGrey[14]);
        break;
      case 6: Lump(c, 0, ch / 2, cw, ch / 2, pal::kFoliage, pal::kOutline); break;
      default:  // window on a wall
        Planks(c, 0, 0, cw, ch, 8, pal::kDarkWood, pal::kOutlineBrown, seed);
        c.Rect(cw / 4, ch / 4, cw / 2, ch / 3, pal::kOutline);
        c.Rect(cw / 4 + 2, ch / 4 + 2, cw / 2 - 4, ch / 3 - 4, pal::kSky[2]);
        c.Rect(cw / 2 - 1, ch / 4, 2, ch / 3, pal::kOutline);
        break;
    }
  }
  return b.Build(count);
}

// Waterfalls and tall pieces (S2) and deep liquid blocks (S6); all opaque.
Canvas WaterSheet(int cw, int ch, const Theme& t, int seed) {
  SheetBuilder b(cw, ch, 8);
  for (int k = 0; k < 8; ++k) {
    Canvas& c = b.Cell(k);
    if (k < 4) {
      Canvas tile(32, 32);
      FlowCell(tile, k, t);
      for (int y = 0; y < ch; y += 32)
        for (int x = 0; x < cw; x += 32) c.Blit(tile, x, y, false);
    } else {
      Speckle(c, 0, 0, cw, ch, t.body, 2, t.body.count - 1, seed + k);
      Bricks(c, 4, 0, cw - 8, ch, 28, 16, t.body, t.edge, seed + k);
    }
  }
  return b.Build(8);
}

Canvas DeepLiquidSheet(const Theme& t, int seed) {
  SheetBuilder b(64, 64, 8);
  for (int k = 0; k < 8; ++k) {
    Canvas& c = b.Cell(k);
    if (k < 4) {
      c.RectShaded(0, 0, 64, 64, t.liquid, 3, t.liquid.count - 1);
      for (int y = 2; y < 64; y += 6)
        for (int x = 0; x < 64; ++x)
          if (Noise(x / 4 + k, y, seed) < 50) c.Set(x, y, t.liquid[2]);
    } else {
      Bricks(c, 0, 0, 64, 64, 32, 16, t.body, t.edge, seed + k);
    }
  }
  return b.Build(8);
}

// Small keyed blocks (S3): wall, block, dark block, then decor.
Canvas SmallSheet(const Theme& t, int seed) {
  SheetBuilder b(32, 32, 8);
  Speckle(b.Cell(0), 0, 0, 32, 32, t.body, 4, t.body.count - 1, seed);
  Bricks(b.Cell(1), 0, 0, 32, 32, 16, 16, t.body, t.edge, seed);
  Bricks(b.Cell(2), 0, 0, 32, 32, 32, 16, pal::kSlate, pal::kGrey[28], seed);
  for (int k = 3; k < 16; ++k) Decor(b.Cell(k), k, t, seed + k);
  return b.Build(16);
}

Canvas PieceSheet(const Theme& t, int seed) {
  SheetBuilder b(32, 32, 8);
  for (int k = 0; k < 8; ++k) Decor(b.Cell(k), k + 3, t, seed + k);
  for (int k = 8; k < 16; ++k) Platform(b.Cell(k), 0, (k % 2) * 8, 32, t);
  return b.Build(16);
}

// The timber bed a rail is laid on, from under the rail's line (its rows y0 + 4 on, for x0..x1)
// down to the cell's bottom row, so that the track sits on whatever carries it: the ground, the
// head of a post, the bed of the piece below. Ties show along its top; the rest is a beam.
void RailBed(Canvas& c, int x0, int y0, int x1, int y1) {
  for (int x = x0; x <= x1; ++x) {
    const int line = x1 == x0 ? y0 : y0 + (y1 - y0) * (x - x0) / (x1 - x0);
    for (int y = line + 4; y < 32; ++y) {
      const int depth = y - line - 4;
      uint8_t shade = pal::kDarkWood[2];
      if (depth < 3) shade = (x + 2) % 8 < 6 ? pal::kDarkWood[1] : pal::kOutlineBrown;  // the ties
      else if (depth == 3) shade = pal::kDarkWood[0];   // the beam's lit top
      else if (y == 31) shade = pal::kDarkWood[3];      // its foot in shade
      else if (x % 16 == 11 && depth % 8 == 6) shade = pal::kGrey[20];  // a bolt
      c.Set(x, y, shade);
    }
  }
}

// Track pieces in the order of their kinds 240-258; the line of each piece as the rail cart
// follows it, codes 6-11 drawn as level rails with a buffer or marker. A slope leaves half its
// cell to the piece it meets above or below; a slope that runs on in the cell above (code 2) or
// came from the cell above (code 4) carries that piece's bed on a full column in its other half.
Canvas TrackSheet() {
  constexpr int kCodes[19] = {1, 3, 5, 4, 2, 0, 4, 2, 6, 7, 1, 4, 2, 1, 1, 8, 9, 10, 11};
  SheetBuilder b(32, 32, 8);
  for (int k = 0; k < 19; ++k) {
    Canvas& c = b.Cell(k);
    auto rail = [&](int x0, int y0, int x1, int y1) {
      RailBed(c, x0, y0, x1, y1);
      for (int d = 0; d < 3; ++d) c.Line(x0, y0 + d + 1, x1, y1 + d + 1, pal::kDarkWood[1]);
      c.Line(x0, y0, x1, y1, pal::kGrey[12]);
      c.Line(x0, y0 + 1, x1, y1 + 1, pal::kGrey[18]);
    };
    switch (kCodes[k]) {
      case 0: break;
      case 2: RailBed(c, 16, -4, 31, -4); rail(0, 15, 15, 0); break;
      case 3: rail(0, 16, 15, 31); break;
      case 4: RailBed(c, 0, -4, 15, -4); rail(16, 0, 31, 15); break;
      case 5: rail(16, 31, 31, 16); break;
      default: rail(0, 16, 31, 16); break;
    }
    if (kCodes[k] >= 6) {
      // The block stands at the end it guards: the left end stops or turns a cart moving left.
      const uint8_t mark = kCodes[k] >= 10 ? pal::kRed[1] : pal::kGold[1];
      c.Rect(kCodes[k] % 2 ? 24 : 2, 8, 6, 8, mark);
      c.RectOutline(kCodes[k] % 2 ? 24 : 2, 8, 6, 8, pal::kOutline);
    }
    if (k == 11 || k == 12 || k == 13 || k == 14) rail(0, 16, 31, 16);  // junctions: both ways
  }
  return b.Build(19);
}

}  // namespace

void DrawTerrain(BitmapSet& out) {
  using namespace pal;
  const Theme field{kGrass, kEarth, kWater, kLeaf, kOutlineBrown, 11};
  const Theme cave{kFoliage, kRock, kWater, kBlue, kOutline, 23};
  const Theme mine{kMood, kRock, kWater, kSlate, kOutline, 37};

  AddCanvas(out, 503, [&] {
    // The volcano's slopes dress their black rock and lava in cells after the fields' own, the
    // Wind Hill its turf after those, the volcano's foot its shaped rock after the hill's, the
    // last stage's high mountain its granite after the foot's.
    SheetBuilder b(32, 32, 16);
    for (int v = 0; v < 14; ++v) {
      VolcanicGroundCell(b.Cell(tiles::kVolcanicGround + v), v, kBlackRock);
      LavaCell(b.Cell(tiles::kLava + v), v);
    }
    DrawHillMaterials(b, tiles::kHillGround);
    DrawVolcanoSlopeMaterial(b);
    DrawMountainMaterial(b);
    return KeepFirstRows(GroundSheet(field), b.Build(tiles::kMountEnd), 4 * 32);
  }());
  AddCanvas(out, 501, LargeSheet(64, 64, 16, field, true, 1));
  AddCanvas(out, 507, WaterSheet(64, 96, field, 3));
  AddCanvas(out, 508, WithHouseFronts(SmallSheet(field, 4)));
  AddCanvas(out, 510, PieceSheet(field, 6));
  AddCanvas(out, 517, DeepLiquidSheet(field, 7));

  AddCanvas(out, 506, [&] {
    // The volcano's maps dress their ground and lava in cells after the cave's own, the hill's
    // hollows their turf after the caves' materials.
    SheetBuilder b(32, 32, 16);
    for (int v = 0; v < 14; ++v) {
      VolcanicGroundCell(b.Cell(tiles::kVolcanicGround + v), v, kHeartRock);
      LavaCell(b.Cell(tiles::kLava + v), v);
    }
    for (int v = 0; v < tiles::kVolcanicBackCount; ++v) VolcanicBackCell(b.Cell(tiles::kVolcanicBack + v), v);
    DrawCaveMaterials(b);
    DrawHillMaterials(b, tiles::kHollowGround);  // the hill's hollows, before the cave's backdrop
    return KeepFirstRows(GroundSheet(cave), b.Build(tiles::kHollowEnd), 4 * 32);
  }());
  AddCanvas(out, 505, [&] {
    // Cell 0 tiles the cave's whole backdrop: keep it dark and quiet.
    Canvas s = LargeSheet(64, 64, 16, cave, false, 8);
    Canvas back(64, 64);
    Speckle(back, 0, 0, 64, 64, kRock, 5, 7, 99);
    for (int k = 0; k < 6; ++k) back.Line(static_cast<int>(Noise(k, 0, 9) % 64), 0, static_cast<int>(Noise(k, 1, 9) % 64), 63, kRock[7]);
    s.Blit(back, 0, 0, false);
    return s;
  }());
  AddCanvas(out, 512, WaterSheet(64, 96, cave, 10));
  AddCanvas(out, 513, WithGnomeFronts(LargeSheet(64, 64, 16, cave, false, 11)));
  AddCanvas(out, 518, DeepLiquidSheet(cave, 12));

  Canvas mineGround = GroundSheet(mine);
  {
    // Cell 10 tiles the mine's backdrop.
    Canvas back(32, 32);
    Speckle(back, 0, 0, 32, 32, kRock, 5, 7, 77);
    back.Line(0, 20, 31, 12, kRock[7]);
    mineGround.Blit(back, 10 * 32, 0, false);
  }
  // The burning pools of the works dress their liquid in lava cells after the mine's own, the
  // caves their ground and walls in the materials after those.
  AddCanvas(out, 504, [&] {
    SheetBuilder b(32, 32, 16);
    for (int v = 0; v < 14; ++v) LavaCell(b.Cell(tiles::kLava + v), v);
    DrawCaveMaterials(b);
    return KeepFirstRows(mineGround, b.Build(tiles::kCaveMaterialsEnd), 4 * 32);
  }());
  AddCanvas(out, 515, WaterSheet(64, 96, mine, 13));
  AddCanvas(out, 516, WithInnRooms(LargeSheet(64, 64, 16, mine, false, 14)));
  AddCanvas(out, 519, DeepLiquidSheet(mine, 15));
  AddCanvas(out, 514, TrackSheet());
}

}  // namespace art
