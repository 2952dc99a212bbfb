// The fast paths of the frame's drawing — keyed and stretched blits, blends that pass over clear
// runs, polygon fills from an edge table, arcs stroked as they are walked — against plain
// per-pixel versions of the same rules, on seeded random cases that reach every edge of the
// surfaces. And the drawing context a surface keeps between uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/device_context.h"
#include "platform/display.h"
#include "platform/gdi.h"
#include "platform/surface.h"
#include "render/blend.h"

namespace {

// A power-of-two linear congruential generator: the state wraps modulo 2^32, so one seed gives one
// sequence and a failing round number can be reproduced.
struct Random {
  uint32_t state;
  int32_t Next(int32_t lo, int32_t hi) {  // [lo, hi]
    state = state * 1664525u + 1013904223u;
    // The low bits of such a state repeat after few steps, so the lowest eight are dropped before
    // the modulo. hi must not be below lo; when they are equal the result is lo.
    return lo + static_cast<int32_t>((state >> 8) % static_cast<uint32_t>(hi - lo + 1));
  }
};

// Returns null when Init fails, so callers assert on the pointer before touching pixels. Passing 0
// as the key makes index 0 the clear one; COLOUR_KEY_NONE gives a surface without a key.
std::unique_ptr<Surface> MakeSurface(int32_t w, int32_t h, uint32_t key) {
  auto s = std::make_unique<Surface>();
  const uint32_t caps = key == COLOUR_KEY_NONE ? CAPS_MEMORY_SURFACE : 0;
  if (s->Init(nullptr, w, h, caps, key, 1) != 0) return nullptr;
  return s;
}

// Pixels with runs of 0 (clear, and the key below) among scattered indices.
void Scatter(Surface& s, Random& random) {
  for (int32_t i = 0; i < s.width * s.height; ++i)
    s.Pixels()[i] = random.Next(0, 3) == 0 ? 0 : static_cast<uint8_t>(random.Next(0, 255));
  for (int32_t run = 0; run < 6; ++run) {
    // A run is cut at the end of the buffer but may carry on from one row into the next, so clear
    // stretches reach both row ends.
    const int32_t at = random.Next(0, s.width * s.height - 1), n = random.Next(1, 40);
    std::memset(s.Pixels() + at, 0, std::min(n, s.width * s.height - at));
  }
}

TEST(DrawPaths, BlitsMatchThePlainRule) {
  Random random{7};
  // Parity picks the key and every third round stretches, so six rounds cover each pairing: round
  // 0 is keyed and stretched, round 2 only keyed, round 3 only stretched, round 1 neither.
  for (int32_t round = 0; round < 300; ++round) {
    const bool keyed = round % 2 == 0;
    auto source = MakeSurface(random.Next(1, 70), random.Next(1, 20), keyed ? 0 : COLOUR_KEY_NONE);
    auto dest = MakeSurface(random.Next(1, 90), random.Next(1, 30), COLOUR_KEY_NONE);
    ASSERT_TRUE(source && dest);
    Scatter(*source, random);
    Scatter(*dest, random);
    // Starts as a copy of the destination, so the comparison also catches a blit that writes
    // outside its rectangle.
    std::vector<uint8_t> expected(dest->Pixels(), dest->Pixels() + dest->width * dest->height);
    const int32_t sx = random.Next(0, source->width - 1), sy = random.Next(0, source->height - 1);
    const int32_t sw = random.Next(1, source->width - sx), sh = random.Next(1, source->height - sy);
    const bool stretched = round % 3 == 0;
    const int32_t dw = stretched ? random.Next(1, 100) : sw, dh = stretched ? random.Next(1, 40) : sh;
    // Both ends of each range put the rectangle just off the surface, where nothing may be drawn;
    // the values between give every kind of partial clipping.
    const int32_t dx = random.Next(-dw, dest->width), dy = random.Next(-dh, dest->height);
    for (int32_t y = std::max(dy, 0); y < std::min(dy + dh, dest->height); ++y)
      for (int32_t x = std::max(dx, 0); x < std::min(dx + dw, dest->width); ++x) {
        // The sample is measured from the unclipped corner, so clipping on the left or top doesn't
        // shift the picture. Division rounds down: 3 source columns over 6 read 0, 0, 1, 1, 2, 2.
        // With equal sizes it is a plain copy.
        const uint8_t p = source->Pixels()[(sy + (y - dy) * sh / dh) * source->width + sx + (x - dx) * sw / dw];
        if (!keyed || p != 0) expected[y * dest->width + x] = p;
      }
    ASSERT_EQ(source->BltRectStretchTo(dest.get(), dx, dy, dw, dh, sx, sy, sw, sh), 0);
    ASSERT_EQ(std::memcmp(expected.data(), dest->Pixels(), expected.size()), 0)
        << "round " << round << (keyed ? " keyed" : "") << (stretched ? " stretched" : "");
  }
}

TEST(DrawPaths, BlendsMatchThePlainRule) {
  std::vector<uint8_t> table(65536);
  Random random{11};
  // Random entries make a swapped row and column, or a pixel blended twice, very likely to show.
  for (uint8_t& t : table) t = static_cast<uint8_t>(random.Next(0, 255));
  for (int32_t round = 0; round < 300; ++round) {
    // Relies on the three modes having consecutive values from BLEND_OPAQUE.
    const int32_t mode = BLEND_OPAQUE + round % 3;
    auto source = MakeSurface(random.Next(1, 70), random.Next(1, 20), COLOUR_KEY_NONE);
    auto dest = MakeSurface(random.Next(1, 90), random.Next(1, 30), COLOUR_KEY_NONE);
    ASSERT_TRUE(source && dest);
    Scatter(*source, random);
    Scatter(*dest, random);
    std::vector<uint8_t> expected(dest->Pixels(), dest->Pixels() + dest->width * dest->height);
    const int32_t x = random.Next(-source->width, dest->width), y = random.Next(-source->height, dest->height);
    for (int32_t r = 0; r < source->height; ++r)
      for (int32_t c = 0; c < source->width; ++c) {
        if (x + c < 0 || y + r < 0 || x + c >= dest->width || y + r >= dest->height) continue;
        const uint8_t s = source->Pixels()[r * source->width + c];
        uint8_t& d = expected[(y + r) * dest->width + x + c];
        // Opaque mode looks up every pixel, zeros included. Keyed mode passes over source 0, and
        // the remaining mode passes over destination 0 as well. The source picks the row of the
        // table: source 3 over destination 5 reads entry 773.
        if (mode == BLEND_OPAQUE || (s && (mode == BLEND_KEYED || d))) d = table[s * 256 + d];
      }
    BlendToMode(source.get(), dest.get(), x, y, table.data(), mode);
    ASSERT_EQ(std::memcmp(expected.data(), dest->Pixels(), expected.size()), 0) << "round " << round << " mode " << mode;
  }
}

// The even-odd rule sampled at pixel centres, row by row over every edge.
void PlainFill(Surface& s, const std::vector<POINT>& points, uint8_t index) {
  const int32_t n = static_cast<int32_t>(points.size());
  for (int32_t y = 0; y < s.height; ++y) {
    // Corners have whole coordinates, so a centre line at .5 never passes through one and each
    // edge is clearly crossed or not.
    const double cy = y + 0.5;
    std::vector<double> xs;
    for (int32_t i = 0; i < n; ++i) {
      const POINT& p = points[i];
      const POINT& q = points[(i + 1) % n];
      // A horizontal edge has both ends on the same side and is skipped, which also keeps the
      // divisor from being zero. The edge (0,0)-(4,4) on row 1 is crossed at x = 1.5.
      if ((p.y <= cy) != (q.y <= cy)) xs.push_back(p.x + (cy - p.y) * (double(q.x) - p.x) / (double(q.y) - p.y));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
      // The first pixel whose centre is at or right of the crossing. Both ends round the same way
      // and the right one is left out, so touching spans share no pixel: 1.5 to 4.2 fills columns
      // 1, 2 and 3.
      const int32_t from = static_cast<int32_t>(std::clamp(std::ceil(xs[k] - 0.5), 0.0, double(s.width)));
      const int32_t to = static_cast<int32_t>(std::clamp(std::ceil(xs[k + 1] - 0.5), 0.0, double(s.width)));
      for (int32_t x = from; x < to; ++x) s.Pixels()[y * s.width + x] = index;
    }
  }
}

// A one-pixel line without its last point.
void PlainLine(Surface& s, POINT a, POINT b, uint8_t index) {
  int32_t x = a.x, y = a.y;
  const int32_t dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y), stepX = a.x < b.x ? 1 : -1,
                stepY = a.y < b.y ? 1 : -1;
  // Bresenham's error term, with dy kept negative so that one term serves every slope. From (0,0)
  // to (3,1) it starts at 2 and plots (0,0), (1,0) and (2,1).
  int32_t err = dx + dy;
  while (x != b.x || y != b.y) {
    // Points off the surface are skipped but still walked, so the visible part keeps the steps of
    // the whole line.
    if (x >= 0 && y >= 0 && x < s.width && y < s.height) s.Pixels()[y * s.width + x] = index;
    // Taken once, because the first branch changes err and both tests must judge the same value.
    const int32_t e2 = 2 * err;
    if (e2 >= dy) err += dy, x += stepX;
    if (e2 <= dx) err += dx, y += stepY;
  }
}

