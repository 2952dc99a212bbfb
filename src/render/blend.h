// Software translucency on 8-bit surfaces: every destination pixel is replaced by a lookup in a
// blend table at source pixel x 256 + destination pixel. Callers blending many pictures in a row
// lock the destination once around the whole run (a failed lock skips the run).
#pragma once
#include <cstdint>

class Surface;

// Rules: 2 source 0 transparent, 1 every pixel looked up, 3 only where both pictures have a
// pixel; any other mode draws nothing.
inline constexpr int32_t BLEND_OPAQUE = 1, BLEND_KEYED = 2, BLEND_BOTH = 3;
// Work surfaces are never asked for a larger scaled picture than this.
inline constexpr int32_t BLEND_SCALED_MAX = 144;

// Blends the whole of source into dest (already locked by the caller) at (x, y), cut to dest.
void BlendTo(Surface* source, Surface* dest, int32_t x, int32_t y, const uint8_t* table);
void BlendToMode(Surface* source, Surface* dest, int32_t x, int32_t y, const uint8_t* table, int32_t mode);
// The w x h rectangle of source at (sx, sy), cut to both surfaces.
void BlendRectTo(Surface* source, int32_t sx, int32_t sy, int32_t w, int32_t h, Surface* dest, int32_t x, int32_t y,
                 const uint8_t* table, int32_t mode);

// Blends source (srcW x srcH) scaled to dstW x dstH (at most 144 each) centred on a world point;
// the view and the point in tenths of a pixel. Locks dest itself: dest must not be locked.
void BlendSpriteCentred(Surface* dest, int32_t viewX, int32_t viewY, int32_t viewW, int32_t viewH, Surface* source,
                        const uint8_t* table, int32_t centreX, int32_t centreY, int32_t srcW, int32_t srcH,
                        int32_t dstW, int32_t dstH);

// The side of the keyed scratch surface (gg.g_ScratchSprite): as large as the largest cell drawn
// in liquid.
inline constexpr int32_t SCRATCH_SPRITE_SIZE = 160;
