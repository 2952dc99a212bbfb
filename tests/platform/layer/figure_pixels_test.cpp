// Pictures that faster code must keep to the pixel: polygons filled and stroked through a
// drawing context, and stretched blits, keyed and not, enlarged and reduced and cut at the edges.
// The hashes were taken from the plain code (one division a pixel column step for the blits)
// before it was made faster.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "layer_fixture.h"
#include "platform/device_context.h"
#include "platform/gdi.h"

namespace {

uint64_t Hash(const Surface& s) {
  uint64_t h = 1469598103934665603ull;
  for (int32_t i = 0; i < s.width * s.height; ++i) h = (h ^ s.Pixels()[i]) * 1099511628211ull;
  return h;
}

// A small repeatable sequence, so that the figures are the same on every run.
struct Sequence {
  uint32_t state;
  int32_t Next(int32_t lo, int32_t hi) {
    state = state * 1664525u + 1013904223u;
    const uint64_t range = static_cast<uint64_t>(int64_t{hi} - lo + 1);
    return static_cast<int32_t>(lo + static_cast<int64_t>(uint64_t{state} * range >> 32));
  }
};

TEST(FigurePixels, PolygonsKeepTheirPixels) {
  struct Case {
    const char* what;
    int32_t corners, lo, hi, penWidth;
    uint64_t hash;
  } cases[] = {
      {"small figures inside the surface", 5, 0, 96, 1, 1626282055312416287u},
      {"many corners", 38, 0, 96, 1, 5232267660792857111u},
      {"far over the edges", 7, -300, 400, 1, 1061742346448636541u},
      {"huge coordinates", 6, -2000000000, 2000000000, 1, 6021788780469003139u},
      {"wide pen", 6, -20, 110, 5, 8121882724731267050u},
  };
  for (const Case& c : cases) {
    auto surface = MakeSurface(96, 64, COLOUR_KEY_NONE, 0);
    HDC dc = nullptr;
    ASSERT_EQ(surface->GetDC(&dc), 0);
    Sequence seq{42};
    std::vector<HGDIOBJ> made;
    for (int32_t figure = 0; figure < 24; ++figure) {
      HPEN pen = Gdi::CreatePen(c.penWidth, RGB(seq.Next(0, 255), seq.Next(0, 255), 0));
      HBRUSH brush = Gdi::CreateBrush(RGB(0, seq.Next(0, 255), seq.Next(0, 255)));
      made.push_back(pen);
      made.push_back(brush);
      SelectObject(dc, pen);
      SelectObject(dc, brush);
      std::vector<POINT> points(static_cast<size_t>(c.corners));
      for (POINT& p : points)
        p = {seq.Next(c.lo, c.hi), seq.Next(static_cast<int32_t>(int64_t{c.lo} * 2 / 3),
                                            static_cast<int32_t>(int64_t{c.hi} * 2 / 3))};
      Polygon(dc, points.data(), c.corners);
    }
    surface->ReleaseDC(dc);
    for (HGDIOBJ o : made) DeleteObject(o);
    EXPECT_EQ(Hash(*surface), c.hash) << c.what;
  }
}

TEST(FigurePixels, StretchedBlitsKeepTheirPixels) {
  struct Case {
    const char* what;
    int32_t sw, sh;
    uint32_t key;
    int32_t x, y, w, h;
    uint64_t hash;
  } cases[] = {
      {"enlarged", 16, 12, COLOUR_KEY_NONE, 5, 3, 61, 47, 1644880441979695049u},
      {"enlarged, keyed", 16, 12, 0, 5, 3, 61, 47, 6595355739119280827u},
      {"reduced, keyed", 40, 30, 0, 2, 1, 13, 9, 7480132106165782639u},
      {"cut at every edge", 16, 12, 0, -17, -9, 133, 90, 17759303567576547098u},
      {"wider only", 16, 12, 0, 0, 0, 90, 12, 4853002678479100635u},
      {"taller only, reduced in width", 40, 8, COLOUR_KEY_NONE, 3, 0, 17, 63, 16859570331919796418u},
  };
  for (const Case& c : cases) {
    auto dest = MakeSurface(96, 64, COLOUR_KEY_NONE, 0);
    for (int32_t i = 0; i < 96 * 64; ++i) dest->Pixels()[i] = static_cast<uint8_t>(200 + i % 7);
    auto source = MakeSurface(c.sw, c.sh, c.key, 0);
    for (int32_t i = 0; i < c.sw * c.sh; ++i) source->Pixels()[i] = static_cast<uint8_t>((i * 7 + i / c.sw) % 5);
    ASSERT_EQ(source->BltStretchTo(dest.get(), c.x, c.y, c.w, c.h), 0) << c.what;
    EXPECT_EQ(Hash(*dest), c.hash) << c.what;
  }
}

}  // namespace
