#include "scene/windows/glyph_text.h"

#include <array>
#include <cstring>
#include <type_traits>

#include "platform/sjis.h"
#include "texts/ruby.h"

namespace {

using RubyRows = std::remove_reference_t<decltype(texts::ruby::RUBY)>;
constexpr size_t kRubyRows = std::extent_v<RubyRows, 0>;
constexpr size_t kRubyColumns = std::extent_v<RubyRows, 1>;

constexpr bool IsLeadByte(char c) { return static_cast<unsigned char>(c) >= 0x80; }

constexpr size_t Length(const char* s) {
  size_t n = 0;
  while (s[n]) ++n;
  return n;
}

constexpr size_t CharacterCount(const char* s) {
  size_t n = 0;
  for (size_t i = 0; s[i]; ++n) i += IsLeadByte(s[i]) && s[i + 1] ? 2 : 1;
  return n;
}

// Every row fits its record: a word of at most 15 bytes, one reading (perhaps empty) per
// character of it, at most 16, each at most 8 bytes; and no row is longer than the one above.
constexpr bool RubyRowsFit() {
  if (kRubyColumns - 1 > 16) return false;
  size_t previous = 16;
  for (size_t r = 0; r < kRubyRows; ++r) {
    const char* word = texts::ruby::RUBY[r][0];
    const size_t bytes = Length(word);
    if (bytes == 0 || bytes > 15 || bytes > previous) return false;
    previous = bytes;
    const size_t chars = CharacterCount(word);
    for (size_t k = 0; k < kRubyColumns - 1; ++k) {
      const char* reading = texts::ruby::RUBY[r][k + 1];
      if ((k < chars) != (reading != nullptr)) return false;
      if (reading && Length(reading) > 8) return false;
    }
  }
  return true;
}
static_assert(RubyRowsFit(), "a row of the reading table does not fit its record or its order");

constexpr void CopyText(char* dest, const char* src) {
  for (size_t i = 0; src[i]; ++i) dest[i] = src[i];
}

constexpr std::array<RubyEntry, kRubyRows + 1> BuildRubyTable() {
  std::array<RubyEntry, kRubyRows + 1> table{};
  for (size_t r = 0; r < kRubyRows; ++r) {
    CopyText(table[r].word, texts::ruby::RUBY[r][0]);
    for (size_t k = 0; k + 1 < kRubyColumns; ++k)
      if (const char* reading = texts::ruby::RUBY[r][k + 1]) CopyText(table[r].readings[k], reading);
  }
  return table;  // the last entry stays empty: the end mark
}

constexpr std::array<RubyEntry, kRubyRows + 1> kRubyTable = BuildRubyTable();

// Two-byte characters by lead byte and trail byte.
struct Wide {
  uint8_t lead, trail;
};

// Never at the start of a line.
constexpr Wide kNoLineStart[] = {
    // ideographic space, comma, full stop, fullwidth comma and full stop, middle dot, colon,
    // semicolon, "?", "!"
    {0x81, 0x40}, {0x81, 0x41}, {0x81, 0x42}, {0x81, 0x43}, {0x81, 0x44}, {0x81, 0x45}, {0x81, 0x46},
    {0x81, 0x47}, {0x81, 0x48}, {0x81, 0x49},
    // iteration marks, the long-vowel mark, the wave dash, the ellipses
    {0x81, 0x52}, {0x81, 0x53}, {0x81, 0x54}, {0x81, 0x55}, {0x81, 0x58}, {0x81, 0x5B}, {0x81, 0x60},
    {0x81, 0x63}, {0x81, 0x64},
    // closing quotes and brackets
    {0x81, 0x66}, {0x81, 0x68}, {0x81, 0x6A}, {0x81, 0x6C}, {0x81, 0x6E}, {0x81, 0x70}, {0x81, 0x72},
    {0x81, 0x74}, {0x81, 0x76}, {0x81, 0x78}, {0x81, 0x7A},
    // small hiragana: a i u e o, tsu, ya yu yo, wa
    {0x82, 0x9F}, {0x82, 0xA1}, {0x82, 0xA3}, {0x82, 0xA5}, {0x82, 0xA7}, {0x82, 0xC1}, {0x82, 0xE1},
    {0x82, 0xE3}, {0x82, 0xE5}, {0x82, 0xEC},
    // small katakana: a i u e o, tsu, ya yu yo, wa, ka, ke
    {0x83, 0x40}, {0x83, 0x42}, {0x83, 0x44}, {0x83, 0x46}, {0x83, 0x48}, {0x83, 0x62}, {0x83, 0x83},
    {0x83, 0x85}, {0x83, 0x87}, {0x83, 0x8E}, {0x83, 0x95}, {0x83, 0x96},
};
constexpr char kNarrowNoLineStart[] = ",.!?:;)]}";

// Never at the end of a line: opening quotes and brackets.
constexpr Wide kNoLineEnd[] = {
    {0x81, 0x65}, {0x81, 0x67}, {0x81, 0x69}, {0x81, 0x6B}, {0x81, 0x6D}, {0x81, 0x6F},
    {0x81, 0x71}, {0x81, 0x73}, {0x81, 0x75}, {0x81, 0x77}, {0x81, 0x79},
};
constexpr char kNarrowNoLineEnd[] = "([{";

template <size_t N>
bool Listed(const char* glyph, const Wide (&wide)[N], const char* narrow) {
  if (!glyph || !glyph[0]) return false;
  if (!IsLeadByte(glyph[0]) || !glyph[1]) return std::strchr(narrow, glyph[0]) != nullptr;
  for (const Wide& w : wide)
    if (static_cast<uint8_t>(glyph[0]) == w.lead && static_cast<uint8_t>(glyph[1]) == w.trail) return true;
  return false;
}

}  // namespace