// Pen and brush in two colours of the system palette, on a surface without a display.
class Figures : public ::testing::Test {
 protected:
  void SetUp() override {
    mine = MakeSurface(61, 47, COLOUR_KEY_NONE);
    plain = MakeSurface(61, 47, COLOUR_KEY_NONE);
    ASSERT_TRUE(mine && plain);
    pen = Gdi::CreatePen(1, RGB(255, 0, 0));
    brush = Gdi::CreateBrush(RGB(0, 0, 255));
    ASSERT_EQ(mine->GetDC(&dc), 0);
    SelectObject(dc, pen);
    SelectObject(dc, brush);
    // The plain versions write raw indices, so they take the ones this context resolves its pen
    // and brush colours to.
    penIndex = dc->IndexOf(RGB(255, 0, 0));
    brushIndex = dc->IndexOf(RGB(0, 0, 255));
  }
  void TearDown() override {
    // The context goes first: a pen or brush that is still selected can't be deleted.
    mine->ReleaseDC(dc);
    DeleteObject(pen);
    DeleteObject(brush);
  }
  std::unique_ptr<Surface> mine, plain;
  HDC dc = nullptr;
  HPEN pen = nullptr;
  HBRUSH brush = nullptr;
  uint8_t penIndex = 0, brushIndex = 0;
};

