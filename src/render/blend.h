// Software translucency on 8-bit surfaces: every destination pixel is replaced by a lookup in a
// blend table at source pixel x 256 + destination pixel. Callers blending many pictures in a row
// lock the destination once around the whole run (a failed lock skips the run).
#pragma once
#include <cstdint>

class Surface;
struct View;

// Rules: 2 source 0 transparent, 1 every pixel looked up, 3 only where both pictures have a
// pixel; any other mode draws nothing.
inline constexpr int32_t BLEND_OPAQUE = 1, BLEND_KEYED = 2, BLEND_BOTH = 3;
// Work surfaces are never asked for a larger scaled picture than this.
inline constexpr int32_t BLEND_SCALED_MAX = 144;

// Blends the whole of source into dest (already locked by the caller) at (x, y), cut to dest.
void BlendTo(Surface* source, Surface* dest, int32_t x, int32_t y, const uint8_t* table);
void BlendToMode(Surface* source, Surface* dest, int32_t x, int32_t y, const uint8_t* table, int32_t mode);
// The w x h rectangle of source at (sx, sy) blended into dest at (x, y), cut to both surfaces.
struct RectBlend {
  Surface* source = nullptr;
  int32_t sx = 0, sy = 0, w = 0, h = 0;
  Surface* dest = nullptr;
  int32_t x = 0, y = 0;
  const uint8_t* table = nullptr;
  int32_t mode = BLEND_KEYED;
};
void BlendRectTo(const RectBlend& blend);

// A picture of srcW x srcH pixels to be blended scaled to dstW x dstH (at most 144 each) and
// centred on a world point, in tenths of a pixel.
struct CentredSprite {
  Surface* source = nullptr;
  const uint8_t* table = nullptr;
  int32_t centreX = 0, centreY = 0;
  int32_t srcW = 0, srcH = 0;
  int32_t dstW = 0, dstH = 0;
};
// Blends the sprite into dest where it falls in the view. Locks dest itself: dest must not be
// locked.
void BlendSpriteCentred(Surface* dest, const View& view, const CentredSprite& sprite);

// The side of the keyed scratch surface (gg.g_ScratchSprite): as large as the largest cell drawn
// in liquid.
inline constexpr int32_t SCRATCH_SPRITE_SIZE = 160;
