#include "platform/dx_root.h"

#include <cstdio>

#include "platform/display.h"
#include "platform/gdi_api.h"
#include "platform/input_system.h"
#include "platform/music_system.h"
#include "platform/sound_system.h"

DxRoot::DxRoot() = default;

void DxRoot::RecordFailure(const char* interfaceName, const char* callName) {
  std::snprintf(lastError, sizeof lastError, "%s.%s failed.", interfaceName ? interfaceName : "",
                callName ? callName : "");
}

// Every factory gives the new node its parent before it initialises, so that failures recorded
// during the set-up reach this root, and attaches it only once it works.
int32_t DxRoot::CreateDisplay(Display** out, const DisplaySetup& setup) {
  auto* display = new Display();
  display->parent = this;
  if (!display->Init(setup)) {
    // The half-made display may already own its back buffer: free that with it.
    display->DestroyTree();
    delete display;
    return 0;
  }
  *out = display;
  AddChild(display);
  return 1;
}

int32_t DxRoot::CreateSoundSystem(SoundSystem** out, HWND window) {
  auto* sound = new SoundSystem();
  sound->parent = this;
  if (sound->Init(window) != 0) {
    delete sound;
    return 0;
  }
  *out = sound;
  AddChild(sound);
  return 1;
}

int32_t DxRoot::CreateInput(InputSystem** out, HINSTANCE instance) {
  auto* input = new InputSystem();
  input->parent = this;
  if (input->Init(instance) <= 0) {
    delete input;
    return 0;
  }
  *out = input;
  AddChild(input);
  return 1;
}

int32_t DxRoot::CreateMusicSystem(MusicSystem** out, HWND window, SoundSystem* soundSystem, int32_t backEnd) {
  auto* music = new MusicSystem();
  music->parent = this;
  if (!music->Init(window, soundSystem, backEnd)) {
    music->Release();
    delete music;
    return 0;
  }
  *out = music;
  AddChild(music);
  return 1;
}

void DxRoot::Shutdown() {
  DestroyTree();
  if (cursorShown == 0) {
    ShowCursor(1);
    cursorShown = 1;
  }
}
