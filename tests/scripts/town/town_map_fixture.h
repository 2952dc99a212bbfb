// Town conversations on the town's own maps: the room scene's area takes the default map of the
// area (its cells and its placements), the heroine at its start, and the area-entry script
// decides who is there, as on entering.
#pragma once
#include "actors/actor_pools.h"
#include "platform/formats/map_format.h"
#include "platform/sys/resources.h"
#include "scene/events/scene_kinds.h"
#include "core/catalogue_table.h"
#include "actors/player_setup.h"
#include "assets/maps/stand_by_sprite_cells.h"
#include "town_talk_fixture.h"
#include "world/area.h"

class TownMapTest : public TownTalkTest {
 protected:
  // Loads the area's map and enters it with the flags given (the entry may remove people).
  void EnterWith(std::initializer_list<std::pair<FlagId, int32_t>> given) {
    const catalogue::AreaRow* row = catalogue::FindArea(AreaId());
    ASSERT_NE(row, nullptr);
    sys::ResourceView v;
    ASSERT_TRUE(sys::FindResource("DATA", static_cast<uint32_t>(row->mapId), v));
    fmt::MapResource map;
    ASSERT_TRUE(fmt::ReadMap({v.data, v.size}, map));
    FreeEntityPools();
    CreateEntityPools();
    area->TakePlacements(map);
    area->BuildGrid(map);
    area->SpawnPlacements();
    StandByTheirSpriteCells(*area);
    camera.SetScrollLimits(area->width, area->height);
    CreatePlayerInArea(*area, 0);
    heroine = GetPlayer();
    ASSERT_NE(heroine, nullptr);
    for (int i = 0; i < 30; ++i) heroine->Update();
    for (auto [flag, value] : given) runner->SetFlag(flag, value, 0);
    EXPECT_EQ(runner->PlayScene(SceneKind::kAreaEntry, nullptr), ResultCode::kNone);
    said.clear();
  }
  // The heroine standing on the floor of the cell (c, r), facing right.
  void StandAt(int32_t c, int32_t r) {
    heroine->Relocate(c * 320 + 160 - heroine->width / 2, (r + 1) * 320 - heroine->height, 1, 0);
    for (int i = 0; i < 10; ++i) heroine->Update();
  }
};
