// The real play loop on the headless host with a small world: every catalogue area as a walled
// room with a floor (no map is loaded), the real heroine and pools, a keyboard (and, when asked,
// a controller) fed by scripted keys on the virtual clock, and hooks that record what the loop
// asked of the music, the sounds and the panels.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/actor_pools.h"
#include "user_folder.h"

#include "actors/player.h"
#include "platform/dx_root.h"
#include "platform/input_device.h"
#include "platform/input_system.h"
#include "platform/sys/headless/headless_host.h"
#include "platform/sys/keycodes.h"
#include "scene/events/event_runner.h"
#include "core/scene_requests.h"
#include "core/catalogue_table.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "shell/play_loop.h"
#include "core/hook_table.h"
#include "core/input_ground.h"
#include "shell/player_commands.h"
#include "scene/saves/save_load.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/entity_pools.h"
#include "world/stage_record.h"
#include "world/world_ground.h"

class PlayWorldTest : public ::testing::Test {
 protected:
  static constexpr int32_t kFloorRow = 20;
  static constexpr uint32_t kGiveUpAfterMs = 120000;  // a loop still running then is a hang

  // What one play step (not a scene's step) saw.
  struct PlayStep {
    int32_t entry;  // which area entry of the test (1 first)
    int32_t step;   // play step within that entry (1 first)
    uint32_t ms;
    CommandWords commands;
  };

  virtual bool WithController() const { return false; }

  void SetUp() override {
    self = this;
    host = sys::CreateHeadlessHost();
    host->SetControllerPresent(WithController());
    ASSERT_TRUE(host->GetWindow().Open("play", false));
    gg.g_Game = &game;
    gg.g_AppActive = 1;
    ASSERT_NO_FATAL_FAILURE(ground::OpenInput(root, *host, WithController()));
    using namespace input;
    gg.g_KeySlots[kPadJump] = 0;
    gg.g_KeySlots[kPadMagic] = 1;
    gg.g_KeySlots[kPadSpirit] = 2;
    gg.g_KeySlots[kPadPause] = 3;
    gg.g_KeySlots[kKeyJump] = sys::key::kZ;
    gg.g_KeySlots[kKeyMagic] = sys::key::kX;
    gg.g_KeySlots[kKeySpirit] = sys::key::kC;
    gg.g_DashTapMs = 250;

    gg.g_EventRunner = &runner;
    gg.g_Camera = &camera;
    CreateEntityPools();
    savedScenes = &SceneHandler();
    SetSceneHandler(nullptr);
    ground::FloorMap(kFloorRow, 60);
    group.untimed = 1;
    group.keepState = 1;
    group.timeLimit = 100000;
    for (size_t i = 0; i < catalogue::kAreas.size(); ++i) {
      auto a = std::make_unique<Area>();
      a->areaId = catalogue::kAreas[i].areaId;
      a->group = &group;
      ground::SizeRoom(*a, 60, 30, 3200, kFloorRow * 320);
      gg.g_Areas[i] = a.get();
      areas.push_back(std::move(a));
    }
    camera.SetScrollLimits(60 * 320, 30 * 320);

    saved = InstallEmptyTestHooks();
    TestHooks().loadArea = [](Area& a) -> int32_t {
      gg.g_CurrentArea = &a;
      self->entered.push_back(a.areaId);
      self->stepInEntry = 0;
      return 1;
    };
    TestHooks().updateArea = [](Area&) { self->OnWorldStep(); };
    TestHooks().pauseBgm = [] { self->Log("pause bgm"); };
    TestHooks().resumeBgm = [] { self->Log("resume bgm"); };
    TestHooks().playSystemSound = [](int32_t slot) { self->Log("sound " + std::to_string(slot)); };
    TestHooks().showScorePanel = [](const char* title) { self->Log(std::string("panel ") + title); };
    TestHooks().writeScoreCodeFile = [] { self->Log("score file"); };

    ASSERT_TRUE(dir.Make("tesari_play_world_test"));
    core::FillNewGameProgress(gg.g_Progress, 2);
    gg.g_Progress.areaId = 10100;
    gg.g_Difficulty = 2;
    gg.g_GameMode = kGameModePlay;
    gg.g_LastUpdateTick = 0;
    gg.g_InputCooldown = 0;
    gg.g_StageTimer = StageTimer{};

    deadline = host->Time().TickMs() + kGiveUpAfterMs;
    host->SetPassHook([](uint32_t now) {
      if (self->onPass) self->onPass();
      if (now < self->deadline) return;
      ADD_FAILURE() << "the play loop did not end";
      std::_Exit(1);
    });
  }

