// The root of the wrapper tree: owns every display, sound, input and music object and keeps the
// text of the last failure for the start-up code's message.
#pragma once
#include <cstdint>

#include "platform/dx_node.h"
#include "platform/win_types.h"

class Display;
struct DisplaySetup;
class SoundSystem;
class InputSystem;
class MusicSystem;

class DxRoot : public DxNode {
 public:
  DxRoot();

  // lastError := interfaceName + "." + callName + " failed."
  void RecordFailure(const char* interfaceName, const char* callName);

  int32_t CreateDisplay(Display** out, const DisplaySetup& setup);
  int32_t CreateSoundSystem(SoundSystem** out, HWND window);
  int32_t CreateInput(InputSystem** out, HINSTANCE instance);
  int32_t CreateMusicSystem(MusicSystem** out, HWND window, SoundSystem* soundSystem, int32_t backEnd);

  // Frees the whole tree and shows the cursor again when start-up hid it.
  void Shutdown();

  char lastError[256] = {};
  int32_t cursorShown = 1;
};
