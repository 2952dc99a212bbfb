// The player's commands: the buffered key and button events of one logic step, the polled
// state, and what they mean in play (the heroine's command words, the examine key, the system
// keys) or in a demonstration.
#pragma once
#include <cstdint>

class Player;
class Entity;
class Companion;

namespace input {

// DirectInput key codes the game reads by name.
inline constexpr uint32_t kKeyEnter = 28, kKeySpace = 57;
inline constexpr uint32_t kKeyF1 = 59, kKeyF2 = 60, kKeyF8 = 66, kKeyF9 = 67;
inline constexpr uint32_t kKeyUp = 200, kKeyLeft = 203, kKeyRight = 205, kKeyDown = 208, kKeyPause = 197;
inline constexpr uint32_t kButtonBase = 48;  // a controller button's event code is 48 + its number
inline constexpr int32_t kUnbound = 255;
inline constexpr int32_t kAxisPressed = 500;

// The key slots, by index into gg.g_KeySlots.
enum KeySlot : int {
  kPadJump = 0, kPadMagic, kPadSpirit, kPadPause, kPadLookUp, kPadLookDown, kPadSkip,
  kKeyJump, kKeyMagic, kKeySpirit, kKeyLookUp, kKeyLookDown, kKeySkip,
};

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

namespace play {

// 111 pause, 112 F9, 113 F8, 114 F2, or 0; reads this step's events first.
int32_t ReadSystemKeys();
// The heroine's command words from live input; the examine key may start a talk or take an exit.
void ReadInput(Player& player);
// 1 when the examine key acted on the target (a talk was held or an exit taken).
int32_t TryExamine(Player& player, Entity& target);
// The next recorded record of a demonstration; 106 at the end or on a confirm key, else 0.
int32_t ReplayStep(Player& player);
// The spirit key's request or selection move.
void SpiritRequest(Player& player);

}  // namespace play
