// The small value and handle types the platform layer's classes pass around: rectangles, palette
// entries, input records, colour references, the bitmap info header (laid out as a DIB file holds
// it), the window handle and the drawing results. Nothing here comes from a system header.
#pragma once
#include <cstdint>

#include "platform/sys/types.h"

namespace sys {
class Window;
}

using RECT = sys::Rect;
using PALETTEENTRY = sys::PaletteEntry;
using DIJOYSTATE = sys::JoyState;
using DIDEVICEOBJECTDATA = sys::InputEvent;

// 0x00BBGGRR, as GDI colour references are.
using COLORREF = uint32_t;
constexpr COLORREF RGB(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}
constexpr uint8_t GetRValue(COLORREF c) { return static_cast<uint8_t>(c); }
constexpr uint8_t GetGValue(COLORREF c) { return static_cast<uint8_t>(c >> 8); }
constexpr uint8_t GetBValue(COLORREF c) { return static_cast<uint8_t>(c >> 16); }

// A colour-table entry of a bitmap: blue, green, red, reserved.
struct RGBQUAD {
  uint8_t rgbBlue = 0, rgbGreen = 0, rgbRed = 0, rgbReserved = 0;
};
static_assert(sizeof(RGBQUAD) == 4);

// The 40-byte header of a device-independent bitmap.
struct BITMAPINFOHEADER {
  uint32_t biSize = 40;
  int32_t biWidth = 0;
  int32_t biHeight = 0;
  uint16_t biPlanes = 1;
  uint16_t biBitCount = 0;
  uint32_t biCompression = 0;
  uint32_t biSizeImage = 0;
  int32_t biXPelsPerMeter = 0;
  int32_t biYPelsPerMeter = 0;
  uint32_t biClrUsed = 0;
  uint32_t biClrImportant = 0;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

// The main window is the system layer's; the instance handle means nothing on this platform and
// is only passed along.
using HWND = sys::Window*;
using HINSTANCE = void*;

// Results of the drawing operations: 0 is success, as the game's callers test.
inline constexpr int32_t DX_OK = 0;
inline constexpr int32_t DXERR_GENERIC = -1;
inline constexpr int32_t DXERR_INVALIDRECT = -2;
inline constexpr int32_t DXERR_NOSURFACE = -3;
inline constexpr int32_t DXERR_OUTOFMEMORY = -4;
inline constexpr int32_t DXERR_INVALIDPARAMS = -5;
inline constexpr int32_t DXERR_NOTREADY = -6;

// The colour-key value meaning "no transparency"; no 24-bit colour can take it. As surface caps
// it asks for a plain memory surface.
inline constexpr uint32_t COLOUR_KEY_NONE = 0x1FFFFFF;
inline constexpr uint32_t CAPS_MEMORY_SURFACE = 0x1FFFFFF;
