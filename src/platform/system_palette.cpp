/*
 * Blackens the whole table first, then writes each reserved colour at its own index.
 */
#include "platform/system_palette.h"

void FillSystemPalette(PALETTEENTRY out[256]) {
  for (int i = 0; i < 256; ++i) out[i] = {};
  for (const auto& c : kSystemColours) out[c.index] = {c.red, c.green, c.blue, 0};
}
