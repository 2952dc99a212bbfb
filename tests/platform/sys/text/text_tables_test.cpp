// The text tables' encoding: a few texts pinned to the CP932 bytes the game counts with.
#include <gtest/gtest.h>

#include <string>

#include "texts/sys.h"
#include "texts/texttest.h"

namespace {

// Taking the array by reference makes N count the terminator too, and N - 1 drops just that one
// byte. A zero inside the text survives: ESCAPES has one at index 9, where a string built from the
// bare pointer would stop with 9 of its 11 bytes.
template <size_t N>
std::string Bytes(const char (&text)[N]) {
  return std::string(text, N - 1);
}

TEST(TextTables, TextsAreTheirCp932Bytes) {
  namespace t = texts::texttest;
  // Expected bytes that are printable stand as plain letters, so \x82l is the pair 82 6C.
  const struct {
    const char* key;
    std::string actual;
    std::string expected;
  } cases[] = {
      {"RUNNING", Bytes(t::RUNNING),
       "\x82\xB7\x82\xC5\x82\xC9\x8E\xC0\x8D\x73\x92\x86\x82\xC5\x82\xB7\x81\x42"},
      {"HALF_KATAKANA", Bytes(t::HALF_KATAKANA), "\xB6\xDE\xB7\xDE"},
      {"EXTENSIONS", Bytes(t::EXTENSIONS), "\x87\x40\xFA\x40\x81\x60\x81\x60"},
      {"HEX_TRAIL", Bytes(t::HEX_TRAIL), "\x83\x41\x83\x62"},
      {"ESCAPES", Bytes(t::ESCAPES), std::string("a\nb\\c\"dA\x82\0e", 11)},
      {"QUOTED", Bytes(t::QUOTED), "\x81\x40\x82\x51\x82\xC2  "},
      {"QUOTED_QUOTE", Bytes(t::QUOTED_QUOTE), "say \"hi\" "},
      {"TRIMMED", Bytes(t::TRIMMED), "text with blanks around"},
      {"LINE_MARKER", Bytes(t::LINE_MARKER),
       "\x88\xEA\x8D\x73\x96\xDA#n\x93\xF1\x8D\x73\x96\xDA"},
      {"CONTINUED", Bytes(t::CONTINUED), "first, second #nthird"},
      {"EMPTY", Bytes(t::EMPTY), ""},
      {"FACE_GOTHIC", Bytes(texts::sys::FACE_GOTHIC), "\x82l\x82r \x83S\x83V\x83\x62\x83N"},
      {"FACE_MINCHO", Bytes(texts::sys::FACE_MINCHO), "\x82l\x82r \x96\xBE\x92\xA9"},
      {"FACE_PGOTHIC", Bytes(texts::sys::FACE_PGOTHIC),
       "\x82l\x82r \x82o\x83S\x83V\x83\x62\x83N"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.key;
}

// The tables are usable where the game needs constants.
static_assert(sizeof(texts::texttest::RUNNING) - 1 == 18);
// The second byte of a CP932 pair may be an ASCII letter: 83 41 ends in 41, which is 'A'. Code
// that looks for letters byte by byte would find one here.
static_assert(texts::texttest::HEX_TRAIL[1] == 'A');

}  // namespace
