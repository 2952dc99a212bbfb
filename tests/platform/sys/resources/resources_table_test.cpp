// The resource mechanism on a small table of this test's own (see CMakeLists.txt).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sys/resources.h"

namespace {

std::string AllBytes() {
  std::string s;
  for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
  return s;
}

struct Expected {
  std::string type;
  uint32_t id;
  std::string bytes;
};

// In the order the table must hold them: by type name, then by id as a number.
const std::vector<Expected> kExpected = {
    {"BITMAP", 10, "bitmap"},       {"DATA", 9, ""},   {"DATA", 10, "odd name"},
    {"DATA", 100, AllBytes()},      {"MIDI", 7, AllBytes()},
    {"WAVE", 4294967295u, "abc"},
};

TEST(ResourceTable, HoldsEveryRegisteredFileSortedByTypeThenId) {
  auto all = sys::AllResources();
  ASSERT_EQ(all.size(), kExpected.size());
  for (size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(kExpected[i].type + " " + std::to_string(kExpected[i].id));
    EXPECT_EQ(all[i].type, kExpected[i].type);
    EXPECT_EQ(all[i].id, kExpected[i].id);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(all[i].begin), all[i].Size()),
              kExpected[i].bytes);
  }
}

TEST(ResourceTable, FindsEachEntryWithItsBytesAligned) {
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(e.type + " " + std::to_string(e.id));
    sys::ResourceView view;
    ASSERT_TRUE(sys::FindResource(e.type, e.id, view));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(view.data), view.size), e.bytes);
    // Readers of bitmap and wave headers read them in place.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(view.data) % 16, 0u);
  }
}

TEST(ResourceTable, RefusesWhatIsNotThere) {
  const std::pair<const char*, uint32_t> missing[] = {
      {"DATA", 0},   {"DATA", 11},   {"DATA", 99},  {"DATA", 4294967295u}, {"BITMAP", 9},
      {"WAVE", 0},   {"WAV", 4294967295u}, {"data", 100}, {"", 0},  {"ZZZZ", 1},
  };
  for (auto [type, id] : missing) {
    SCOPED_TRACE(std::string(type) + " " + std::to_string(id));
    sys::ResourceView view;
    EXPECT_FALSE(sys::FindResource(type, id, view));
  }
}

}  // namespace
