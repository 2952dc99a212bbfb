// The 8-bit picture turned into 32-bit colours through its palette, as every window shows it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/sys/types.h"

namespace sys {

// The palette as 0xFFRRGGBB colours, one per index.
void MakeColourTable(const PaletteEntry palette[256], uint32_t out[256]);
// out[i] = table[in[i]] for count pixels. Eight pixels a turn, so that its speed does not
// hang on where the loop lands in the program.
void ExpandThroughTable(const uint8_t* in, uint32_t* out, size_t count, const uint32_t table[256]);

}  // namespace sys
