// The scene director on the headless host: a keyboard (and, when asked, a controller) fed by
// scripted keys on the virtual clock, the runner and a camera, and one empty area whose world
// step is a hook. Fixtures for the windows and menus build on it.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dx_root.h"
#include "platform/input_device.h"
#include "platform/input_system.h"
#include "platform/sys/headless/headless_host.h"
#include "platform/sys/keycodes.h"
#include "scene/windows/choice_menu.h"
#include "scene/events/event_runner.h"
#include "scene/windows/glyph_text.h"
#include "scene/keys/key_config.h"
#include "scene/scene_globals.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "core/hook_table.h"
#include "core/input_ground.h"
#include "shell/player_commands.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/stage_record.h"

class SceneHostTest : public ::testing::Test {
 protected:
  virtual bool WithController() const { return false; }
  // One step of the world, as the frame runner takes it.
  virtual void OnWorldStep() { ++steps; }
  virtual void OnSystemSound(int32_t) {}

  void SetUp() override {
    current = this;
    host = sys::CreateHeadlessHost();
    host->SetControllerPresent(WithController());
    ASSERT_TRUE(host->GetWindow().Open("scene", false));
    globals.emplace(*game, *runner, camera, *area);
    ASSERT_NO_FATAL_FAILURE(ground::OpenInput(root, *host, WithController()));
    gg.g_KeySlots[input::kKeyMagic] = sys::key::kX;
    TestHooks().updateArea = [](Area&) { current->OnWorldStep(); };
    TestHooks().playSystemSound = [](int32_t slot) { current->OnSystemSound(slot); };
    area->group = &group;
    gg.g_Areas[0] = area.get();
    gg.g_GameMode = kGameModePlay;
    start = host->Time().TickMs();
  }

  void TearDown() override {
    globals.reset();
    gg.g_GameMode = kGameModePlay;
    gg.g_Areas[0] = nullptr;
    ground::CloseInput(root);
    host.reset();
    current = nullptr;
  }

  // Key taps (down, up 20 ms later) at times counted from the start of the test.
  void Taps(std::initializer_list<uint32_t> times, uint32_t key = input::kKeyEnter) {
    std::vector<sys::ScriptedInput> in;
    for (uint32_t t : times) {
      in.push_back({sys::ScriptedInput::Kind::kKey, start + t, key, true, 0});
      in.push_back({sys::ScriptedInput::Kind::kKey, start + t + 20, key, false, 0});
    }
    host->ScheduleInput(in);
  }
  // Any input, at times counted from the start of the test.
  void Input(std::vector<sys::ScriptedInput> in) {
    for (sys::ScriptedInput& i : in) i.ms += start;
    host->ScheduleInput(in);
  }
  // Taps in order, each key a given time after the one before, from `from` on.
  void Keys(uint32_t from, uint32_t gap, std::initializer_list<uint32_t> keys) {
    std::vector<sys::ScriptedInput> in;
    uint32_t t = from;
    for (uint32_t key : keys) {
      in.push_back({sys::ScriptedInput::Kind::kKey, start + t, key, true, 0});
      in.push_back({sys::ScriptedInput::Kind::kKey, start + t + 20, key, false, 0});
      t += gap;
    }
    host->ScheduleInput(in);
  }
  uint32_t Elapsed() const { return host->Time().TickMs() - start; }
  // A key tapped now (down in 2 ms, up 20 ms later); the fixtures that answer windows and menus
  // by themselves wait busyUntil before their next answer.
  void Tap(uint32_t key) {
    const uint32_t now = host->Time().TickMs();
    host->ScheduleInput({{sys::ScriptedInput::Kind::kKey, now + 2, key, true, 0},
                         {sys::ScriptedInput::Kind::kKey, now + 22, key, false, 0}});
    busyUntil = Elapsed() + 60;
  }

  // What the player of the conversation fixtures did at a step.
  enum class Answered { kNothing, kChoice, kLine };
  // That player, answering as the frame runner asks: a menu gets Down until the row of the first
  // answer left is under the cursor (or it has gone once round them all), then Enter; a line
  // typed out is read with Enter. Nothing while its last key is on the way, nor at a menu when
  // no answer is left.
  Answered AnswerAsAsked() {
    if (Elapsed() < busyUntil) return Answered::kNothing;
    EventRunner& r = *runner;
    const ChoiceMenu* m = r.Windows().shownMenu;
    if (r.Playing().waitState == WaitState::kChoice && m && m->shown) {
      if (answers.empty()) return Answered::kNothing;
      if (m->GetSelectedValue() != answers.front() && downs < m->count) {
        ++downs;
        Tap(input::kKeyDown);
        return Answered::kNothing;
      }
      answers.pop_front();
      downs = 0;
      Tap(input::kKeyEnter);
      return Answered::kChoice;
    }
    const MessageWindow* w = r.Windows().shownMessage;
    if (r.Playing().waitState == WaitState::kMessage && w && w->waitingMark) {
      Tap(input::kKeyEnter);
      return Answered::kLine;
    }
    return Answered::kNothing;
  }

  // A text as its glyph cells hold it.
  static std::string CellText(const GlyphText& t) {
    std::string s;
    for (uint32_t i = 0; i < t.count; ++i) s += t.cells[i].glyph;
    return s;
  }
  // A menu row's text, and the text the message window holds.
  static std::string RowText(const ChoiceMenuEntry& e) { return CellText(e.text); }
  std::string WindowText() const { return CellText(runner->Windows().message.text); }
  // The rebinding screen the director waits on, if that is what it shows.
  const KeyConfigScreen* ShownKeyScreen() const {
    return dynamic_cast<const KeyConfigScreen*>(runner->Windows().screen);
  }

  static inline SceneHostTest* current = nullptr;
  std::unique_ptr<sys::HeadlessHost> host;
  DxRoot root;
  std::unique_ptr<Game> game = std::make_unique<Game>();
  std::unique_ptr<EventRunner> runner = std::make_unique<EventRunner>();
  Camera camera;
  AreaGroup group;
  std::unique_ptr<Area> area = std::make_unique<Area>();
  std::optional<SceneGlobals> globals;
  uint32_t start = 0;
  uint32_t busyUntil = 0;
  int32_t steps = 0;
  std::deque<int32_t> answers;  // the value AnswerAsAsked chooses in each menu, in order
  int downs = 0;                // the Downs it gave at the menu shown
};
