// The 8-bit to 32-bit expansion that every window's present runs.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sys/palette_expand.h"

namespace {

TEST(PaletteExpand, EveryCountAndStartGivesTheTablesColours) {
  sys::PaletteEntry palette[256];
  for (int i = 0; i < 256; ++i)
    palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7), 0x55};
  uint32_t table[256];
  sys::MakeColourTable(palette, table);
  EXPECT_EQ(table[0], 0xFF00FF00u);
  EXPECT_EQ(table[3], 0xFF03FC15u);  // the flags byte is not a colour
  std::vector<uint8_t> in(64 + 8);
  for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<uint8_t>(i * 37 + 11);
  // Short, whole eights and leftovers, from every start within eight bytes.
  for (size_t start = 0; start < 8; ++start) {
    for (size_t count : {size_t{0}, size_t{1}, size_t{7}, size_t{8}, size_t{9}, size_t{23}, size_t{64}}) {
      std::vector<uint32_t> out(count + 2, 0xDEADBEEFu);
      sys::ExpandThroughTable(in.data() + start, out.data() + 1, count, table);
      EXPECT_EQ(out[0], 0xDEADBEEFu);
      EXPECT_EQ(out[count + 1], 0xDEADBEEFu) << start << " " << count;
      for (size_t i = 0; i < count; ++i) ASSERT_EQ(out[i + 1], table[in[start + i]]) << start << " " << count << " " << i;
    }
  }
}

}  // namespace
