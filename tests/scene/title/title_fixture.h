// The title scene on the scene host, with a user-data folder of the test's own for the save
// files.
#pragma once
#include <gtest/gtest.h>

#include "user_folder.h"

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "scene/scene_host_fixture.h"
#include "scene/windows/choice_menu.h"

class TitleTest : public SceneHostTest {
 protected:
  void SetUp() override {
    SceneHostTest::SetUp();
    area->areaId = 10100;
    std::snprintf(group.name, sizeof group.name, "1-1");
    gg.g_SystemSettings[core::SystemSettings::kMessageSpeed] = 2;
    ASSERT_TRUE(dir.Make("tesari_scene_title"));
  }
  void OnSystemSound(int32_t slot) override { sounds.push_back(slot); }

  UserFolder dir;
  std::vector<int32_t> sounds;
};
