// The progress record's new-game bytes, which saves and demonstrations hold as they are.
#include <gtest/gtest.h>

#include <vector>

#include "core/progress_record.h"

namespace {

// Puts a little-endian value together byte by byte, whatever the host's byte order. The top byte
// is made unsigned before the shift, since 0x80 and above would not fit a signed int. The caller
// keeps off + 3 inside the buffer.
int32_t Get32(const uint8_t* b, size_t off) {
  return static_cast<int32_t>(b[off] | b[off + 1] << 8 | b[off + 2] << 16 |
                              static_cast<uint32_t>(b[off + 3]) << 24);
}

// The progress record is written to files byte for byte; check the new-game bytes.
TEST(ProgressRecord, NewGameBytesPerDifficulty) {
  // Only 1 and 2 have hit points of their own; 0 and 7 get the 3 of difficulty 3. The record still
  // stores the difficulty as it was passed, so 7 is read back as 7 at offset 1340.
  const std::pair<int32_t, int32_t> hpByDifficulty[] = {{1, 5}, {2, 4}, {3, 3}, {0, 3}, {7, 3}};
  for (auto [difficulty, hp] : hpByDifficulty) {
    const auto b = core::ProgressToBytes(core::NewGameProgress(difficulty));
    EXPECT_EQ(Get32(b.data(), 0), 0);
    EXPECT_EQ(Get32(b.data(), 8), 900101);
    EXPECT_EQ(Get32(b.data(), 12), hp) << difficulty;
    EXPECT_EQ(Get32(b.data(), 16), hp) << difficulty;
    EXPECT_EQ(Get32(b.data(), 20), 50);
    EXPECT_EQ(Get32(b.data(), 24), 50);
    EXPECT_EQ(Get32(b.data(), 28), 0);
    EXPECT_EQ(Get32(b.data(), 32), 80000);
    // Spirit entries are 24 bytes apart from offset 36, kind first and level 4 bytes on: slot 3
    // has its level at 112, the unused slot 4 at 136.
    for (int slot = 0; slot < 4; ++slot) {
      EXPECT_EQ(Get32(b.data(), 36 + 24 * slot), 0);      // no spirit
      EXPECT_EQ(Get32(b.data(), 36 + 24 * slot + 4), 1);  // level 1
    }
    EXPECT_EQ(Get32(b.data(), 36 + 24 * 4 + 4), 0);  // unused slots stay zero
    EXPECT_EQ(b[804] | b[805] << 8, 0);
    EXPECT_EQ(Get32(b.data(), 808), 0);
    EXPECT_EQ(Get32(b.data(), 1320), 2);
    EXPECT_EQ(Get32(b.data(), 1324), 400);
    EXPECT_EQ(Get32(b.data(), 1328), 350);
    EXPECT_EQ(Get32(b.data(), 1332), 250);
    EXPECT_EQ(Get32(b.data(), 1336), 1);
    EXPECT_EQ(Get32(b.data(), 1340), difficulty);
    EXPECT_EQ(Get32(b.data(), 1344), 0);
  }
}

// Filling works in place on a record already in use: slot 0 is cleared, the companion flag with
// it, while slot 4 keeps what it held. The last lines check that 1475 bytes are too few for a
// record and are refused.
TEST(ProgressRecord, NewGameLeavesTheUnusedSpiritSlotsAlone) {
  core::ProgressRecord p;
  p.spirits[4].kind = 7050;
  p.spirits[0].kind = 7010;
  p.spirits[0].companionOut = 1;
  core::FillNewGameProgress(p, 2);
  EXPECT_EQ(p.spirits[4].kind, 7050);
  EXPECT_EQ(p.spirits[0].kind, 0);
  EXPECT_EQ(p.spirits[0].companionOut, 0);
  core::ProgressRecord q;
  const std::vector<uint8_t> shortBytes(1475, 0);
  EXPECT_FALSE(core::ProgressFromBytes(shortBytes, q));
}

}  // namespace
