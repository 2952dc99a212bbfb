#include "render/tile_layer.h"

#include <algorithm>
#include <iterator>

#include "platform/pixel_rows.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "render/screen_gaps.h"
#include "core/game_globals.h"
#include "core/map_cell.h"
#include "world/area.h"

namespace {

// The remainder with the sign of the dividend, as the scrolling arithmetic wants it.
int32_t Mod(int32_t a, int32_t n) { return a % n; }

// The places of the background picture's copies this frame, in drawing order.
struct Placements {
  int32_t count = 0;
  int32_t x[4] = {}, y[4] = {};
  void Add(int32_t px, int32_t py) { x[count] = px, y[count] = py, ++count; }
};

Placements BackgroundPlacements(const Area& area, const View& view) {
  Placements p;
  if (area.backgroundStyle == 0) {
    const int32_t bx = Mod(view.x / 4 / 10, 640);
    p.Add(-bx, 0);
    p.Add(640 - bx, 0);
  } else if (area.backgroundStyle == 1 || area.backgroundStyle == 2) {
    const int32_t tile = area.backgroundStyle == 1 ? 32 : 64, down = area.backgroundStyle == 1 ? 240 : 256;
    const int32_t tx = Mod(view.x / 10, tile), ty = Mod(view.y / 10, tile);
    p.Add(-tx, -ty);
    p.Add(-tx, down - ty);
    p.Add(320 - tx, -ty);
    p.Add(320 - tx, down - ty);
  }
  return p;
}

using tiles::AddCovered;
using tiles::Box;
using tiles::IsEmpty;
using tiles::kMostRows;
using tiles::kMostBoxes;
using tiles::kMostTiles;
using tiles::LayerTiles;
using tiles::ReachMemo;
using tiles::TileBlit;

bool IsWhole(const Surface& s) {
  return s.srcRect.left == 0 && s.srcRect.top == 0 && s.srcRect.right == s.width && s.srcRect.bottom == s.height;
}

Box BoxOf(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// The picture's reach, false when unknown.
bool ReachOf(const Surface& picture, tiles::Reach& r) {
  if (picture.IsEmpty() || !IsWhole(picture)) return false;
  r.ink = Box{0, 0, picture.width, picture.height};
  r.opaque = r.ink;
  r.width = picture.width;
  r.height = picture.height;
  r.pixels = picture.Pixels();
  if (picture.HasKey()) {
    const KeyLayout& k = picture.Keying();
    if (k.cover == KeyCover::kUnknown) return false;
    r.ink = BoxOf(k.ink);
    r.opaque = BoxOf(k.opaque);
  }
  return true;
}

// The slot of a picture placed at (x, y), written field by field (a whole slot copied from a
// temporary stalls on reading back what was just stored).
void Place(TileBlit& t, Surface* picture, int32_t x, int32_t y, tiles::ReachMemo& memo) {
  t.picture = picture;
  t.reach = picture ? memo.Of(*picture) : nullptr;
  t.x = x;
  t.y = y;
}

// The cells of the view: columns c0..c1, rows r0..r1 (empty when c1 < c0 or r1 < r0).
struct ViewCells {
  int32_t c0, c1, r0, r1;
};

ViewCells CellsInView(const Area& area, const View& view) {
  const int32_t cols = std::min(area.cols, kMapGridCols), rows = std::min(area.rows, kMapGridRows);
  ViewCells v{view.x / kCellSize, 0, view.y / kCellSize, 0};
  if (v.c0 < 1) v.c0 = 0;
  if (v.r0 < 1) v.r0 = 0;
  v.c1 = std::min((view.x + view.w) / kCellSize, cols - 1);
  v.r1 = std::min((view.y + view.h) / kCellSize, rows - 1);
  return v;
}

// The picture visible cell (c, r) of the layer draws, or null.
Surface* PictureAt(const Area& area, const View& view, const ViewCells& v, int32_t c, int32_t r, int32_t layer,
                   int32_t& x, int32_t& y) {
  int32_t col = c, row = r;
  const MapCell* cell = &gg.g_MapGrid[c][r][layer];
  if (cell->part) {
    // A large tile is drawn once, from the visible cell nearest its anchor; other covered
    // cells have nothing of their own.
    const bool fromHere = (c == v.c0 && (r == v.r0 || cell->originDy == 0)) || (r == v.r0 && cell->originDx == 0);
    if (!fromHere) return nullptr;
    col = c + cell->originDx;
    row = r + cell->originDy;
    if (col < 0 || row < 0 || col >= std::min(area.cols, kMapGridCols) || row >= std::min(area.rows, kMapGridRows))
      return nullptr;
    cell = &gg.g_MapGrid[col][row][layer];
  }
  if (!cell->sheet || cell->frame == 0xFFFF) return nullptr;
  int32_t f = cell->frame;
  if (cell->kind == 102 || cell->kind == 104) f += (area.wave / 40) % 4 * 3;
  x = (col * kCellSize - view.x) / 10;
  y = (row * kCellSize - view.y) / 10;
  return cell->sheet->Cell(f);
}

// The plain way: each picture as the view's cells are visited, bottom row first.
void DrawEachTile(const Area& area, Surface* dest, const View& view, int32_t layer) {
  const ViewCells v = CellsInView(area, view);
  for (int32_t r = v.r1; r >= v.r0; --r)
    for (int32_t c = v.c0; c <= v.c1; ++c) {
      int32_t x = 0, y = 0;
      if (Surface* picture = PictureAt(area, view, v, c, r, layer, x, y)) picture->BltTo(dest, x, y);
    }
}

// The part's right columns that the next picture of its row writes whole over all its rows.
void CutRight(Box& part, const TileBlit* next) {
  if (!next || !next->reach) return;
  const Box opaque = next->Opaque();
  if (!IsEmpty(opaque) && opaque.top <= part.top && opaque.bottom >= part.bottom && opaque.right >= part.right)
    part.right = std::max(part.left, std::min(part.right, opaque.left));
}

// The part's top rows that the picture above (the row drawn after this one) writes whole over
// all its columns.
bool CutTop(Box& part, const TileBlit* above) {
  if (!above || !above->reach) return false;
  const Box opaque = above->Opaque();
  if (IsEmpty(opaque) || opaque.left > part.left || opaque.right < part.right || opaque.top > part.top ||
      opaque.bottom <= part.top)
    return false;
  part.top = std::min(part.bottom, opaque.bottom);
  return true;
}

// The screen's pixels while a layer is drawn (null pixels: every part through the blit).
struct ScreenPixels {
  uint8_t* pixels = nullptr;
  int32_t width = 0, height = 0;
};

// Draws a layer's picture, leaving out what the next picture of its row, drawn just after it, or
// the picture above it, drawn with the next row, writes whole: where the cells overlap (the
// 64 x 64 pieces laid every 32 pixels), each pixel is copied once. A part inside the picture's
// opaque block and on the screen is copied row by row from the picture's pixels, as the blit
// would copy it: for a cell's few short rows the blit's checks cost more than the copy.
void DrawTile(const TileBlit& t, const TileBlit* next, const TileBlit* above, Surface* dest, const ScreenPixels& screen) {
  if (!t.reach) {
    t.picture->BltTo(dest, t.x, t.y);
    return;
  }
  Box part = t.Ink();
  const bool cutTop = CutTop(part, above);
  const int32_t right = part.right;
  CutRight(part, next);
  if (!cutTop && part.right != right) CutTop(part, above);
  if (IsEmpty(part)) return;
  if (screen.pixels && tiles::Holds(t.Opaque(), part) && part.left >= 0 && part.top >= 0 && part.right <= screen.width &&
      part.bottom <= screen.height) {
    const int32_t pitch = t.reach->width;
    CopyPixelRows(screen.pixels + static_cast<size_t>(part.top) * screen.width + part.left, screen.width,
                  t.reach->pixels + static_cast<size_t>(part.top - t.y) * pitch + (part.left - t.x), pitch,
                  part.right - part.left, part.bottom - part.top);
    return;
  }
  t.picture->BltRectTo(dest, part.left, part.top, part.left - t.x, part.top - t.y, part.right - part.left,
                       part.bottom - part.top);
}

// Whether the picture's blits copy each of its pixels as it is.
bool CopiesPlainly(const Surface& s) {
  return (!s.HasKey() || s.Keying().cover == KeyCover::kNone) && IsWhole(s);
}

// The background's copies cut to the box, in their order. plain: the background copies plainly
// and the caller has locked dest, so its rows are copied straight into the part of the box on the
// screen, as the blit would.
void DrawBackgroundIn(Surface* background, Surface* dest, const Placements& at, const Box& r, bool plain) {
  for (int32_t i = 0; i < at.count; ++i) {
    const int32_t l = std::max({r.left, at.x[i], 0}), t = std::max({r.top, at.y[i], 0});
    const int32_t rt = std::min({r.right, at.x[i] + background->width, dest->width});
    const int32_t b = std::min({r.bottom, at.y[i] + background->height, dest->height});
    if (l >= rt || t >= b) continue;
    if (plain)
      CopyPixelRows(dest->Pixels() + static_cast<size_t>(t) * dest->width + l, dest->width,
                    background->Pixels() + static_cast<size_t>(t - at.y[i]) * background->width + (l - at.x[i]),
                    background->width, rt - l, b - t);
    else
      background->BltRectTo(dest, l, t, l - at.x[i], t - at.y[i], rt - l, b - t);
  }
}

// The background's copies in the box, dest locked for them when they copy plainly.
void DrawBackgroundInBox(Surface* background, Surface* dest, const Placements& at, const Box& r) {
  const bool plain = CopiesPlainly(*background) && dest->Lock() == DX_OK;
  DrawBackgroundIn(background, dest, at, r, plain);
  if (plain) dest->Unlock();
}

// The background's copies this picture, as the back layer's ring asks for them.
class PlacedBackground : public BackgroundPainter {
 public:
  PlacedBackground(Surface* background, const Placements& at, const Surface& dest)
      : background_(background), at_(at), width_(dest.width), height_(dest.height) {}

  // Cut at every copy's edges, the screen falls into pieces each inside a copy or outside all.
  bool CoversScreen() const override {
    if (!background_ || !IsWhole(*background_) || at_.count == 0) return false;
    int32_t xs[10] = {0, width_}, ys[10] = {0, height_};
    int32_t nx = 2, ny = 2;
    for (int32_t i = 0; i < at_.count; ++i) {
      xs[nx++] = std::clamp(at_.x[i], 0, width_);
      xs[nx++] = std::clamp(at_.x[i] + background_->width, 0, width_);
      ys[ny++] = std::clamp(at_.y[i], 0, height_);
      ys[ny++] = std::clamp(at_.y[i] + background_->height, 0, height_);
    }
    std::sort(xs, xs + nx);
    std::sort(ys, ys + ny);
    for (int32_t i = 0; i + 1 < nx; ++i)
      for (int32_t j = 0; j + 1 < ny; ++j) {
        if (xs[i] == xs[i + 1] || ys[j] == ys[j + 1]) continue;
        bool inside = false;
        for (int32_t k = 0; k < at_.count && !inside; ++k)
          inside = at_.x[k] <= xs[i] && at_.x[k] + background_->width >= xs[i + 1] && at_.y[k] <= ys[j] &&
                   at_.y[k] + background_->height >= ys[j + 1];
        if (!inside) return false;
      }
    return true;
  }
  void DrawIn(const Box& b, Surface* dest) const override { DrawBackgroundInBox(background_, dest, at_, b); }

 private:
  Surface* background_;
  const Placements& at_;
  int32_t width_, height_;
};

// The background where no box of the list covers it (the list is cut to the screen and sorted).
void DrawBackgroundAround(Surface* background, Surface* dest, const Placements& at, Box* covered, int32_t n) {
  const bool plain = CopiesPlainly(*background) && dest->Lock() == DX_OK;
  tiles::ForEachGap(covered, n, dest->width, dest->height,
                    [&](const Box& gap) { DrawBackgroundIn(background, dest, at, gap, plain); });
  if (plain) dest->Unlock();
}

void DrawLayerTiles(const LayerTiles& tiles, Surface* dest) {
  ScreenPixels screen;
  if (dest->Lock() == DX_OK) screen = {dest->Pixels(), dest->width, dest->height};
  tiles.InDrawingOrder(
      [&](const TileBlit& t, const TileBlit* next, const TileBlit* above) { DrawTile(t, next, above, dest, screen); });
  if (screen.pixels) dest->Unlock();
}

}  // namespace

namespace tiles {

ReachMemo::ReachMemo() {
  for (Slot& s : slots_) s.picture = nullptr;
}

const Reach* ReachMemo::Of(const Surface& picture) {
  Slot& s = slots_[(reinterpret_cast<uintptr_t>(&picture) >> 4) * 0x9E3779B97F4A7C15ull >> (64 - kBits)];
  if (s.picture == &picture) return s.reach;
  if (used_ == 2 * kMostTiles) return nullptr;
  Reach& r = reaches_[used_];
  s.picture = &picture;
  s.reach = ReachOf(picture, r) ? &r : nullptr;
  if (s.reach) ++used_;
  return s.reach;
}

bool GatherLayer(const Area& area, const View& view, int32_t layer, ReachMemo& memo, LayerTiles& tiles) {
  const ViewCells v = CellsInView(area, view);
  tiles.columns = std::max(v.c1 - v.c0 + 1, 0);
  tiles.rows = std::max(v.r1 - v.r0 + 1, 0);
  tiles.firstColumn = v.c0;
  tiles.firstRow = v.r0;
  if (tiles.columns * tiles.rows > kMostTiles) return false;
  for (int32_t c = v.c0; c <= v.c1; ++c)
    for (int32_t r = v.r0; r <= v.r1; ++r) {
      int32_t x = 0, y = 0;
      Surface* picture = PictureAt(area, view, v, c, r, layer, x, y);
      Place(tiles.slots[(r - v.r0) * tiles.columns + (c - v.c0)], picture, x, y, memo);
    }
  return true;
}

bool GatherLayers(const Area& area, const View& view, ReachMemo& memo, LayerTiles& back, LayerTiles& front) {
  const ViewCells v = CellsInView(area, view);
  const int32_t columns = std::max(v.c1 - v.c0 + 1, 0), rows = std::max(v.r1 - v.r0 + 1, 0);
  back.columns = front.columns = columns;
  back.rows = front.rows = rows;
  back.firstColumn = front.firstColumn = v.c0;
  back.firstRow = front.firstRow = v.r0;
  if (columns * rows > kMostTiles) return false;
  // Most cells are no part of a larger tile: their places follow from their column and row.
  int32_t rowY[kMostTiles];
  for (int32_t r = v.r0; r <= v.r1; ++r) rowY[r - v.r0] = (r * kCellSize - view.y) / 10;
  const int32_t waveFrames = (area.wave / 40) % 4 * 3;
  const Surface* lastPicture = nullptr;
  const Reach* lastReach = nullptr;
  auto place = [&](TileBlit& t, const MapCell& cell, int32_t c, int32_t r, int32_t x, int32_t y, int32_t layer) {
    Surface* picture = nullptr;
    if (cell.part) {
      picture = PictureAt(area, view, v, c, r, layer, x, y);
    } else if (cell.sheet && cell.frame != 0xFFFF) {
      const int32_t f = cell.frame + (cell.kind == 102 || cell.kind == 104 ? waveFrames : 0);
      picture = cell.sheet->Cell(f);
    }
    t.picture = picture;
    t.x = x;
    t.y = y;
    if (!picture) {
      t.reach = nullptr;
    } else {
      if (picture != lastPicture) lastReach = memo.Of(*picture), lastPicture = picture;
      t.reach = lastReach;
    }
  };
  for (int32_t c = v.c0; c <= v.c1; ++c) {
    const int32_t x = (c * kCellSize - view.x) / 10;
    const MapCell(&column)[kMapGridRows][kMapGridLayers] = gg.g_MapGrid[c];
    for (int32_t r = v.r0; r <= v.r1; ++r) {
      const int32_t slot = (r - v.r0) * columns + (c - v.c0), y = rowY[r - v.r0];
      place(back.slots[slot], column[r][0], c, r, x, y, 0);
      place(front.slots[slot], column[r][1], c, r, x, y, 1);
    }
  }
  return true;
}

}  // namespace tiles

void DrawAreaBackground(const Area& area, Surface* background, Surface* dest, const View& view) {
  if (!background || !dest) return;
  const Placements at = BackgroundPlacements(area, view);
  for (int32_t i = 0; i < at.count; ++i) background->BltTo(dest, at.x[i], at.y[i]);
}

void DrawTileLayer(const Area& area, Surface* dest, const View& view, int32_t layer) {
  if (!dest || layer < 0 || layer >= kMapGridLayers) return;
  tiles::ReachMemo memo;
  LayerTiles tiles;
  if (tiles::GatherLayer(area, view, layer, memo, tiles)) DrawLayerTiles(tiles, dest);
  else DrawEachTile(area, dest, view, layer);
}

TilePass::TilePass(const Area& area, const View& view, BackRing& ring) : area_(area), view_(view), ring_(ring) {
  gathered_ = tiles::GatherLayers(area, view, memo_, back_, front_);  // after the slots' own set-up
}

void TilePass::DrawBack(Surface* background, Surface* dest) {
  if (!dest) return;
  if (!gathered_) {
    DrawAreaBackground(area_, background, dest, view_);
    DrawEachTile(area_, dest, view_, 0);
    return;
  }
  const Placements at = BackgroundPlacements(area_, view_);
  if (ring_.Draw(back_, front_, gg.g_AreaLoads, PlacedBackground(background, at, *dest), dest)) return;
  // A back cell whose whole reach the front cell of its place writes is left out, and so is the
  // background under both layers' opaque blocks, from the top row, each from the left.
  const int32_t count = back_.rows * back_.columns;
  Box covered[kMostBoxes];
  int32_t n = 0;
  for (int32_t i = 0; i < count; ++i) {
    TileBlit& b = back_.slots[i];
    const TileBlit& f = front_.slots[i];
    const bool frontCovers = f.HasOpaque();
    const Box frontOpaque = frontCovers ? f.Opaque() : Box{0, 0, 0, 0};
    if (frontCovers) AddCovered(covered, n, frontOpaque);
    if (!b.picture || !b.reach) continue;
    if (frontCovers && tiles::Holds(frontOpaque, b.Ink())) {
      b.picture = nullptr;
      continue;
    }
    const Box backOpaque = b.Opaque();
    if (!IsEmpty(backOpaque) && (!frontCovers || !tiles::Holds(frontOpaque, backOpaque))) AddCovered(covered, n, backOpaque);
  }
  if (dest->height > kMostRows || !background || !IsWhole(*background)) DrawAreaBackground(area_, background, dest, view_);
  else if (at.count > 0)
    DrawBackgroundAround(background, dest, at, covered, n);
  DrawLayerTiles(back_, dest);
}

void TilePass::DrawFront(Surface* dest) {
  if (!dest) return;
  if (gathered_) DrawLayerTiles(front_, dest);
  else DrawEachTile(area_, dest, view_, 1);
}
