// The heroine's sprite sheet, built by the renderer for her costume (render/costume_colours.h)
// and given to her record whenever she is set up.
#pragma once
#include <cstdint>

class SpriteSheet;

extern SpriteSheet* g_PlayerSheet;     // null until first built
extern int32_t g_PlayerSheetCostume;   // the costume it was built for
