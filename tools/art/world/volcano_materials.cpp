// The volcano's heart as a material of its own: red-brown stone in four sets (stones, a wide
// glowing fissure, bands of basalt, a pocket of obsidian) under a crust of cinders with embers,
// the scorched wall behind the ways and the scenery its maps strew. The glow is drawn in the
// effect colours, which no palette mode recolours; the wall in the mood ramp, which the
// volcano's palette mode turns to the red-brown of the mountain's heart.
// The volcano's foot outside shares its scenery, on a key, with a black rock of its own.
#include "draw_util.h"
#include "shaped_ground.h"
#include "world.h"

namespace art {
namespace {

int At(int k, int salt, int seed, int span) { return NoisePick(k, salt, seed, span); }

// The colours of the volcano's two rocks, drawn in the same shapes: the heart's red-brown stone
// and the foot's black rock under ash.
struct RockColours {
  Ramp body;
  int bodyFrom, bodyTo;
  uint8_t stone, stoneLit, split;  // the stones in the body, their lit corner, every dark split
  uint8_t fissureHot, fissureCool, crackGlow;
  uint8_t band;                    // the bands of set 2
  uint8_t glint, glintHot;         // the glints of the glass of set 3
  int crustFrom, crustTo;          // shades of the grey ramp
  uint8_t lip, cinder;
  int embers;                      // embers in the crust beside its set number
};
constexpr RockColours kHeart{pal::kBrick,         2,           3,           pal::kEarth[6], pal::kBrick[0],
                             pal::kOutlineBrown,  pal::kFire[3], pal::kFire[5], pal::kFire[5], pal::kBrick[3],
                             pal::kGrey[18],      pal::kGrey[12], 18,          24,            pal::kBrick[0],
                             pal::kGrey[26],      2};
// The foot's cracks barely glow: the heat is far below.
constexpr RockColours kFoot{pal::kGrey,       25,            29,            pal::kGrey[31], pal::kGrey[21],
                            pal::kOutline,    pal::kFire[5], pal::kFire[6], pal::kFire[6], pal::kGrey[20],
                            pal::kGrey[14],   pal::kGrey[10], 12,           18,            pal::kGrey[10],
                            pal::kGrey[20],   1};

void RockBody(Canvas& c, int set, int seed, const RockColours& r) {
  Speckle(c, 0, 0, 32, 32, r.body, r.bodyFrom, r.bodyTo, seed);
  for (int k = 0; k < 5; ++k) {
    const int x = 2 + At(k, 1, seed, 27), y = 3 + At(k, 2, seed, 26);
    c.Rect(x, y, 3, 2, r.stone);
    c.Set(x, y, r.stoneLit);
  }
  switch (set) {
    case 1: {  // a wide fissure glowing with the heat below
      const int x0 = 8 + At(0, 3, seed, 16);
      for (int y = 9; y < 29; ++y) {
        const int x = x0 + (y / 4) % 3 - 1;
        c.Rect(x - 1, y, 4, 1, r.split);
        c.Rect(x, y, 2, 1, y > 14 && y < 24 ? r.fissureHot : r.fissureCool);
      }
      break;
    }
    case 2:  // bands of darker basalt, or of ash between old flows
      for (int k = 0; k < 2; ++k) {
        const int y = 11 + k * 9 + At(k, 4, seed, 3);
        c.Rect(0, y, 32, 3, r.band);
        c.Rect(0, y + 3, 32, 1, r.split);
      }
      break;
    case 3: {  // a pocket of black glass
      const int x = 7 + At(0, 5, seed, 12), y = 12 + At(0, 6, seed, 8);
      c.Ellipse(x, y, 12, 9, pal::kGrey[30]);
      c.Rect(x + 3, y + 2, 3, 1, r.glint);
      c.Set(x + 3, y + 3, r.glintHot);
      break;
    }
    default: {  // a thin crack
      const int x0 = 6 + At(1, 7, seed, 20);
      c.Line(x0, 12, x0 + 3, 26, r.split);
      c.Line(x0 + 1, 12, x0 + 4, 26, r.crackGlow);
      break;
    }
  }
}

void RockTop(Canvas& c, int set, int seed, const RockColours& r) {
  // The crust: cinders over a lit lip, embers glowing in it.
  Speckle(c, 0, 1, 32, 6, pal::kGrey, r.crustFrom, r.crustTo, seed + 3);
  c.Rect(0, 0, 32, 1, pal::kOutline);
  c.Rect(0, 1, 32, 1, r.lip);
  for (int x = 0; x < 32; ++x)
    if (At(x, 8, seed, 3) == 0) c.Rect(x, 7, 1, 1 + At(x, 9, seed, 2), r.cinder);
  for (int k = 0; k < r.embers + set; ++k) {
    const int ex = 2 + At(k, 10, seed, 28), ey = 2 + At(k, 11, seed, 4);
    c.Set(ex, ey, pal::kFire[k % 2 ? 3 : 4]);
    c.Set(ex + 1, ey, pal::kFire[5]);
  }
}

void VolcanoBody(Canvas& c, int set, int seed) { RockBody(c, set, seed, kHeart); }
void VolcanoTop(Canvas& c, int set, int seed) { RockTop(c, set, seed, kHeart); }

void VolcanoUnder(Canvas& c, int set, int seed) {
  // The underside in shadow; now and then a drop of molten rock gathering on it.
  c.Rect(0, 27, 32, 5, pal::kOutlineBrown);
  c.Rect(0, 26, 32, 1, pal::kBrick[3]);
  if (set % 2) {
    const int x = 4 + At(0, 12, seed, 24);
    c.Rect(x, 29, 2, 3, pal::kFire[4]);
    c.Set(x, 31, pal::kFire[2]);
  }
}

void VolcanoBack(Canvas& c, int v) {
  const int seed = 711 + v;
  Speckle(c, 0, 0, 32, 32, pal::kMood, 5, 7, seed);
  for (int k = 0; k < 4; ++k) {
    const int x = At(k, 1, seed, 28), y = At(k, 2, seed, 28);
    c.Rect(x, y, 4, 2, pal::kOutlineBrown);
    c.Set(x, y, pal::kBrick[3]);
  }
  switch (v) {
    case 1: c.Line(6, 4, 12, 18, pal::kFire[6]); break;  // a seam glowing deep red
    case 2:  // a seep of lava down the wall, cooling as it runs
      for (int y = 0; y < 32; ++y) c.Set(15 + (y / 5) % 2, y, pal::kFire[y < 12 ? 4 : 6]);
      break;
    case 3:  // the ridge of an old cooled flow
      c.Line(0, 20, 31, 16, pal::kOutlineBrown);
      c.Line(0, 19, 31, 15, pal::kBrick[2]);
      break;
    case 4:  // soot streaks where smoke rose
      for (int x = 8; x < 26; x += 6) c.Line(x, 31, x + 2, 6, pal::kOutline);
      break;
    default: break;
  }
}

// The scenery's pieces without what stands behind them: the caves draw them over their wall, the
// volcano's foot on a key with the sky behind.
void VolcanoPiece(Canvas& c, int kind) {
  switch (kind) {
    case 0:  // a stalactite of cooled rock with a glowing drip
      for (int y = 0; y < 22; ++y) c.Rect(16 - (22 - y) / 4, y, 1 + (22 - y) / 2, 1, pal::kBrick[y < 4 ? 2 : 3]);
      c.Rect(15, 22, 2, 3, pal::kFire[4]);
      c.Set(15, 26, pal::kFire[2]);
      break;
    case 1:  // cinders clinging under the roof
      for (int k = 0; k < 6; ++k) c.Ellipse(3 + k * 4, 1 + (k % 3) * 3, 5, 4, pal::kGrey[24 - k % 2 * 3]);
      c.Set(12, 5, pal::kFire[4]);
      break;
    case 2:  // a lip of crust, embers in it
      c.Rect(0, 0, 32, 7, pal::kGrey[22]);
      c.Rect(0, 7, 32, 1, pal::kOutline);
      for (int x = 2; x < 32; x += 7) c.Set(x, 3, pal::kFire[3]);
      break;
    case 3:  // a little cinder cone, smoking
      for (int y = 20; y < 32; ++y) c.Rect(16 - (y - 18), y, 2 * (y - 18), 1, pal::kGrey[22 - (y - 20) / 4]);
      c.Rect(14, 19, 4, 2, pal::kFire[3]);
      c.Ellipse(12, 8, 8, 6, pal::kNeutral[1]);
      c.Ellipse(16, 2, 7, 5, pal::kNeutral[0]);
      break;
    case 4:  // shards of black glass
      c.Line(8, 31, 11, 19, pal::kGrey[30]);
      c.Line(9, 31, 12, 19, pal::kGrey[18]);
      c.Line(16, 31, 18, 23, pal::kGrey[30]);
      c.Line(22, 31, 21, 21, pal::kGrey[30]);
      c.Line(23, 31, 22, 21, pal::kGrey[14]);
      break;
    case 5:  // a steam vent: a crack in the floor breathing
      c.Rect(11, 29, 10, 3, pal::kOutline);
      c.Rect(13, 29, 6, 1, pal::kFire[5]);
      c.Ellipse(10, 17, 10, 9, pal::kNeutral[2]);
      c.Ellipse(13, 8, 8, 7, pal::kNeutral[1]);
      break;
    case 6:  // charred bones
      c.Line(5, 30, 18, 27, pal::kGrey[12]);
      c.Line(12, 31, 26, 30, pal::kGrey[14]);
      c.Ellipse(20, 23, 8, 7, pal::kGrey[13]);
      c.Rect(22, 25, 2, 2, pal::kOutline);
      break;
    case 7:  // a vein of magma in the wall
      for (int x = 2; x < 30; ++x) c.Set(x, 16 + (x * 7 / 5) % 5 - 2, pal::kFire[x % 5 ? 4 : 2]);
      break;
    case 8:  // nodules of black glass in the wall, a red glint on each (nothing round and bright:
             // a coin is round and bright)
      for (int k = 0; k < 3; ++k) {
        const int x = 6 + k * 8, y = 10 + (k % 2) * 7;
        c.Rect(x, y, 5, 3, pal::kGrey[30]);
        c.Set(x + 1, y, pal::kFire[5]);
      }
      break;
    default:  // an ember crack
      c.Line(10, 4, 20, 28, pal::kOutlineBrown);
      c.Line(11, 4, 21, 28, pal::kFire[3]);
      break;
  }
}

void VolcanoScenery(Canvas& c, int kind) {
  VolcanoBack(c, kind % 2 ? 0 : 7);
  VolcanoPiece(c, kind);
}

void VolcanoColumn(Canvas& c, int piece) {
  VolcanoBack(c, 0);
  // A column of basalt, its joints dark, a glow at its foot.
  c.Rect(10, 0, 12, 32, pal::kBrick[3]);
  c.Rect(10, 0, 2, 32, pal::kBrick[1]);
  c.Rect(16, 0, 1, 32, pal::kOutlineBrown);
  c.Rect(21, 0, 1, 32, pal::kOutlineBrown);
  for (int y = 5 + piece * 3; y < 32; y += 11) c.Rect(10, y, 12, 1, pal::kOutlineBrown);
  if (piece == 0) {
    c.Rect(6, 27, 20, 5, pal::kGrey[22]);
    c.Rect(8, 30, 3, 1, pal::kFire[4]);
  } else if (piece == 2) {
    c.Rect(7, 0, 18, 5, pal::kBrick[3]);
    c.Rect(7, 5, 18, 1, pal::kOutlineBrown);
  }
}

// A column of basalt filling its cell's width, so that she stops where it is drawn: three faces of
// the prism, lit on the left and in shadow on the right, dark joints across them a few rows apart
// (staggered from face to face), the lava's glow along its edges. The head's top is a face of its
// own, cinders over a lit rim, where she stands; the foot glows where the lava laps at it.
void VolcanoPillar(Canvas& c, int piece) {
  c.Rect(0, 0, 32, 32, pal::kGrey[25]);
  c.Rect(1, 0, 9, 32, pal::kGrey[21]);
  c.Rect(22, 0, 9, 32, pal::kGrey[28]);
  c.Rect(0, 0, 1, 32, pal::kOutline);
  c.Rect(31, 0, 1, 32, pal::kOutline);
  c.Rect(10, 0, 1, 32, pal::kGrey[29]);
  c.Rect(21, 0, 1, 32, pal::kOutline);
  c.Rect(1, 0, 1, 32, pal::kFire[6]);  // the lava's light on its edge
  constexpr int kHead = 0;
  for (int y = piece == kHead ? 9 : 3; y < 32; y += 10) {
    c.Rect(1, y, 9, 1, pal::kOutline);
    c.Rect(11, y + 3, 10, 1, pal::kOutline);
    c.Rect(22, y + 6, 9, 1, pal::kOutline);
  }
  if (piece == kHead) {
    c.Rect(0, 0, 32, 1, pal::kOutline);
    Speckle(c, 1, 1, 30, 4, pal::kGrey, 16, 22, 947);
    c.Rect(1, 1, 30, 1, pal::kGrey[14]);
    c.Rect(0, 5, 32, 1, pal::kOutline);
    c.Set(7, 2, pal::kFire[4]);
    c.Set(8, 2, pal::kFire[5]);
    c.Set(23, 3, pal::kFire[3]);
  } else if (piece == tiles::kVolcanoPillarFoot) {
    c.Rect(1, 26, 30, 6, pal::kGrey[27]);
    c.Rect(1, 29, 30, 1, pal::kFire[6]);
    c.Rect(1, 30, 30, 2, pal::kFire[5]);
    for (int x = 3; x < 31; x += 6) c.Set(x, 28, pal::kFire[4]);
  }
}

void SlopeBody(Canvas& c, int set, int seed) { RockBody(c, set, seed, kFoot); }
void SlopeTop(Canvas& c, int set, int seed) { RockTop(c, set, seed, kFoot); }

void SlopeUnder(Canvas& c, int set, int seed) {
  c.Rect(0, 27, 32, 5, pal::kOutline);
  c.Rect(0, 26, 32, 1, pal::kGrey[30]);
  if (set % 2) c.Rect(4 + At(0, 12, seed, 24), 29, 3, 2, pal::kGrey[22]);  // a cinder stuck under it
}

}  // namespace

void DrawVolcanoSlopeMaterial(SheetBuilder& b) {
  const GroundLook look{SlopeBody, SlopeTop, SlopeUnder, pal::kOutline, pal::kGrey[22], pal::kGrey[14], 281};
  for (int set = 0; set < tiles::kMaterialSets; ++set)
    for (int shape = 0; shape < 14; ++shape) ShapedCell(b.Cell(tiles::kSlopeGround + set * 14 + shape), shape, set, look);
  // Standing: the cinder cone, the shards, the steam vent, the bones; hanging: cinders, a lip.
  constexpr int kStanding[tiles::kSlopeStandingCount] = {3, 4, 5, 6};
  constexpr int kHanging[tiles::kSlopeHangingCount] = {1, 2};
  for (int k = 0; k < tiles::kSlopeStandingCount; ++k) {
    Canvas& c = b.Cell(tiles::kSlopeStanding + k);
    c.Clear();
    VolcanoPiece(c, kStanding[k]);
  }
  for (int k = 0; k < tiles::kSlopeHangingCount; ++k) {
    Canvas& c = b.Cell(tiles::kSlopeHanging + k);
    c.Clear();
    VolcanoPiece(c, kHanging[k]);
  }
}

void DrawVolcanoMaterial(SheetBuilder& b) {
  DrawMaterial(b, tiles::kVolcano,
               {VolcanoBody, VolcanoTop, VolcanoUnder, pal::kOutlineBrown, pal::kBrick[1], pal::kBrick[0], 263},
               VolcanoBack, VolcanoScenery, VolcanoColumn);
  for (int piece = 0; piece < tiles::kVolcanoPillarCount; ++piece) VolcanoPillar(b.Cell(tiles::kVolcanoPillar + piece), piece);
}

}  // namespace art
