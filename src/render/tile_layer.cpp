#include "render/tile_layer.h"

#include <algorithm>

#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "core/game_globals.h"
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

// Plain values without initialisers, so that a frame's lists cost nothing to set up.
struct Box {
  int32_t left, top, right, bottom;
};

bool IsEmpty(const Box& b) { return b.left >= b.right || b.top >= b.bottom; }

// One cell's picture at its place on the screen, with where it reaches: its blit may write
// pixels inside ink only, and writes every pixel of opaque (empty when none for certain).
// Unknown reach for a picture whose key was not looked at or which a blit would stretch.
struct TileBlit {
  Surface* picture;
  int32_t x, y;
  bool known;
  Box ink, opaque;
};

// A frame's layer 0 fits here many times over (a screen is 21 x 16 cells); a view that holds
// more, or a taller screen than kMostRows, is drawn the plain way.
constexpr int32_t kMostTiles = 1024, kMostRows = 2048;

bool IsWhole(const Surface& s) {
  return s.srcRect.left == 0 && s.srcRect.top == 0 && s.srcRect.right == s.width && s.srcRect.bottom == s.height;
}

// The slot of a picture placed at (x, y), written field by field (a whole slot copied from a
// temporary stalls on reading back what was just stored).
void Place(TileBlit& t, Surface* picture, int32_t x, int32_t y) {
  t.picture = picture;
  t.x = x;
  t.y = y;
  t.known = false;
  if (!picture || picture->IsEmpty() || !IsWhole(*picture)) return;
  RECT ink{0, 0, picture->width, picture->height}, opaque = ink;
  if (picture->HasKey()) {
    const KeyLayout& k = picture->Keying();
    if (k.cover == KeyCover::Unknown) return;
    ink = k.ink;
    opaque = k.opaque;
  }
  t.known = true;
  t.ink.left = x + ink.left;
  t.ink.top = y + ink.top;
  t.ink.right = x + ink.right;
  t.ink.bottom = y + ink.bottom;
  t.opaque.left = x + opaque.left;
  t.opaque.top = y + opaque.top;
  t.opaque.right = x + opaque.right;
  t.opaque.bottom = y + opaque.bottom;
}

// The cells of the view: columns c0..c1, rows r0..r1 (empty when c1 < c0 or r1 < r0).
struct ViewCells {
  int32_t c0, c1, r0, r1;
};

ViewCells CellsInView(const Area& area, const View& view) {
  const int32_t cols = std::min(area.cols, kMapGridCols), rows = std::min(area.rows, kMapGridRows);
  ViewCells v{view.x / 320, 0, view.y / 320, 0};
  if (v.c0 < 1) v.c0 = 0;
  if (v.r0 < 1) v.r0 = 0;
  v.c1 = std::min((view.x + view.w) / 320, cols - 1);
  v.r1 = std::min((view.y + view.h) / 320, rows - 1);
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
  x = (col * 320 - view.x) / 10;
  y = (row * 320 - view.y) / 10;
  return cell->sheet->Cell(f);
}

// The view's cells of one layer, looked up column by column (the order the grid keeps them in
// memory, where a row's cells lie tens of kilobytes apart) into slots kept by row from the top.
struct LayerTiles {
  int32_t columns = 0, rows = 0;
  TileBlit slots[kMostTiles];  // picture null: the cell draws nothing

  // False when the view holds more cells than there are slots.
  bool Gather(const Area& area, const View& view, int32_t layer) {
    const ViewCells v = CellsInView(area, view);
    columns = std::max(v.c1 - v.c0 + 1, 0);
    rows = std::max(v.r1 - v.r0 + 1, 0);
    if (columns * rows > kMostTiles) return false;
    for (int32_t c = v.c0; c <= v.c1; ++c)
      for (int32_t r = v.r0; r <= v.r1; ++r) {
        int32_t x = 0, y = 0;
        Surface* picture = PictureAt(area, view, v, c, r, layer, x, y);
        Place(slots[(r - v.r0) * columns + (c - v.c0)], picture, x, y);
      }
    return true;
  }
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
  if (next && next->known && !IsEmpty(next->opaque) && next->opaque.top <= part.top &&
      next->opaque.bottom >= part.bottom && next->opaque.right >= part.right)
    part.right = std::max(part.left, std::min(part.right, next->opaque.left));
}

// The part's top rows that the picture above (the row drawn after this one) writes whole over
// all its columns.
bool CutTop(Box& part, const TileBlit* above) {
  if (!above || !above->known || IsEmpty(above->opaque) || above->opaque.left > part.left ||
      above->opaque.right < part.right || above->opaque.top > part.top || above->opaque.bottom <= part.top)
    return false;
  part.top = std::min(part.bottom, above->opaque.bottom);
  return true;
}

