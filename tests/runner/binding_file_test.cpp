// A keyboard binding file of more records than a screen has items, read by the real program's
// start-up: the records of the six bindings give their keys, those of other ids are ignored, and
// the key slots the game plays with hold the file's keys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headless_run.h"
#include "scene/key_binding_file.h"
#include "temp_folder.h"

namespace {

using keyfile::BindingFile;
using keyfile::Record;

// The thirteen key slots of the run's start-up, in order.
std::vector<int> KeySlots(const std::string& state) {
  std::vector<int> slots;
  const size_t at = state.find("\"keySlots\": [");
  if (at == std::string::npos) return slots;
  const char* p = state.c_str() + at + 13;
  while (*p && *p != ']') {
    char* end = nullptr;
    slots.push_back(static_cast<int>(std::strtol(p, &end, 10)));
    p = end;
    while (*p == ',' || *p == ' ') ++p;
  }
  return slots;
}

TEST(BindingFile, ThirtyThreeRecordsOfWhichSixAreKnownAreTaken) {
  const auto dir = MakeTempFolder("tesari_binding_file");
  ASSERT_FALSE(dir.empty());
  // The six bindings (A, S, D, F, G, H) among 27 records of an id no binding has, one of them on
  // the key the jump would otherwise keep.
  const Record known[] = {{0x1E, BindingId::kJump},   {0x1F, BindingId::kMagicExamine}, {0x20, BindingId::kSpirit},
                          {0x21, BindingId::kLookUp}, {0x22, BindingId::kLookDown},     {0x23, BindingId::kSkipMessage}};
  std::vector<Record> records;
  for (int r = 0; r < 33; ++r)
    records.push_back(r % 5 == 2 && r / 5 < 6 ? known[r / 5] : Record{0x2E, BindingId{4242}});
  ASSERT_EQ(records.size(), 33u);
  const std::vector<uint8_t> file = BindingFile(1000, 33, records);
  std::ofstream(dir / "keyconf1.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));

  const HeadlessRun run = RunHeadlessIn(dir, dir, "run", "--auto-advance --choose 106 --ms 30000");
  EXPECT_EQ(run.status, 0) << run.error;
  const std::vector<int> slots = KeySlots(run.state);
  ASSERT_EQ(slots.size(), 13u) << run.state;
  // Slots 7-12: jump, magic, spirit, look up, look down, skip, each the key of its record.
  EXPECT_EQ(std::vector<int>(slots.begin() + 7, slots.end()), (std::vector<int>{0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23}));
  // The controller's file is missing: its defaults (buttons 1, 2, 0, 9, 5, 4, 3).
  EXPECT_EQ(std::vector<int>(slots.begin(), slots.begin() + 7), (std::vector<int>{1, 2, 0, 9, 5, 4, 3}));
  std::filesystem::remove_all(dir);
}

}  // namespace
