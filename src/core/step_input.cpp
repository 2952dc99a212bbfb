/*
 * Answers whether a key or button went down in this step or is held now. ReadStepEvents refreshes
 * the event lists that KeyPressed and ButtonPressed search, so it has to run before them in a
 * step; PollDevices fills the key array and gg.g_JoyState that the held tests read.
 */
#include "core/step_input.h"

#include <algorithm>

#include "platform/input_device.h"
#include "platform/input_system.h"
#include "core/game_globals.h"

namespace input {

void ReadStepEvents() {
  if (gg.g_Keyboard) gg.g_Keyboard->ReadBuffered();
  if (gg.g_Joystick) gg.g_Joystick->ReadBuffered();
}

namespace {

// 255 lies inside the 256 key codes, so the range test alone would let an unbound key through;
// with 32 buttons the range already excludes it.
bool Bound(int32_t code, int32_t limit) { return code >= 0 && code < limit && code != kUnbound; }

bool AnyEvent(const InputDevice* device, uint32_t code) {
  if (!device) return false;
  const uint32_t n = std::min<uint32_t>(device->eventCount, static_cast<uint32_t>(device->events.size()));
  for (uint32_t i = 0; i < n; ++i)
    if (device->events[i].code == code && (device->events[i].data & 0x80)) return true;
  return false;
}

}  // namespace

bool KeyPressed(int32_t code) { return Bound(code, 256) && AnyEvent(gg.g_Keyboard, static_cast<uint32_t>(code)); }

bool ButtonPressed(int32_t button) {
  return Bound(button, 32) && AnyEvent(gg.g_Joystick, kButtonBase + static_cast<uint32_t>(button));
}

bool KeyHeld(const uint8_t keys[256], int32_t code) { return Bound(code, 256) && (keys[code] & 0x80); }

bool ButtonHeld(int32_t button) {
  return gg.g_Joystick && Bound(button, 32) && (gg.g_JoyState.buttons[button] & 0x80);
}

bool IsCommandHeld(int32_t key, int32_t button, const uint8_t keys[256]) {
  return KeyHeld(keys, key) || ButtonHeld(button);
}

void PollDevices(uint8_t keys[256]) {
  for (int i = 0; i < 256; ++i) keys[i] = 0;
  if (gg.g_Keyboard) gg.g_Keyboard->ReadState(keys);
  // Without a controller the old g_JoyState stays, which ButtonHeld does not read because it tests
  // g_Joystick first.
  if (gg.g_Joystick) gg.g_Joystick->ReadState(&gg.g_JoyState);
}

}  // namespace input

void GameGlobals::FlushInputEvents() { input::ReadStepEvents(); }

void GameGlobals::ReacquireJoystick() {
  if (g_Joystick || !g_Input) return;
  if (g_Input->FindJoystick(&g_Joystick, g_hWnd) && g_Joystick) g_Joystick->Acquire();
}
