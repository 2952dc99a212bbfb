// The scene host with a heroine standing on a floor in an area given the home town street's id,
// the stage catalogue's six records, and a user-data folder of the test's own for the saves.
// Messages and menus take scripted keys.
#pragma once
#include <gtest/gtest.h>

#include "temp_folder.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "actors/player.h"
#include "scene/choice_menu.h"
#include "scene/scene_host_fixture.h"
#include "core/catalogue_names.h"
#include "core/progress_record.h"
#include "world/entity_pools.h"

// Builds a small playable town in the global game state and takes it down again after each test.
// SetUp runs the base host first, then prepares the save folder, progress, pools, map and stage
// records, and creates the player last, once the floor and start position exist. TearDown clears
// the records, timer, transition and pools before the base host goes, and deletes the folder last.
// Tests act through the runner and can check the pending area change with ExpectRequest.
class TownTest : public SceneHostTest {
 protected:
  static constexpr int32_t kFloorRow = 20;

  void SetUp() override {
    SceneHostTest::SetUp();
    dir = MakeTempFolder("tesari_town");
    ASSERT_FALSE(dir.empty());
    // The trailing slash matters because file names are appended directly to this path.
    gg.g_UserDataPath = dir.string() + "/";
    gg.g_SystemSettings[shell::SystemSettings::kMessageSpeed] = 2;
    shell::FillNewGameProgress(gg.g_Progress, 2);
    CreateEntityPools();
    for (auto& col : gg.g_MapGrid)
      for (auto& row : col)
        for (MapCell& c : row) c = MapCell{};
    // The floor spans all 60 columns; its row starts at 20 * 320 = 6400, the same height as
    // startY.
    for (int c = 0; c < 60; ++c) gg.g_MapGrid[c][kFloorRow][0].block = 1;
    area->cols = 60;
    area->rows = 30;
    area->width = 60 * 320;
    area->height = 30 * 320;
    area->startX = 3200;
    area->startY = kFloorRow * 320;
    area->startFacing = 1;
    camera.SetScrollLimits(area->width, area->height);
    area->areaId = 900100;
    struct Row {
      int32_t number, first, flag;
    };
    static constexpr Row kRows[] = {{99, 900100, 0}, {1, 10100, 10}, {2, 20100, 11},
                                    {3, 30100, 12},  {4, 40100, 13}, {5, 50100, 14}};
    int slot = 0;
    for (const Row& r : kRows) {
      // The global array owns these records until TearDown deletes them.
      gg.g_StageRecords[slot] = new StageRecord();
      gg.g_StageRecords[slot++]->Init(r.number, catalogue::StageName(r.number), r.first, r.flag);
    }
    runner->ClearFlags(1);
    gg.ClearTransition();
    area->CreatePlayer(0);
    ASSERT_NE(GetPlayer(), nullptr);
  }
  void TearDown() override {
    // Taken by reference so each slot is really nulled; deleting an unfilled null slot does
    // nothing.
    for (StageRecord*& s : gg.g_StageRecords) {
      delete s;
      s = nullptr;
    }
    gg.g_StageTimer = StageTimer{};
    gg.ClearTransition();
    FreeEntityPools();
    SceneHostTest::TearDown();
    std::filesystem::remove_all(dir);
  }

  // EXPECT rather than ASSERT, so one mismatch still lets the remaining fields be reported.
  static void ExpectRequest(int32_t exitNumber, int32_t areaId, int32_t arrival, int32_t kind) {
    EXPECT_EQ(gg.g_TransitionRequest.exitNumber, exitNumber);
    EXPECT_EQ(gg.g_TransitionRequest.areaId, areaId);
    EXPECT_EQ(gg.g_TransitionRequest.arrivalId, arrival);
    EXPECT_EQ(gg.g_TransitionRequest.kind, kind);
  }

  std::filesystem::path dir;
};
