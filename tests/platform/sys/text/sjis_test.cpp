// CP932 -> UTF-8: real CP932 (half-width katakana, NEC and IBM rows), and '?' for what cannot be
// converted, never a crash; the same marks for bytes that are not UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "platform/sys/text.h"
#include "texts/texttest.h"

namespace {

template <size_t N>
std::string Bytes(const char (&text)[N]) {
  return std::string(text, N - 1);
}

TEST(Sjis, ConvertsToUtf8) {
  const struct {
    std::string sjis;
    std::string utf8;
  } cases[] = {
      {"plain ASCII ~\\", "plain ASCII ~\\"},
      {Bytes(texts::texttest::RUNNING),
       "\u3059\u3067\u306b\u5b9f\u884c\u4e2d\u3067\u3059\u3002"},
      {Bytes(texts::texttest::HALF_KATAKANA), "\uff76\uff9e\uff77\uff9e"},
      {"\x87\x40\xFA\x40\x81\x60", "\u2460\u2170\uff5e"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(sys::SjisToUtf8(c.sjis), c.utf8);
}

TEST(Sjis, LongTextsConvertWhole) {
  std::string sjis, utf8;
  for (int i = 0; i < 1000; ++i) {
    sjis += Bytes(texts::texttest::RUNNING);
    utf8 += "\u3059\u3067\u306b\u5b9f\u884c\u4e2d\u3067\u3059\u3002";
  }
  EXPECT_EQ(sys::SjisToUtf8(sjis), utf8);
}

TEST(Sjis, InvalidInputBecomesQuestionMarks) {
  const struct {
    std::string in, out;
  } toUtf8[] = {
      {"A\x85\x40" "B", "A?B"},      // an empty row: one character, one mark
      {"A\x82", "A?"},               // cut off after a lead byte
      {"\xFF" "C\xFD", "?C?"},       // bytes CP932 never uses
      {"\x82\x0A", "?\n"},           // a lead byte before a byte that cannot trail
  };
  for (const auto& c : toUtf8) EXPECT_EQ(sys::SjisToUtf8(c.in), c.out) << c.in;

  const struct {
    std::string in, out;
  } notUtf8[] = {
      {"A\xFF" "B", "A?B"},                        // not UTF-8
      {"\xE3\x81", "?"},                           // cut off inside a character
      {"x\xF0\x9F\x98\x80y", "x\xF0\x9F\x98\x80y"},  // an emoji stays as it is
      {"\xC0\xAF", "??"},                          // an overlong form: two bad bytes
  };
  for (const auto& c : notUtf8) EXPECT_EQ(sys::ValidUtf8(c.in), c.out) << c.in;
}

}  // namespace
