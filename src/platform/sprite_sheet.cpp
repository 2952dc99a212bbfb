/*
 * Fills a sheet with surfaces of one size, either cut from a picture or blank, and adds them as
 * children in row order, so that a child's index is its cell number. While cutting, each cell is
 * scanned for the key colour, which decides whether it gets a key or any pixels at all. On failure
 * the cells made so far remain.
 */
#include "platform/sprite_sheet.h"

#include "platform/image_data.h"
#include "platform/surface.h"

namespace {

// The tree numbers its slots with 16 bits.
constexpr int64_t kMaxCells = 32767;

enum class CellKind { kOpaque, kMixed, kEmpty };

// Counts key pixels from the top row down; a non-key pixel after a key pixel settles "mixed".
CellKind ScanCell(const ImageData& image, int32_t x0, int32_t y0, int32_t w, int32_t h, uint8_t key) {
  int64_t count = 0;
  for (int32_t y = 0; y < h; ++y) {
    // Image rows are stored bottom up: in a picture 64 high, row 0 from the top is stored row 63.
    const uint8_t* row = image.pixels + static_cast<size_t>(image.header.biHeight - 1 - (y0 + y)) * image.stride;
    for (int32_t x = 0; x < w; ++x) {
      if (row[x0 + x] == key)
        ++count;
      else if (count > 0)
        return CellKind::kMixed;
    }
  }
  // The loop leaves early only when a key pixel came first. In a 4 x 4 cell a count of 0 is opaque
  // and 16 is empty; 3 key pixels at the very end come out here as mixed.
  if (count == 0) return CellKind::kOpaque;
  return count == static_cast<int64_t>(w) * h ? CellKind::kEmpty : CellKind::kMixed;
}

}  // namespace

int32_t SpriteSheet::InitFromImage(Display* display, ImageData* image, int32_t cellW, int32_t cellH,
                                   uint32_t caps, uint32_t key, int32_t scanCells, int32_t systemMemory) {
  if (!image || !image->pixels || cellW < 0 || cellH < 0) return DXERR_INVALIDPARAMS;
  const int32_t imageW = image->header.biWidth, imageH = image->header.biHeight;
  if (cellW == 0) cellW = imageW;
  if (cellH == 0) cellH = imageH;
  if (cellW == 0 || cellH == 0) return DXERR_INVALIDPARAMS;
  // The division drops what does not fill a cell: a width of 100 cut at 32 gives 3 columns and
  // leaves 4 pixels unused.
  const int32_t columns = imageW / cellW, rows = imageH / cellH;
  if (static_cast<int64_t>(columns) * rows > kMaxCells) return DXERR_INVALIDPARAMS;
  this->cellWidth = cellW;
  this->cellHeight = cellH;
  for (int32_t row = 0; row < rows; ++row) {
    for (int32_t column = 0; column < columns; ++column) {
      const int32_t x0 = column * cellW, y0 = row * cellH;
      // Mixed is the fallback for an unscanned cell: it keeps the caller's key.
      CellKind kind = CellKind::kMixed;
      if (key != COLOUR_KEY_NONE && scanCells) {
        kind = image->header.biBitCount == 8
                   ? ScanCell(*image, x0, y0, cellW, cellH, static_cast<uint8_t>(key))
                   : CellKind::kMixed;
      }
      auto* cell = new Surface();
      cell->parent = this;
      if (kind != CellKind::kEmpty) {
        const uint32_t cellKey = kind == CellKind::kOpaque ? COLOUR_KEY_NONE : key;
        int32_t result = cell->Init(display, cellW, cellH, caps, cellKey, systemMemory);
        if (result == DX_OK) result = cell->CopyFromImage(image, x0, y0, cellW, cellH);
        if (result != DX_OK) {
          delete cell;
          // Set on the failure path too, so that the cells already added can be reached through
          // it.
          cells = children;
          return result;
        }
        // Has to follow the copy, because locking the surface to write pixels forgets the key
        // layout.
        cell->ClassKeyPixels();
      } else {
        // The cell is still added below, so the numbers of the cells after it do not shift.
        cell->display = display;  // an empty cell: no picture, 0 x 0
      }
      AddChild(cell);
    }
  }
  cells = children;
  return DX_OK;
}

// Makes count cleared surfaces that share one key; no key layout is worked out, as there is no
// picture yet.
int32_t SpriteSheet::InitBlank(Display* display, int32_t count, int32_t width, int32_t height, uint32_t caps,
                               uint32_t key, int32_t systemMemory) {
  if (count < 0 || count > kMaxCells) return DXERR_INVALIDPARAMS;
  cellWidth = width;
  cellHeight = height;
  for (int32_t i = 0; i < count; ++i) {
    auto* cell = new Surface();
    cell->parent = this;
    const int32_t result = cell->Init(display, width, height, caps, key, systemMemory);
    if (result != DX_OK) {
      delete cell;
      cells = children;
      return result;
    }
    AddChild(cell);
  }
  cells = children;
  return DX_OK;
}

