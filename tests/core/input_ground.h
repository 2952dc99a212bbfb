// The input as the tests on a headless host open it in the globals, one way for all of them: the
// window bound, the keyboard (and the controller when the host has one) made and acquired, every
// key slot unbound; and all of it let go again, so that a later test reads no destroyed device.
// A failed step fails the test: call OpenInput under ASSERT_NO_FATAL_FAILURE.
#pragma once
#include <gtest/gtest.h>

#include "core/game_globals.h"
#include "platform/dx_root.h"
#include "platform/input_device.h"
#include "platform/input_system.h"
#include "platform/sys/headless/headless_host.h"
#include "core/step_input.h"

namespace ground {

inline void OpenInput(DxRoot& root, sys::HeadlessHost& host, bool controller) {
  gg.g_hWnd = &host.GetWindow();
  ASSERT_EQ(root.CreateInput(&gg.g_Input, nullptr), 1);
  ASSERT_EQ(gg.g_Input->CreateKeyboard(&gg.g_Keyboard, gg.g_hWnd, 32), 1);
  ASSERT_EQ(gg.g_Keyboard->Acquire(), 1);
  if (controller) {
    host.PumpEvents();
    ASSERT_EQ(gg.g_Input->FindJoystick(&gg.g_Joystick, gg.g_hWnd), 1);
    ASSERT_NE(gg.g_Joystick, nullptr);
    ASSERT_EQ(gg.g_Joystick->Acquire(), 1);
  }
  for (int32_t& s : gg.g_KeySlots) s = input::kUnbound;
}

inline void CloseInput(DxRoot& root) {
  root.Shutdown();
  gg.g_Input = nullptr;
  gg.g_Keyboard = nullptr;
  gg.g_Joystick = nullptr;
  gg.g_hWnd = nullptr;
}

}  // namespace ground
