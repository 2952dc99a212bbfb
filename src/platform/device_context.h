// A drawing context over one surface, handed out by Surface::GetDC: the selected pen, brush and
// font, the text colour and the background mode.
#pragma once
#include <cstdint>

#include "platform/gdi_api.h"

class Surface;

class DeviceContext {
 public:
  explicit DeviceContext(Surface* surface);
  ~DeviceContext();
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  HGDIOBJ Select(HGDIOBJ object);
  // The palette index a colour reference becomes on this surface.
  uint8_t IndexOf(COLORREF colour) const;
  // Sets one pixel, cut to the surface.
  void Plot(int32_t x, int32_t y, uint8_t index);
  void FillSpan(int32_t y, int32_t x0, int32_t x1, uint8_t index);  // [x0, x1)

  Surface* surface;
  HPEN pen;
  HBRUSH brush;
  HFONT font;
  int32_t bkMode = OPAQUE;
  COLORREF bkColour = RGB(255, 255, 255);
  COLORREF textColour = RGB(0, 0, 0);
};

// The defaults of every new context: a black one-pixel pen, a white brush, a plain font.
HPEN StockPen();
HBRUSH StockBrush();
HFONT StockFont();
