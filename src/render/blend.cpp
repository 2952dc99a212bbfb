/*
 * Replaces each touched destination pixel with the table entry that source and destination pixel
 * pick together. BlendRectTo does the work: it cuts the rectangle to both surfaces and locks the
 * source, while the simpler entry points only fill in its arguments. Those need a destination
 * already locked; BlendSpriteCentred locks it itself, after any scaling through the shared scratch
 * surface.
 */
#include "render/blend.h"

#include <algorithm>
#include <cstring>

#include "platform/surface.h"
#include "core/game_globals.h"
#include "render/entity_draw.h"

namespace {

// Blends one row where the source is not 0 and, with kOntoInk, only onto destination pixels that
// are not 0. Sprites are mostly clear: eight clear source pixels are passed over at once, and
// with kOntoInk eight clear destination pixels too (a liquid's tint over a sprite's scratch).
template <bool kOntoInk>
inline void BlendKeyedRow(const uint8_t* s, uint8_t* d, int32_t w, const uint8_t* table) {
  int32_t c = 0;
  // Whole steps of eight run only while they fit, so memcpy never reads past w: with w = 21 they
  // cover 0 to 15 and the last loop does 16 to 20.
  for (; c + 8 <= w; c += 8) {
    uint64_t eight;
    std::memcpy(&eight, s + c, 8);
    if (eight == 0) continue;
    if constexpr (kOntoInk) {
      uint64_t under;
      std::memcpy(&under, d + c, 8);
      if (under == 0) continue;
    }
    for (int32_t k = c; k < c + 8; ++k)
      if (s[k] && (!kOntoInk || d[k])) d[k] = table[s[k] * 256 + d[k]];
  }
  for (; c < w; ++c)
    if (s[c] && (!kOntoInk || d[c])) d[c] = table[s[c] * 256 + d[c]];
}

}  // namespace

void BlendRectTo(const RectBlend& blend) {
  Surface* const source = blend.source;
  Surface* const dest = blend.dest;
  const uint8_t* const table = blend.table;
  const int32_t mode = blend.mode;
  int32_t sx = blend.sx, sy = blend.sy, w = blend.w, h = blend.h, x = blend.x, y = blend.y;
  if (!source || !dest || !table || mode < BLEND_OPAQUE || mode > BLEND_BOTH) return;
  uint8_t* to = dest->Pixels();
  if (!to || source->Lock() != DX_OK) return;
  const uint8_t* from = source->Pixels();
  const int32_t srcPitch = source->width, dstPitch = dest->width;
  // Cut to the source, then to the destination.
  if (sx < 0) { w += sx; x -= sx; sx = 0; }
  // Cutting the top moves the destination start down by as much, so pixels stay paired: sy = -3, h
  // = 10, y = 5 becomes sy = 0, h = 7, y = 8.
  if (sy < 0) { h += sy; y -= sy; sy = 0; }
  w = std::min(w, source->width - sx);
  h = std::min(h, source->height - sy);
  if (x + w > dest->width) w = dest->width - x;
  if (y + h > dest->height) h = dest->height - y;
  if (x < 0) { w += x; sx -= x; x = 0; }
  if (y < 0) { h += y; sy -= y; y = 0; }
  // With no overlap the cuts leave w or h at zero or below; no row is drawn then, but the source
  // is still unlocked.
  for (int32_t r = 0; r < h && w > 0; ++r) {
    const uint8_t* s = from + static_cast<size_t>(sy + r) * srcPitch + sx;
    uint8_t* d = to + static_cast<size_t>(y + r) * dstPitch + x;
    if (mode == BLEND_OPAQUE) {
      for (int32_t c = 0; c < w; ++c) d[c] = table[s[c] * 256 + d[c]];
    } else if (mode == BLEND_KEYED) {
      BlendKeyedRow<false>(s, d, w, table);
    } else {
      BlendKeyedRow<true>(s, d, w, table);
    }
  }
  source->Unlock();
}

void BlendToMode(Surface* source, Surface* dest, int32_t x, int32_t y, const uint8_t* table, int32_t mode) {
  if (!source) return;
  BlendRectTo({.source = source, .w = source->width, .h = source->height, .dest = dest, .x = x, .y = y, .table = table,
               .mode = mode});
}

void BlendTo(Surface* source, Surface* dest, int32_t x, int32_t y, const uint8_t* table) {
  BlendToMode(source, dest, x, y, table, BLEND_KEYED);
}

void BlendSpriteCentred(Surface* dest, const View& view, const CentredSprite& sprite) {
  Surface* const source = sprite.source;
  const uint8_t* const table = sprite.table;
  const int32_t viewX = view.x, viewY = view.y, viewW = view.w, viewH = view.h;
  const int32_t centreX = sprite.centreX, centreY = sprite.centreY, srcW = sprite.srcW, srcH = sprite.srcH;
  int32_t dstW = sprite.dstW, dstH = sprite.dstH;
  if (!dest || !source || !table || dstW <= 0 || dstH <= 0 || srcW <= 0 || srcH <= 0) return;
  dstW = std::min(dstW, BLEND_SCALED_MAX);
  dstH = std::min(dstH, BLEND_SCALED_MAX);
  // Half sizes in tenths, like the centre and the view: 33 pixels give 165. The cap comes first,
  // so the visibility test and the position use the size really drawn.
  const int32_t halfW = dstW * 10 / 2, halfH = dstH * 10 / 2;
  if (centreX + halfW < viewX || centreY + halfH < viewY || centreX - halfW > viewX + viewW ||
      centreY - halfH > viewY + viewH)
    return;
  // Centre 1000, view 200 and width 32 give 80 - 16 = 64.
  const int32_t x = (centreX - viewX) / 10 - dstW / 2, y = (centreY - viewY) / 10 - dstH / 2;
  if (srcW == dstW && srcH == dstH) {
    if (dest->Lock() != DX_OK) return;
    BlendTo(source, dest, x, y, table);
    dest->Unlock();
    return;
  }
  Surface* scratch = gg.g_ScratchSquare;
  if (!scratch) return;
  scratch->Clear();
  if (source->BltStretchTo(scratch, 0, 0, dstW, dstH) != DX_OK) return;
  if (dest->Lock() != DX_OK) return;
  // Only the dstW x dstH corner of scratch is read, and mode keeps its default, so source pixels
  // of 0 stay clear.
  BlendRectTo({.source = scratch, .w = dstW, .h = dstH, .dest = dest, .x = x, .y = y, .table = table});
  dest->Unlock();
}
