// Lines, polygons, arcs and text on a context's surface, every pixel cut to the surface.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/device_context.h"
#include "platform/gdi.h"
#include "platform/surface.h"
#include "platform/sys/text.h"

namespace {

// Cuts a segment to a box around the surface (Liang-Barsky), for lines far longer than any
// surface, so that they are not walked pixel by pixel.
bool ClipToBox(POINT& a, POINT& b, int32_t w, int32_t h) {
  const double x0 = a.x, y0 = a.y, dx = double(b.x) - a.x, dy = double(b.y) - a.y;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 + 2, w + 2 - x0, y0 + 2, h + 2 - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  b = {static_cast<int32_t>(std::lround(x0 + t1 * dx)), static_cast<int32_t>(std::lround(y0 + t1 * dy))};
  a = {static_cast<int32_t>(std::lround(x0 + t0 * dx)), static_cast<int32_t>(std::lround(y0 + t0 * dy))};
  return true;
}

// A one-pixel line without its last point, as a pen's line ends short of its end point.
void ThinLine(DeviceContext& dc, POINT a, POINT b, uint8_t index) {
  const int64_t extent = std::max(std::llabs(int64_t{b.x} - a.x), std::llabs(int64_t{b.y} - a.y));
  if (extent > 32768 && !ClipToBox(a, b, dc.surface->width, dc.surface->height)) return;
  int64_t x = a.x, y = a.y;
  const int64_t dx = std::llabs(int64_t{b.x} - a.x), dy = -std::llabs(int64_t{b.y} - a.y);
  const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
  int64_t err = dx + dy;
  while (x != b.x || y != b.y) {
    dc.Plot(static_cast<int32_t>(x), static_cast<int32_t>(y), index);
    const int64_t e2 = 2 * err;
    if (e2 >= dy) { err += dy; x += sx; }
    if (e2 <= dx) { err += dx; y += sy; }
  }
}

// A wide pen: every pixel within half the width of the segment, which gives round caps and
// round joins where segments meet.
void WideLine(DeviceContext& dc, POINT a, POINT b, int32_t width, uint8_t index) {
  const double r = width / 2.0;
  const int32_t x0 = std::max<int32_t>(0, static_cast<int32_t>(std::floor(std::min(a.x, b.x) - r)));
  const int32_t x1 = std::min<int32_t>(dc.surface->width - 1, static_cast<int32_t>(std::ceil(std::max(a.x, b.x) + r)));
  const int32_t y0 = std::max<int32_t>(0, static_cast<int32_t>(std::floor(std::min(a.y, b.y) - r)));
  const int32_t y1 = std::min<int32_t>(dc.surface->height - 1, static_cast<int32_t>(std::ceil(std::max(a.y, b.y) + r)));
  const double vx = double(b.x) - a.x, vy = double(b.y) - a.y, len2 = vx * vx + vy * vy;
  for (int32_t y = y0; y <= y1; ++y) {
    for (int32_t x = x0; x <= x1; ++x) {
      double t = len2 > 0 ? ((x - a.x) * vx + (y - a.y) * vy) / len2 : 0;
      t = std::clamp(t, 0.0, 1.0);
      const double ex = a.x + t * vx - x, ey = a.y + t * vy - y;
      if (ex * ex + ey * ey <= r * r) dc.Plot(x, y, index);
    }
  }
}

void Segment(DeviceContext& dc, POINT a, POINT b, uint8_t index) {
  if (dc.pen->width <= 1)
    ThinLine(dc, a, b, index);
  else
    WideLine(dc, a, b, dc.pen->width, index);
}

void Stroke(DeviceContext& dc, const POINT* points, int32_t count, uint8_t index) {
  for (int32_t i = 0; i + 1 < count; ++i) Segment(dc, points[i], points[i + 1], index);
}

// Storage for a figure's working data: on the stack for every figure the game draws, on the
// heap only for a polygon of more corners than that.
template <typename T, size_t N>
class Scratch {
 public:
  explicit Scratch(size_t count) : data_(count <= N ? local_ : (heap_ = std::make_unique<T[]>(count)).get()) {}
  T& operator[](size_t i) { return data_[i]; }

 private:
  T local_[N];
  std::unique_ptr<T[]> heap_;
  T* data_;
};

// One edge that is not horizontal, from (px, py) to (qx, qy) as drawn; it crosses the rows
// [top, bottom).
struct Edge {
  int32_t px, py, qx, qy;
  int32_t top, bottom;
};

// Even-odd fill sampled at pixel centres: a rectangle's right and bottom edges stay outside.
// The edges are taken in order of their top rows; a row looks only at the edges it crosses.
void Fill(DeviceContext& dc, const POINT* points, int32_t count, uint8_t index) {
  constexpr size_t kLocal = 128;
  Scratch<Edge, kLocal> edges(static_cast<size_t>(count));
  Scratch<int32_t, kLocal> active(static_cast<size_t>(count));
  Scratch<double, kLocal> xs(static_cast<size_t>(count));
  int32_t top = INT32_MAX, bottom = INT32_MIN, edgeCount = 0;
  for (int32_t i = 0; i < count; ++i) {
    const POINT& p = points[i];
    const POINT& q = points[i + 1 == count ? 0 : i + 1];
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
    // A row's centre y + 0.5 lies between the ends for the rows from the upper end on, up to
    // but not including the lower end.
    if (p.y != q.y) edges[edgeCount++] = {p.x, p.y, q.x, q.y, std::min(p.y, q.y), std::max(p.y, q.y)};
  }
  std::sort(&edges[0], &edges[0] + edgeCount, [](const Edge& a, const Edge& b) { return a.top < b.top; });
  top = std::max(top, 0);
  bottom = std::min(bottom, dc.surface->height);
  const double width = dc.surface->width;
  int32_t next = 0, activeCount = 0;
  for (int32_t y = top; y < bottom; ++y) {
    while (next < edgeCount && edges[next].top <= y) active[activeCount++] = next++;
    const double cy = y + 0.5;
    int32_t n = 0, kept = 0;
    for (int32_t i = 0; i < activeCount; ++i) {
      const Edge& e = edges[active[i]];
      if (e.bottom <= y) continue;  // passed: gone for good
      active[kept++] = active[i];
      const double x = e.px + (cy - e.py) * (double(e.qx) - e.px) / (double(e.qy) - e.py);
      // Insertion: a row crosses a handful of edges.
      int32_t k = n++;
      for (; k > 0 && xs[k - 1] > x; --k) xs[k] = xs[k - 1];
      xs[k] = x;
    }
    activeCount = kept;
    for (int32_t k = 0; k + 1 < n; k += 2) {
      const double from = std::clamp(std::ceil(xs[k] - 0.5), -1.0, width);
      const double to = std::clamp(std::ceil(xs[k + 1] - 0.5), -1.0, width);
      dc.FillSpan(y, static_cast<int32_t>(from), static_cast<int32_t>(to), index);
    }
  }
}

}  // namespace

