/*
 * Drives keyboard and controller devices with scripted input and checks what their two kinds of
 * read report: ReadState gives the present state, ReadBuffered the events since the last such
 * read. Input takes one path throughout: it is scheduled on the host, delivered by PumpEvents,
 * then read from the device. Without the pump a read would not see it.
 */
#include <gtest/gtest.h>

#include "layer_fixture.h"
#include "platform/dx_root.h"
#include "platform/input_device.h"
#include "platform/input_system.h"
#include "platform/sys/keycodes.h"

namespace {

// Each test starts with an acquired keyboard on the host's window.
class InputTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_EQ(root.CreateInput(&input, nullptr), 1);
    ASSERT_EQ(input->CreateKeyboard(&keyboard, &host->GetWindow(), 32), 1);
    ASSERT_EQ(keyboard->Acquire(), 1);
  }
  void TearDown() override {
    // Reverse order of SetUp: the keyboard was created on the host's window, so the root shuts
    // down before the host's own teardown.
    root.Shutdown();
    HostTest::TearDown();
  }
  // Scripted input arrives at the next pump pass.
  void Key(uint8_t code, bool down) {
    // Stamped with the current tick, so it is already due when the pump runs.
    host->ScheduleInput({{sys::ScriptedInput::Kind::kKey, host->Time().TickMs(), code, down, 0}});
    host->PumpEvents();
  }
  DxRoot root;
  InputSystem* input = nullptr;
  KeyboardDevice* keyboard = nullptr;
};

TEST_F(InputTest, KeyEventsAndState) {
  Key(sys::key::kX, true);
  uint8_t keys[256] = {};
  ASSERT_EQ(keyboard->ReadState(keys), 1);
  EXPECT_EQ(keys[sys::key::kX] & 0x80, 0x80);
  Key(sys::key::kX, false);
  ASSERT_EQ(keyboard->ReadBuffered(), 1);
  // The press is still buffered although ReadState ran in between: reading the state uses up no
  // events.
  ASSERT_EQ(keyboard->eventCount, 2u);
  EXPECT_EQ(keyboard->events[0].code, sys::key::kX);
  EXPECT_EQ(keyboard->events[0].data & 0x80, 0x80u);
  EXPECT_EQ(keyboard->events[1].data, 0u);
  // An empty buffer is a success with a count of 0.
  ASSERT_EQ(keyboard->ReadBuffered(), 1);
  EXPECT_EQ(keyboard->eventCount, 0u);
}

TEST_F(InputTest, LostInputIsReacquiredOnceWhileMarkedAcquired) {
  Key(sys::key::kC, true);
  input->SignalInputLost();
  ASSERT_EQ(keyboard->ReadBuffered(), 1);  // re-acquired and read in the same call
  EXPECT_EQ(keyboard->eventCount, 1u);
  EXPECT_EQ(keyboard->acquired, 1);

  // After an unacquire a lost read is not retried: it fails and reports no events, not the
  // events of the last read.
  Key(sys::key::kC, false);
  keyboard->Unacquire();
  input->SignalInputLost();
  uint8_t keys[256] = {};
  EXPECT_EQ(keyboard->ReadState(keys), 0);
  // Unlike ReadState, this still returns 1; the loss shows only in the count, so callers must go
  // by eventCount.
  EXPECT_EQ(keyboard->ReadBuffered(), 1);
  EXPECT_EQ(keyboard->eventCount, 0u);
  // Acquired again, the device reads what it buffered meanwhile.
  ASSERT_EQ(keyboard->Acquire(), 1);
  ASSERT_EQ(keyboard->ReadBuffered(), 1);
  // The release of kC, sent before Unacquire, has survived both the loss and the failed reads.
  EXPECT_EQ(keyboard->eventCount, 1u);
}

TEST_F(InputTest, UnpluggedControllerLetsGoAndTheNextOneBinds) {
  host->SetControllerPresent(true);
  host->PumpEvents();
  JoystickDevice* pad = nullptr;
  ASSERT_EQ(input->FindJoystick(&pad, &host->GetWindow()), 1);
  ASSERT_EQ(pad->Acquire(), 1);
  const uint32_t now = host->Time().TickMs();
  host->ScheduleInput(
      {{sys::ScriptedInput::Kind::kButton, now, 2, true, 0}, {sys::ScriptedInput::Kind::kAxis, now, 0, false, -1000}});
  host->PumpEvents();
  DIJOYSTATE state;
  ASSERT_EQ(pad->ReadState(&state), 1);
  EXPECT_EQ(state.buttons[2], 0x80);
  EXPECT_EQ(state.x, -1000);
  ASSERT_EQ(pad->ReadBuffered(), 1);
  ASSERT_EQ(pad->eventCount, 2u);

  host->ScheduleInput({{sys::ScriptedInput::Kind::kUnplug, host->Time().TickMs(), 0, false, 0}});
  host->PumpEvents();
  // Reading without a controller still succeeds and gives a neutral state.
  ASSERT_EQ(pad->ReadState(&state), 1);
  EXPECT_EQ(state.buttons[2], 0);
  EXPECT_EQ(state.x, 0);
  ASSERT_EQ(pad->ReadBuffered(), 1);
  bool released = false, centred = false;
  // Looks for the events in any order. Button n has the code 48 + n, so button 2 is 50; code 0 is
  // the x axis.
  for (uint32_t i = 0; i < pad->eventCount; ++i) {
    if (pad->events[i].code == 48 + 2 && pad->events[i].data == 0) released = true;
    if (pad->events[i].code == 0 && pad->events[i].data == 0) centred = true;
  }
  EXPECT_TRUE(released);
  EXPECT_TRUE(centred);
  ASSERT_EQ(pad->ReadBuffered(), 1);
  EXPECT_EQ(pad->eventCount, 0u);  // let go once, not at every read

  // The same pad object takes up the new controller, with no second FindJoystick or Acquire. The
  // plug comes first in the list, so that the button has a controller to belong to.
  host->ScheduleInput({{sys::ScriptedInput::Kind::kPlug, host->Time().TickMs(), 0, false, 0},
                       {sys::ScriptedInput::Kind::kButton, host->Time().TickMs(), 9, true, 0}});
  host->PumpEvents();
  ASSERT_EQ(pad->ReadState(&state), 1);
  EXPECT_EQ(state.buttons[9], 0x80);
}

TEST_F(InputTest, NoControllerMeansKeyboardAlone) {
  host->SetControllerPresent(false);
  host->PumpEvents();
  // A marker that is compared but never dereferenced; a null pointer could not show whether the
  // failed search wrote to it.
  JoystickDevice* pad = reinterpret_cast<JoystickDevice*>(0x1);
  EXPECT_EQ(input->FindJoystick(&pad, &host->GetWindow()), 0);
  EXPECT_EQ(pad, reinterpret_cast<JoystickDevice*>(0x1));  // left alone
  EXPECT_EQ(input->foundJoystick, nullptr);
}

}  // namespace
