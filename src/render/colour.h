// Small colour routines shared by the palette modes, the blend tables and the scenes' fades.
// Every term is truncated on its own, so the results match the tables cached on disk.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

// a x (steps - step) / steps + b x step / steps per channel; flags untouched.
void MixColours(PALETTEENTRY* out, const PALETTEENTRY* a, const PALETTEENTRY* b, int32_t step, int32_t steps);
// a x alpha / 255 + b x (255 - alpha) / 255 per channel; flags untouched.
void BlendColour(PALETTEENTRY* out, const PALETTEENTRY* a, const PALETTEENTRY* b, uint8_t alpha);
// Each channel x its percent / 100, clamped to 0..255; with grey every channel starts from the
// average of the three.
void ScaleColour(PALETTEENTRY* out, const PALETTEENTRY* in, int32_t rPercent, int32_t gPercent, int32_t bPercent,
                 int32_t grey);
// Entries from <= i < to run from colour 1 toward colour 2 (colour 2 itself is never written).
void FillColourGradient(PALETTEENTRY* palette, int16_t from, int16_t to, uint8_t r1, uint8_t g1, uint8_t b1,
                        uint8_t r2, uint8_t g2, uint8_t b2);

constexpr PALETTEENTRY MakeColour(uint8_t r, uint8_t g, uint8_t b) { return PALETTEENTRY{r, g, b, 0}; }
