/*
 * Rasterises the shaded parts of the actor sprites and gathers the finished cells into sheets. A
 * filled shape maps its points through the current place, and Fill tests pixel centres against it
 * and shades the hits on a scratch layer, which Commit then moves onto the cell. Parts therefore
 * cover one another in call order, and a change to place or outlined affects only later calls.
 * Sheets grow cell by cell, and Build settles the final count and grid.
 */
#include "figure.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bitmap_table.h"
#include "frames.h"

namespace actors_art {

uint8_t ShadeAt(const art::Ramp& ramp, float u, float v) {
  if (ramp.count <= 1) return ramp.first;
  // Light falls from the upper left; the rim toward the lower right is the darkest.
  const float s = u * 0.55f + v * 0.75f;
  int shade = s < -0.55f ? 0 : s < 0.15f ? 1 : s < 0.6f ? 2 : 3;
  // Integer division spreads the four steps over the ramp and keeps both ends: three shades give
  // 0, 0, 1, 2 and five give 0, 1, 2, 4.
  if (ramp.count < 4) shade = shade * (ramp.count - 1) / 3;
  else if (ramp.count > 4) shade = shade * (ramp.count - 1) / 3;
  return ramp[shade];
}

template <class Inside>
void Painter::Fill(float x0, float y0, float x1, float y1, Paint paint, Inside inside) {
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int ix1 = std::min(layer_.Width() - 1, static_cast<int>(std::ceil(x1)) + 1);
  const int iy1 = std::min(layer_.Height() - 1, static_cast<int>(std::ceil(y1)) + 1);
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) {
      float u = 0, v = 0;
      if (inside(x + 0.5f, y + 0.5f, u, v)) layer_.Set(x, y, ShadeAt(paint.ramp, u, v));
    }
  Commit();
}

void Painter::Commit() {
  // The outline has to come before the blit, while the part is alone on its layer, and the clear
  // after it, or the next part would carry this one along.
  if (outlined) layer_.Outline(outline_);
  cell_.Blit(layer_, 0, 0, true);
  layer_.Clear();
}

void Painter::Ellipse(Vec centre, float rx, float ry, Paint paint, float angleDeg) {
  const Vec c = place.Apply(centre);
  const float a = (angleDeg + place.angle) * kDeg;
  const float ca = std::cos(a), sa = std::sin(a);
  const float ext = std::max(rx, ry);
  rx = std::max(rx, 0.5f);
  ry = std::max(ry, 0.5f);
  Fill(c.x - ext, c.y - ext, c.x + ext, c.y + ext, paint, [&](float px, float py, float& u, float& v) {
    const float dx = px - c.x, dy = py - c.y;
    const float lx = (dx * ca + dy * sa) / rx, ly = (-dx * sa + dy * ca) / ry;
    if (lx * lx + ly * ly > 1.0f) return false;
    // Shade in screen directions so every part is lit from the same side.
    u = dx / ext;
    v = dy / ext;
    return true;
  });
}

void Painter::Capsule(Vec a0, Vec b0, float r0, float r1, Paint paint) {
  const Vec a = place.Apply(a0), b = place.Apply(b0);
  const float rmax = std::max(r0, r1);
  const Vec ab = b - a;
  // The lower limit keeps the division below defined when both ends coincide; t is then 0 and the
  // limb becomes a disc of radius r0.
  const float len2 = std::max(ab.x * ab.x + ab.y * ab.y, 1e-4f);
  Fill(std::min(a.x, b.x) - rmax, std::min(a.y, b.y) - rmax, std::max(a.x, b.x) + rmax,
       std::max(a.y, b.y) + rmax, paint, [&](float px, float py, float& u, float& v) {
         const Vec ap{px - a.x, py - a.y};
         const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f);
         const float r = std::max(r0 + (r1 - r0) * t, 0.5f);
         const Vec d{ap.x - ab.x * t, ap.y - ab.y * t};
         if (d.x * d.x + d.y * d.y > r * r) return false;
         u = d.x / r;
         v = d.y / r;
         return true;
       });
}

