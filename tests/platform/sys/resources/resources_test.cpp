// The game's own resource table, whatever the asset rules have registered.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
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

namespace {

// The resident pages of this process, in kilobytes.
long ResidentKilobytes() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return -1;
  long size = 0, resident = -1;
  if (std::fscanf(f, "%ld %ld", &size, &resident) != 2) resident = -1;
  std::fclose(f);
  return resident < 0 ? -1 : resident * (sysconf(_SC_PAGESIZE) / 1024);
}

const sys::ResourceEntry* LargestResource() {
  const sys::ResourceEntry* largest = nullptr;
  for (const sys::ResourceEntry& e : sys::AllResources())
    if (!largest || e.Size() > largest->Size()) largest = &e;
  return largest;
}

uint64_t Sum(const sys::ResourceView& v) {
  uint64_t sum = 0;
  for (uint32_t i = 0; i < v.size; ++i) sum = sum * 31 + v.data[i];
  return sum;
}

// A resource's pages are handed back once another is found or the loading releases them, yet
// every view keeps reading the same bytes.
TEST(GameResources, ReleasedPagesLeaveTheBytesReadable) {
  const sys::ResourceEntry* big = LargestResource();
  ASSERT_NE(big, nullptr);
  ASSERT_GE(big->Size(), 512u * 1024) << "the game has a picture of half a megabyte or more";
  sys::ResourceView view;
  ASSERT_TRUE(sys::FindResource(big->type, big->id, view));
  const uint64_t before = Sum(view);
  const long touched = ResidentKilobytes();
  EXPECT_GE(sys::ReleaseResourcePages(), big->Size());
  const long released = ResidentKilobytes();
  if (touched > 0 && released > 0) {
    EXPECT_LE(released, touched - static_cast<long>(big->Size() / 1024) / 2);
  }
  EXPECT_EQ(Sum(view), before);

  // Found again after another: the same bytes, the other's pages given back in their turn.
  for (const sys::ResourceEntry& e : sys::AllResources()) {
    sys::ResourceView other;
    ASSERT_TRUE(sys::FindResource(e.type, e.id, other));
    if (e.begin == big->begin) {
      EXPECT_EQ(Sum(other), before);
    }
  }
  EXPECT_EQ(Sum(view), before);
  sys::ReleaseResourcePages();
  EXPECT_EQ(sys::ReleaseResourcePages(), 0u) << "nothing is held after a release";
}

}  // namespace
