/*
 * Paints textures and shapes into the caller's Canvas in layers, so later calls cover earlier ones
 * and their order is part of the picture. The textures and the tree take their variation from
 * Noise, which depends just on its arguments, so equal arguments give equal pixels. Shades are
 * picked from a Ramp by index, and fixed indexes such as r[3] set how many shades a ramp must
 * have. No function keeps state between calls, and KeepFirstRows alone returns a new Canvas.
 */
#include "draw_util.h"

#include <algorithm>
#include <cmath>

namespace art {

void Speckle(Canvas& c, int x, int y, int w, int h, Ramp r, int from, int to, int seed) {
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx) {
      // The halved coordinates give 2 x 2 patches and the second term adds fine grain, for a sum
      // of at most 255 + 63 = 318. Dividing by 320 keeps the result below span: from 2 to 4, the
      // top value gives 2 + 318 * 3 / 320 = 4.
      const uint32_t n = Noise((x + xx) / 2, (y + yy) / 2, seed) + Noise(x + xx, y + yy, seed + 1) / 4;
      const int span = to - from + 1;
      int shade = from + static_cast<int>(n * span / 320);
      c.Set(x + xx, y + yy, r[std::min(shade, to)]);
    }
}

void Bricks(Canvas& c, int x, int y, int w, int h, int bw, int bh, Ramp r, uint8_t mortar, int seed) {
  c.Rect(x, y, w, h, mortar);
  for (int row = 0; row * bh < h; ++row) {
    const int off = (row % 2) * bw / 2;
    // Starts one brick to the left so that odd rows, shifted by half a brick, have no gap there:
    // with bw 8, row 1 starts at x - 4.
    for (int col = -1; col * bw < w + bw; ++col) {
      const int bx = x + col * bw + off, by = y + row * bh;
      const int shade = 1 + static_cast<int>(Noise(col + 7, row, seed) % 2);
      c.Rect(bx + 1, by + 1, bw - 2, bh - 2, r[shade]);
      c.Rect(bx + 1, by + 1, bw - 2, 1, r[0]);
      c.Rect(bx + 1, by + bh - 2, bw - 2, 1, r[3]);
    }
  }
  // Keep the mortar inside the box only.
  (void)seed;
}

void Planks(Canvas& c, int x, int y, int w, int h, int ph, Ramp r, uint8_t gap, int seed) {
  for (int row = 0; row * ph < h; ++row) {
    const int py = y + row * ph;
    // One shade for the whole plank, 1 or 2, as 0 and 3 are kept for the lit edge and the grain.
    const int shade = static_cast<int>(Noise(row, 3, seed) % 2) + 1;
    c.Rect(x, py, w, ph, r[shade]);
    c.Rect(x, py, w, 1, r[0]);
    c.Rect(x, py + ph - 1, w, 1, gap);
    for (int xx = 0; xx < w; ++xx)
      if (Noise(xx + x, py, seed) < 20) c.Set(x + xx, py + ph / 2, r[3]);
  }
}

// Trunk first, so the crown covers its upper end. The crown is three ellipses from dark to light.
void Tree(Canvas& c, int x, int y, int w, int h, Ramp trunk, Ramp leaves, int seed) {
  const int tw = std::max(w / 5, 3);
  c.RectShaded(x + w / 2 - tw / 2, y + h / 2, tw, h / 2, trunk, 1, 3);
  c.Ellipse(x, y, w, h * 2 / 3, leaves[leaves.count - 1]);
  c.Ellipse(x + 2, y + 1, w - 5, h * 2 / 3 - 4, leaves[leaves.count / 2]);
  c.Ellipse(x + w / 5, y + 3, w / 2, h / 3, leaves[1]);
  for (int k = 0; k < w * h / 40; ++k) {
    const int px = x + static_cast<int>(Noise(k, 1, seed) * w / 256);
    const int py = y + static_cast<int>(Noise(k, 2, seed) * (h * 2 / 3) / 256);
    // Pixels still holding the key colour are skipped, so the leaf dabs don't roughen the crown's
    // outer edge.
    if (c.Get(px, py) != pal::kKey) c.Set(px, py, leaves[static_cast<int>(Noise(k, 3, seed) % leaves.count)]);
  }
}

void Lump(Canvas& c, int x, int y, int w, int h, Ramp r, uint8_t outline) {
  c.Ellipse(x, y, w, h, outline);
  // Each smaller ellipse is lighter and sits toward the upper left, which leaves a dark rim at the
  // lower right.
  c.Ellipse(x + 1, y + 1, w - 2, h - 2, r[r.count * 3 / 4]);
  c.Ellipse(x + 2, y + 2, w * 3 / 4, h * 3 / 4 - 1, r[r.count / 2]);
  c.Ellipse(x + w / 5, y + h / 6, w / 3, h / 4, r[0]);
}

