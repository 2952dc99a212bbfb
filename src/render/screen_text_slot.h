// The big captions (stage cards, score panels, results) in the 16 x 32 letter picture, revealed
// and hidden glyph by glyph with a wipe, and the plain wiped strip the other screens draw.
#pragma once
#include <cstdint>

class Surface;

// The letter picture (384 x 256, colour-keyed) is gg.g_FontSurface: four styles of two rows of 24
// glyphs from ',' to 'Z'. Set by the asset loader; null draws no text.

inline constexpr int32_t GLYPH_WIDTH = 16, GLYPH_HEIGHT = 32;
inline constexpr char FIRST_GLYPH = ',', LAST_GLYPH = 'Z';
inline constexpr int32_t SPACE_ADVANCE = 12, GLYPH_ADVANCE = 14;

// How much narrower than 14 pixels each glyph from ',' to 'Z' steps.
inline constexpr int8_t g_HudGlyphTrim[LAST_GLYPH - FIRST_GLYPH + 1] = {
    8, 0, 4, 2,                    // , - . /
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2,  // 0-9
    6, 8, 0, -2, 8, 0, 0,          // : ; < = > ? @
    0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0,  // A-M (I narrow)
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // N-Z
};

// The pen advance of the character at text (one or two bytes, *length set to how many).
int32_t GlyphAdvance(const char* text, int32_t extraSpacing, int32_t* length);

// Every glyph wiped in direction wipe (1 band from the middle, 2 from the top, 3 from the left,
// 4 from the top-left; others whole) at percent.
void DrawWipedTextStrip(Surface* dest, int32_t x, int32_t y, const char* text, int32_t style, int32_t wipe,
                        int32_t percent, int32_t extraSpacing);

// A caption for a slot: where and in which style, the wipes it comes and goes with, and the steps
// it waits, takes to reveal, stays shown and takes to hide.
struct ScreenText {
  int32_t x = 0, y = 0;
  const char* text = nullptr;
  int16_t style = 0;
  int32_t revealWipe = 0, hideWipe = 0;
  int32_t wait = 0, reveal = 0, shown = 0, hide = 0;
};

class ScreenTextSlot {
 public:
  static constexpr int32_t TEXT_CAPACITY = 258;  // 257 bytes and the terminator

  // Copies at most 257 bytes of the text (never half a two-byte character) and starts waiting.
  void Show(const ScreenText& caption);
  void Step();
  void Finish();
  void Draw(Surface* dest) const;

  int32_t revealWipe = 0;
  int32_t hideWipe = 0;
  int32_t state = 4;  // 0 waiting, 1 revealing, 2 shown, 3 hiding, 4 idle
  int32_t x = 0, y = 0;
  int32_t timer = 0;
  int16_t style = 0;
  char text[TEXT_CAPACITY] = {};
  int32_t durations[4] = {};
  int32_t endState = 4;
  int32_t loops = 0;
  int32_t loopState = 0;
  int32_t extraSpacing = 0;
};

// "%02d:%02d" minutes and seconds of a count in hundredths; out holds at least 16 bytes.
char* FormatTime(char* out, int32_t t);
// The value as "%0*d" writes it with at least digits digits (1 to 10), without going through
// printf: the head-up display writes its figures every pass. out holds at least 16 bytes.
char* FormatPadded(char* out, int32_t value, int32_t digits);
