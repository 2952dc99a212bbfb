// Built-in demonstrations: a 1476-byte progress record, a u32 count and one 8-byte command
// record per logic step. The progress record is kept as raw bytes here; the game reads them as
// its progress record (core/progress_record.h).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace fmt {

inline constexpr size_t kDemoProgressSize = 1476;
inline constexpr size_t kDemoHeaderSize = kDemoProgressSize + 4;
inline constexpr size_t kReplayRecordSize = 8;

// One logic step of the heroine's commands.
struct ReplayRecord {
  uint8_t horizontal = 0;  // 0 none, 1 left, 2 right, 3 dash left, 4 dash right
  uint8_t jump = 0;        // 9 held
  uint8_t down = 0;        // 10 held
  uint8_t vertical = 0;    // 5 up, 6 down
  uint8_t magic = 0;       // 11 held
  uint8_t look = 0;        // 5 up, 6 down
  uint8_t unused = 0;
  uint8_t spiritRequest = 0;  // non-zero: a spirit request this step
};
static_assert(sizeof(ReplayRecord) == kReplayRecordSize);

struct Demo {
  std::array<uint8_t, kDemoProgressSize> progress{};
  std::vector<ReplayRecord> records;
};

// Fails unless the resource is exactly 1480 + 8 x count bytes for the count it holds.
bool ReadDemo(std::span<const uint8_t> bytes, Demo& out, std::string* error = nullptr);
std::vector<uint8_t> WriteDemo(const Demo& demo);

}  // namespace fmt
