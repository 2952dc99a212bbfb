// Cutting texts into glyph cells and the readings the table gives their words.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "scene/windows/glyph_text.h"
#include "texts/messagetest.h"
#include "texts/ruby.h"

namespace {

namespace t = texts::messagetest;
namespace r = texts::ruby;

// What a reading cell should hold: the reading (nullptr for none) and its shift.
struct Want {
  const char* reading;
  int32_t shift;
};

class GlyphTextTest : public ::testing::Test {
 protected:
  GlyphCell cells_[256] = {};
  GlyphText text_{cells_, 256};

  void ExpectCells(const std::vector<Want>& want, uint32_t from = 0) {
    for (size_t i = 0; i < want.size(); ++i) {
      const GlyphCell& c = cells_[from + i];
      SCOPED_TRACE("cell " + std::to_string(from + i));
      EXPECT_STREQ(c.reading, want[i].reading ? want[i].reading : "");
      EXPECT_EQ(c.rubyShift, want[i].shift);
    }
  }
};

// The reading of the word's k-th character as the table has it.
const char* Reading(const char* word, int k) {
  for (const auto& row : r::RUBY)
    if (std::strcmp(row[0], word) == 0) return row[k + 1];
  ADD_FAILURE() << "no such word";
  return "";
}

TEST_F(GlyphTextTest, TableIsWalkableLongestFirstAndEndsWithAnEmptyWord) {
  size_t n = 0, previous = 16;
  for (const RubyEntry* e = g_RubyTable; e->word[0]; ++e, ++n) {
    EXPECT_LE(std::strlen(e->word), previous) << n;
    previous = std::strlen(e->word);
  }
  EXPECT_EQ(n, std::size(r::RUBY));
  EXPECT_EQ(n, 303u);
}

TEST_F(GlyphTextTest, CellsHoldOneCharacterEach) {
  text_.Append(t::SAMPLE, 0);
  EXPECT_EQ(text_.byteLength, std::strlen(t::SAMPLE));
  std::string joined;
  for (uint32_t i = 0; i < text_.count; ++i) {
    const size_t n = std::strlen(cells_[i].glyph);
    ASSERT_TRUE(n == 1 || n == 2) << i;
    joined += cells_[i].glyph;
  }
  EXPECT_EQ(joined, t::SAMPLE);
}

TEST_F(GlyphTextTest, LongestWordsWinAndExtraKanaShiftTheRest) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<Want> want;
  } cases[] = {
      // The twelve-byte word is read in two-kana pieces; the shorter words inside it find their
      // first cell read already; the particle after it gets nothing.
      {"court magician", t::MIYA,
       {{Reading(r::RUBY[0][0], 0), 0}, {Reading(r::RUBY[0][0], 1), 0}, {Reading(r::RUBY[0][0], 2), 0},
        {Reading(r::RUBY[0][0], 3), 0}, {Reading(r::RUBY[0][0], 4), 0}, {nullptr, 0}, {nullptr, 0}}},
      // A three-kana reading pushes the later readings one kana right.
      {"primer", t::NYUMON, {{Reading(t::NYUMON, 0), 0}, {Reading(t::NYUMON, 1), 1}, {Reading(t::NYUMON, 2), 1}}},
      // The eight-byte word comes before the six-byte one; its kana keeps an empty reading.
      {"apprentice still", t::MINARAI,
       {{Reading(t::MINARAI_ONLY, 0), 0}, {Reading(t::MINARAI_ONLY, 1), 0}, {nullptr, 0}, {"\x82\xBF\x82\xE3\x82\xA4", 0},
        {nullptr, 0}, {nullptr, 0}}},
      // Katakana carry no reading; the lake's later single-character entry leaves its cell.
      {"lake name", t::SOMARI, {{nullptr, 0}, {nullptr, 0}, {nullptr, 0}, {Reading(t::SOMARI, 3), 0}}},
      // Both places of a word found twice.
      {"same word twice", t::TWICE,
       {{Reading("\x96\x82\x96@", 0), 0}, {Reading("\x96\x82\x96@", 1), 0}, {nullptr, 0},
        {Reading("\x96\x82\x96@", 0), 0}, {Reading("\x96\x82\x96@", 1), 0}}},
      // A match that begins on a trail byte reads the character after it.
      {"across characters", t::ACROSS, {{nullptr, 0}, {"\x82\xBF", 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    text_.Append(c.text, 0);
    ASSERT_EQ(text_.count, c.want.size());
    ExpectCells(c.want);
  }
}

TEST_F(GlyphTextTest, EachAppendIsReadByItself) {
  // Magic cut in two appends is two unknown characters.
  text_.Append(t::MA, 0);
  text_.Append(t::HOU, 1);
  ASSERT_EQ(text_.count, 2u);
  ExpectCells({{nullptr, 0}, {nullptr, 0}});
  // Appending keeps the earlier cells and their readings; replacing starts at cell 0.
  text_.Append(t::NYUMON, 1);
  ASSERT_EQ(text_.count, 5u);
  EXPECT_STREQ(cells_[0].glyph, t::MA);
  ExpectCells({{Reading(t::NYUMON, 0), 0}, {Reading(t::NYUMON, 1), 1}, {Reading(t::NYUMON, 2), 1}}, 2);
  EXPECT_EQ(text_.byteLength, 4u + 6u);
  text_.Append(t::SOMARI, 0);
  EXPECT_EQ(text_.count, 4u);
  EXPECT_EQ(text_.byteLength, 8u);
  EXPECT_STREQ(cells_[0].reading, "");
}

TEST_F(GlyphTextTest, TextsLongerThanTheCellsAreCutAtTheLastCell) {
  GlyphCell small[4] = {};
  GlyphText text(small, 3);
  // Three cells of room: the primer's readings stop at the third character, nothing beyond it
  // is written and the held bytes are those of the cells.
  text.Append(t::MA, 0);
  text.Append(t::NYUMON, 1);
  EXPECT_EQ(text.count, 3u);
  EXPECT_EQ(text.byteLength, 6u);
  EXPECT_STREQ(small[1].reading, Reading(t::NYUMON, 0));
  EXPECT_STREQ(small[2].reading, Reading(t::NYUMON, 1));
  EXPECT_EQ(small[3].glyph[0], 0);
  EXPECT_EQ(small[3].reading[0], 0);
  text.Append(t::NYUMON, 1);  // full: nothing more
  EXPECT_EQ(text.count, 3u);
  // A lone lead byte at the end is one cell of its own and reads nothing behind it.
  text.Append("a\x82", 0);
  EXPECT_EQ(text.count, 2u);
  EXPECT_STREQ(small[1].glyph, "\x82");
}

TEST(TextRows, BarsSplitFieldsAndShortRowsEndInNull) {
  constexpr size_t width = std::extent_v<std::remove_reference_t<decltype(t::ROWS)>, 1>;
  EXPECT_EQ(width, 4u);
  EXPECT_STREQ(t::ROWS[0][0], t::ICHI);
  EXPECT_STREQ(t::ROWS[0][1], "\x82\xA2");
  EXPECT_STREQ(t::ROWS[0][2], "");
  EXPECT_STREQ(t::ROWS[0][3], "");
  EXPECT_STREQ(t::ROWS[1][1], "  \x82\xC9  ");
  EXPECT_EQ(t::ROWS[1][2], nullptr);
  EXPECT_STREQ(t::ROWS[2][0], "a|b");
  EXPECT_STREQ(t::ROWS[2][1], "c");
}

}  // namespace