TEST_F(Figures, PolygonsMatchThePlainRule) {
  Random random{3};
  for (int32_t round = 0; round < 200; ++round) {
    // Up to 150 corners: past the figures' stack storage too. Corners off the surface, repeated
    // rows (horizontal edges) and crossing edges all come up.
    std::vector<POINT> points(static_cast<size_t>(round % 10 == 9 ? random.Next(130, 150) : random.Next(2, 40)));
    // Rounding y to a multiple of 3 leaves few distinct rows, so horizontal edges and shared rows
    // come up often.
    for (POINT& p : points) p = {random.Next(-20, 80), random.Next(-15, 60) / 3 * 3};
    std::memset(mine->Pixels(), 0, 61 * 47);
    std::memset(plain->Pixels(), 0, 61 * 47);
    ASSERT_EQ(Polygon(dc, points.data(), static_cast<int32_t>(points.size())), 1);
    // Fill first and outline second, since the pen covers the brush along the border.
    PlainFill(*plain, points, brushIndex);
    // Each edge leaves out its last point, which the next edge starts with; the modulo closes the
    // figure.
    for (size_t i = 0; i < points.size(); ++i) PlainLine(*plain, points[i], points[(i + 1) % points.size()], penIndex);
    ASSERT_EQ(std::memcmp(mine->Pixels(), plain->Pixels(), 61 * 47), 0) << "round " << round;
  }
}

TEST_F(Figures, ArcsMatchTheirPointsJoined) {
  // A box, then the points that set the start and end angles. In turn: an upper half, a left half
  // reaching past the surface, a full ellipse from equal points, and a box one pixel wide.
  struct Case {
    int32_t left, top, right, bottom, xs, ys, xe, ye;
  } cases[] = {{5, 5, 55, 40, 55, 22, 5, 22},    {-30, -10, 90, 60, 30, -10, 30, 60},
               {10, 10, 50, 36, 30, 10, 30, 10}, {20, 30, 21, 90, 0, 0, 60, 40}};
  for (const Case& c : cases) {
    std::memset(mine->Pixels(), 0, 61 * 47);
    std::memset(plain->Pixels(), 0, 61 * 47);
    ASSERT_EQ(Arc(dc, c.left, c.top, c.right, c.bottom, c.xs, c.ys, c.xe, c.ye), 1);
    // The points of the walk, each joined to the next, and the last one drawn too.
    const double cx = (double(c.left) + c.right) / 2, cy = (double(c.top) + c.bottom) / 2;
    const double rx = std::abs(double(c.right) - c.left) / 2, ry = std::abs(double(c.bottom) - c.top) / 2;
    // Rows grow downward, so y is negated and the angle increases anticlockwise on screen.
    const double a0 = std::atan2(-(c.ys - cy), c.xs - cx);
    double a1 = std::atan2(-(c.ye - cy), c.xe - cx);
    // The end must lie ahead of the start; equal angles therefore become a full turn, not an empty
    // arc.
    if (a1 <= a0) a1 += 2 * M_PI;
    // About one step per two pixels along the larger radius, plus 4. The third case has radii 20
    // and 13 and a full turn: 62 + 4 = 66 steps.
    const int32_t steps = std::clamp(static_cast<int32_t>((a1 - a0) * std::max(rx, ry) / 2) + 4, 4, 4096);
    std::vector<POINT> walk;
    for (int32_t i = 0; i <= steps; ++i) {
      const double a = a0 + (a1 - a0) * i / steps;
      walk.push_back({static_cast<int32_t>(std::lround(cx + rx * std::cos(a))),
                      static_cast<int32_t>(std::lround(cy - ry * std::sin(a)))});
    }
    // PlainLine omits its end point, so this extra point to the right gets the true last point
    // drawn and is not drawn itself.
    walk.push_back({walk.back().x + 1, walk.back().y});
    for (size_t i = 0; i + 1 < walk.size(); ++i) PlainLine(*plain, walk[i], walk[i + 1], penIndex);
    EXPECT_EQ(std::memcmp(mine->Pixels(), plain->Pixels(), 61 * 47), 0) << c.left << " " << c.top;
  }
}

