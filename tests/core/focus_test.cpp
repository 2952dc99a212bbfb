// The main window losing and regaining the foreground: the devices lose their input with it and
// are usable again once the window is back, in a window and in full screen alike.
#include <gtest/gtest.h>

#include "platform/input_device.h"
#include "platform/sys/keycodes.h"
#include "shell/asset_loader.h"
#include "core/frame_pump.h"
#include "shell/startup/startup_fixture.h"

namespace {

class FocusTest : public StartupTest, public ::testing::WithParamInterface<bool> {
 protected:
  void Deliver(sys::ScriptedInput::Kind kind, uint32_t code = 0, bool down = false) {
    host->Apply(sys::ScriptedInput{kind, host->Time().TickMs(), code, down, 0});
    sys::Msg msg;
    while (host->GetWindow().PeekMessage(msg)) MainWindowProc(msg);
  }
};

TEST_P(FocusTest, FocusLostThenRegainedReadsAgain) {
  const bool windowed = GetParam();
  OpenWindow(windowed);
  ASSERT_EQ(RunLoadSteps(*gg.g_Game, 2), 1);  // the devices and the display
  sys::Msg msg;
  while (host->GetWindow().PeekMessage(msg)) MainWindowProc(msg);
  ASSERT_NE(gg.g_Keyboard, nullptr);
  ASSERT_NE(gg.g_Joystick, nullptr);
  KeyboardDevice& keyboard = *gg.g_Keyboard;
  JoystickDevice& pad = *gg.g_Joystick;
  ASSERT_EQ(pad.acquired, 1);

  Deliver(sys::ScriptedInput::Kind::kDeactivate);
  EXPECT_EQ(gg.g_AppActive, 0);
  EXPECT_EQ(keyboard.lost, 1);
  EXPECT_EQ(pad.lost, 1);
  // A window lets go of its devices; full screen keeps them marked acquired.
  EXPECT_EQ(keyboard.acquired, windowed ? 0 : 1);
  EXPECT_EQ(pad.acquired, windowed ? 0 : 1);

  Deliver(sys::ScriptedInput::Kind::kActivate);
  EXPECT_EQ(gg.g_AppActive, 1);
  Deliver(sys::ScriptedInput::Kind::kKey, sys::key::kC, true);
  Deliver(sys::ScriptedInput::Kind::kButton, 2, true);

  // The next reads acquire the devices again where needed and succeed in the same call.
  ASSERT_EQ(keyboard.ReadBuffered(), 1);
  ASSERT_EQ(keyboard.eventCount, 1u);
  EXPECT_EQ(keyboard.events[0].code, sys::key::kC);
  uint8_t keys[256] = {};
  ASSERT_EQ(keyboard.ReadState(keys), 1);
  EXPECT_EQ(keys[sys::key::kC] & 0x80, 0x80);
  DIJOYSTATE state{};
  ASSERT_EQ(pad.ReadState(&state), 1);
  EXPECT_EQ(state.buttons[2] & 0x80, 0x80);
  for (const InputDevice* device : {static_cast<InputDevice*>(&keyboard), static_cast<InputDevice*>(&pad)}) {
    EXPECT_EQ(device->lost, 0);
    EXPECT_EQ(device->acquired, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(WindowAndFullScreen, FocusTest, ::testing::Values(true, false),
                         [](const auto& row) { return row.param ? "Window" : "FullScreen"; });

}  // namespace
