// The default maps of the area catalogue loaded one area at a time, with a camera and a scene
// director for what the area's entities ask of them; the pools made fresh for each test.
#pragma once
#include <gtest/gtest.h>

#include "catalogue_suite.h"

#include "render/area_palette.h"
#include "scene/events/event_runner.h"
#include "core/game_globals.h"
#include "core/progress_record.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/entity_pools.h"
#include "world/world_ground.h"

class DefaultMapTest : public CatalogueSuite<> {
 protected:
  void SetUp() override {
    ground::NewGame();
    gg.g_Camera = &camera;
    gg.g_EventRunner = &runner;
    gg.g_FatalMessage.clear();
  }
  void TearDown() override {
    if (area && gg.g_CurrentArea == area) area->Unload();
    ground::Leave();
    gg.g_EventRunner = nullptr;
  }
  // The area of that id loaded from its map (the one loaded before unloaded first).
  void Load(int32_t areaId) {
    if (area && gg.g_CurrentArea == area) area->Unload();
    area = FindArea(areaId);
    ASSERT_NE(area, nullptr);
    LoadAreaInItsPalette(*area);
    ASSERT_TRUE(gg.g_FatalMessage.empty()) << gg.g_FatalMessage;
  }

  Camera camera;
  EventRunner runner;
  Area* area = nullptr;
};
