// The title scene on the scene host, with a user-data folder of the test's own for the save
// files.
#pragma once
#include <gtest/gtest.h>

#include "temp_folder.h"

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "scene/choice_menu.h"
#include "scene/scene_host_fixture.h"

class TitleTest : public SceneHostTest {
 protected:
  void SetUp() override {
    SceneHostTest::SetUp();
    area->areaId = 10100;
    std::snprintf(group.name, sizeof group.name, "1-1");
    gg.g_SystemSettings[core::SystemSettings::kMessageSpeed] = 2;
    dir = MakeTempFolder("tesari_scene_title");
    ASSERT_FALSE(dir.empty());
    gg.g_UserDataPath = dir.string() + "/";
  }
  void TearDown() override {
    SceneHostTest::TearDown();
    std::filesystem::remove_all(dir);
  }
  void OnSystemSound(int32_t slot) override { sounds.push_back(slot); }

  std::filesystem::path dir;
  std::vector<int32_t> sounds;
};
