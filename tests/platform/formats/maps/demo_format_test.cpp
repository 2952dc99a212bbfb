#include <gtest/gtest.h>

#include <functional>

#include "platform/formats/demo_format.h"
#include "core/progress_record.h"

namespace {

void Put32(std::vector<uint8_t>& b, size_t off, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[off + i] = static_cast<uint8_t>(v >> (8 * i));
}

int32_t Get32(const uint8_t* b, size_t off) {
  return static_cast<int32_t>(b[off] | b[off + 1] << 8 | b[off + 2] << 16 |
                              static_cast<uint32_t>(b[off + 3]) << 24);
}

TEST(DemoFormat, RoundTripAndSize) {
  fmt::Demo d;
  d.progress[0] = 0x5A;
  d.progress[1475] = 0xA5;
  fmt::ReplayRecord r;
  r.horizontal = 4;
  r.jump = 9;
  r.spiritRequest = 1;
  d.records = {r, fmt::ReplayRecord{}, r};
  const std::vector<uint8_t> bytes = fmt::WriteDemo(d);
  ASSERT_EQ(bytes.size(), 1480u + 3 * 8);
  EXPECT_EQ(bytes[1476], 3);
  EXPECT_EQ(bytes[1480], 4);
  EXPECT_EQ(bytes[1481], 9);
  EXPECT_EQ(bytes[1487], 1);
  fmt::Demo back;
  std::string error;
  ASSERT_TRUE(fmt::ReadDemo(bytes, back, &error)) << error;
  EXPECT_EQ(back.progress, d.progress);
  ASSERT_EQ(back.records.size(), 3u);
  EXPECT_EQ(back.records[2].jump, 9);
  EXPECT_EQ(back.records[1].horizontal, 0);
}

TEST(DemoFormat, CountMustMatchTheSize) {
  fmt::Demo d;
  d.records.resize(2);
  const std::vector<uint8_t> good = fmt::WriteDemo(d);
  const std::pair<const char*, std::function<void(std::vector<uint8_t>&)>> cases[] = {
      {"no count", [](auto& b) { b.resize(1479); }},
      {"empty", [](auto& b) { b.clear(); }},
      {"count too high", [](auto& b) { Put32(b, 1476, 3); }},
      {"count too low", [](auto& b) { Put32(b, 1476, 1); }},
      {"trailing byte", [](auto& b) { b.push_back(0); }},
      {"half a record", [](auto& b) { b.resize(b.size() - 4); }},
      // 2^29 more records of 8 bytes would wrap a 32-bit size back to the true one.
      {"count wrapping 32 bits", [](auto& b) { Put32(b, 1476, 2u + (1u << 29)); }},
  };
  for (const auto& [what, mutate] : cases) {
    std::vector<uint8_t> bytes = good;
    mutate(bytes);
    fmt::Demo out;
    std::string error;
    EXPECT_FALSE(fmt::ReadDemo(bytes, out, &error)) << what;
    EXPECT_FALSE(error.empty()) << what;
  }
  fmt::Demo empty;
  fmt::Demo out;
  EXPECT_TRUE(fmt::ReadDemo(fmt::WriteDemo(empty), out));  // a record count of 0 is well formed
}

// The progress record is written to files byte for byte; check the new-game bytes.
TEST(ProgressRecord, NewGameBytesPerDifficulty) {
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
