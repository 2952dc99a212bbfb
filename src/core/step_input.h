// The buffered key and button events of one logic step and the polled state of the keyboard and
// the controller, with the key slots' rule that a binding of 255 is never pressed or held: what
// the heroine's commands, the menus and the scene director's waits read.
#pragma once
#include <cstdint>

namespace input {

// DirectInput key codes the game reads by name.
inline constexpr uint32_t kKeyEnter = 28, kKeySpace = 57;
inline constexpr uint32_t kKeyF1 = 59, kKeyF2 = 60, kKeyF8 = 66, kKeyF9 = 67;
inline constexpr uint32_t kKeyUp = 200, kKeyLeft = 203, kKeyRight = 205, kKeyDown = 208, kKeyPause = 197;
inline constexpr uint32_t kButtonBase = 48;  // a controller button's event code is 48 + its number
inline constexpr int32_t kUnbound = 255;
inline constexpr int32_t kAxisPressed = 500;

// The key slots, by index into gg.g_KeySlots: the controller's buttons, then the keyboard's keys.
inline constexpr int kPadJump = 0, kPadMagic = 1, kPadSpirit = 2, kPadPause = 3, kPadLookUp = 4, kPadLookDown = 5,
                     kPadSkip = 6;
inline constexpr int kKeyJump = 7, kKeyMagic = 8, kKeySpirit = 9, kKeyLookUp = 10, kKeyLookDown = 11, kKeySkip = 12;

// Reads the buffered events of both devices: the lists then hold this step's events.
void ReadStepEvents();
// A key-down event of that key among this step's keyboard events (an unbound key never).
bool KeyPressed(int32_t code);
// A pressed event of that controller button among this step's events (unbound: never).
bool ButtonPressed(int32_t button);
// The bound key of a slot held in a polled state (unbound: never).
bool KeyHeld(const uint8_t keys[256], int32_t code);
bool ButtonHeld(int32_t button);
// Key or button held: the polled keyboard state and gg.g_JoyState.
bool IsCommandHeld(int32_t key, int32_t button, const uint8_t keys[256]);
// The polled keyboard state (all up without a keyboard) and the controller's into gg.g_JoyState.
void PollDevices(uint8_t keys[256]);

}  // namespace input
