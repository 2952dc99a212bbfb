// The rebinding screen run through the event runner on the scene host, with a user-data folder of
// the test's own. Every world step records what the open screen shows; a screen left open too
// long fails the test and is ended, so that a wrong script never hangs the suite.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/sys/files.h"
#include "scene/keys/key_config.h"
#include "scene/keys/rebinding_screen.h"
#include "scene/scene_host_fixture.h"
#include "user_folder.h"

class KeyConfigTest : public SceneHostTest {
 protected:
  static constexpr int32_t kStepLimit = 4000;

  void SetUp() override {
    SceneHostTest::SetUp();
    ASSERT_TRUE(dir.Make("tesari_key_config"));
  }
  void OnSystemSound(int32_t slot) override { sounds.push_back(slot); }
  void OnWorldStep() override {
    ++steps;
    if (const KeyConfigScreen* s = ShownKeyScreen()) {
      // Each dialog once, in the order they opened.
      if (s->mode == 2 && (dialogTexts.empty() || dialogTexts.back() != s->dialogText))
        dialogTexts.emplace_back(s->dialogText);
      lastSelected = s->selected;
    }
    if (steps > kStepLimit) {
      ADD_FAILURE() << "the screen was still open";
      runner->WaitFrames(0);  // a frame wait that ends at once
    }
  }

  // Key taps in order, `gap` ms apart, from `from` ms on.
  void Keys(uint32_t from, uint32_t gap, std::initializer_list<uint32_t> keys) {
    std::vector<sys::ScriptedInput> in;
    uint32_t t = from;
    for (uint32_t key : keys) {
      in.push_back({sys::ScriptedInput::Kind::kKey, t, key, true, 0});
      in.push_back({sys::ScriptedInput::Kind::kKey, t + 20, key, false, 0});
      t += gap;
    }
    Input(in);
  }
  int32_t RunKeyboard() { return RebindingScreen(*runner, RebindingScreen::Device::kKeyboard).Run(); }
  int32_t RunController() { return RebindingScreen(*runner, RebindingScreen::Device::kController).Run(); }
  std::string Path(const char* name) const { return gg.g_UserDataPath + name; }
  // A screen built as the settings menu builds it, loaded from its file.
  uint32_t FileBinding(int32_t device, BindingId bindingId) const {
    KeyConfigScreen s;
    if (device == 1) BuildControllerScreen(s, gg);
    else BuildKeyboardScreen(s, gg);
    s.Load();
    return s.GetBindingCode(bindingId);
  }

  UserFolder dir;
  std::vector<int32_t> sounds;
  std::vector<std::string> dialogTexts;
  int32_t lastSelected = -1;
};
