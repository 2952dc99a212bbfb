// The 640 x 480 backgrounds: 401 a daytime sky over hills (fields, town, houses' windows),
// 402 a deep forest (the gnome country). They scroll sideways and repeat every 640 pixels, so
// every shape here repeats with that period. They never scroll up or down, so their lower part
// is what a bottomless pit shows under the floor's edge: neither holds any ground of its own
// there (no turf, no soil), only the land far off sinking into haze or the trunks into gloom,
// so that a pit reads as a drop and not as a hollow to step down into.
#include <algorithm>
#include <cmath>

#include "draw_util.h"
#include "world.h"

namespace art {
namespace {

using namespace pal;

int Wave(int x, double a1, int p1, double a2, int p2, double phase) {
  return static_cast<int>(a1 * std::sin(2 * M_PI * x / 640 * p1 + phase) + a2 * std::sin(2 * M_PI * x / 640 * p2 + phase * 2));
}

void Hills(Canvas& c, int base, double a1, int p1, double a2, int p2, double phase, Ramp r, int from, int to) {
  for (int x = 0; x < 640; ++x) {
    const int top = base + Wave(x, a1, p1, a2, p2, phase);
    for (int y = std::max(top, 0); y < 480; ++y) {
      const int shade = from + (to - from) * std::min(y - top, 120) / 120;
      c.Set(x, y, r[shade]);
    }
  }
}

// An ordered dither threshold (0-15) that repeats every 4 pixels, so the picture still tiles.
int Dither(int x, int y) {
  constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return kBayer[y % 4][x % 4];
}

// From row `from` down to `to` the picture fades into `veil`: dithered at first, then whole.
void Veil(Canvas& c, int from, int to, uint8_t veil) {
  for (int y = from; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (y >= to || Dither(x, y) < (y - from) * 16 / (to - from)) c.Set(x, y, veil);
}

void Cloud(Canvas& c, int x, int y, int w) {
  for (int dx : {0, 640, -640}) {
    c.Ellipse(x + dx, y + w / 6, w, w / 3, kSky[1]);
    c.Ellipse(x + dx + w / 5, y, w / 2, w / 3, kSky[0]);
    c.Ellipse(x + dx + w / 2, y + w / 12, w / 3, w / 4, kSky[0]);
  }
}

}  // namespace

void DrawBackgrounds(BitmapSet& out) {
  Canvas day(640, 480);
  for (int y = 0; y < 480; ++y) day.Rect(0, y, 640, 1, kSky[7 - std::min(7, y * 8 / 300)]);
  Cloud(day, 60, 60, 140);
  Cloud(day, 330, 110, 100);
  Cloud(day, 500, 40, 170);
  // Far mountains and two bands of wooded hills, the nearer darker, their feet in the valley's
  // mist: the lowest rows are haze, the land far below.
  Hills(day, 280, 40, 2, 14, 5, 0.3, kSlate, 0, 1);
  Hills(day, 320, 30, 3, 10, 7, 1.1, kFoliage, 0, 2);
  Hills(day, 360, 20, 4, 8, 9, 2.0, kFoliage, 2, 5);
  Veil(day, 380, 430, kSky[1]);
  Veil(day, 440, 470, kSky[0]);
  AddCanvas(out, 401, day);

  Canvas forest(640, 480);
  for (int y = 0; y < 480; ++y) forest.Rect(0, y, 640, 1, kFoliage[std::min(7, 4 + y * 4 / 480)]);
  for (int layer = 0; layer < 3; ++layer) {
    for (int k = 0; k < 10; ++k) {
      const int x = k * 64 + layer * 21, w = 44 + layer * 10;
      for (int dx : {0, 640, -640}) {
        forest.Rect(x + dx + w / 2 - 6, 160 + layer * 60, 12, 480, kDarkWood[3 - layer]);
        forest.Ellipse(x + dx, 60 + layer * 60 + static_cast<int>(Noise(k, layer, 4) % 40), w, 150, kFoliage[7 - layer * 2]);
      }
    }
  }
  for (int k = 0; k < 40; ++k)  // light through the leaves
    forest.Circle(static_cast<int>(Noise(k, 0, 8) * 640 / 256), static_cast<int>(Noise(k, 1, 8) * 300 / 256), 2, kLeaf[0]);
  // The trunks go down into the gloom under the trees: no forest floor to be seen.
  Veil(forest, 380, 450, kFoliage[7]);
  AddCanvas(out, 402, forest);
}

}  // namespace art
