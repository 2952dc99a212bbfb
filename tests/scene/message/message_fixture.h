// The scene director on the headless host with a keyboard fed by scripted keys on the virtual
// clock and an empty world whose step records what the message window has typed.
#pragma once
#include <gtest/gtest.h>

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
#include "scene/message_window.h"
#include "shell/game.h"
#include "shell/game_globals.h"
#include "shell/play_loop_hooks.h"
#include "shell/player_commands.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/stage_record.h"

class MessageTest : public ::testing::Test {
 protected:
  // One world step: its number (1 first), the pass's tick and the cells typed by then.
  struct Seen {
    int32_t step;
    uint32_t ms;
    uint32_t typed;
  };

  void SetUp() override {
    self = this;
    host = sys::CreateHeadlessHost();
    ASSERT_TRUE(host->GetWindow().Open("message", false));
    gg.g_hWnd = &host->GetWindow();
    g_Game = game.get();
    g_AppActive = 1;
    ASSERT_EQ(root.CreateInput(&gg.g_Input, nullptr), 1);
    ASSERT_EQ(gg.g_Input->CreateKeyboard(&gg.g_Keyboard, gg.g_hWnd, 32), 1);
    ASSERT_EQ(gg.g_Keyboard->Acquire(), 1);
    for (int32_t& s : gg.g_KeySlots) s = input::kUnbound;
    gg.g_KeySlots[input::kKeyMagic] = sys::key::kX;
    gg.g_KeySlots[input::kKeySkip] = sys::key::kS;
    gg.g_EventRunner = runner.get();
    gg.g_Camera = &camera;
    saved = Hooks();
    Hooks() = WorldHooks{};
    Hooks().updateArea = [](Area&) {
      ++self->steps;
      const uint32_t typed = self->Window().typedIndex;
      if (self->seen.empty() || self->seen.back().typed != typed)
        self->seen.push_back({self->steps, gg.g_FrameTime, typed});
    };
    area->group = &group;
    gg.g_Areas[0] = area.get();
    gg.g_CurrentArea = area.get();
    gg.g_GameMode = 0;
    gg.g_LastUpdateTick = 0;
    gg.g_InputCooldown = 0;
    gg.g_SystemSettings[shell::SystemSettings::kMessageSpeed] = 2;
    gg.g_SystemSettings[shell::SystemSettings::kRuby] = 1;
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
    gg.g_hWnd = nullptr;
    g_Game = nullptr;
    host.reset();
    self = nullptr;
  }

  MessageWindow& Window() { return runner->messageWindow; }

  // Key taps (down, up 20 ms later) at times counted from the start of the test.
  void Taps(std::initializer_list<uint32_t> times, uint32_t key = input::kKeyEnter) {
    std::vector<sys::ScriptedInput> in;
    for (uint32_t t : times) {
      in.push_back({sys::ScriptedInput::Key, start + t, key, true, 0});
      in.push_back({sys::ScriptedInput::Key, start + t + 20, key, false, 0});
    }
    host->ScheduleInput(in);
  }
  // Shows the runner's window with text and runs frames until the wait ends.
  void SayAndWait(const std::string& text, int32_t waitForKey) {
    runner->ShowMessageWindow(&Window());
    Window().Say(text.c_str(), nullptr, "", 0, 0, waitForKey, 1);
    runner->RunFrames();
  }
  uint32_t Elapsed() const { return host->Time().TickMs() - start; }

  static std::string Join(std::initializer_list<const char*> parts) {
    std::string s;
    for (const char* p : parts) s += p;
    return s;
  }
  static std::string Repeat(const char* part, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += part;
    return s;
  }

  static inline MessageTest* self = nullptr;
  std::unique_ptr<sys::HeadlessHost> host;
  DxRoot root;
  std::unique_ptr<Game> game = std::make_unique<Game>();
  std::unique_ptr<EventRunner> runner = std::make_unique<EventRunner>();
  Camera camera;
  AreaGroup group;
  std::unique_ptr<Area> area = std::make_unique<Area>();
  WorldHooks saved;
  uint32_t start = 0;
  int32_t steps = 0;
  std::vector<Seen> seen;
};
