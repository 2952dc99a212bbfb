// Texts cut into glyph cells, one Shift-JIS character per cell, with the ruby readings of the
// words found in the reading table. The message window types and draws the cells; menus cut
// their entries the same way.
#pragma once
#include <cstdint>

struct GlyphCell {
  char glyph[3];    // one character (one byte, or a lead and a trail byte) and a zero
  char reading[9];  // the ruby reading above it, up to four kana; empty for none
  // How many kana the readings of the earlier characters of the same word stick out past two
  // kana each: this reading is drawn that many half-widths to the right.
  int32_t rubyShift;
};
static_assert(sizeof(GlyphCell) == 16);

struct RubyEntry {
  char word[16];         // Shift-JIS, zero-terminated
  char readings[16][9];  // the reading of each character of the word; empty for none
};
static_assert(sizeof(RubyEntry) == 160);

// The reading table: longest words first, ended by an entry with an empty word.
extern const RubyEntry* const g_RubyTable;

class GlyphText {
 public:
  // The owner keeps the cell array; the text never holds more than capacity cells.
  GlyphText(GlyphCell* storage, uint32_t most) : cells(storage), capacity(most) {}
  GlyphText(const GlyphText&) = delete;
  GlyphText& operator=(const GlyphText&) = delete;

  // Cuts a zero-terminated Shift-JIS text into cells, behind the existing ones when append is
  // non-zero, else in their place, and gives the words of the new text their readings (a word
  // is never joined across two appends). Characters past the capacity are dropped.
  void Append(const char* text, int32_t append);
  void Clear() {
    count = 0;
    byteLength = 0;
  }

  GlyphCell* const cells;
  const uint32_t capacity;
  uint32_t count = 0;       // cells in use
  uint32_t byteLength = 0;  // bytes of text held
};

// The line rule of Japanese text, for one character (Shift-JIS, zero-terminated): a small kana,
// the long-vowel mark, a closing bracket, a comma, a full stop, "!", "?", an ellipsis and the
// like never begin a line; an opening bracket never ends one.
bool MayBeginLine(const char* glyph);
bool MayEndLine(const char* glyph);
