// Opening the rebinding screens from the settings menu: the screen is built as the start-up
// builds it and starts from the device's file (not from the keys in use), the frame runner steps
// and draws it until it closes, and whatever it holds then becomes the keys in use, saved or not.
#include <memory>

#include "scene/event_runner.h"
#include "scene/key_config.h"
#include "shell/game_globals.h"

int32_t EventRunner::RunKeyConfigScreen(int32_t device) {
  auto screen = std::make_unique<KeyConfigScreen>();
  if (device == 1) BuildControllerScreen(*screen, gg);
  else BuildKeyboardScreen(*screen, gg);
  screen->Load();
  keyConfigScreen = screen.get();
  screen->CreateGdi();
  screen->mode = 0;
  screen->selected = 0;
  screen->blinkTimer = 0;
  screen->blinkOn = 1;
  waitState = WaitState::kKeyConfig;
  RunFrames();
  screen->FreeGdi();
  if (device == 1) ApplyControllerBindings(gg, *screen);
  else ApplyKeyboardBindings(gg, *screen);
  const int32_t closedWith = screen->closedWith;
  keyConfigScreen = nullptr;
  return closedWith;
}

int32_t EventRunner::RunKeyboardConfig() { return RunKeyConfigScreen(0); }
int32_t EventRunner::RunControllerConfig() { return RunKeyConfigScreen(1); }
