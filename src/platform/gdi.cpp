/*
 * Fills in the drawing interface's structures and point lists from plain numbers. The shape
 * functions hand their corners to Polyline or Polygon, so the edge rules of those two decide which
 * pixels are covered. LerpColor only computes and needs no context.
 */
#include "platform/gdi.h"

#include <cstdio>

#include "texts/sys.h"

namespace Gdi {

// The leading :: is needed, since the plain name would find this function first.
HPEN CreatePen(int32_t width, COLORREF colour) { return ::CreatePen(PS_SOLID, width, colour); }

HBRUSH CreateBrush(COLORREF colour) {
  LOGBRUSH brush;
  brush.lbStyle = BS_SOLID;
  brush.lbColor = colour;
  return CreateBrushIndirect(&brush);
}

const char* FaceName(int32_t faceIndex) {
  switch (faceIndex) {
    case 0:
    case 1: return texts::sys::FACE_GOTHIC;
    case 2: return texts::sys::FACE_MINCHO;
    case 3: return "Times New Roman";
    case 4: return "Arial";
    default: return "";
  }
}

HFONT CreateFont(int32_t width, int32_t height, int32_t faceIndex) {
  LOGFONTA font;
  font.lfHeight = height;
  font.lfWidth = width;
  font.lfWeight = 400;
  font.lfCharSet = DEFAULT_CHARSET;
  std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", FaceName(faceIndex));
  // If the named face cannot be made, a second try with an empty name takes the system's choice.
  if (HFONT made = CreateFontIndirectA(&font)) return made;
  font.lfFaceName[0] = 0;
  return CreateFontIndirectA(&font);
}

void DrawLine(HDC dc, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  const POINT points[2] = {{x0, y0}, {x1, y1}};
  Polyline(dc, points, 2);
}

void DrawRectOutline(HDC dc, int32_t x, int32_t y, int32_t width, int32_t height) {
  // The first corner is repeated because Polyline does not close a figure. A one-pixel pen covers
  // width + 1 columns, from x to x + width.
  const POINT points[5] = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}, {x, y}};
  Polyline(dc, points, 5);
}

void FillRect(HDC dc, int32_t x, int32_t y, int32_t width, int32_t height) {
  const POINT points[5] = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}, {x, y}};
  Polygon(dc, points, 5);
}

COLORREF LerpColor(COLORREF c0, COLORREF c1, int32_t i, int32_t n) {
  if (n == 0) return c0;
  auto channel = [&](int shift) {
    const int32_t a = (c0 >> shift) & 0xFF, b = (c1 >> shift) & 0xFF;
    // From 200 to 100 at step 1 of 3, -100 / 3 gives -33 and so 167.
    const int64_t v = a + (int64_t{b} - a) * i / n;  // C++ division truncates toward zero
    return static_cast<COLORREF>(v & 0xFF) << shift;
  };
  return channel(0) | channel(8) | channel(16);
}

}  // namespace Gdi
