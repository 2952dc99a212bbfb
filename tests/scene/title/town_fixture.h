// The scene host with a heroine standing on a floor in an area given the home town street's id,
// the stage catalogue's six records, and a user-data folder of the test's own for the saves.
// Messages and menus take scripted keys.
#pragma once
#include <gtest/gtest.h>

#include "user_folder.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "actors/actor_pools.h"
#include "actors/player.h"
#include "actors/player_setup.h"
#include "scene/windows/choice_menu.h"
#include "scene/scene_host_fixture.h"
#include "core/catalogue_names.h"
#include "core/catalogue_table.h"
#include "core/progress_record.h"
#include "world/entity_pools.h"
#include "world/world_ground.h"

class TownTest : public SceneHostTest {
 protected:
  static constexpr int32_t kFloorRow = 20;

  void SetUp() override {
    SceneHostTest::SetUp();
    ASSERT_TRUE(dir.Make("tesari_town"));
    gg.g_SystemSettings[core::SystemSettings::kMessageSpeed] = 2;
    ground::NewGame();
    ground::FloorMap(kFloorRow, 60);
    ground::SizeRoom(*area, 60, 30, 3200, kFloorRow * 320);
    camera.SetScrollLimits(area->width, area->height);
    area->areaId = 900100;
    int slot = 0;
    for (const catalogue::StageRow& r : catalogue::kStages) {
      gg.g_StageRecords[slot] = new StageRecord();
      gg.g_StageRecords[slot++]->Init(r.number, catalogue::StageName(r.number), r.firstAreaId, r.unlockFlag);
    }
    runner->ClearFlags(1);
    gg.ClearTransition();
    CreatePlayerInArea(*area, 0);
    ASSERT_NE(GetPlayer(), nullptr);
  }
  void TearDown() override {
    for (StageRecord*& s : gg.g_StageRecords) {
      delete s;
      s = nullptr;
    }
    ground::BetweenStages();
    FreeEntityPools();
    SceneHostTest::TearDown();
  }

  static void ExpectRequest(int32_t exitNumber, int32_t areaId, int32_t arrival, int32_t kind) {
    EXPECT_EQ(gg.g_TransitionRequest.exitNumber, exitNumber);
    EXPECT_EQ(gg.g_TransitionRequest.areaId, areaId);
    EXPECT_EQ(gg.g_TransitionRequest.arrivalId, arrival);
    EXPECT_EQ(gg.g_TransitionRequest.kind, kind);
  }

  UserFolder dir;
};
