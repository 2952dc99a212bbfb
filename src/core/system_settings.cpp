#include "core/system_settings.h"

#include <algorithm>
#include <cstring>

#include "platform/formats/byte_io.h"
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

}  // namespace

void ApplySettingDefaults(SystemSettings& s) {
  for (int i = 0; i < 8; ++i) {
    const int32_t v = s.values[i];
    if (v == 0 || v < kRanges[i].low || v > kRanges[i].high) s.values[i] = kRanges[i].fallback;
  }
}

SystemSettings ParseSystemSettings(std::span<const uint8_t> bytes) {
  SystemSettings s;
  fmt::ByteReader file(bytes);
  file.Skip(4);  // the format word, whatever it says
  const uint32_t count = file.U32();
  if (file.Ok()) {
    // At most the block's 64 bytes, and no more than the file holds; the rest of the block is 0.
    uint8_t raw[sizeof s.values] = {};
    file.Read(raw, std::min<size_t>({count, sizeof raw, file.Remaining()}));
    fmt::ByteReader block(raw);
    for (int32_t& v : s.values) v = block.I32();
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
  fmt::ByteWriter w;
  w.U32(kSystemSettingsFormat);
  w.U32(sizeof s.values);
  for (int32_t v : s.values) w.I32(v);
  std::memcpy(out, w.Data().data(), w.Size());
}

uint32_t DashTapMsFor(int32_t dashSetting) {
  switch (dashSetting) {
    case 1: return 250;
    case 3: return 650;
    default: return 500;
  }
}

}  // namespace core
