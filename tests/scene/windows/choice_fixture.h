// The choice menu on the scene host, with the system sounds recorded by slot.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "scene/scene_host_fixture.h"
#include "scene/windows/choice_menu.h"

class ChoiceTest : public SceneHostTest {
 protected:
  void SetUp() override {
    SceneHostTest::SetUp();
    gg.g_KeySlots[input::kKeySpirit] = sys::key::kC;
    gg.g_KeySlots[input::kPadMagic] = 1;
    gg.g_KeySlots[input::kPadSpirit] = 2;
  }
  void OnSystemSound(int32_t slot) override { sounds.push_back({steps, slot}); }

  ChoiceMenu& Menu() { return runner->Windows().menu; }

  // Shows the runner's menu and runs frames until a row is confirmed; the value chosen.
  int32_t Ask() {
    runner->ShowChoiceMenu(&Menu());
    runner->RunFrames();
    return Menu().GetSelectedValue();
  }
  int Sounds(int32_t slot) const {
    int n = 0;
    for (const auto& s : sounds) n += s.slot == slot;
    return n;
  }

  struct Sound {
    int32_t step, slot;
  };
  std::vector<Sound> sounds;
};
