// Shaded, outlined shapes for the actor sprites, and the cell layout of their sheets.
//
// Figures are put together from parts (ellipses, capsules, polygons) in back-to-front order.
// Each part is drawn on its own layer and outlined there before it lands on the cell, so a
// limb in front of the body keeps a dark edge and the sprite reads on any background.
#pragma once
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "canvas.h"
#include "palette.h"

namespace actors_art {

struct Vec {
  float x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, float k) { return {a.x * k, a.y * k}; }

inline constexpr float kDeg = 3.14159265f / 180.0f;
// The point `length` away from `from` along `angleDeg`, 0 pointing down, growing toward +x.
inline Vec Limb(Vec from, float angleDeg, float length) {
  return {from.x + std::sin(angleDeg * kDeg) * length, from.y + std::cos(angleDeg * kDeg) * length};
}

// How a part is filled: a ramp shaded from a light upper-left to a dark lower-right, or one
// flat index (ramp count 1).
struct Paint {
  art::Ramp ramp{0, 1};
  static Paint Flat(uint8_t index) { return {art::Ramp{index, 1}}; }
};

// A transform from figure space to cell pixels: rotate by `angle` about `pivot`, then move
// the pivot to `at`. Figures are drawn facing right; the left-facing cell is the mirror.
struct Place {
  Vec pivot{0, 0};
  Vec at{0, 0};
  float angle = 0;  // degrees, clockwise on screen
  Vec Apply(Vec p) const {
    const float c = std::cos(angle * kDeg), s = std::sin(angle * kDeg);
    const Vec d = p - pivot;
    return {at.x + d.x * c - d.y * s, at.y + d.x * s + d.y * c};
  }
};

class Painter {
 public:
  explicit Painter(art::Canvas& cell, uint8_t outline = art::pal::kOutline)
      : cell_(cell), layer_(cell.Width(), cell.Height()), outline_(outline) {}

  Place place;
  // When false, parts are painted without their own outline (details inside another part).
  bool outlined = true;

  void Ellipse(Vec centre, float rx, float ry, Paint paint, float angleDeg = 0);
  void Circle(Vec centre, float r, Paint paint) { Ellipse(centre, r, r, paint); }
  // A limb: a segment with round ends, `r0` thick at `a` and `r1` at `b`.
  void Capsule(Vec a, Vec b, float r0, float r1, Paint paint);
  void Capsule(Vec a, Vec b, float r, Paint paint) { Capsule(a, b, r, r, paint); }
  void Poly(std::initializer_list<Vec> pts, Paint paint) { Poly(std::vector<Vec>(pts), paint); }
  void Poly(const std::vector<Vec>& pts, Paint paint);
  // A thin stroke of one pixel, without outline (eyes, mouths, seams).
  void Stroke(Vec a, Vec b, uint8_t index);
  void Dot(Vec p, uint8_t index);

 private:
  template <class Inside>
  void Fill(float x0, float y0, float x1, float y1, Paint paint, Inside inside);
  void Commit();

  art::Canvas& cell_;
  art::Canvas layer_;
  uint8_t outline_;
};

// Picks the shade of a ramp for a point at (u, v) inside a part, both in -1 .. 1.
uint8_t ShadeAt(const art::Ramp& ramp, float u, float v);

// Cells of a sheet, drawn facing right and mirrored for the left-facing cells.
class Sheet {
 public:
  // The cells are of the size the game cuts BITMAP `id` into (its row in bitmap_table.h); an id
  // without cells there stops the tool.
  explicit Sheet(int id);
  int Id() const { return id_; }
  int CellWidth() const { return cw_; }
  int CellHeight() const { return ch_; }
  art::Canvas& Cell(int k);
  // Puts `picture` (drawn facing right) at `rightCell` and its mirror at `leftCell`.
  void Facings(int leftCell, int rightCell, const art::Canvas& picture);
  // The sheet picture with exactly as many cells as the game can ask for (at least the
  // cells drawn), laid out in the most compact grid.
  art::Canvas Build() const;

 private:
  int id_, cw_, ch_;
  std::vector<art::Canvas> cells_;
};

// Columns of the grid that holds `count` cells with the fewest spare cells, and of those the
// one closest to square.
int ChooseColumns(int count, int cellWidth, int cellHeight);

}  // namespace actors_art
