#include "render/back_ring.h"

#include <algorithm>
#include <cstring>

#include "platform/pixel_rows.h"
#include "platform/surface.h"
#include "render/screen_gaps.h"

using tiles::LayerTiles;
using tiles::TileBlit;

namespace {

// Whether the slot is a cell of the grid's size whose reach is known, and whether it is a whole
// opaque one (every pixel of it copied).
bool IsGridCell(const TileBlit& t, int32_t size) {
  return t.picture && t.reach && t.reach->pixels && t.reach->width == size && t.reach->height == size;
}
bool IsWholeOpaque(const TileBlit& t, int32_t size) {
  const tiles::Box& o = t.reach->opaque;
  return o.left == 0 && o.top == 0 && o.right == size && o.bottom == size;
}

int32_t Wrap(int32_t v, int32_t n) {
  const int32_t m = v % n;
  return m < 0 ? m + n : m;
}

}  // namespace

bool BackRing::Shift(const LayerTiles& back, const Surface& dest, int32_t& shiftX, int32_t& shiftY) {
  const int32_t columns = back.columns, rows = back.rows;
  if (columns < 2 || rows < 2) return false;
  const TileBlit* slots = back.slots;
  shiftX = (back.firstColumn + 1) * kCell - slots[1].x;
  shiftY = (back.firstRow + 1) * kCell - slots[columns].y;
  const int32_t firstX = slots[0].x, firstY = slots[0].y;
  // The first column and row reach the screen's top-left corner and the next ones; the last ones
  // its far edges: no background shows anywhere.
  if (firstX > 0 || firstY > 0 || firstX + kCell < slots[1].x || firstY + kCell < slots[columns].y) return false;
  if ((back.firstColumn + columns) * kCell - shiftX < dest.width || (back.firstRow + rows) * kCell - shiftY < dest.height)
    return false;
  seeThroughCount_ = 0;
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < columns; ++c) {
      const TileBlit& t = slots[r * columns + c];
      if (!IsGridCell(t, kCell)) return false;
      if (!IsWholeOpaque(t, kCell)) {
        // The first column's cells reach a pixel into the second's, and the first row's are drawn
        // last over the second's: those stay whole opaque ones, drawn as the ring draws them.
        if (r == 0 || c < 2) return false;
        seeThrough_[seeThroughCount_++] = r * columns + c;
      }
      const int32_t x = c == 0 ? firstX : (back.firstColumn + c) * kCell - shiftX;
      const int32_t y = r == 0 ? firstY : (back.firstRow + r) * kCell - shiftY;
      if (t.x != x || t.y != y) return false;
    }
  return true;
}

void BackRing::Keep(const LayerTiles& back) {
  const int32_t pitch = columns_ * kCell, firstRingColumn = Wrap(back.firstColumn, columns_);
  // The ring's row and column step along with the view's, wrapping at the ring's edge.
  for (int32_t r = 0, ringRow = Wrap(back.firstRow, rows_); r < back.rows; ++r, ringRow = ringRow + 1 == rows_ ? 0 : ringRow + 1) {
    const TileBlit* t = back.slots + r * back.columns;
    Kept* ringRowKept = kept_.data() + static_cast<size_t>(ringRow) * columns_;
    uint8_t* ringRowPixels = pixels_.data() + static_cast<size_t>(ringRow) * kCell * pitch;
    const int32_t row = back.firstRow + r;
    for (int32_t c = 0, ringColumn = firstRingColumn; c < back.columns;
         ++c, ++t, ringColumn = ringColumn + 1 == columns_ ? 0 : ringColumn + 1) {
      const int32_t column = back.firstColumn + c;
      Kept& k = ringRowKept[ringColumn];
      if (k.picture == t->picture && k.pixels == t->reach->pixels && k.column == column && k.row == row) continue;
      const uint8_t* in = t->reach->pixels;
      uint8_t* out = ringRowPixels + ringColumn * kCell;
      for (int32_t y = 0; y < kCell; ++y, in += kCell, out += pitch) std::memcpy(out, in, kCell);
      k = Kept{t->picture, t->reach->pixels, column, row};
    }
  }
}

