// The staff roll's table: its form as the ending's scrolling reads it, and every row on screen.
#include <gtest/gtest.h>

#include <cstring>

#include "scene/overlays/staff_roll.h"

namespace {

TEST(StaffRoll, TheTableHasTheFormTheRollReads) {
  const auto rows = StaffRoll();
  ASSERT_EQ(rows.size(), 66u);
  int ends = 0, stops = 0, secondLines = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const StaffRollRow& r = rows[i];
    ends += r.end != 0;
    stops += r.stop != 0;
    secondLines += r.lineAdjust == -1;
    EXPECT_TRUE(r.lineAdjust == 0 || r.lineAdjust == -1);
    // Right of the message window, which keeps within the left 512 pixels while the roll shows;
    // the overlay's drawing test measures that the text also ends before the screen's edge.
    const size_t n = strnlen(r.text, sizeof r.text);
    if (n > 0) { EXPECT_GE(StaffRollX(r.column), kStaffRollLeft) << r.text; }
    EXPECT_LT(n, sizeof r.text) << "a terminator within the row's 40 bytes";
    for (size_t c = 0; c < n; ++c) EXPECT_LT(static_cast<uint8_t>(r.text[c]), 0x80) << "Latin letters only";
  }
  EXPECT_EQ(ends, 1);
  EXPECT_NE(rows.back().end, 0) << "the end row last";
  EXPECT_EQ(stops, 1);
  EXPECT_NE(rows[53].stop, 0);
  EXPECT_EQ(rows[53].text[0], '\0') << "the roll stops on a blank row";
  EXPECT_EQ(secondLines, 7);
  int closing = 0;
  for (size_t i = 60; i <= 64; ++i) closing += rows[i].text[0] != '\0';
  EXPECT_GE(closing, 2) << "the closing lines in view when the roll stops";
  for (size_t i = 54; i < 60; ++i) EXPECT_EQ(rows[i].text[0], '\0') << "nothing between the stop and them";
}

}  // namespace
