/*
 * Turns UTF-8 text into an on/off pixel mask with FreeType, then paints such a mask onto a canvas
 * as a graded fill inside an outline. RenderText decodes, measures and rasterises; DrawMask takes
 * its TextMask together with a list of colours such as Shades builds. Nothing is kept between
 * calls, since each RenderText opens and closes its own library and face.
 */
#include "text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <algorithm>
#include <cstdlib>

namespace art {
namespace {

// The lead byte's top bits give the sequence length, and each following byte adds six bits: C3 A9
// gives 3, then 3 << 6 | 0x29 = E9.
std::u32string DecodeUtf8(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

}  // namespace

TextMask RenderText(const std::string& utf8, const char* fontPath, int pixelHeight, int pixelWidth) {
  FT_Library lib;
  FT_Face face;
  if (FT_Init_FreeType(&lib) || FT_New_Face(lib, fontPath, 0, &face)) {
    std::fprintf(stderr, "art_world: cannot open font %s\n", fontPath);
    std::exit(1);
  }
  FT_Set_Pixel_Sizes(face, pixelWidth ? pixelWidth : pixelHeight, pixelHeight);
  // FreeType metrics are in 1/64 pixel, hence the shifts; the descender is negative below the
  // baseline.
  const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
  const int descent = static_cast<int>(-face->size->metrics.descender >> 6);
  const std::u32string text = DecodeUtf8(utf8);
  // First pass: width.
  int width = 0;
  // Must skip the same characters as the drawing pass, or the mask's width would not match the
  // pen's travel.
  for (char32_t cp : text) {
    if (FT_Load_Char(face, cp, FT_LOAD_DEFAULT)) continue;
    width += static_cast<int>(face->glyph->advance.x >> 6);
  }
  TextMask m;
  m.width = width + 4;
  m.height = ascent + descent + 2;
  m.baseline = ascent + 1;
  m.on.assign(static_cast<size_t>(m.width) * m.height, 0);
  int pen = 1;
  for (char32_t cp : text) {
    if (FT_Load_Char(face, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL)) continue;
    const FT_GlyphSlot g = face->glyph;
    for (unsigned y = 0; y < g->bitmap.rows; ++y)
      for (unsigned x = 0; x < g->bitmap.width; ++x) {
        // Coverage runs from 0 to 255. Rows are pitch bytes apart, which can exceed the width.
        if (g->bitmap.buffer[y * g->bitmap.pitch + x] < 110) continue;
        const int px = pen + g->bitmap_left + static_cast<int>(x);
        // bitmap_top counts upwards from the baseline: with baseline 20 and top 15 the glyph
        // starts at row 5.
        const int py = m.baseline - g->bitmap_top + static_cast<int>(y);
        if (px >= 0 && py >= 0 && px < m.width && py < m.height) m.on[py * m.width + px] = 1;
      }
    pen += static_cast<int>(g->advance.x >> 6);
  }
  // The face goes first, because closing the library frees its faces too.
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
  return m;
}

std::vector<uint8_t> Shades(Ramp r, int from, int to) {
  if (to < 0) to = r.count - 1;
  std::vector<uint8_t> out;
  for (int k = from; k <= to; ++k) out.push_back(r[k]);
  return out;
}

void DrawMask(Canvas& c, const TextMask& m, int x, int y, const std::vector<uint8_t>& fill, uint8_t outline,
              int outlineWidth) {
  // These start values leave top > bottom when no pixel is set.
  int top = m.height, bottom = 0;
  for (int yy = 0; yy < m.height; ++yy)
    for (int xx = 0; xx < m.width; ++xx)
      if (m.At(xx, yy)) {
        top = std::min(top, yy);
        bottom = std::max(bottom, yy);
      }
  if (top > bottom) return;
  const int w = outlineWidth;
  for (int yy = -w; yy < m.height + w; ++yy)
    for (int xx = -w; xx < m.width + w; ++xx) {
      if (m.At(xx, yy)) continue;
      bool near = false;
      // A rounded reach: width 1 touches only the four direct neighbours, width 2 allows (2, 1)
      // but not (2, 2).
      for (int dy = -w; dy <= w && !near; ++dy)
        for (int dx = -w; dx <= w && !near; ++dx)
          if (dx * dx + dy * dy <= w * w + w / 2 && m.At(xx + dx, yy + dy)) near = true;
      if (near) c.Set(x + xx, y + yy, outline);
    }
  const int span = std::max(bottom - top, 1);
  // The ramp spans the inked rows only. With rows 3 to 12 and 4 shades, row 12 gets 9 * 4 / 10 =
  // 3, the last one; fill must not be empty.
  for (int yy = top; yy <= bottom; ++yy)
    for (int xx = 0; xx < m.width; ++xx)
      if (m.At(xx, yy)) c.Set(x + xx, y + yy, fill[(yy - top) * fill.size() / (span + 1)]);
}

}  // namespace art
