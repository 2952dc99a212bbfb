// The back layer of a view made only of whole opaque cells, kept from one picture to the next in a
// ring of cells that wraps round the map: a scrolled picture copies what the ring holds and draws
// only the cells that came into view or changed since, and the first column and row, which the
// view's rounding may place a pixel off the others.
#pragma once
#include <cstdint>
#include <vector>

#include "render/tile_slots.h"

class Surface;

// The area's background as the back layer's cells see it through their key.
class BackgroundPainter {
 public:
  virtual ~BackgroundPainter() = default;
  // Whether the background's copies cover every pixel of the screen.
  virtual bool CoversScreen() const { return false; }
  // The background's copies inside the box, in their order.
  virtual void DrawIn(const tiles::Box&, Surface*) const {}
};

class BackRing {
 public:
  // Draws the gathered back cells over the background into dest, the same pixels as drawing the
  // background and then the cells one by one bottom row first, when every cell of the view is a
  // cell of the grid's size at its place and together they cover dest, the cells of the first two
  // columns and the first row whole opaque ones; cells that are not are drawn afresh over the
  // background, which must then cover the screen. Else draws nothing and returns false. areaLoad
  // names the build of the area the cells' sheets belong to: nothing kept from another is used.
  // front is the layer the caller draws over it afterwards: the ring leaves its cells' opaque
  // blocks as they are, since every pixel of them is written again.
  bool Draw(const tiles::LayerTiles& back, const tiles::LayerTiles& front, uint32_t areaLoad,
            const BackgroundPainter& background, Surface* dest);
  // How many pictures it drew.
  int64_t Pictures() const { return pictures_; }

 private:
  static constexpr int32_t kCell = 32;
  // What a ring cell holds: the map cell and its picture (and the picture's pixels, in case
  // another picture took its place in memory).
  struct Kept {
    const Surface* picture = nullptr;
    const uint8_t* pixels = nullptr;
    int32_t column = -1, row = -1;
  };
  // The view's shift against the map (its cells but the first column and row lie at
  // cell * 32 - shift) and its cells that are not whole opaque ones, false when the view is not
  // one the ring can hold.
  bool Shift(const tiles::LayerTiles& back, const Surface& dest, int32_t& shiftX, int32_t& shiftY);
  void Keep(const tiles::LayerTiles& back);
  // The ring's pixels of the screen box (the view shifted by shiftX, shiftY against the map).
  void CopyOut(int32_t shiftX, int32_t shiftY, const tiles::Box& box, Surface& dest) const;

  int32_t columns_ = 0, rows_ = 0;  // the ring's size in cells
  uint32_t areaLoad_ = 0;
  int64_t pictures_ = 0;
  int32_t seeThrough_[tiles::kMostTiles];  // this picture's cells that are not whole opaque ones
  int32_t seeThroughCount_ = 0;
  std::vector<uint8_t> pixels_;
  std::vector<Kept> kept_;
};
