// The blits. Every destination cuts what it is given to its own edges (the back buffer's clipper
// did that in the original design; here every surface does, so no caller can write outside a
// buffer). The source rectangle must lie inside the source, as a hardware blit demands.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/surface.h"

namespace {

// Sixteen pixels at a time; GCC and Clang both lower these to the machine's vector registers.
typedef uint8_t Pixels16 __attribute__((vector_size(16)));

// Copies n pixels, leaving the destination where the source holds the key.
void CopyKeyed(uint8_t* out, const uint8_t* in, int32_t n, uint8_t key) {
  int32_t x = 0;
  const Pixels16 keys = Pixels16{} + key;
  for (; x + 16 <= n; x += 16) {
    Pixels16 from, to;
    std::memcpy(&from, in + x, 16);
    std::memcpy(&to, out + x, 16);
    const Pixels16 keep = (Pixels16)(from == keys);  // all ones where keyed
    to = (from & ~keep) | (to & keep);
    std::memcpy(out + x, &to, 16);
  }
  for (; x < n; ++x)
    if (in[x] != key) out[x] = in[x];
}

}  // namespace

int32_t Surface::BltTo(Surface* dest, int32_t x, int32_t y) {
  return Blt(dest, {x, y, x + width, y + height}, srcRect);
}

int32_t Surface::BltStretchTo(Surface* dest, int32_t x, int32_t y, int32_t w, int32_t h) {
  return Blt(dest, {x, y, x + w, y + h}, srcRect);
}

int32_t Surface::BltRectTo(Surface* dest, int32_t dx, int32_t dy, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  return Blt(dest, {dx, dy, dx + w, dy + h}, {sx, sy, sx + w, sy + h});
}

int32_t Surface::BltRectStretchTo(Surface* dest, int32_t dx, int32_t dy, int32_t dw, int32_t dh, int32_t sx,
                                  int32_t sy, int32_t sw, int32_t sh) {
  return Blt(dest, {dx, dy, dx + dw, dy + dh}, {sx, sy, sx + sw, sy + sh});
}

int32_t Surface::Blt(Surface* dest, const RECT& d, const RECT& s) {
  if (IsEmpty()) return DX_OK;  // an empty sprite cell holds no picture: nothing to draw
  if (!dest || dest->IsEmpty()) return DXERR_NOSURFACE;
  if (s.left < 0 || s.top < 0 || s.right > width || s.bottom > height || s.left >= s.right || s.top >= s.bottom)
    return DXERR_INVALIDRECT;
  if (d.left >= d.right || d.top >= d.bottom) return DXERR_INVALIDRECT;

  const int64_t dw = d.Width(), dh = d.Height(), sw = s.Width(), sh = s.Height();
  const int32_t x0 = std::max(d.left, 0), x1 = std::min(d.right, dest->width);
  const int32_t y0 = std::max(d.top, 0), y1 = std::min(d.bottom, dest->height);
  if (x0 >= x1 || y0 >= y1) return DX_OK;

  // A blit within one surface reads from a copy, so overlapping rectangles come out whole.
  const uint8_t* src = Pixels();
  std::vector<uint8_t> copy;
  if (dest == this) {
    copy.assign(src, src + static_cast<size_t>(width) * height);
    src = copy.data();
  }
  uint8_t* dst = dest->Pixels();
  const bool keyed = HasKey();
  const uint8_t key = static_cast<uint8_t>(colourKey);
  const bool stretched = dw != sw || dh != sh;

  // Nearest neighbour: destination column i of the whole rectangle reads source column
  // s.left + i * sw / dw (and likewise for rows), whatever part of it survives the cut. The
  // quotient is stepped along a row rather than divided out for each pixel.
  const int64_t firstColumn = (x0 - d.left) * sw;
  const int32_t columnStep = static_cast<int32_t>(sw / dw), remainderStep = static_cast<int32_t>(sw % dw);
  for (int32_t y = y0; y < y1; ++y) {
    const int32_t sy = static_cast<int32_t>(s.top + (stretched ? (y - d.top) * sh / dh : y - d.top));
    const uint8_t* row = src + static_cast<size_t>(sy) * width;
    uint8_t* out = dst + static_cast<size_t>(y) * dest->width;
    if (!stretched) {
      const uint8_t* in = row + s.left + (x0 - d.left);
      if (!keyed) std::memcpy(out + x0, in, x1 - x0);
      else CopyKeyed(out + x0, in, x1 - x0, key);
    } else {
      int64_t column = s.left + firstColumn / dw, remainder = firstColumn % dw;
      for (int32_t x = x0; x < x1; ++x) {
        const uint8_t p = row[column];
        if (!keyed || p != key) out[x] = p;
        column += columnStep;
        remainder += remainderStep;
        if (remainder >= dw) {
          remainder -= dw;
          ++column;
        }
      }
    }
  }
  return DX_OK;
}
