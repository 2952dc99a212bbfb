// An indexed 8-bit drawing surface for the art tools. Rows are top-down; index 0 is the
// transparent key. Every figure is clipped to the canvas, so drawing code can be careless at
// the edges.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/formats/dib.h"
#include "palette.h"

namespace art {

struct Point {
  int x = 0, y = 0;
};

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height, uint8_t fill = pal::kKey);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  uint8_t Get(int x, int y) const { return Inside(x, y) ? px_[Index(x, y)] : pal::kKey; }
  void Set(int x, int y, uint8_t c) {
    if (Inside(x, y)) px_[Index(x, y)] = c;
  }
  const std::vector<uint8_t>& Pixels() const { return px_; }

  void Clear(uint8_t c = pal::kKey);
  void Line(int x0, int y0, int x1, int y1, uint8_t c);
  // Filled rectangle with its top-left at (x, y).
  void Rect(int x, int y, int w, int h, uint8_t c);
  void RectOutline(int x, int y, int w, int h, uint8_t c);
  void Circle(int cx, int cy, int r, uint8_t c);
  void CircleOutline(int cx, int cy, int r, uint8_t c);
  // Filled ellipse inside the box (x, y, w, h).
  void Ellipse(int x, int y, int w, int h, uint8_t c);
  // Even-odd scanline fill through pixel centres.
  void Polygon(std::span<const Point> pts, uint8_t c);
  // Vertical shading: rows of the box take the ramp's shades top to bottom.
  void RectShaded(int x, int y, int w, int h, Ramp ramp, int firstShade = 0, int lastShade = -1);
  // Draws `c` on every key pixel that touches (4-neighbourhood) a non-key pixel.
  void Outline(uint8_t c);
  // Replaces every pixel of one index by another.
  void Replace(uint8_t from, uint8_t to);
  // Copies `src` with its top-left at (x, y); key pixels are skipped when `keyed`.
  void Blit(const Canvas& src, int x, int y, bool keyed = true);
  // Copies the region (sx, sy, w, h) of `src` to (x, y).
  void BlitRect(const Canvas& src, int sx, int sy, int w, int h, int x, int y, bool keyed = true);
  Canvas Flipped() const;

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> px_;
};

// Lays equal cells out in rows of `columns`, cell k at column k mod columns, row k div
// columns, as the game cuts its sheets.
class SheetBuilder {
 public:
  SheetBuilder(int cellWidth, int cellHeight, int columns);
  int CellWidth() const { return cw_; }
  int CellHeight() const { return ch_; }
  int Count() const { return static_cast<int>(cells_.size()); }
  // Cell k, growing the sheet with empty cells as needed.
  Canvas& Cell(int k);
  int Add(Canvas cell);
  // The sheet picture with at least `minCells` cells; the width is rounded up to a multiple
  // of 4 pixels, which 8-bit resources need.
  Canvas Build(int minCells = 0) const;

 private:
  int cw_, ch_, columns_;
  std::vector<Canvas> cells_;
};

// The DIB of a canvas against a colour table (the master palette by default).
std::vector<uint8_t> CanvasToDib(const Canvas& canvas,
                                 const std::array<Rgb, 256>& palette = kMasterPalette);
fmt::DibPalette ToDibPalette(const std::array<Rgb, 256>& palette);
// Writes `bytes` to `path` whole or not at all; false (and a message on stderr) on failure.
bool WriteFileAtomic(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace art
