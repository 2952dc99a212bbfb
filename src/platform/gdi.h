// The game's drawing helpers: pens, brushes and fonts made once and selected by the callers, and
// lines and rectangles drawn with whatever is selected.
#pragma once
#include <cstdint>

#include "platform/gdi_api.h"

namespace Gdi {

HPEN CreatePen(int32_t width, COLORREF colour);
HBRUSH CreateBrush(COLORREF colour);
// Faces: 0 and 1 the gothic face, 2 the mincho face, 3 "Times New Roman", 4 "Arial", others
// the system's choice. Null when no font can be made.
HFONT CreateFont(int32_t width, int32_t height, int32_t faceIndex);
// The face name of an index (CP932); empty for the system's choice.
const char* FaceName(int32_t faceIndex);
void DrawLine(HDC dc, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
void DrawRectOutline(HDC dc, int32_t x, int32_t y, int32_t width, int32_t height);
// Filled with the brush and outlined with the pen.
void FillRect(HDC dc, int32_t x, int32_t y, int32_t width, int32_t height);
// Per channel c0 + (c1 - c0) * i / n, truncated toward zero.
COLORREF LerpColor(COLORREF c0, COLORREF c1, int32_t i, int32_t n);

}  // namespace Gdi
