// Small value types shared by the system layer and the platform layer above it.
#pragma once
#include <cstdint>

namespace sys {

// Left, top, right, bottom, as the game's rectangles are everywhere.
struct Rect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
};

// One palette entry: red, green, blue and a flags byte, in that order (4 bytes).
struct PaletteEntry {
  uint8_t red = 0, green = 0, blue = 0, flags = 0;
};
static_assert(sizeof(PaletteEntry) == 4);

// One buffered input event: the key or controller object code, its data (0x80 down, 0 up for keys
// and buttons; the new position for an axis), the millisecond time stamp and a sequence number.
struct InputEvent {
  uint32_t code = 0;
  uint32_t data = 0;
  uint32_t time = 0;
  uint32_t sequence = 0;
};
static_assert(sizeof(InputEvent) == 16);

// The 80-byte controller state: six axes (-1000..1000), two sliders, four hats, 32 buttons
// (0x80 when down). Buffered controller events use the byte offsets of this record as codes.
struct JoyState {
  int32_t x = 0, y = 0, z = 0, rx = 0, ry = 0, rz = 0;
  int32_t slider[2] = {0, 0};
  uint32_t pov[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
  uint8_t buttons[32] = {};
};
static_assert(sizeof(JoyState) == 80);

}  // namespace sys
