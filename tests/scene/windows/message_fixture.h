// The scene host with an empty world whose step records what the message window has typed.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "scene/scene_host_fixture.h"
#include "scene/windows/message_window.h"

class MessageTest : public SceneHostTest {
 protected:
  // One world step: its number (1 first), the pass's tick and the cells typed by then.
  struct Seen {
    int32_t step;
    uint32_t ms;
    uint32_t typed;
  };

  void SetUp() override {
    SceneHostTest::SetUp();
    gg.g_KeySlots[input::kKeySkip] = sys::key::kS;
    gg.g_SystemSettings[core::SystemSettings::kMessageSpeed] = 2;
    gg.g_SystemSettings[core::SystemSettings::kRuby] = 1;
  }
  void OnWorldStep() override {
    ++steps;
    const uint32_t typed = Window().typedIndex;
    if (seen.empty() || seen.back().typed != typed) seen.push_back({steps, gg.g_FrameTime, typed});
  }

  MessageWindow& Window() { return runner->Windows().message; }

  // Shows the runner's window with text and runs frames until the wait ends.
  void SayAndWait(const std::string& text, int32_t waitForKey) {
    runner->ShowMessageWindow(&Window());
    Window().Say(text.c_str(), nullptr, "", 0, 0, waitForKey, MessageWindow::kNewPage);
    runner->RunFrames();
  }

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

  std::vector<Seen> seen;
};