TEST(SurfaceContext, KeptBetweenUsesWithItsDefaultsBack) {
  auto surface = MakeSurface(16, 16, COLOUR_KEY_NONE);
  ASSERT_TRUE(surface);
  HDC first = nullptr, again = nullptr;
  ASSERT_EQ(surface->GetDC(&first), 0);
  EXPECT_NE(surface->GetDC(&again), 0) << "one context at a time";
  HPEN pen = Gdi::CreatePen(3, RGB(1, 2, 3));
  HBRUSH brush = Gdi::CreateBrush(RGB(4, 5, 6));
  SelectObject(first, pen);
  SelectObject(first, brush);
  SetBkMode(first, TRANSPARENT);
  SetTextColor(first, RGB(9, 9, 9));
  // The refused delete must leave the pen alive, as the same handle is deleted successfully after
  // the release.
  EXPECT_EQ(DeleteObject(pen), 0) << "still selected";
  ASSERT_EQ(surface->ReleaseDC(first), 0);
  EXPECT_NE(surface->ReleaseDC(first), 0) << "released twice";
  EXPECT_EQ(DeleteObject(pen), 1) << "released with its context";
  EXPECT_EQ(DeleteObject(brush), 1);
  ASSERT_EQ(surface->GetDC(&again), 0);
  // The same context comes back, so anything set during the first use would show here unless it
  // had been reset.
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->pen, StockPen());
  EXPECT_EQ(again->brush, StockBrush());
  EXPECT_EQ(again->font, StockFont());
  EXPECT_EQ(again->bkMode, OPAQUE);
  EXPECT_EQ(again->textColour, RGB(0, 0, 0));
  surface->ReleaseDC(again);
}

TEST(SurfaceContext, ColoursFollowThePaletteBetweenUses) {
  Display display;
  PALETTEENTRY palette[256] = {};
  palette[10] = {200, 0, 0, 0};
  palette[20] = {0, 0, 200, 0};
  display.SetPalette(palette);
  auto surface = std::make_unique<Surface>();
  ASSERT_EQ(surface->Init(&display, 8, 8, CAPS_MEMORY_SURFACE, COLOUR_KEY_NONE, 1), 0);
  HDC dc = nullptr;
  ASSERT_EQ(surface->GetDC(&dc), 0);
  // Pure red isn't in the palette; entry 10, at red 200, is the closest, as the others have no red
  // at all.
  EXPECT_EQ(dc->IndexOf(RGB(255, 0, 0)), 10);
  EXPECT_EQ(dc->IndexOf(RGB(0, 0, 255)), 20);
  surface->ReleaseDC(dc);
  // The red swaps place: the remembered answers must not outlive the palette they came from.
  palette[10] = {0, 0, 0, 0};
  palette[30] = {200, 0, 0, 0};
  display.SetPalette(palette);
  ASSERT_EQ(surface->GetDC(&dc), 0);
  EXPECT_EQ(dc->IndexOf(RGB(255, 0, 0)), 30);
  EXPECT_EQ(dc->IndexOf(RGB(0, 0, 255)), 20);
  // Changed while the context is out, too.
  palette[30] = {0, 0, 0, 0};
  palette[40] = {200, 0, 0, 0};
  display.SetPalette(palette);
  // The same context is asked without a release in between, so the palette change itself has to
  // invalidate its answers.
  EXPECT_EQ(dc->IndexOf(RGB(255, 0, 0)), 40);
  surface->ReleaseDC(dc);
  // More colours than it remembers: each still gets its own answer, the second time round too.
  for (int32_t i = 0; i < 40; ++i) palette[100 + i] = {0, static_cast<uint8_t>(50 + 4 * i), 0, 0};
  display.SetPalette(palette);
  ASSERT_EQ(surface->GetDC(&dc), 0);
  // The greens run from 50 to 206 in steps of 4, each an exact match for one entry. The second
  // round asks again after later colours may have displaced the earlier answers.
  for (int32_t round = 0; round < 2; ++round)
    for (int32_t i = 0; i < 40; ++i) EXPECT_EQ(dc->IndexOf(RGB(0, 50 + 4 * i, 0)), 100 + i) << i;
  surface->ReleaseDC(dc);
  display.DestroyTree();
}

}  // namespace
