// A drawing context over one surface, handed out by Surface::GetDC: the selected pen, brush and
// font, the text colour and the background mode. A surface keeps its context between uses, so
// handing one out costs no memory; Reset gives it back its defaults.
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
  // The stock objects selected again (the others may then be deleted), the default modes and
  // colours.
  void Reset();
  // The palette index a colour reference becomes on this surface. Answers are remembered for as
  // long as the palette stays the same.
  uint8_t IndexOf(COLORREF colour) const;
  // The palette the surface's indices are shown through (its display's, else the system's).
  const PALETTEENTRY* Palette() const;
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

 private:
  // The figures drawn on one surface use a few pens and brushes: their colours' indices in the
  // palette they were found in, the oldest replaced first.
  static constexpr int32_t kRemembered = 32;
  mutable PALETTEENTRY rememberedPalette_[256] = {};
  mutable COLORREF rememberedColour_[kRemembered] = {};
  mutable uint8_t rememberedIndex_[kRemembered] = {};
  mutable int32_t rememberedCount_ = 0, rememberedNext_ = 0;
};

// The defaults of every new context: a black one-pixel pen, a white brush, a plain font.
HPEN StockPen();
HBRUSH StockBrush();
HFONT StockFont();