int32_t Polyline(HDC dc, const POINT* points, int32_t count) {
  if (!dc || !points || count < 2) return 0;
  Stroke(*dc, points, count, dc->IndexOf(dc->pen->colour));
  return 1;
}

int32_t Polygon(HDC dc, const POINT* points, int32_t count) {
  if (!dc || !points || count < 2) return 0;
  return PolygonOfIndices(dc, points, count, dc->IndexOf(dc->brush->colour), dc->IndexOf(dc->pen->colour));
}

int32_t PolygonOfIndices(HDC dc, const POINT* points, int32_t count, uint8_t inside, uint8_t outline) {
  if (!dc || !points || count < 2) return 0;
  Fill(*dc, points, count, inside);
  Stroke(*dc, points, count, outline);
  Segment(*dc, points[count - 1], points[0], outline);
  return 1;
}

int32_t Arc(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart, int32_t yStart,
            int32_t xEnd, int32_t yEnd) {
  if (!dc) return 0;
  const double cx = (double(left) + right) / 2, cy = (double(top) + bottom) / 2;
  const double rx = std::abs(double(right) - left) / 2, ry = std::abs(double(bottom) - top) / 2;
  if (rx <= 0 || ry <= 0) return 0;
  // Counter-clockwise on the screen from the start radial to the end radial; equal radials make
  // the whole ellipse.
  const double a0 = std::atan2(-(yStart - cy), xStart - cx);
  double a1 = std::atan2(-(yEnd - cy), xEnd - cx);
  if (a1 <= a0) a1 += 2 * M_PI;
  const double span = a1 - a0;
  const int32_t steps = std::clamp(static_cast<int32_t>(span * std::max(rx, ry) / 2) + 4, 4, 4096);
  // Each step's segment is stroked as soon as its end is known.
  const uint8_t ink = dc->IndexOf(dc->pen->colour);
  POINT from;
  for (int32_t i = 0; i <= steps; ++i) {
    const double a = a0 + span * i / steps;
    const POINT to{static_cast<int32_t>(std::lround(cx + rx * std::cos(a))),
                   static_cast<int32_t>(std::lround(cy - ry * std::sin(a)))};
    if (i > 0) Segment(*dc, from, to, ink);
    from = to;
  }
  // The arc's last point is drawn too.
  if (dc->pen->width <= 1) Segment(*dc, from, {from.x + 1, from.y}, ink);
  return 1;
}

namespace {

// The shades of a smoothed face on a context: the colour under a pixel mixed with the text colour
// by the pixel's coverage, as the nearest index of the palette; each pair worked out once a call.
class PaletteShades final : public sys::TextShades {
 public:
  explicit PaletteShades(const DeviceContext& dc) : dc_(dc), palette_(dc.Palette()) {
    for (auto& row : known_)
      for (int16_t& k : row) k = -1;
  }
  uint8_t Shade(uint8_t under, int32_t level) override {
    if (level <= 0 || level >= kLevels) return under;
    int16_t& known = known_[under][level];
    if (known < 0) {
      const PALETTEENTRY& p = palette_[under];
      known = dc_.IndexOf(Gdi::LerpColor(RGB(p.red, p.green, p.blue), dc_.textColour, level, kLevels));
    }
    return static_cast<uint8_t>(known);
  }

 private:
  const DeviceContext& dc_;
  const PALETTEENTRY* palette_;
  int16_t known_[256][kLevels];
};

}  // namespace

int32_t TextOutA(HDC dc, int32_t x, int32_t y, const char* text, int32_t length) {
  if (!dc || !text || length < 0) return 0;
  if (!dc->font || !dc->font->font) return 0;
  sys::Font& font = *dc->font->font;
  const std::string_view bytes(text, strnlen(text, static_cast<size_t>(length)));
  Surface& s = *dc->surface;
  if (dc->bkMode == OPAQUE) {
    const int32_t w = font.Measure(bytes), h = font.CellHeight();
    const uint8_t bk = dc->IndexOf(dc->bkColour);
    for (int32_t row = y; row < y + h; ++row) dc->FillSpan(row, x, x + w, bk);
  }
  if (font.Smoothed()) {
    PaletteShades shades(*dc);
    font.Draw(s.Pixels(), s.width, s.width, s.height, x, y, bytes, dc->IndexOf(dc->textColour), &shades);
  } else {
    font.Draw(s.Pixels(), s.width, s.width, s.height, x, y, bytes, dc->IndexOf(dc->textColour));
  }
  return 1;
}
