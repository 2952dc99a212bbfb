#include "core/system_settings.h"

#include <algorithm>
#include <cstring>

#include "platform/sys/files.h"

namespace core {
namespace {

struct Range {
  int32_t low, high, fallback;
};

// Fields 0-7; the dash time (6) is only given its default when zero.
constexpr Range kRanges[8] = {
    {1, 3, 1}, {1, 3, 2}, {1, 2, 1}, {1, 2, 1}, {1, 3, 1}, {1, 3, 2}, {INT32_MIN, INT32_MAX, 2}, {1, 2, 2},
};

uint32_t ReadU32(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
         static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

}  // namespace

void ApplySettingDefaults(SystemSettings& s) {
  for (int i = 0; i < 8; ++i) {
    const int32_t v = s.values[i];
    if (v == 0 || v < kRanges[i].low || v > kRanges[i].high) s.values[i] = kRanges[i].fallback;
  }
}

SystemSettings ParseSystemSettings(std::span<const uint8_t> bytes) {
  SystemSettings s;
  if (bytes.size() >= 8) {
    const uint32_t count = ReadU32(bytes, 4);
    // At most the block's 64 bytes, and no more than the file holds.
    const size_t n = std::min<size_t>({count, sizeof s.values, bytes.size() - 8});
    uint8_t raw[sizeof s.values] = {};
    std::memcpy(raw, bytes.data() + 8, n);
    for (int i = 0; i < SystemSettings::kFields; ++i)
      s.values[i] = static_cast<int32_t>(ReadU32(std::span<const uint8_t>(raw, sizeof raw), static_cast<size_t>(i) * 4));
  }
  ApplySettingDefaults(s);
  return s;
}

SystemSettings LoadSystemSettings(const std::string& path) {
  // The format word, the byte count and the block: whatever follows is never read.
  auto bytes = sys::fs::ReadAll(path, 8 + sizeof(SystemSettings::values));
  if (!bytes) return ParseSystemSettings({});
  return ParseSystemSettings(*bytes);
}

void SystemSettingsBytes(const SystemSettings& s, uint8_t out[72]) {
  auto put = [&](size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) out[at + k] = static_cast<uint8_t>(v >> (8 * k));
  };
  put(0, kSystemSettingsFormat);
  put(4, sizeof s.values);
  for (int i = 0; i < SystemSettings::kFields; ++i) put(8 + static_cast<size_t>(i) * 4, static_cast<uint32_t>(s.values[i]));
}

uint32_t DashTapMsFor(int32_t dashSetting) {
  switch (dashSetting) {
    case 1: return 250;
    case 3: return 650;
    default: return 500;
  }
}

}  // namespace core
