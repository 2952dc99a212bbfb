// The villages' default maps hold everybody and everything their conversations talk to: each
// under its id, of the kind (and, where the look matters, the variant) the scripts expect.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "platform/formats/map_format.h"
#include "platform/sys/resources.h"
#include "shell/catalogue_table.h"

namespace {

using fmt::MapPlacement;
using fmt::MapResource;

constexpr int32_t kAnyVariant = -1;

struct Placed {
  int32_t areaId;
  uint32_t kind;
  int32_t variant;
  int32_t id;
};

// The talk targets and the things the villages' scenes look up.
constexpr Placed kContract[] = {
    // The sealed cave: the altar under the sealing stone and the skeletons.
    {40406, 540, 17, 40410},
    {40406, 6300, kAnyVariant, 40411},
    {40406, 541, 16, 40412},
    {40406, 541, 16, 40415},
    {40406, 541, 16, 40416},
    {40406, 541, 16, 40417},
};

class VillageMaps : public ::testing::Test {
 protected:
  static const MapResource* Map(int32_t areaId) {
    static std::map<int32_t, MapResource> maps;
    if (auto it = maps.find(areaId); it != maps.end()) return &it->second;
    const catalogue::AreaRow* row = catalogue::FindArea(areaId);
    sys::ResourceView v;
    if (!row || !sys::FindResource("DATA", static_cast<uint32_t>(row->mapId), v)) return nullptr;
    MapResource m;
    if (!fmt::ReadMap({v.data, v.size}, m)) return nullptr;
    return &(maps[areaId] = std::move(m));
  }
  static const MapPlacement* Find(int32_t areaId, int32_t id) {
    const MapResource* m = Map(areaId);
    if (!m) return nullptr;
    for (const MapPlacement& p : m->placements)
      if (p.id == id) return &p;
    return nullptr;
  }
};

TEST_F(VillageMaps, EveryTalkTargetIsPlacedAsItsConversationExpects) {
  for (const Placed& c : kContract) {
    SCOPED_TRACE(testing::Message() << c.areaId << " id " << c.id);
    const MapPlacement* p = Find(c.areaId, c.id);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, c.kind);
    if (c.variant != kAnyVariant) EXPECT_EQ(p->param, c.variant);
  }
}

TEST_F(VillageMaps, TheSealingStoneRestsOnItsAltar) {
  const MapPlacement* altar = Find(40406, 40410);
  const MapPlacement* stone = Find(40406, 40411);
  ASSERT_NE(altar, nullptr);
  ASSERT_NE(stone, nullptr);
  // The altar's 64-pixel picture cell and the stone's 32-pixel one share a column, the stone
  // above it.
  EXPECT_GE(stone->x, altar->x);
  EXPECT_LE(stone->x + 32, altar->x + 64);
  EXPECT_LT(stone->y, altar->y);
}

}  // namespace
