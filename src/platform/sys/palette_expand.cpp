/*
 * Builds a table of opaque 32-bit colours from a palette, then turns each 8-bit pixel into a
 * colour by one lookup in it.
 */
#include "platform/sys/palette_expand.h"

#include <cstring>

namespace sys {

void MakeColourTable(const PaletteEntry palette[256], uint32_t out[256]) {
  // Red 0x12, green 0x34 and blue 0x56 give 0xFF123456.
  for (int i = 0; i < 256; ++i)
    out[i] = 0xFF000000u | (uint32_t{palette[i].red} << 16) | (uint32_t{palette[i].green} << 8) | palette[i].blue;
}

void ExpandThroughTable(const uint8_t* in, uint32_t* out, size_t count, const uint32_t table[256]) {
  size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    uint64_t eight;
    std::memcpy(&eight, in + i, 8);
    // Little and big ends alike: the bytes are taken in memory order.
    uint8_t b[8];
    std::memcpy(b, &eight, 8);
    const uint32_t c0 = table[b[0]], c1 = table[b[1]], c2 = table[b[2]], c3 = table[b[3]];
    const uint32_t c4 = table[b[4]], c5 = table[b[5]], c6 = table[b[6]], c7 = table[b[7]];
    out[i] = c0, out[i + 1] = c1, out[i + 2] = c2, out[i + 3] = c3;
    out[i + 4] = c4, out[i + 5] = c5, out[i + 6] = c6, out[i + 7] = c7;
  }
  // Takes the last count % 8 pixels: of 19, the loop above does 16 and this one 3.
  for (; i < count; ++i) out[i] = table[in[i]];
}

}  // namespace sys
