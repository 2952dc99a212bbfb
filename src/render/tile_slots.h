// The view's cells of one tile layer as a frame draws them: each cell's picture, its place on the
// screen and where its blit reaches. Kept apart from tile_layer.h only so that a pass can hold
// both layers' slots by value.
#pragma once
#include <cstdint>

class Area;
class Surface;
struct View;

namespace tiles {

// Plain values without initialisers, so that a frame's lists cost nothing to set up.
struct Box {
  int32_t left, top, right, bottom;
};

inline bool IsEmpty(const Box& b) { return b.left >= b.right || b.top >= b.bottom; }
inline bool Holds(const Box& outer, const Box& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right && outer.bottom >= inner.bottom;
}

inline Box Shifted(const Box& b, int32_t x, int32_t y) { return {b.left + x, b.top + y, b.right + x, b.bottom + y}; }

// Where a picture's blits reach, from its own top-left: they may write pixels inside ink only, and
// write every pixel of opaque (empty when none for certain). With the picture's size and pixels,
// so that a frame reads each picture's own record once.
struct Reach {
  Box ink, opaque;
  int32_t width, height;
  const uint8_t* pixels;
};

// A frame's layer fits here many times over (a screen is 21 x 16 cells); a view that holds more,
// or a taller screen than kMostRows, is drawn the plain way.
inline constexpr int32_t kMostTiles = 1024, kMostRows = 2048;

// The reaches of a frame's pictures, each worked out once: a view's hundreds of cells share a few
// dozen pictures, whose key layouts lie scattered over memory. A reach once handed out stays as it
// is for the memo's life (a picture that takes another's place in the lookup gets a reach of its
// own); kept for one picture only, so that no picture changed or freed since can be answered for.
class ReachMemo {
 public:
  ReachMemo();
  // Null for a picture whose key was not looked at or which a blit would stretch, or once more
  // pictures were asked for than both layers' slots hold.
  const Reach* Of(const Surface& picture);

 private:
  static constexpr int kBits = 8;
  struct Slot {
    const Surface* picture;
    const Reach* reach;
  };
  Slot slots_[1 << kBits];  // plain values: only the pictures are cleared
  Reach reaches_[2 * kMostTiles];
  int32_t used_ = 0;
};

// One cell's picture at its place on the screen, with where it reaches (null: unknown).
struct TileBlit {
  Surface* picture;
  const Reach* reach;
  int32_t x, y;
  Box Ink() const { return Shifted(reach->ink, x, y); }
  Box Opaque() const { return Shifted(reach->opaque, x, y); }
  // Whether it writes a block of pixels whole for certain.
  bool HasOpaque() const { return picture && reach && !IsEmpty(reach->opaque); }
};

// The view's cells of one layer, kept by row from the top (picture null: the cell draws nothing).
struct LayerTiles {
  int32_t columns = 0, rows = 0;
  int32_t firstColumn = 0, firstRow = 0;  // the map cell of the first slot
  TileBlit slots[kMostTiles];

  // Each picture in drawing order, the bottom row first, each row from the left: draw(tile,
  // the next picture of its row or null, the slot above it, drawn later, or null).
  template <typename Draw>
  void InDrawingOrder(Draw&& draw) const {
    for (int32_t r = rows - 1; r >= 0; --r) {
      const TileBlit* const end = slots + (r + 1) * columns;
      const TileBlit* t = slots + r * columns;
      while (t != end && !t->picture) ++t;
      while (t != end) {
        const TileBlit* next = t + 1;
        while (next != end && !next->picture) ++next;
        const TileBlit* above = r > 0 && t[-columns].picture ? t - columns : nullptr;
        draw(*t, next != end ? next : nullptr, above);
        t = next;
      }
    }
  }
};

// Both layers' cells of the view, looked up column by column (the order the grid keeps them in
// memory, where a row's cells lie tens of kilobytes apart, and a cell's two layers side by side).
// False when the view holds more cells than there are slots.
// The reaches are the memo's, and hold as long as it does.
bool GatherLayers(const Area& area, const View& view, ReachMemo& memo, LayerTiles& back, LayerTiles& front);
// One layer's cells alone.
bool GatherLayer(const Area& area, const View& view, int32_t layer, ReachMemo& memo, LayerTiles& tiles);

}  // namespace tiles