  void TearDown() override {
    host->SetPassHook(nullptr);
    SetHooks(saved);
    SetSceneHandler(savedScenes);
    gg.g_Boss = nullptr;
    gg.g_ReplayRecords = nullptr;
    gg.g_ReplayCount = gg.g_ReplayNext = 0;
    gg.g_GameMode = kGameModePlay;
    gg.g_StageTimer = StageTimer{};
    ground::Leave();
    for (Area*& a : gg.g_Areas) a = nullptr;
    gg.g_EventRunner = nullptr;
    ground::CloseInput(root);
    gg.g_FatalMessage.clear();
    gg.g_Game = nullptr;
    host.reset();
    self = nullptr;
  }

  // Between the cases of a table: the last case's leftover input is delivered and dropped, and
  // the records start empty.
  void NextCase() {
    for (int i = 0; i < 300; ++i) host->PumpEvents();
    for (uint32_t k = 1; k < 256; ++k) host->Apply(Up(0, k));  // a key left down would hide its next press
    input::ReadStepEvents();
    events.clear();
    steps.clear();
    entered.clear();
    onPlayStep = nullptr;
    onPass = nullptr;
    gg.g_LastUpdateTick = 0;
    deadline = host->Time().TickMs() + kGiveUpAfterMs;
  }

  // Input at times counted from the first play step of the first area entry.
  void Script(std::vector<sys::ScriptedInput> inputs) { script = std::move(inputs); }
  static sys::ScriptedInput Down(uint32_t ms, uint32_t key) {
    return {sys::ScriptedInput::Kind::kKey, ms, key, true, 0};
  }
  static sys::ScriptedInput Up(uint32_t ms, uint32_t key) {
    return {sys::ScriptedInput::Kind::kKey, ms, key, false, 0};
  }
  static sys::ScriptedInput Button(uint32_t ms, uint32_t b, bool down) {
    return {sys::ScriptedInput::Kind::kButton, ms, b, down, 0};
  }
  static sys::ScriptedInput AxisX(uint32_t ms, int32_t value) {
    return {sys::ScriptedInput::Kind::kAxis, ms, 0, false, value};
  }
  // A press and its release 20 ms later.
  static void Tap(std::vector<sys::ScriptedInput>& out, uint32_t ms, uint32_t key) {
    out.push_back(Down(ms, key));
    out.push_back(Up(ms + 20, key));
  }

  void Log(const std::string& what) { events.push_back(what); }
  // The text of the runner's window, whole.
  std::string Page() const {
    std::string s;
    const GlyphText& t = runner.Windows().message.text;
    for (uint32_t i = 0; i < t.count; ++i) s += t.cells[i].glyph;
    return s;
  }
  int Count(const std::string& what) const {
    int n = 0;
    for (const std::string& e : events) n += e == what;
    return n;
  }

  // Demonstration records, all still unless filled in.
  void UseReplay(int count) {
    replay.assign(static_cast<size_t>(count), ReplayRecord{});
    gg.g_ReplayRecords = replay.data();
    gg.g_ReplayCount = count;
    gg.g_ReplayNext = 0;
    gg.g_GameMode = kGameModeDemo;
  }

  void Timed() { group.untimed = 0; }

  std::unique_ptr<sys::HeadlessHost> host;
  DxRoot root;
  Game game;
  EventRunner runner;
  Camera camera;
  PlayLoopHooks* saved = nullptr;
  SceneRequestHandler* savedScenes = nullptr;
  AreaGroup group;
  std::vector<std::unique_ptr<Area>> areas;
  UserFolder dir;
  std::vector<ReplayRecord> replay;

  std::vector<sys::ScriptedInput> script;
  // Called in each play step, before the heroine's update: may change the world.
  std::function<void(const PlayStep&)> onPlayStep;
  // Called at the top of every pump pass, before the steps of the pass.
  std::function<void()> onPass;
  std::vector<PlayStep> steps;
  std::vector<std::string> events;
  std::vector<int32_t> entered;
  int32_t stepInEntry = 0;
  uint32_t deadline = 0;

  static inline PlayWorldTest* self = nullptr;

 private:
  void OnWorldStep() {
    // A scene's steps run with a wait state; the play loop's with none.
    if (runner.Playing().waitState != WaitState::kNone) return;
    PlayStep s{static_cast<int32_t>(entered.size()), ++stepInEntry, host->Time().TickMs(), {}};
    if (GetPlayer()) s.commands = GetPlayer()->commands;
    if (steps.empty() && !script.empty()) {
      for (sys::ScriptedInput& in : script) in.ms += s.ms;
      host->ScheduleInput(script);
    }
    steps.push_back(s);
    if (onPlayStep) onPlayStep(s);
  }
};
