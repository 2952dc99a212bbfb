/*
 * Draws captions from a letter picture glyph by glyph and runs each through waiting, reveal, shown
 * and hide. Show copies the caption and restarts the slot, Step advances its timer and state, and
 * Draw turns the timer into the percent of a wipe. Measuring and copying both take a byte of 0x80
 * or above as the first of a two-byte character, so a text is cut and stepped through at the same
 * places. The number formatters at the end stand apart from the slots.
 */
#include "render/screen_text_slot.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/game_globals.h"
#include "platform/surface.h"
#include "render/text_strip_cache.h"

namespace {

bool IsLeadByte(char c) { return static_cast<uint8_t>(c) >= 0x80; }

void DrawGlyph(Surface* dest, int32_t x, int32_t y, int32_t glyph, int32_t style, int32_t wipe, int32_t percent) {
  const int32_t cellX = glyph % 24 * GLYPH_WIDTH;
  // Each style takes two rows of 24 glyphs: 'S' is glyph 39, so in style 3 it sits at x 15 * 16 =
  // 240 and y (1 + 6) * 32 = 224.
  const int32_t cellY = (glyph / 24 + style * 2) * GLYPH_HEIGHT;
  int32_t oy = 0, w = GLYPH_WIDTH, h = GLYPH_HEIGHT;
  switch (wipe) {
    case 1: oy = 16 - 16 * percent / 100; h = 32 * percent / 100; break;
    case 2: h = 32 * percent / 100; break;
    case 3: w = 16 * percent / 100; break;
    case 4: w = 16 * percent / 100; h = 32 * percent / 100; break;
    default: break;
  }
  if (w <= 0 || h <= 0) return;
  gg.g_FontSurface->BltRectTo(dest, x, y + oy, cellX, cellY + oy, w, h);
}

}  // namespace

int32_t GlyphAdvance(const char* text, int32_t extraSpacing, int32_t* length) {
  const char c = *text;
  *length = 1;
  if (c == ' ') return SPACE_ADVANCE;
  if (c >= FIRST_GLYPH && c <= LAST_GLYPH) return GLYPH_ADVANCE + extraSpacing - g_HudGlyphTrim[c - FIRST_GLYPH];
  // No glyph: the pen moves on as for an untrimmed letter; a two-byte character counts once.
  if (IsLeadByte(c) && text[1] != '\0') *length = 2;
  return GLYPH_ADVANCE + extraSpacing;
}

void DrawWipedTextStrip(Surface* dest, int32_t x, int32_t y, const char* text, int32_t style, int32_t wipe,
                        int32_t percent, int32_t extraSpacing) {
  if (!dest || !text || !gg.g_FontSurface || style < 0 || style > 3) return;
  percent = std::clamp(percent, 0, 100);
  int32_t length = 1;
  for (const char* p = text; *p; p += length) {
    if (*p >= FIRST_GLYPH && *p <= LAST_GLYPH) DrawGlyph(dest, x, y, *p - FIRST_GLYPH, style, wipe, percent);
    x += GlyphAdvance(p, extraSpacing, &length);
  }
}

void ScreenTextSlot::Show(const ScreenText& caption) {
  const char* newText = caption.text;
  size_t n = 0;
  if (newText) {
    while (n < TEXT_CAPACITY - 1 && newText[n]) n += (IsLeadByte(newText[n]) && newText[n + 1]) ? 2 : 1;
    // A two-byte character starting at offset 256 brings n to 258; taking it back leaves room for
    // the terminator.
    if (n > TEXT_CAPACITY - 1) n -= 2;  // the last character would not fit whole
    std::memcpy(text, newText, n);
  }
  text[n] = '\0';
  x = caption.x;
  y = caption.y;
  style = caption.style;
  revealWipe = caption.revealWipe;
  hideWipe = caption.hideWipe;
  durations[0] = caption.wait;
  durations[1] = caption.reveal;
  durations[2] = caption.shown;
  durations[3] = caption.hide;
  state = 0;
  timer = 0;
  // A caller that wants the text to stay on screen must set endState after Show, because it is put
  // back to idle here.
  endState = 4;
  loops = 0;
}

void ScreenTextSlot::Step() {
  if (state == endState || (state == 4 && loops != 1)) return;
  ++timer;
  if (state >= 0 && state < 4) {
    // At most one phase ends in a step, so a duration of 0 still takes one step.
    if (timer >= durations[state]) {
      ++state;
      timer = 0;
    }
  } else {
    state = 4;  // an odd state runs out at once
  }
  if (loops == 1 && state == 4) {
    state = std::clamp(loopState, 0, 4);
    timer = 0;
  }
}

void ScreenTextSlot::Finish() {
  if (state == 0) {
    state = 4;
  } else if (state == 1) {
    const int32_t d1 = durations[1], d3 = durations[3];
    // Starts the hide at the percent the reveal had reached: 5 of 20 steps is 25 percent, so a
    // hide of 40 steps starts at timer 30.
    timer = d1 == 0 ? 0 : d3 * (100 - timer * 100 / d1) / 100;
    state = 3;
  } else if (state == 2) {
    state = 3;
    timer = 0;
  }
}

void ScreenTextSlot::Draw(Surface* dest) const {
  if (state == 1) {
    const int32_t p = durations[1] == 0 ? 100 : timer * 100 / durations[1];
    DrawWipedTextStrip(dest, x, y, text, style, revealWipe, p, extraSpacing);
  } else if (state == 2) {
    DrawCachedTextStrip(dest, x, y, text, style, extraSpacing);
  } else if (state == 3) {
    const int32_t p = durations[3] == 0 ? 0 : 100 - timer * 100 / durations[3];
    DrawWipedTextStrip(dest, x, y, text, style, hideWipe, p, extraSpacing);
  }
}

char* FormatPadded(char* out, int32_t value, int32_t digits) {
  digits = std::clamp(digits, 1, 10);
  if (value < 0) {
    std::snprintf(out, 16, "%0*d", digits, value);
    return out;
  }
  char reversed[10];
  int32_t n = 0;
  // The n == 0 test makes a value of 0 write one digit; ten places hold the largest int32_t.
  for (uint32_t v = static_cast<uint32_t>(value); v > 0 || n == 0; v /= 10) reversed[n++] = static_cast<char>('0' + v % 10);
  int32_t at = 0;
  for (int32_t i = n; i < digits; ++i) out[at++] = '0';
  while (n > 0) out[at++] = reversed[--n];
  out[at] = '\0';
  return out;
}

char* FormatTime(char* out, int32_t t) {
  if (t < 0) {
    std::snprintf(out, 16, "%02d:%02d", t / 6000, (t % 6000) / 100);
    return out;
  }
  FormatPadded(out, t / 6000, 2);
  // The minutes can take more than two digits, so the colon goes where they end. A count of 12345
  // gives 02:03.
  const size_t at = std::strlen(out);
  out[at] = ':';
  FormatPadded(out + at + 1, (t % 6000) / 100, 2);
  return out;
}
