/*
 * Checks that WriteDemo and ReadDemo agree on the byte layout, and that ReadDemo refuses a buffer
 * whose record count does not fit its size. The bad buffers are copies of one good demo with a
 * single change each, so a refusal can only come from that change.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/formats/demo_format.h"

namespace {

// Overwrites four bytes in place, lowest byte first. Nothing is range-checked, so off + 4 must not
// pass the end of b.
void Put32(std::vector<uint8_t>& b, size_t off, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[off + i] = static_cast<uint8_t>(v >> (8 * i));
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
  // The count sits at byte 1476 and the records start at 1480, 8 bytes each: 1480 + 24 = 1504.
  ASSERT_EQ(bytes.size(), 1480u + 3 * 8);
  EXPECT_EQ(bytes[1476], 3);
  EXPECT_EQ(bytes[1480], 4);
  EXPECT_EQ(bytes[1481], 9);
  // Last byte of the first record, 1480 + 7.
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

}  // namespace