void BackRing::CopyOut(int32_t shiftX, int32_t shiftY, const tiles::Box& box, Surface& dest) const {
  const int32_t pitch = columns_ * kCell, height = rows_ * kCell, width = box.right - box.left;
  const int32_t startX = Wrap(box.left + shiftX, pitch), firstPart = std::min(width, pitch - startX);
  // The box's rows as runs of ring rows without a wrap in them (two at most), each run's columns
  // as the parts before and after the ring's right edge.
  for (int32_t y = box.top, ringY = Wrap(box.top + shiftY, height); y < box.bottom;) {
    const int32_t rows = std::min(box.bottom - y, height - ringY);
    uint8_t* out = dest.Pixels() + static_cast<size_t>(y) * dest.width + box.left;
    const uint8_t* row = pixels_.data() + static_cast<size_t>(ringY) * pitch;
    CopyPixelRows(out, dest.width, row + startX, pitch, firstPart, rows);
    if (firstPart < width) CopyPixelRows(out + firstPart, dest.width, row, pitch, width - firstPart, rows);
    y += rows;
    ringY = 0;
  }
}

bool BackRing::Draw(const LayerTiles& back, const LayerTiles& front, uint32_t areaLoad,
                    const BackgroundPainter& background, Surface* dest) {
  int32_t shiftX = 0, shiftY = 0;
  if (!dest || dest->IsEmpty() || dest->height > tiles::kMostRows || !Shift(back, *dest, shiftX, shiftY)) return false;
  if (seeThroughCount_ > 0 && !background.CoversScreen()) return false;
  // The view's cells span its columns and rows exactly, so a ring of that size holds each once.
  if (back.columns * kCell < dest->width || back.rows * kCell < dest->height) return false;
  if (back.columns != columns_ || back.rows != rows_ || areaLoad != areaLoad_) {
    columns_ = back.columns;
    rows_ = back.rows;
    areaLoad_ = areaLoad;
    pixels_.assign(static_cast<size_t>(columns_) * kCell * rows_ * kCell, 0);
    kept_.assign(static_cast<size_t>(columns_) * rows_, Kept{});
  }
  if (dest->Lock() != DX_OK) return false;
  Keep(back);
  tiles::Box covered[tiles::kMostBoxes];
  int32_t n = 0;
  for (const TileBlit* f = front.slots; f != front.slots + front.rows * front.columns; ++f)
    if (f->HasOpaque()) tiles::AddCovered(covered, n, f->Opaque());
  tiles::ForEachGap(covered, n, dest->width, dest->height,
                    [&](const tiles::Box& gap) { CopyOut(shiftX, shiftY, gap, *dest); });
  dest->Unlock();
  const TileBlit* slots = back.slots;
  // A cell the background shows through, over the background's pixels of its own place (no other
  // cell reaches into it).
  for (int32_t i = 0; i < seeThroughCount_; ++i) {
    const TileBlit& t = slots[seeThrough_[i]];
    background.DrawIn({t.x, t.y, t.x + kCell, t.y + kCell}, dest);
    t.picture->BltTo(dest, t.x, t.y);
  }
  // The first column and row where the view's rounding put them a pixel off the ring's: each
  // row's first cell is drawn before the rest of its row, which covers it from the second
  // column's place on; the top row is drawn last of all, over the row below.
  const bool firstRowOff = slots[0].y != back.firstRow * kCell - shiftY;
  if (slots[0].x != back.firstColumn * kCell - shiftX) {
    const int32_t firstWidth = slots[1].x - slots[0].x;
    for (int32_t r = back.rows - 1; r >= (firstRowOff ? 1 : 0); --r) {
      const TileBlit& t = slots[r * back.columns];
      t.picture->BltRectTo(dest, t.x, t.y, 0, 0, firstWidth, kCell);
    }
  }
  if (firstRowOff)
    for (int32_t c = 0; c < back.columns; ++c) slots[c].picture->BltTo(dest, slots[c].x, slots[c].y);
  ++pictures_;
  return true;
}
