// Plain strips of the letter picture kept as pictures of their own: the head-up display and the
// captions shown whole write the same few words and figures every pass, which glyph by glyph
// cost a blit each.
#pragma once
#include <cstdint>

class Surface;

// The same pixels as DrawWipedTextStrip(dest, x, y, text, style, 0, 100, extraSpacing): a text of
// up to kCachedTextMax bytes whose glyphs all fall within a strip of kCachedTextMax glyphs' width
// is drawn once into a keyed strip (the letter picture's key where no glyph writes) and the strip
// copied keyed; any other, or one on a letter picture without key, is drawn glyph by glyph.
inline constexpr int32_t kCachedTextMax = 32;
void DrawCachedTextStrip(Surface* dest, int32_t x, int32_t y, const char* text, int32_t style,
                         int32_t extraSpacing = 0);