bool MayBeginLine(const char* glyph) { return !Listed(glyph, kNoLineStart, kNarrowNoLineStart); }
bool MayEndLine(const char* glyph) { return !Listed(glyph, kNoLineEnd, kNarrowNoLineEnd); }

const RubyEntry* const g_RubyTable = kRubyTable.data();

void GlyphText::Append(const char* text, int32_t append) {
  if (!text) text = "";
  const uint32_t base = append ? count : 0;
  if (!append) Clear();

  // Cutting: one cell per character while there is room.
  uint32_t cut = 0;  // bytes of the text now in cells
  for (uint32_t i = 0; text[i] && count < capacity;) {
    const uint32_t n = IsLeadByte(text[i]) && text[i + 1] ? 2 : 1;
    GlyphCell& cell = cells[count++];
    std::memset(&cell, 0, sizeof cell);
    std::memcpy(cell.glyph, text + i, n);
    i += n;
    cut = i;
  }
  byteLength += cut;

  // Readings over the new text only, longest words first; the first word found at a place
  // keeps it. The byte search may find a word starting inside a character: its readings then
  // go to the characters after it, as far as the cells reach.
  for (const RubyEntry* e = g_RubyTable; e->word[0]; ++e) {
    for (int32_t start = 0; start < static_cast<int32_t>(cut);) {
      const int32_t p = FindSubstring(text, e->word, start);
      if (p < 0 || p >= static_cast<int32_t>(cut)) break;
      start = p + 1;
      const uint32_t first = base + static_cast<uint32_t>(CountSjisChars(text, p));
      if (first >= count || cells[first].reading[0]) continue;
      int32_t shift = 0;
      uint32_t k = 0;
      for (size_t i = 0; e->word[i] && k < 16 && first + k < count; ++k) {
        i += IsLeadByte(e->word[i]) && e->word[i + 1] ? 2 : 1;
        GlyphCell& cell = cells[first + k];
        std::memcpy(cell.reading, e->readings[k], sizeof cell.reading);
        cell.reading[sizeof cell.reading - 1] = 0;
        cell.rubyShift = shift;
        const int32_t kana = static_cast<int32_t>(strnlen(e->readings[k], sizeof e->readings[k])) / 2;
        if (kana > 2) shift += kana - 2;
      }
    }
  }
}
