// "system.dat": any bytes give settings within their ranges, and what the writer makes of them
// reads back as the same block.
#include <algorithm>

#include "fuzz_support.h"
#include "scene/title/system_file.h"
#include "core/game_globals.h"
#include "core/system_settings.h"

namespace {

struct Range {
  int field, low, high;
};
// The dash time (6) is kept as read: every value outside 1-3 already means the normal time.
constexpr Range kRanges[] = {{0, 1, 3}, {1, 1, 3}, {2, 1, 2}, {3, 1, 2}, {4, 1, 3}, {5, 1, 3}, {7, 1, 2}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = fuzz::UserFolder();
  const core::SystemSettings read = core::ParseSystemSettings(fuzz::Bytes(data, size));
  for (const Range& r : kRanges)
    fuzz::Expect(read[r.field] >= r.low && read[r.field] <= r.high, "a setting outside its range");

  fuzz::PutFile(core::kSystemSettingsFile, fuzz::Bytes(data, size));
  const core::SystemSettings loaded = core::LoadSystemSettings(folder + core::kSystemSettingsFile);
  fuzz::Expect(std::equal(loaded.values, loaded.values + 16, read.values),
               "the file reads otherwise than its bytes");

  gg.g_SystemSettings = read;
  fuzz::Expect(WriteSystemFile(), "system.dat cannot be written");
  const core::SystemSettings back = core::LoadSystemSettings(folder + core::kSystemSettingsFile);
  fuzz::Expect(std::equal(back.values, back.values + 16, read.values), "the written block reads back otherwise");
  return 0;
}
