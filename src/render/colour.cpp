/*
 * Integer arithmetic on the channels of palette entries, clamped to a byte at the end.
 * MakeBlendSourceColours takes colours from here and the blend cache compares them exactly, so a
 * change in rounding makes stored files miss.
 */
#include "render/colour.h"

#include <algorithm>

namespace {

uint8_t Clamp255(int32_t v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace

void MixColours(PALETTEENTRY* out, const PALETTEENTRY* a, const PALETTEENTRY* b, int32_t step, int32_t steps) {
  if (!out || !a || !b || steps == 0) return;
  // Dividing each term separately can lose one: 101 mixed with 101 at step 1 of 2 gives 50 + 50 =
  // 100.
  auto mix = [&](uint8_t ca, uint8_t cb) { return Clamp255(ca * (steps - step) / steps + cb * step / steps); };
  const PALETTEENTRY ca = *a, cb = *b;
  out->red = mix(ca.red, cb.red);
  out->green = mix(ca.green, cb.green);
  out->blue = mix(ca.blue, cb.blue);
}

void BlendColour(PALETTEENTRY* out, const PALETTEENTRY* a, const PALETTEENTRY* b, uint8_t alpha) {
  if (!out || !a || !b) return;
  // Alpha 255 gives a exactly and 0 gives b.
  auto mix = [&](uint8_t ca, uint8_t cb) { return Clamp255(ca * alpha / 255 + cb * (255 - alpha) / 255); };
  const PALETTEENTRY ca = *a, cb = *b;
  out->red = mix(ca.red, cb.red);
  out->green = mix(ca.green, cb.green);
  out->blue = mix(ca.blue, cb.blue);
}

void ScaleColour(PALETTEENTRY* out, const PALETTEENTRY* in, int32_t rPercent, int32_t gPercent, int32_t bPercent,
                 int32_t grey) {
  if (!out || !in) return;
  const PALETTEENTRY c = *in;
  const int32_t average = (c.red + c.green + c.blue) / 3;
  const int32_t r = grey ? average : c.red, g = grey ? average : c.green, b = grey ? average : c.blue;
  // Percentages above 100 brighten until the clamp: 200 at 150 gives 300, stored as 255.
  out->red = Clamp255(r * rPercent / 100);
  out->green = Clamp255(g * gPercent / 100);
  out->blue = Clamp255(b * bPercent / 100);
}

void FillColourGradient(PALETTEENTRY* palette, int16_t from, int16_t to, uint8_t r1, uint8_t g1, uint8_t b1,
                        uint8_t r2, uint8_t g2, uint8_t b2) {
  if (!palette || from >= to) return;
  const int32_t n = to - from;
  // Only the loop is clipped to the palette; the weights still use from and to, so a range
  // reaching outside keeps its slope.
  for (int32_t i = std::max<int32_t>(from, 0); i < std::min<int32_t>(to, 256); ++i) {
    auto lerp = [&](uint8_t c1, uint8_t c2) { return Clamp255(c1 * (to - i) / n + c2 * (i - from) / n); };
    palette[i].red = lerp(r1, r2);
    palette[i].green = lerp(g1, g2);
    palette[i].blue = lerp(b1, b2);
  }
}
