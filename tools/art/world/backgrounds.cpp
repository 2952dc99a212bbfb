// The 640 x 480 backgrounds: 401 a daytime sky over hills (fields, town, houses' windows),
// 402 a deep forest (the gnome country). They scroll sideways and repeat every 640 pixels, so
// every shape here repeats with that period.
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
  Hills(day, 300, 40, 2, 14, 5, 0.3, kSlate, 0, 1);
  Hills(day, 350, 30, 3, 10, 7, 1.1, kFoliage, 1, 4);
  Hills(day, 400, 20, 4, 8, 9, 2.0, kGrass, 2, 6);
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
  Hills(forest, 420, 10, 3, 5, 8, 0.5, kEarth, 4, 7);
  AddCanvas(out, 402, forest);
}

}  // namespace art