void Painter::Poly(const std::vector<Vec>& pts, Paint paint) {
  if (pts.size() < 3) return;
  std::vector<Vec> p;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (Vec q : pts) {
    q = place.Apply(q);
    p.push_back(q);
    x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
  }
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  const float hx = std::max((x1 - x0) / 2, 1.0f), hy = std::max((y1 - y0) / 2, 1.0f);
  Fill(x0, y0, x1, y1, paint, [&](float px, float py, float& u, float& v) {
    bool in = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
      // Even-odd test: each edge crossed to the right of the pixel flips the result. The first
      // condition skips level edges, so the division never meets a zero height.
      if ((p[i].y > py) != (p[j].y > py) &&
          px < (p[j].x - p[i].x) * (py - p[i].y) / (p[j].y - p[i].y) + p[i].x)
        in = !in;
    }
    u = (px - cx) / hx;
    v = (py - cy) / hy;
    return in;
  });
}

// Writes straight to the cell, past layer and outline, so it has to follow the part it lies on.
// Using floor takes -0.5 to -1, where a plain cast would give 0.
void Painter::Stroke(Vec a0, Vec b0, uint8_t index) {
  const Vec a = place.Apply(a0), b = place.Apply(b0);
  cell_.Line(static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
             static_cast<int>(std::floor(b.x)), static_cast<int>(std::floor(b.y)), index);
}

void Painter::Dot(Vec p0, uint8_t index) {
  const Vec p = place.Apply(p0);
  cell_.Set(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)), index);
}

namespace {

const art::BitmapSpec& CellsOf(int id) {
  const art::BitmapSpec* spec = art::FindBitmapSpec(id);
  if (!spec || spec->cellW <= 0 || spec->cellH <= 0) {
    std::fprintf(stderr, "art_actors: BITMAP %d has no cell size in bitmap_table.h\n", id);
    std::exit(1);
  }
  return *spec;
}

}  // namespace

Sheet::Sheet(int id) : id_(id), cw_(CellsOf(id).cellW), ch_(CellsOf(id).cellH) {}

// The returned reference holds only until a later call grows the vector, which may move the cells.
art::Canvas& Sheet::Cell(int k) {
  while (static_cast<int>(cells_.size()) <= k) cells_.emplace_back(cw_, ch_);
  return cells_[k];
}

void Sheet::Facings(int leftCell, int rightCell, const art::Canvas& picture) {
  Cell(rightCell) = picture;
  Cell(leftCell) = picture.Flipped();
}

int ChooseColumns(int count, int cellWidth, int cellHeight) {
  int best = 1;
  long bestWaste = -1;
  double bestShape = 0;
  for (int cols = 1; cols <= count; ++cols) {
    const int rows = (count + cols - 1) / cols;
    const long waste = static_cast<long>(rows) * cols - count;
    const double shape = std::abs(std::log(double(cols) * cellWidth / (double(rows) * cellHeight)));
    // One column never leaves a spare cell, so only column counts that divide count can win: 16
    // square cells get 4 columns, and 7 end up in a single row or column.
    if (bestWaste < 0 || waste < bestWaste || (waste == bestWaste && shape < bestShape)) {
      best = cols, bestWaste = waste, bestShape = shape;
    }
  }
  return best;
}

art::Canvas Sheet::Build() const {
  // The table may ask for more cells than were drawn, or fewer; the larger number wins, so no
  // drawn cell is cut off.
  const int count = std::max(MinCellsFor(static_cast<uint16_t>(id_)), static_cast<int>(cells_.size()));
  art::SheetBuilder builder(cw_, ch_, ChooseColumns(std::max(count, 1), cw_, ch_));
  for (const art::Canvas& c : cells_) builder.Add(c);
  return builder.Build(count);
}

}  // namespace actors_art
