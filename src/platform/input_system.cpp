#include "platform/input_system.h"

#include "platform/input_device.h"
#include "platform/sys/host.h"

int32_t InputSystem::Init(HINSTANCE instance) {
  (void)instance;
  if (!sys::HasHost()) {
    RecordFailureOn(this, "", "DirectInputCreate");
    return 0;
  }
  directInput = &sys::GetHost();
  return 1;
}

int32_t InputSystem::CreateKeyboard(KeyboardDevice** out, HWND window, uint32_t bufferSize) {
  auto* keyboard = new KeyboardDevice();
  // Parent first, so that a failure during the set-up is recorded on the real root.
  keyboard->parent = this;
  if (!keyboard->Init(window, directInput, bufferSize)) {
    delete keyboard;
    return 0;
  }
  *out = keyboard;
  AddChild(keyboard);
  return 1;
}

int32_t InputSystem::FindJoystick(JoystickDevice** out, HWND window) {
  joystickWindow = window;
  foundJoystick = nullptr;
  // The system layer offers the first controller plugged in; that is the one enumeration finds.
  if (sys::HasHost() && sys::GetHost().GetController().IsConnected()) OnJoystickFound(nullptr, this);
  if (!foundJoystick) return 0;
  *out = foundJoystick;
  return 1;
}

int32_t InputSystem::OnJoystickFound(const void* instance, InputSystem* system) {
  auto* joystick = new JoystickDevice();
  joystick->parent = system;
  if (!joystick->Init(system->joystickWindow, system->directInput, instance)) {
    delete joystick;
    return 1;  // go on with the next controller
  }
  system->foundJoystick = joystick;
  system->AddChild(joystick);
  return 0;  // stop
}

void InputSystem::SignalInputLost() {
  for (int16_t i = 0; i < childCount; ++i)
    if (auto* device = dynamic_cast<InputDevice*>(children[i])) device->SignalInputLost();
}
