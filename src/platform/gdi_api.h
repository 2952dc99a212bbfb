// A small drawing interface over 8-bit surfaces for the game's figures and texts: pens, brushes,
// fonts and palettes as objects selected into a surface's context, and lines, polygons, arcs and
// text drawn with what is selected. Everything is clipped to the surface. Colour references become the
// nearest entry of the surface's palette (squared distance, lowest index on ties).
#pragma once
#include <cstdint>
#include <memory>

#include "platform/win_types.h"

namespace sys {
class Font;
}
class DeviceContext;

enum class GdiKind : uint8_t { kPen, kBrush, kFont, kPalette };

class GdiObject {
 public:
  explicit GdiObject(GdiKind objectKind) : kind(objectKind) {}
  virtual ~GdiObject() = default;
  const GdiKind kind;
  int32_t selectedCount = 0;  // contexts holding it: such an object is not deleted
  bool stock = false;         // the contexts' defaults, never deleted
};

class PenObject : public GdiObject {
 public:
  PenObject(int32_t penWidth, COLORREF penColour) : GdiObject(GdiKind::kPen), width(penWidth), colour(penColour) {}
  int32_t width;  // 1..8 pixels; wider than 1 draws round caps and joins
  COLORREF colour;
};

class BrushObject : public GdiObject {
 public:
  explicit BrushObject(COLORREF brushColour) : GdiObject(GdiKind::kBrush), colour(brushColour) {}
  COLORREF colour;
};

class FontObject : public GdiObject {
 public:
  explicit FontObject(std::unique_ptr<sys::Font> font);
  ~FontObject() override;
  std::unique_ptr<sys::Font> font;
};

class PaletteObject : public GdiObject {
 public:
  PaletteObject() : GdiObject(GdiKind::kPalette) {}
  PALETTEENTRY entries[256] = {};
  uint16_t count = 0;
};

using HDC = DeviceContext*;
using HGDIOBJ = GdiObject*;
using HPEN = PenObject*;
using HBRUSH = BrushObject*;
using HFONT = FontObject*;
using HPALETTE = PaletteObject*;

struct POINT {
  int32_t x = 0, y = 0;
};

inline constexpr int32_t PS_SOLID = 0;
inline constexpr uint32_t BS_SOLID = 0;
inline constexpr int32_t TRANSPARENT = 1;
inline constexpr int32_t OPAQUE = 2;
inline constexpr uint8_t DEFAULT_CHARSET = 1;

struct LOGBRUSH {
  uint32_t lbStyle = BS_SOLID;
  COLORREF lbColor = 0;
  uintptr_t lbHatch = 0;
};

struct LOGFONTA {
  int32_t lfHeight = 0, lfWidth = 0, lfEscapement = 0, lfOrientation = 0, lfWeight = 0;
  uint8_t lfItalic = 0, lfUnderline = 0, lfStrikeOut = 0, lfCharSet = 0;
  uint8_t lfOutPrecision = 0, lfClipPrecision = 0, lfQuality = 0, lfPitchAndFamily = 0;
  char lfFaceName[32] = {};
};

struct LOGPALETTE {
  uint16_t palVersion = 0x300;
  uint16_t palNumEntries = 0;
  PALETTEENTRY palPalEntry[256] = {};
};

HPEN CreatePen(int32_t style, int32_t width, COLORREF colour);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
// Null when no font file can be opened for the face.
HFONT CreateFontIndirectA(const LOGFONTA* font);
HPALETTE CreatePalette(const LOGPALETTE* palette);
// Returns the object of the same kind selected before; null when dc or object is null.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// 1 when deleted; 0 for null, stock objects and objects still selected into a context.
int32_t DeleteObject(HGDIOBJ object);
int32_t SetBkMode(HDC dc, int32_t mode);
COLORREF SetTextColor(HDC dc, COLORREF colour);
int32_t TextOutA(HDC dc, int32_t x, int32_t y, const char* text, int32_t length);
int32_t Polyline(HDC dc, const POINT* points, int32_t count);
int32_t Polygon(HDC dc, const POINT* points, int32_t count);
// Polygon with the palette indices of its inside and of its outline given, the pen's width kept.
int32_t PolygonOfIndices(HDC dc, const POINT* points, int32_t count, uint8_t inside, uint8_t outline);
int32_t Arc(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart, int32_t yStart,
            int32_t xEnd, int32_t yEnd);
uint32_t SetPaletteEntries(HPALETTE palette, uint32_t start, uint32_t count, const PALETTEENTRY* entries);
// Kept as part of the drawing interface although the game does not call it: the blend tables
// search their colours directly, by the same rule.
uint32_t GetNearestPaletteIndex(HPALETTE palette, COLORREF colour);
// The fixed system palette (the reserved colours, black between them); dc may be null.
uint32_t GetSystemPaletteEntries(HDC dc, uint32_t start, uint32_t count, PALETTEENTRY* out);
// Shows (1) or hides (0) the mouse cursor; returns the display count as the system keeps it.
int32_t ShowCursor(int32_t show);

// The entry of 256 closest to the colour: squared distance, the lowest index on ties.
uint8_t NearestIndex(const PALETTEENTRY* entries, int32_t count, COLORREF colour);
