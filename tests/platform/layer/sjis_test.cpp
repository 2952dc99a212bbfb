#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/angles.h"
#include "platform/sjis.h"

namespace {

// Full-width "A" in CP932 and a text ending in a lone first byte.
const char kWideA[] = "\x82\x60";
const char kEndsInLead[] = "ab\x82";

TEST(SjisTest, PadStringFillsCutsAndNeverSplitsACharacter) {
  char out[16];
  EXPECT_STREQ(PadString(out, "ab", '*', 5), "ab***");
  EXPECT_STREQ(PadString(out, "abcdef", '*', 4), "abcd");
  // The cut would fall inside the two-byte character: its first byte becomes the fill.
  EXPECT_STREQ(PadString(out, "a\x82\x60", '*', 2), "a*");
  EXPECT_STREQ(PadString(out, "a\x82\x60", '*', 3), "a\x82\x60");
  // A text ending in a lone first byte: the terminator after it is not read past.
  std::memset(out, 'Z', sizeof out);
  EXPECT_STREQ(PadString(out, kEndsInLead, '-', 6), "ab----");
  EXPECT_STREQ(PadString(out, "", '-', 0), "");
}

TEST(SjisTest, ToFullWidthWidensDigitsAndCapitalsOnly) {
  char out[32];
  EXPECT_STREQ(ToFullWidth(out, "A1a"), "\x82\x60\x82\x50" "a");
  EXPECT_EQ(std::strlen(out), 5u);
  EXPECT_STREQ(ToFullWidth(out, "Z9 +%"), "\x82\x79\x82\x58 +%");
  EXPECT_STREQ(ToFullWidth(out, kWideA), kWideA);  // already two bytes: kept
  EXPECT_STREQ(ToFullWidth(out, ""), "");
  EXPECT_STREQ(ToFullWidth(out, "B\x82"), "\x82\x61");  // the lone first byte is dropped
}

TEST(SjisTest, CountSjisCharsStopsAtTheTerminator) {
  const char text[] = "\x82\x60" "1";
  EXPECT_EQ(CountSjisChars(text, 3), 2);
  EXPECT_EQ(CountSjisChars(text, 1), 1);
  EXPECT_EQ(CountSjisChars(text, 0), 0);
  EXPECT_EQ(CountSjisChars(text, -4), 0);
  EXPECT_EQ(CountSjisChars(text, 100), 2);
  EXPECT_EQ(CountSjisChars(kEndsInLead, 100), 3);
}

TEST(SjisTest, FindSubstringComparesBytes) {
  EXPECT_EQ(FindSubstring("xxab", "ab", 0), 2);
  EXPECT_EQ(FindSubstring("xxab", "ab", 4), -1);
  EXPECT_EQ(FindSubstring("xxab", "", 1), 1);
  EXPECT_EQ(FindSubstring("xxab", "zz", 0), -1);
  // A match may begin on a second byte, as the game's texts have always been searched.
  EXPECT_EQ(FindSubstring("\x82\x60\x82", "\x60", 0), 1);
}

TEST(SjisTest, CwdPathIsBounded) {
  char path[260];
  MakeCwdPath("usr\\system.dat", path);
  const std::string joined = path;
  EXPECT_NE(joined.find("\\usr\\system.dat"), std::string::npos);
  char tiny[8];
  EXPECT_STREQ(MakeCwdPath("a-name-longer-than-the-buffer", tiny, sizeof tiny), "");
}

TEST(AnglesTest, UseTheGamesOwnPi) {
  EXPECT_DOUBLE_EQ(DEG_TO_RAD, 0.017453292519943278);
  EXPECT_DOUBLE_EQ(RAD_PLUS_90, 1.570796326794895);
  EXPECT_DOUBLE_EQ(RAD_PLUS_180, 3.14159265358979);
  EXPECT_DOUBLE_EQ(RAD_MINUS_90, -RAD_PLUS_90);
}

}  // namespace
