// The title scene on the headless host: a keyboard fed by scripted keys on the virtual clock, an
// empty world of hooks, and a user-data folder of the test's own for the save files.
#pragma once
#include <gtest/gtest.h>

#include "temp_folder.h"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/dx_root.h"
#include "platform/input_device.h"
#include "platform/input_system.h"
#include "platform/sys/headless/headless_host.h"
#include "platform/sys/keycodes.h"
#include "scene/event_runner.h"
#include "shell/game.h"
#include "shell/game_globals.h"
#include "shell/play_loop_hooks.h"
#include "shell/player_commands.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/stage_record.h"
#include "scene/choice_menu.h"

class TitleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    self = this;
    host = sys::CreateHeadlessHost();
    ASSERT_TRUE(host->GetWindow().Open("title", false));
    gg.g_hWnd = &host->GetWindow();
    g_Game = game.get();
    g_AppActive = 1;
    ASSERT_EQ(root.CreateInput(&gg.g_Input, nullptr), 1);
    ASSERT_EQ(gg.g_Input->CreateKeyboard(&gg.g_Keyboard, gg.g_hWnd, 32), 1);
    ASSERT_EQ(gg.g_Keyboard->Acquire(), 1);
    for (int32_t& s : gg.g_KeySlots) s = input::kUnbound;
    gg.g_KeySlots[input::kKeyMagic] = sys::key::kX;
    gg.g_EventRunner = runner.get();
    gg.g_Camera = &camera;
    saved = Hooks();
    Hooks() = WorldHooks{};
    Hooks().updateArea = [](Area&) { ++self->steps; };
    Hooks().playSystemSound = [](int32_t slot) { self->sounds.push_back(slot); };
    area->areaId = 10100;
    area->group = &group;
    std::snprintf(group.name, sizeof group.name, "1-1");
    gg.g_Areas[0] = area.get();
    gg.g_CurrentArea = area.get();
    gg.g_GameMode = 0;
    gg.g_LastUpdateTick = 0;
    gg.g_InputCooldown = 0;
    gg.g_SystemSettings[shell::SystemSettings::kMessageSpeed] = 2;
    dir = MakeTempFolder("tesari_scene_title");
    ASSERT_FALSE(dir.empty());
    gg.g_UserDataPath = dir.string() + "/";
    start = host->Time().TickMs();
  }

  void TearDown() override {
    Hooks() = saved;
    gg.g_GameMode = 0;
    gg.g_Areas[0] = nullptr;
    gg.g_CurrentArea = nullptr;
    gg.g_EventRunner = nullptr;
    gg.g_Camera = nullptr;
    root.Shutdown();
    gg.g_Input = nullptr;
    gg.g_Keyboard = nullptr;
    gg.g_Joystick = nullptr;
    gg.g_hWnd = nullptr;
    g_Game = nullptr;
    host.reset();
    std::filesystem::remove_all(dir);
    self = nullptr;
  }

  // Key taps (down, up 20 ms later) at times counted from the start of the test.
  void Taps(std::initializer_list<uint32_t> times, uint32_t key = input::kKeyEnter) {
    std::vector<sys::ScriptedInput> in;
    for (uint32_t t : times) {
      in.push_back({sys::ScriptedInput::Key, start + t, key, true, 0});
      in.push_back({sys::ScriptedInput::Key, start + t + 20, key, false, 0});
    }
    host->ScheduleInput(in);
  }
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
  uint32_t Elapsed() const { return host->Time().TickMs() - start; }

  static inline TitleTest* self = nullptr;
  std::unique_ptr<sys::HeadlessHost> host;
  DxRoot root;
  std::unique_ptr<Game> game = std::make_unique<Game>();
  std::unique_ptr<EventRunner> runner = std::make_unique<EventRunner>();
  Camera camera;
  AreaGroup group;
  std::unique_ptr<Area> area = std::make_unique<Area>();
  WorldHooks saved;
  std::filesystem::path dir;
  uint32_t start = 0;
  int32_t steps = 0;
  std::vector<int32_t> sounds;
};
