// The colour the game's pictures leave undrawn: every keyed surface and sprite sheet made from
// the game's bitmaps is keyed by it.
#pragma once
#include <cstdint>

inline constexpr uint32_t kKeyColour = 0xFF00FF;  // magenta
