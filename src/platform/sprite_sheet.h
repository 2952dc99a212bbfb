// A set of equal cells cut from one picture, each its own surface (a child of the sheet). Each
// cell's transparency is decided once while cutting, so the per-frame blits need no test: with
// scanCells a cell without key pixels is blitted unkeyed and a cell of key pixels only has no
// surface at all; any keyed cell keeps how much of it its key covers (Surface::Keying), so that
// it is copied plainly, skipped, or copied keyed only along each row's run of picture.
#pragma once
#include <cstdint>

#include "platform/dx_node.h"
#include "platform/surface.h"

class Display;
struct ImageData;

class SpriteSheet : public DxNode {
 public:
  // 0 on success, else the failing surface's result (the cells cut before it stay children).
  int32_t InitFromImage(Display* display, ImageData* image, int32_t cellWidth, int32_t cellHeight, uint32_t caps,
                        uint32_t key, int32_t scanCells, int32_t systemMemory);
  int32_t InitBlank(Display* display, int32_t count, int32_t width, int32_t height, uint32_t caps, uint32_t key,
                    int32_t systemMemory);

  // Cell k: column k mod columns, row k div columns from the top-left. Null out of range.
  Surface* Cell(int32_t k) const {
    return k < 0 || k >= childCount ? nullptr : static_cast<Surface*>(children[k]);
  }
  int32_t CellCount() const { return childCount; }

  DxNode** cells = nullptr;  // the same array as children
  // The size every cell was cut at, in pixels, whether or not the cell holds a picture (an empty
  // cell's surface is 0 x 0).
  int32_t cellWidth = 0, cellHeight = 0;
};
