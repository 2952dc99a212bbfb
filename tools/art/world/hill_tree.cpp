// The Wind Hill's big tree, the large scenery piece (160 x 160): an old oak on the turf, its
// roots gripping the ground, a trunk of furrowed bark forking into limbs, and a crown of leaf
// clumps lit from the upper left with the shade gathering under it; the fork and its limbs show
// under the crown's middle, so that it reads as a tree and not as a green ball.
#include <algorithm>
#include <cmath>

#include "draw_util.h"
#include "shaped_ground.h"
#include "world.h"

namespace art {
namespace {

constexpr int kSize = 160;
constexpr int kGround = 158;  // the turf line the roots go into: the piece stands on its cell's floor
constexpr int kSeed = 311;

int Pick(int k, int salt, int span) { return NoisePick(k, salt, kSeed, span); }

// A limb or root: a thick line tapering from w0 to w1, lit on its upper-left edge.
void Limb(Canvas& c, double x0, double y0, double x1, double y1, double w0, double w1) {
  const double len = std::hypot(x1 - x0, y1 - y0);
  const int steps = std::max(2, static_cast<int>(len));
  for (int s = 0; s <= steps; ++s) {
    const double t = static_cast<double>(s) / steps;
    const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t, r = (w0 + (w1 - w0) * t) / 2;
    const int ir = std::max(1, static_cast<int>(std::lround(r)));
    c.Circle(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), ir, pal::kDarkWood[2]);
    c.Set(static_cast<int>(std::lround(x - r * 0.6)), static_cast<int>(std::lround(y - r * 0.6)), pal::kWood[1]);
  }
}

// The trunk from the ground up to the fork: wider at its foot, leaning a little with the wind,
// lit on its left with furrows running up it and a knot on its shaded side.
void Trunk(Canvas& c) {
  for (int y = 78; y <= kGround; ++y) {
    const double t = (kGround - y) / 78.0;                     // 0 at the foot, 1 at the fork
    const int half = static_cast<int>(std::lround(13 - 5 * t + (t < 0.15 ? (0.15 - t) * 40 : 0)));
    const int mid = 80 + static_cast<int>(std::lround(3 * t * t));
    for (int x = mid - half; x <= mid + half; ++x) {
      const int across = (x - (mid - half)) * 8 / (2 * half + 1);  // 0 lit left .. 7 shaded right
      uint8_t col = across < 2 ? pal::kWood[across] : across < 5 ? pal::kWood[2 + (across - 2) / 2] : pal::kDarkWood[across - 4];
      // Furrows of the bark: dark lines that wander up the trunk.
      const int furrow = (x - mid + half + (y / 9) % 2) % 5;
      if (furrow == 0 && Pick(y / 3 + x * 7, 1, 4) != 0) col = pal::kDarkWood[3];
      c.Set(x, y, col);
    }
    c.Set(mid - half - 1, y, pal::kOutlineBrown);
    c.Set(mid + half + 1, y, pal::kOutlineBrown);
  }
  c.Ellipse(87, 112, 6, 8, pal::kOutlineBrown);  // a knot
  c.Ellipse(88, 113, 4, 5, pal::kDarkWood[3]);
  c.Set(88, 114, pal::kWood[2]);
}

// Roots spreading from the trunk's foot into the turf, the far ones thinner.
void Roots(Canvas& c) {
  // From high on the trunk's foot, arching out and down into the turf.
  const int ends[][4] = {{44, kGround, 72, 9}, {58, kGround + 1, 74, 7}, {104, kGround + 1, 86, 7}, {120, kGround, 88, 9}};
  for (const auto& e : ends) {
    const int midX = (e[2] + e[0]) / 2, midY = kGround - 7;
    Limb(c, e[2], kGround - 16, midX, midY, e[3], e[3] * 2 / 3);
    Limb(c, midX, midY, e[0], e[1], e[3] * 2 / 3, 2);
  }
  c.Rect(0, kGround + 2, kSize, kSize - kGround - 2, pal::kKey);  // below the turf line nothing shows
}

// The limbs from the fork into the crown; the leaves cover most of them.
void Limbs(Canvas& c) {
  Limb(c, 80, 84, 42, 44, 11, 4);
  Limb(c, 82, 84, 118, 38, 10, 4);
  Limb(c, 81, 82, 84, 24, 9, 3);
  Limb(c, 60, 64, 28, 62, 5, 2);
  Limb(c, 104, 58, 136, 66, 5, 2);
}

// One clump of leaves, shaded as a rounded mass lit from the upper left: its rim scalloped by
// the leaves, darker where it turns away and toward the lower right, a grain of single leaves
// over it and the brightest leaves catching the light. `depth` darkens the clumps further back.
void Clump(Canvas& c, int cx, int cy, int rx, int ry, int depth, int k) {
  for (int y = cy - ry - 4; y <= cy + ry + 4; ++y)
    for (int x = cx - rx - 4; x <= cx + rx + 4; ++x) {
      const double dx = static_cast<double>(x - cx) / rx, dy = static_cast<double>(y - cy) / ry;
      const double a = std::atan2(dy, dx);
      const double bump = 1 + 0.10 * std::sin(a * 7 + k) + 0.05 * std::sin(a * 13 + 2 * k) + Pick(x * 31 + y, k, 3) * 0.02;
      const double d = std::hypot(dx, dy) / bump;
      if (d > 1) continue;
      const double light = -0.55 * dx - 0.65 * dy + 0.7 * std::sqrt(std::max(0.0, 1 - d * d));
      int shade = static_cast<int>(std::lround(4.2 - light * 3.4)) + depth;
      const uint32_t n = Noise(x, y, kSeed + k);
      if (n % 7 == 0) shade -= 1;        // a leaf turned to the light
      else if (n % 7 == 1) shade += 1;   // a leaf in its neighbour's shadow
      if (d > 0.92) shade += 1;          // the edge turning away
      shade = std::clamp(shade, 0, 7);
      uint8_t col = pal::kFoliage[shade];
      if (shade == 0 && n % 3 == 0) col = pal::kLeaf[n % 2];
      c.Set(x, y, col);
    }
}

void Crown(Canvas& c) {
  // The back clumps first, darker; the front ones over them, lit; shade under the crown.
  struct C {
    int x, y, rx, ry, depth;
  };
  constexpr C kClumps[] = {
      {36, 70, 26, 18, 2}, {124, 68, 28, 18, 2}, {80, 70, 26, 14, 2},   // the shaded underside
      {26, 48, 22, 20, 1}, {134, 44, 22, 20, 1}, {58, 30, 28, 22, 1},
      {106, 26, 28, 22, 1}, {82, 14, 24, 14, 0}, {48, 58, 26, 18, 0},
      {112, 56, 26, 18, 0}, {80, 42, 30, 22, 0}, {62, 16, 18, 12, 0},
  };
  int k = 0;
  for (const C& cl : kClumps) Clump(c, cl.x, cl.y, cl.rx, cl.ry, cl.depth, k++);
}

}  // namespace

Canvas HillBigTree() {
  Canvas c(kSize, kSize);
  Trunk(c);
  Roots(c);
  Limbs(c);
  Crown(c);
  // The shade the crown casts down the trunk, thinning out below it.
  for (int y = 80; y < 104; ++y)
    for (int x = 60; x < 100; ++x) {
      const uint8_t v = c.Get(x, y);
      if ((pal::kWood.Contains(v) || pal::kDarkWood.Contains(v)) && static_cast<int>(Noise(x, y, kSeed) % 24) > y - 80)
        c.Set(x, y, pal::kDarkWood[3]);
    }
  c.Outline(pal::kOutline);
  // The turf line: tufts of grass where the roots go in, leaning with the wind.
  for (int x = 40; x < 122; x += 3) {
    if (Pick(x, 6, 3) == 0) continue;
    const int h = 3 + Pick(x, 5, 4);
    c.Line(x, kGround + 1, x + 2, kGround + 1 - h, pal::kGrass[2 + Pick(x, 7, 3)]);
  }
  return c;
}

}  // namespace art
