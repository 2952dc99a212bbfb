#include "render/text_strip_cache.h"

#include <cstring>

#include "core/game_globals.h"
#include "platform/surface.h"
#include "render/screen_text_slot.h"

namespace {

// A strip holds kCachedTextMax glyphs side by side; a text reaching further is drawn glyph by glyph.
constexpr int32_t kStripWidth = kCachedTextMax * GLYPH_WIDTH, kStrips = 24;

struct Strip {
  Surface picture;
  // What it shows: the text and style, drawn from which letter picture with which key.
  char text[kCachedTextMax + 1] = {};
  int32_t style = -1;
  int32_t spacing = 0;
  const Surface* font = nullptr;
  const uint8_t* fontPixels = nullptr;
  uint32_t key = 0;
  uint64_t lastUse = 0;
};

Strip g_strips[kStrips];
uint64_t g_uses = 0;

bool Shows(const Strip& s, const char* text, int32_t style, int32_t spacing, const Surface& font) {
  return s.style == style && s.spacing == spacing && s.font == &font && s.fontPixels == font.Pixels() && s.key == font.colourKey &&
         std::strcmp(s.text, text) == 0;
}

// The strip showing the text, drawn into the one least recently used when none does; null when
// no strip can be made.
Strip* StripFor(const char* text, int32_t style, int32_t spacing, Surface& font) {
  Strip* oldest = &g_strips[0];
  for (Strip& s : g_strips) {
    if (Shows(s, text, style, spacing, font)) return &s;
    if (s.lastUse < oldest->lastUse) oldest = &s;
  }
  Strip& s = *oldest;
  if (s.picture.IsEmpty() || s.picture.colourKey != font.colourKey) {
    s.picture.Release();
    if (s.picture.Init(nullptr, kStripWidth, GLYPH_HEIGHT, 0, font.colourKey, 1) != 0 || !s.picture.HasKey()) {
      s.style = -1;
      return nullptr;
    }
  }
  std::memset(s.picture.Pixels(), static_cast<uint8_t>(font.colourKey),
              static_cast<size_t>(kStripWidth) * GLYPH_HEIGHT);
  DrawWipedTextStrip(&s.picture, 0, 0, text, style, 0, 100, spacing);
  s.picture.ClassKeyPixels();
  std::strcpy(s.text, text);
  s.style = style;
  s.spacing = spacing;
  s.font = &font;
  s.fontPixels = font.Pixels();
  s.key = font.colourKey;
  return &s;
}

// Whether every glyph of the text lies whole inside a strip drawn from its left edge: a glyph
// the strip would cut (a pen gone back past the start, or out past the end) is drawn directly.
bool FitsAStrip(const char* text, int32_t spacing) {
  int32_t pen = 0, length = 1;
  for (const char* p = text; *p; p += length) {
    if (*p >= FIRST_GLYPH && *p <= LAST_GLYPH && (pen < 0 || pen + GLYPH_WIDTH > kStripWidth)) return false;
    pen += GlyphAdvance(p, spacing, &length);
  }
  return true;
}

}  // namespace

void DrawCachedTextStrip(Surface* dest, int32_t x, int32_t y, const char* text, int32_t style, int32_t extraSpacing) {
  Surface* font = gg.g_FontSurface;
  if (!dest || !text || !font || font->IsEmpty() || !font->HasKey() || style < 0 || style > 3 ||
      std::strlen(text) > static_cast<size_t>(kCachedTextMax) || !FitsAStrip(text, extraSpacing)) {
    DrawWipedTextStrip(dest, x, y, text, style, 0, 100, extraSpacing);
    return;
  }
  Strip* s = StripFor(text, style, extraSpacing, *font);
  if (!s) {
    DrawWipedTextStrip(dest, x, y, text, style, 0, 100, extraSpacing);
    return;
  }
  s->lastUse = ++g_uses;
  s->picture.BltTo(dest, x, y);
}
