// Effect, item and shot sheets: 801 (32 x 32 effects and liquid surfaces), 802 (16 x 16
// particles), 803 (96 x 96 glows and the meteor), 804 (64 x 64 meteor sparkles), 811 (items),
// 814 (32 x 32 shots).
#include <algorithm>
#include <cmath>

#include "draw_util.h"
#include "world.h"

namespace art {
namespace {

using namespace pal;

// A soft round glow: rings of the ramp from dark outside to light in the middle.
void Glow(Canvas& c, int cx, int cy, int r, Ramp ramp) {
  // Largest circle first, as each smaller one covers the middle of the last. With r 10 and five
  // shades the radii are 10, 8, 6, 4 and 2.
  for (int k = 0; k < ramp.count; ++k) c.Circle(cx, cy, r - k * r / ramp.count, ramp[ramp.count - 1 - k]);
}

// A star of four long arms and four diagonal ones that reach half as far along each axis. The core
// is set last because all the lines cross the centre.
void Sparkle(Canvas& c, int cx, int cy, int r, uint8_t col, uint8_t core) {
  c.Line(cx - r, cy, cx + r, cy, col);
  c.Line(cx, cy - r, cx, cy + r, col);
  c.Line(cx - r / 2, cy - r / 2, cx + r / 2, cy + r / 2, col);
  c.Line(cx - r / 2, cy + r / 2, cx + r / 2, cy - r / 2, col);
  c.Set(cx, cy, core);
}

// A coin seen turning: frame f of 8, its width shrinking and growing.
void Coin(Canvas& c, int f, Ramp metal) {
  // The coin is edge-on at frame 3 and full width at 0, 6 and 7. Frame 7 repeats the full width to
  // hold the glint. The widths are even, so halving them keeps the coin centred on column 16.
  static constexpr int kWidths[8] = {20, 18, 12, 4, 12, 18, 20, 20};
  const int w = kWidths[f % 8];
  c.Ellipse(16 - w / 2 - 1, 5, w + 2, 22, kOutline);
  c.Ellipse(16 - w / 2, 6, w, 20, metal[2]);
  // At width 4 the inner face would be w - 4 = 0 wide, so the edge-on frame has just the rim
  // colour.
  if (w > 6) {
    c.Ellipse(16 - w / 2 + 2, 8, w - 4, 16, metal[1]);
    c.Rect(15, 11, 2, 10, metal[3]);
    c.Set(16 - w / 2 + 3, 9, metal[0]);
  }
  if (f == 7) Sparkle(c, 22, 8, 3, kLight[0], kFire[0]);
}

// The wave is 32 pixels long, the width of the cell, so cells side by side join without a step.
// Each phase moves it by 8 pixels, so phases 0 to 3 make a full loop.
void LiquidSurface(Canvas& c, int phase, Ramp r) {
  for (int x = 0; x < 32; ++x) {
    // The crest row runs from 0 to 4, since 1.5 rounds away from zero to 2. The body's height of
    // 30 - y then ends it at row 31 in each column.
    const int y = 2 + static_cast<int>(std::lround(1.5 * std::sin((x + phase * 8) * M_PI / 16)));
    c.Rect(x, y, 1, 2, r[0]);
    c.Rect(x, y + 2, 1, 30 - y, r[3]);
  }
}

Canvas EffectSheet() {
  SheetBuilder b(32, 32, 8);
  Sparkle(b.Cell(0), 16, 16, 10, kSpark[0], kFire[0]);
  Sparkle(b.Cell(1), 16, 16, 6, kLight[1], kFire[0]);
  for (int k = 2; k < 8; ++k) Sparkle(b.Cell(k), 16, 16, 3 + k, kGlow[k % 3], kFire[0]);
  for (int k = 0; k < 4; ++k) {  // explosion burst
    Glow(b.Cell(8 + k), 16, 16, 6 + k * 3, kFire);
    // The darker disc grows from radius 0 to 6 while the glow grows from 6 to 15, so the burst
    // seems to burn out from its middle.
    b.Cell(8 + k).Circle(16, 16, k * 2, kFire[k + 2]);
  }
  for (int k = 0; k < 4; ++k) {  // coin sparkle
    Sparkle(b.Cell(12 + k), 16, 16, 4 + k * 3, kLight[k], kFire[0]);
  }
  LiquidSurface(b.Cell(16), 0, kSky);
  for (int k = 0; k < 4; ++k) LiquidSurface(b.Cell(16 + k), k, kSky);     // 102, 202
  for (int k = 0; k < 4; ++k) LiquidSurface(b.Cell(20 + k), k, kWater);   // liquid 1
  for (int k = 0; k < 4; ++k) LiquidSurface(b.Cell(24 + k), k, kTeal);    // 104
  for (int k = 0; k < 4; ++k) LiquidSurface(b.Cell(28 + k), k, kLava);    // liquid 2
  for (int k = 0; k < 3; ++k) {  // bubbles in liquid 1 and 2
    // Three sizes, with radii 3, 5 and 7, in a group of four cells: 35 and 39 get no drawing here.
    b.Cell(32 + k).CircleOutline(16, 16, 3 + k * 2, kWater[0]);
    b.Cell(32 + k).Set(14, 13, kFire[0]);
    b.Cell(36 + k).CircleOutline(16, 16, 3 + k * 2, kLava[1]);
    b.Cell(36 + k).Set(14, 13, kFire[0]);
  }
  for (int k = 0; k < 8; ++k) {  // stars circling a knocked-out head
    Canvas& c = b.Cell(40 + k);
    for (int s = 0; s < 3; ++s) {
      // Three stars 120 degrees apart turn 45 degrees per frame, so the eighth frame leads back to
      // the first. The radii 10 and 4 flatten the circle into a ring seen from the side.
      const double a = (k * 45 + s * 120) * M_PI / 180;
      Star(c, 16 + static_cast<int>(10 * std::cos(a)), 16 + static_cast<int>(4 * std::sin(a)), 4, kLight[2]);
    }
  }
  return b.Build(48);
}

Canvas SmallEffectSheet() {
  SheetBuilder b(16, 16, 8);
  for (int k = 0; k < 2; ++k) {  // leaf
    // The second frame moves the left tip up and the right tip down by 3, which tilts the leaf.
    Point p[4] = {{2, 8 - k * 3}, {8, 3}, {14, 8 + k * 3}, {8, 13}};
    b.Cell(k).Polygon(p, kLeaf[1 + k]);
    b.Cell(k).Line(3, 8, 13, 8, kGreen[3]);
  }
  for (int k = 0; k < 2; ++k) {  // debris
    Point p[4] = {{3, 4 + k}, {11, 2}, {13, 10 - k}, {5, 13}};
    b.Cell(2 + k).Polygon(p, kRock[3 + k]);
    // The light edge runs between the polygon's first two points, so it has to change along with
    // them.
    b.Cell(2 + k).Line(3, 4 + k, 11, 2, kRock[1]);
  }
  for (int k = 0; k < 4; ++k) Sparkle(b.Cell(4 + k), 8, 8, 6 - k, kMagic[k], kFire[0]);
  for (int k = 0; k < 4; ++k) b.Cell(8 + k).Circle(8, 8, 5 - k, kGlow[k % 3]);
  for (int k = 0; k < 4; ++k) {  // sparks of the rail cart
    // The far ends are (4, 2), (6, 3), (8, 4) and (10, 5), so the spark swings to the right and
    // shortens.
    b.Cell(12 + k).Line(8, 8, 8 - 4 + k * 2, 2 + k, kFire[2]);
    b.Cell(12 + k).Set(8, 8, kFire[0]);
  }
  return b.Build(16);
}

Canvas LargeSheet() {
  SheetBuilder b(96, 96, 4);
  Glow(b.Cell(0), 48, 48, 46, kLight);          // the heroine's light
  Canvas& meteor = b.Cell(1);
  // The trail runs from (60, 36) up and left to (31, 7), its radius falling from 14 to 5 and its
  // shade going from 2 to 6. The glow and then the rock are drawn over it.
  for (int k = 0; k < 30; ++k) meteor.Circle(60 - k, 36 - k, 14 - k / 3, kFire[std::min(6, 2 + k / 6)]);
  Glow(meteor, 62, 62, 22, kFire);
  Lump(meteor, 50, 50, 26, 26, kRock, kOutline);
  Glow(b.Cell(2), 48, 48, 46, kMagic);          // the glow before a boss acts
  Glow(b.Cell(3), 48, 48, 40, kSpark);
  return b.Build(4);
}

Canvas Effect64Sheet() {
  SheetBuilder b(64, 64, 4);
  for (int k = 0; k < 4; ++k) {
    Sparkle(b.Cell(k), 32, 32, 12 + k * 4, kLight[k], kFire[0]);
    // This disc covers the centre pixel set by Sparkle and shrinks from radius 4 to 1 while the
    // arms grow from 12 to 24.
    b.Cell(k).Circle(32, 32, 4 - k, kFire[1]);
  }
  return b.Build(4);
}

Canvas ItemSheet() {
  SheetBuilder b(32, 32, 8);
  for (int f = 0; f < 8; ++f) {
    Coin(b.Cell(16 + f), f, kGold);
    Coin(b.Cell(24 + f), f, kGrey);
    Coin(b.Cell(32 + f), f, kOrange);
  }
  // Silver wants a lighter part of the grey ramp.
  for (int f = 0; f < 8; ++f) {
    Canvas& c = b.Cell(24 + f);
    // Moves shades 0, 1, 2 and 3 to 4, 8, 12 and 16. The targets lie past the four sources, so a
    // later pass doesn't shift a pixel again.
    for (int k = 0; k < 4; ++k) c.Replace(kGrey[k], kGrey[4 + k * 4]);
  }
  Heart(b.Cell(40), 6, 8, 20, kRed[1], kWhiteCloth[0]);
  b.Cell(40).Outline(kOutline);
  Canvas& magic = b.Cell(41);  // a blue potion
  magic.Rect(13, 4, 6, 6, kWood[1]);
  magic.Circle(16, 19, 9, kBlue[1]);
  magic.Circle(14, 17, 3, kBlue[0]);
  magic.Outline(kOutline);
  Canvas& time = b.Cell(42);  // an hourglass
  // Both triangles meet at (16, 16), the neck. The wooden caps come afterwards to cover the outer
  // edges of the glass.
  Point top[3] = {{7, 4}, {25, 4}, {16, 16}};
  Point bottom[3] = {{16, 16}, {25, 28}, {7, 28}};
  time.Polygon(top, kSky[1]);
  time.Polygon(bottom, kGold[1]);
  time.Rect(6, 2, 20, 3, kWood[2]);
  time.Rect(6, 28, 20, 3, kWood[2]);
  time.Outline(kOutline);
  Canvas& key = b.Cell(43);
  // Two rings of radius 5 and 4 make a thicker bow and leave its middle open.
  key.CircleOutline(10, 12, 5, kGold[1]);
  key.CircleOutline(10, 12, 4, kGold[2]);
  key.Rect(14, 11, 14, 3, kGold[1]);
  key.Rect(22, 14, 2, 5, kGold[2]);
  key.Rect(26, 14, 2, 4, kGold[2]);
  key.Outline(kOutline);
  return b.Build(48);
}

Canvas ShotSheet32() {
  SheetBuilder b(32, 32, 8);
  // 0, 1: a dart flying left and right.
  for (int k = 0; k < 2; ++k) {
    Canvas& c = b.Cell(k);
    c.Ellipse(6, 13, 20, 6, kRed[1]);
    // The bright tip is at the end the dart flies toward, the left for cell 0 and the right for
    // cell 1.
    c.Rect(k ? 20 : 6, 14, 6, 4, kFire[2]);
    c.Outline(kOutline);
  }
  for (int k = 0; k < 2; ++k) {  // 8, 9: a landing mine blinking
    Canvas& c = b.Cell(8 + k);
    c.Ellipse(8, 14, 16, 14, kGrey[22]);
    c.Circle(16, 16, 2, k ? kRed[0] : kRed[3]);
    c.Outline(kOutline);
  }
  for (int k = 0; k < 5; ++k) Glow(b.Cell(10 + k), 16, 16, 10 - k * 2, kGlow);  // orb and trail
  for (int k = 0; k < 4; ++k) {  // 16-19: a spinning blade
    Canvas& c = b.Cell(16 + k);
    // The four arms look the same after a quarter turn, so four steps of 22.5 degrees loop
    // smoothly.
    const double a = k * M_PI / 8;
    for (int s = 0; s < 4; ++s) {
      const double t = a + s * M_PI / 2;
      c.Line(16, 16, 16 + static_cast<int>(10 * std::cos(t)), 16 + static_cast<int>(10 * std::sin(t)), kGrey[6]);
    }
    c.Circle(16, 16, 3, kGrey[14]);
    c.Outline(kOutline);
  }
  for (int k = 0; k < 12; ++k) {  // 20-31: needles of several colours, facing left / right
    Canvas& c = b.Cell(20 + k);
    // Halving k gives both directions of a needle the same colour. The three colours then repeat,
    // so cells 20 and 21 match 26 and 27.
    const uint8_t col = (k / 2) % 3 == 0 ? kIce[2] : (k / 2) % 3 == 1 ? kGreen[1] : kMagic[3];
    c.Rect(4, 15, 24, 3, col);
    c.Rect(k % 2 ? 26 : 2, 14, 4, 5, kFire[1]);
    c.Outline(kOutline);
  }
  return b.Build(32);
}

}  // namespace

// Each sheet is built in its own SheetBuilder and shares no canvas with the others, so a cell can
// be redrawn without touching another sheet. A change to a helper such as Glow or Sparkle shows in
// several of them.
void DrawEffects(BitmapSet& out) {
  AddCanvas(out, 801, EffectSheet());
  AddCanvas(out, 802, SmallEffectSheet());
  AddCanvas(out, 803, LargeSheet());
  AddCanvas(out, 804, Effect64Sheet());
  AddCanvas(out, 811, ItemSheet());
  AddCanvas(out, 814, ShotSheet32());
}

}  // namespace art
