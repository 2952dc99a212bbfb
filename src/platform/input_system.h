// The keyboard and at most one game controller, on the system layer's devices.
#pragma once
#include <cstdint>

#include "platform/dx_node.h"
#include "platform/win_types.h"

class KeyboardDevice;
class JoystickDevice;

class InputSystem : public DxNode {
 public:
  int32_t Init(HINSTANCE instance);
  int32_t CreateKeyboard(KeyboardDevice** out, HWND window, uint32_t bufferSize);
  // 1 and the controller in *out when one is plugged in; else 0 and *out untouched.
  int32_t FindJoystick(JoystickDevice** out, HWND window);
  static int32_t OnJoystickFound(const void* instance, InputSystem* system);
  // The window lost the foreground: every device finds its input lost at its next read.
  void SignalInputLost();

  void* directInput = nullptr;
  HWND joystickWindow = nullptr;
  JoystickDevice* foundJoystick = nullptr;
};
