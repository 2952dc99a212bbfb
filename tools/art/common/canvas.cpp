/*
 * Draws figures into a buffer of one palette index per pixel, gathers finished cells into a sheet,
 * and turns the result into DIB bytes for disk. Most figures write through Set, which drops pixels
 * outside the canvas; Rect clamps its box first and writes the buffer directly. A sheet's path
 * runs from cells through Build to one canvas, then through CanvasToDib and WriteFileAtomic.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace art {

// Negative sizes become 0, leaving an empty buffer in which Inside accepts no pixel.
Canvas::Canvas(int width, int height, uint8_t fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      px_(static_cast<size_t>(width_) * height_, fill) {}

void Canvas::Clear(uint8_t c) { std::fill(px_.begin(), px_.end(), c); }

void Canvas::Line(int x0, int y0, int x1, int y1, uint8_t c) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  // The running error decides which axis steps; both tests can pass in one turn, giving a diagonal
  // step. From (0, 0) to (2, 1) it sets (0, 0), (1, 1) and (2, 1).
  int err = dx + dy;
  for (;;) {
    Set(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Canvas::Rect(int x, int y, int w, int h, uint8_t c) {
  const int x0 = std::max(x, 0), x1 = std::min(x + w, width_);
  const int y0 = std::max(y, 0), y1 = std::min(y + h, height_);
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) px_[Index(xx, yy)] = c;
}

void Canvas::RectOutline(int x, int y, int w, int h, uint8_t c) {
  // Without this test a width of 0 would still draw the side columns.
  if (w <= 0 || h <= 0) return;
  Rect(x, y, w, 1, c);
  Rect(x, y + h - 1, w, 1, c);
  Rect(x, y, 1, h, c);
  Rect(x + w - 1, y, 1, h, c);
}

// The odd box 2r + 1 puts the centre on a pixel, so radius 0 sets exactly one.
void Canvas::Circle(int cx, int cy, int r, uint8_t c) { Ellipse(cx - r, cy - r, 2 * r + 1, 2 * r + 1, c); }

void Canvas::CircleOutline(int cx, int cy, int r, uint8_t c) {
  for (int y = -r; y <= r; ++y)
    for (int x = -r; x <= r; ++x) {
      const int d = x * x + y * y;
      // r * r - r and r * r + r stand for the squares of r - 0.5 and r + 0.5, a ring one pixel
      // thick. For r = 3, distances 6 to 12 pass.
      if (d <= r * r + r && d >= r * r - r) Set(cx + x, cy + y, c);
    }
}

void Canvas::Ellipse(int x, int y, int w, int h, uint8_t c) {
  if (w <= 0 || h <= 0) return;
  // Pixel centres inside the ellipse inscribed in the box, in doubled coordinates so odd
  // sizes stay symmetric.
  const long long a = w, b = h;
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx) {
      const long long px = 2 * xx + 1 - a, py = 2 * yy + 1 - b;
      // The ellipse equation multiplied out to avoid division; a 640 x 480 box already exceeds 32
      // bits here.
      if (px * px * b * b + py * py * a * a <= a * a * b * b) Set(x + xx, y + yy, c);
    }
}

void Canvas::Polygon(std::span<const Point> pts, uint8_t c) {
  if (pts.size() < 3) return;
  int ymin = pts[0].y, ymax = pts[0].y;
  for (const Point& p : pts) {
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
  }
  ymin = std::max(ymin, 0);
  ymax = std::min(ymax, height_ - 1);
  std::vector<double> xs;
  for (int y = ymin; y <= ymax; ++y) {
    const double sy = y + 0.5;
    xs.clear();
    for (size_t i = 0; i < pts.size(); ++i) {
      const Point& a = pts[i];
      const Point& b = pts[(i + 1) % pts.size()];
      // sy lies halfway between whole numbers, so it never meets a vertex. Horizontal edges are
      // skipped, which keeps the division below from zero, and the closed outline yields an even
      // number of crossings.
      if ((a.y <= sy) == (b.y <= sy)) continue;
      xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      // Takes pixels whose centres lie in the half-open span, so shapes sharing an edge don't
      // overlap. Crossings 1.2 and 4.5 fill pixels 1 to 3.
      const int x0 = static_cast<int>(std::ceil(xs[i] - 0.5));
      const int x1 = static_cast<int>(std::ceil(xs[i + 1] - 0.5));
      for (int x = x0; x < x1; ++x) Set(x, y, c);
    }
  }
}

void Canvas::RectShaded(int x, int y, int w, int h, Ramp ramp, int firstShade, int lastShade) {
  if (h <= 0) return;
  if (lastShade < 0) lastShade = ramp.count - 1;
  for (int r = 0; r < h; ++r) {
    // Five rows over shades 0 to 3 take 0, 0, 1, 2, 3; a single row avoids dividing by zero.
    const int shade = h > 1 ? firstShade + (lastShade - firstShade) * r / (h - 1) : firstShade;
    Rect(x, y + r, w, 1, ramp[shade]);
  }
}

void Canvas::Outline(uint8_t c) {
  // Neighbours are read from the untouched px_, otherwise fresh outline pixels would spread the
  // outline further.
  std::vector<uint8_t> out = px_;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      if (px_[Index(x, y)] != pal::kKey) continue;
      if (Get(x - 1, y) != pal::kKey || Get(x + 1, y) != pal::kKey || Get(x, y - 1) != pal::kKey ||
          Get(x, y + 1) != pal::kKey)
        out[Index(x, y)] = c;
    }
  px_ = std::move(out);
}

void Canvas::Replace(uint8_t from, uint8_t to) { std::replace(px_.begin(), px_.end(), from, to); }

void Canvas::Blit(const Canvas& src, int x, int y, bool keyed) {
  BlitRect(src, 0, 0, src.width_, src.height_, x, y, keyed);
}

void Canvas::BlitRect(const Canvas& src, int sx, int sy, int w, int h, int x, int y, bool keyed) {
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx) {
      // Source pixels outside src leave the target alone, even when not keyed.
      if (!src.Inside(sx + xx, sy + yy)) continue;
      const uint8_t c = src.px_[src.Index(sx + xx, sy + yy)];
      if (keyed && c == pal::kKey) continue;
      Set(x + xx, y + yy, c);
    }
}

Canvas Canvas::Flipped() const {
  Canvas out(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out.px_[Index(x, y)] = px_[Index(width_ - 1 - x, y)];
  return out;
}

SheetBuilder::SheetBuilder(int cellWidth, int cellHeight, int columns)
    : cw_(cellWidth), ch_(cellHeight), columns_(std::max(columns, 1)) {}

// The reference lasts only until the sheet grows again, since growth may move the cells.
Canvas& SheetBuilder::Cell(int k) {
  while (static_cast<int>(cells_.size()) <= k) cells_.emplace_back(cw_, ch_);
  return cells_[k];
}

int SheetBuilder::Add(Canvas cell) {
  cells_.push_back(std::move(cell));
  return Count() - 1;
}

Canvas SheetBuilder::Build(int minCells) const {
  const int count = std::max(Count(), minCells);
  const int rows = std::max((count + columns_ - 1) / columns_, 1);
  // Spare pixels fall at the right edge: five 30-pixel columns give 152, not 150.
  const int width = (columns_ * cw_ + 3) / 4 * 4;
  Canvas sheet(width, rows * ch_);
  for (int k = 0; k < Count(); ++k)
    sheet.BlitRect(cells_[k], 0, 0, cw_, ch_, (k % columns_) * cw_, (k / columns_) * ch_, false);
  return sheet;
}

fmt::DibPalette ToDibPalette(const std::array<Rgb, 256>& palette) {
  fmt::DibPalette out{};
  // DIB colour entries run blue, green, red, then a reserved zero.
  for (size_t i = 0; i < 256; ++i) out[i] = {palette[i].b, palette[i].g, palette[i].r, 0};
  return out;
}

std::vector<uint8_t> CanvasToDib(const Canvas& canvas, const std::array<Rgb, 256>& palette) {
  fmt::DibImage img;
  img.width = canvas.Width();
  img.height = canvas.Height();
  img.bitsPerPixel = 8;
  img.colourCount = 256;
  img.palette = ToDibPalette(palette);
  img.pixels.resize(static_cast<size_t>(img.width) * img.height);
  for (int y = 0; y < img.height; ++y)
    std::memcpy(img.TopRow(y), canvas.Pixels().data() + static_cast<size_t>(y) * img.width, img.width);
  return fmt::WriteDib(img);
}

bool WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes) {
  const std::string tmp = path + ".part";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    std::fprintf(stderr, "%s: cannot create: %s\n", tmp.c_str(), std::strerror(errno));
    return false;
  }
  const bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Closing flushes buffered bytes, so a full disk may show up only here.
  const bool closed = std::fclose(f) == 0;
  if (!wrote || !closed || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::fprintf(stderr, "%s: cannot write: %s\n", path.c_str(), std::strerror(errno));
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

}  // namespace art