// Draws a layer's picture, leaving out what the next picture of its row, drawn just after it, or
// the picture above it, drawn with the next row, writes whole: where the cells overlap (the
// 64 x 64 pieces laid every 32 pixels), each pixel is copied once.
void DrawTile(const TileBlit& t, const TileBlit* next, const TileBlit* above, Surface* dest) {
  if (!t.known) {
    t.picture->BltTo(dest, t.x, t.y);
    return;
  }
  Box part = t.ink;
  const bool cutTop = CutTop(part, above);
  const int32_t right = part.right;
  CutRight(part, next);
  if (!cutTop && part.right != right) CutTop(part, above);
  if (IsEmpty(part)) return;
  t.picture->BltRectTo(dest, part.left, part.top, part.left - t.x, part.top - t.y, part.right - part.left,
                       part.bottom - part.top);
}

// The background's copies cut to the box, in their order.
void DrawBackgroundIn(Surface* background, Surface* dest, const Placements& at, const Box& r) {
  for (int32_t i = 0; i < at.count; ++i) {
    const int32_t l = std::max(r.left, at.x[i]), t = std::max(r.top, at.y[i]);
    const int32_t rt = std::min(r.right, at.x[i] + background->width), b = std::min(r.bottom, at.y[i] + background->height);
    if (l < rt && t < b) background->BltRectTo(dest, l, t, l - at.x[i], t - at.y[i], rt - l, b - t);
  }
}

// Insertion sort: the lists come nearly in order (cells row by row), so this is about one pass.
template <typename T, typename Less>
void SortNearlySorted(T* items, int32_t n, Less less) {
  for (int32_t i = 1; i < n; ++i) {
    const T item = items[i];
    int32_t j = i;
    for (; j > 0 && less(item, items[j - 1]); --j) items[j] = items[j - 1];
    items[j] = item;
  }
}

// The background everywhere on dest but inside the covered boxes (sorted by their tops): the
// screen is cut into bands at the boxes' top and bottom edges, and each band is drawn in the gaps
// between the boxes that span it, kept in order of their left edges as the sweep goes down.
void DrawBackgroundOutside(Surface* background, Surface* dest, const Placements& at, const Box* covered,
                           int32_t count) {
  const int32_t height = dest->height, width = dest->width;
  bool edge[kMostRows + 1] = {};
  for (int32_t i = 0; i < count; ++i) edge[covered[i].top] = edge[covered[i].bottom] = true;
  edge[height] = true;
  Box active[kMostTiles];
  int32_t live = 0, next = 0;
  for (int32_t top = 0; top < height;) {
    int32_t bottom = top + 1;
    while (!edge[bottom]) ++bottom;
    int32_t kept = 0;
    for (int32_t i = 0; i < live; ++i)
      if (active[i].bottom > top) active[kept++] = active[i];
    live = kept;
    for (; next < count && covered[next].top <= top; ++next) active[live++] = covered[next];
    SortNearlySorted(active, live, [](const Box& a, const Box& b) { return a.left < b.left; });
    int32_t x = 0;
    for (int32_t i = 0; i < live; ++i) {
      if (active[i].left > x) DrawBackgroundIn(background, dest, at, {x, top, active[i].left, bottom});
      x = std::max(x, active[i].right);
    }
    if (x < width) DrawBackgroundIn(background, dest, at, {x, top, width, bottom});
    top = bottom;
  }
}

}  // namespace

void DrawAreaBackground(const Area& area, Surface* background, Surface* dest, const View& view) {
  if (!background || !dest) return;
  const Placements at = BackgroundPlacements(area, view);
  for (int32_t i = 0; i < at.count; ++i) background->BltTo(dest, at.x[i], at.y[i]);
}

void DrawTileLayer(const Area& area, Surface* dest, const View& view, int32_t layer) {
  if (!dest || layer < 0 || layer >= kMapGridLayers) return;
  LayerTiles tiles;
  if (tiles.Gather(area, view, layer))
    tiles.InDrawingOrder(
        [&](const TileBlit& t, const TileBlit* next, const TileBlit* above) { DrawTile(t, next, above, dest); });
  else
    DrawEachTile(area, dest, view, layer);
}

void DrawBackgroundAndBackLayer(const Area& area, Surface* background, Surface* dest, const View& view) {
  if (!dest) return;
  LayerTiles tiles;
  if (dest->height > kMostRows || !background || !IsWhole(*background) || !tiles.Gather(area, view, 0)) {
    DrawAreaBackground(area, background, dest, view);
    DrawTileLayer(area, dest, view, 0);
    return;
  }
  const Placements at = BackgroundPlacements(area, view);
  if (at.count > 0) {
    // From the top row, each from the left: the blocks come nearly sorted by their tops, and
    // each band's blocks by their left edges.
    Box covered[kMostTiles];
    int32_t n = 0;
    for (const TileBlit* t = tiles.slots; t != tiles.slots + tiles.rows * tiles.columns; ++t) {
      if (!t->picture || !t->known) continue;
      const Box o{std::max(t->opaque.left, 0), std::max(t->opaque.top, 0), std::min(t->opaque.right, dest->width),
                  std::min(t->opaque.bottom, dest->height)};
      if (!IsEmpty(o)) covered[n++] = o;
    }
    SortNearlySorted(covered, n, [](const Box& a, const Box& b) { return a.top < b.top; });
    DrawBackgroundOutside(background, dest, at, covered, n);
  }
  tiles.InDrawingOrder(
      [&](const TileBlit& t, const TileBlit* next, const TileBlit* above) { DrawTile(t, next, above, dest); });
}
