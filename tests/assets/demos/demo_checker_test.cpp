// The built-in demonstrations: the size rule and the progress records they start from.
#include <gtest/gtest.h>

#include "platform/formats/demo_format.h"
#include "platform/sys/resources.h"
#include "core/catalogue_table.h"
#include "core/progress_record.h"

namespace {

// Each demonstration is decoded, then its progress block is decoded in turn. An ASSERT ends the
// whole test, so a failure at one id leaves the later ids unchecked, while an EXPECT lets the loop
// go on.
TEST(DefaultDemos, SizeAndStartingProgress) {
  struct Want {
    uint32_t id;
    int32_t area;
  };
  for (const Want w : {Want{9101, 10200}, Want{9102, 10300}, Want{9103, 20200}, Want{9104, 30500}}) {
    sys::ResourceView v;
    ASSERT_TRUE(sys::FindResource("DATA", w.id, v)) << w.id;
    fmt::Demo demo;
    std::string error;
    ASSERT_TRUE(fmt::ReadDemo({v.data, v.size}, demo, &error)) << w.id << ": " << error;
    // The size is exact: 100 records need 1480 + 800 = 2280 bytes, so bytes left over after the
    // last record fail here.
    EXPECT_EQ(v.size, 1480u + 8 * demo.records.size());
    EXPECT_GT(demo.records.size(), 0u);
    core::ProgressRecord p;
    ASSERT_TRUE(core::ProgressFromBytes(demo.progress, p));
    EXPECT_EQ(p.areaId, w.area) << w.id;
    EXPECT_EQ(p.difficulty, 3) << w.id;
    EXPECT_EQ(p.hp, 3) << w.id;
    EXPECT_EQ(p.hpMax, 3) << w.id;
    ASSERT_NE(catalogue::FindArea(p.areaId), nullptr);
    // The selected slot holds a spirit whenever any slot does, and spirits sit in their own slot.
    const int32_t slotKind[4] = {7010, 7030, 7020, 7040};
    bool any = false;
    for (int s = 0; s < 4; ++s) {
      if (p.spirits[s].kind == 0) continue;
      any = true;
      EXPECT_EQ(p.spirits[s].kind, slotKind[s]) << w.id;
    }
    // Four empty slots are allowed, and the selection is then not looked at.
    if (any) {
      EXPECT_NE(p.spirits[p.selectedSpirit].kind, 0) << w.id;
    }
    for (const fmt::ReplayRecord& r : demo.records) {
      // Asserted rather than expected, so one bad recording stops at its first bad record.
      ASSERT_LE(r.horizontal, 4);
      ASSERT_TRUE(r.jump == 0 || r.jump == 9);
    }
  }
}

TEST(DefaultDemos, TheFirstCarriesTheWaterSpirit) {
  sys::ResourceView v;
  ASSERT_TRUE(sys::FindResource("DATA", 9101, v));
  fmt::Demo demo;
  ASSERT_TRUE(fmt::ReadDemo({v.data, v.size}, demo));
  core::ProgressRecord p;
  ASSERT_TRUE(core::ProgressFromBytes(demo.progress, p));
  // The test above accepts an empty slot 1; here it must be filled.
  EXPECT_EQ(p.spirits[1].kind, core::kWaterSpirit);
}

}  // namespace