void Star(Canvas& c, int cx, int cy, int r, uint8_t fill) {
  Point pts[10];
  for (int k = 0; k < 10; ++k) {
    // Starts at -90 degrees, which is up because y grows downward, then steps 36 degrees. Even
    // points lie at r and odd ones at 0.45 r: for r 4 the first two are (cx, cy - 4) and (cx + 1,
    // cy - 1).
    const double a = k * M_PI / 5 - M_PI / 2;
    const double rr = k % 2 ? r * 0.45 : r;
    pts[k] = {cx + static_cast<int>(std::lround(std::cos(a) * rr)), cy + static_cast<int>(std::lround(std::sin(a) * rr))};
  }
  c.Polygon(pts, fill);
}

void Heart(Canvas& c, int x, int y, int w, uint8_t fill, uint8_t shine) {
  const int r = w / 4;
  c.Circle(x + r, y + r, r, fill);
  c.Circle(x + w - r - 1, y + r, r, fill);
  Point tri[3] = {{x, y + r + 1}, {x + w, y + r + 1}, {x + w / 2, y + w}};
  c.Polygon(tri, fill);
  c.Rect(x + r - 1, y + r - 2, 2, 2, shine);
}

void Flask(Canvas& c, int x, int bottom, int w, Ramp r) {
  c.Ellipse(x, bottom - w, w, w, r[1]);
  // The neck is five rows high so that its last row overlaps the belly's top row. With the cork
  // the flask stands w + 6 rows tall.
  c.Rect(x + w / 2 - 1, bottom - w - 4, 3, 5, r[2]);
  c.Rect(x + w / 2 - 1, bottom - w - 6, 3, 2, pal::kWood[2]);
  c.Set(x + 2, bottom - w + 2, pal::kWhiteCloth[0]);
}

void Boots(Canvas& c, int x, int bottom, Ramp r) {
  for (int k = 0; k < 2; ++k) {
    // The step of 9 equals the length of a sole, so the second boot starts where the first one's
    // toe ends.
    const int bx = x + k * 9;
    c.Rect(bx, bottom - 14, 6, 14, r[1 + k]);
    c.Rect(bx, bottom - 4, 9, 4, r[1 + k]);
    c.Rect(bx, bottom - 14, 6, 2, r[0]);
  }
}

// A post of a raised plank walk or step, at the left or right end of a plank (x 3 or 23). `top` the row it
// starts at (below the plank when the plank shares its cell), with a knee brace up to the plank's
// underside; `foot` a flat stone it stands on at the cell's bottom.
void WalkPost(Canvas& c, bool right, int top, bool brace, bool foot) {
  const int x = right ? 23 : 3;
  c.Rect(x - 1, top, 8, 32 - top, pal::kOutlineBrown);
  c.Rect(x, top, 6, 32 - top, pal::kDarkWood[1]);
  c.Rect(x, top, 1, 32 - top, pal::kDarkWood[0]);  // lit from the left
  c.Rect(x + 4, top, 2, 32 - top, pal::kDarkWood[3]);
  for (int y = top + 5; y < 32; y += 9) c.Rect(x + 1, y, 3, 1, pal::kDarkWood[2]);  // grain
  if (brace) {
    // From the post's side up to the plank, toward the middle of the walk.
    const int from = right ? x - 1 : x + 6, to = right ? x - 13 : x + 18;
    // Four lines, each one row lower, make a sloping bar that rises 16 rows over 12 columns, with
    // a lit top and an outlined underside.
    for (int d = 0; d < 4; ++d) c.Line(from, top + 16 + d, to, top + d, d == 0 ? pal::kDarkWood[0] : d == 3 ? pal::kOutlineBrown : pal::kDarkWood[2]);
  }
  if (foot) {
    c.Rect(x - 3, 27, 12, 5, pal::kOutline);
    c.RectShaded(x - 2, 28, 10, 4, pal::kSlate, 0, 3);
  }
}

Canvas KeepFirstRows(const Canvas& base, const Canvas& added, int keepHeight) {
  Canvas out(base.Width(), added.Height());
  out.Blit(base, 0, 0, false);
  // Must follow the first copy, since base may have rows below keepHeight that have to give way to
  // those of added.
  out.BlitRect(added, 0, keepHeight, base.Width(), added.Height() - keepHeight, 0, keepHeight, false);
  return out;
}

}  // namespace art
