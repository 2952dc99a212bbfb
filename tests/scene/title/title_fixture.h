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
    gg.g_SystemSettings[shell::SystemSettings::kMessageSpeed] = 2;
    dir = MakeTempFolder("tesari_scene_title");
    ASSERT_FALSE(dir.empty());
    gg.g_UserDataPath = dir.string() + "/";
  }
  void TearDown() override {
    SceneHostTest::TearDown();
    std::filesystem::remove_all(dir);
  }
  void OnSystemSound(int32_t slot) override { sounds.push_back(slot); }

  // Taps in order, each key a given time after the one before, from `from` on.
  void Keys(uint32_t from, uint32_t gap, std::initializer_list<uint32_t> keys) {
    std::vector<sys::ScriptedInput> in;
    uint32_t t = from;
    for (uint32_t key : keys) {
      in.push_back({sys::ScriptedInput::Key, start + t, key, true, 0});
      in.push_back({sys::ScriptedInput::Key, start + t + 20, key, false, 0});
      t += gap;
    }
    host->ScheduleInput(in);
  }
  // A menu row's text as its cells hold it.
  static std::string RowText(const ChoiceMenuEntry& e) {
    std::string s;
    for (uint32_t i = 0; i < e.text.count; ++i) s += e.text.cells[i].glyph;
    return s;
  }
  // The text the message window holds.
  std::string WindowText() const {
    std::string s;
    const GlyphText& t = runner->messageWindow.text;
    for (uint32_t i = 0; i < t.count; ++i) s += t.cells[i].glyph;
    return s;
  }

  std::filesystem::path dir;
  std::vector<int32_t> sounds;
};
