// The game's own resource table, whatever the asset rules have registered.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "platform/sys/resources.h"

namespace {

TEST(GameResources, SortedWithoutDuplicates) {
  auto all = sys::AllResources();
  for (size_t i = 1; i < all.size(); ++i) {
    std::string_view pt(all[i - 1].type), t(all[i].type);
    EXPECT_TRUE(pt < t || (pt == t && all[i - 1].id < all[i].id))
        << pt << " " << all[i - 1].id << " before " << t << " " << all[i].id;
  }
}

TEST(GameResources, EveryEntryIsFoundWithItsBytes) {
  for (const sys::ResourceEntry& e : sys::AllResources()) {
    SCOPED_TRACE(std::string(e.type) + " " + std::to_string(e.id));
    sys::ResourceView view;
    ASSERT_TRUE(sys::FindResource(e.type, e.id, view));
    EXPECT_EQ(view.data, e.begin);
    EXPECT_EQ(view.size, e.Size());
  }
}

TEST(GameResources, UnknownIdsAndTypesAreRefused) {
  std::map<std::string, uint32_t> highest;
  for (const sys::ResourceEntry& e : sys::AllResources()) highest[e.type] = e.id;
  sys::ResourceView view;
  for (auto [type, id] : highest) {
    if (id < UINT32_MAX) {
      EXPECT_FALSE(sys::FindResource(type, id + 1, view)) << type;
    }
  }
  EXPECT_FALSE(sys::FindResource("NONE", 1, view));
  EXPECT_FALSE(sys::FindResource("", 0, view));
}

// A bitmap resource is a DIB as Windows keeps it: the info header comes first, no file header.
TEST(GameResources, BitmapsStartWithTheInfoHeader) {
  for (const sys::ResourceEntry& e : sys::AllResources()) {
    if (std::string_view(e.type) != "BITMAP") continue;
    SCOPED_TRACE(e.id);
    ASSERT_GE(e.Size(), 40u);
    uint32_t headerSize;
    std::memcpy(&headerSize, e.begin, 4);
    EXPECT_TRUE(headerSize == 40 || headerSize == 108 || headerSize == 124) << headerSize;
  }
}

}  // namespace
