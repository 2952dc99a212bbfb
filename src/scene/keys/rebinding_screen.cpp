// Opening a rebinding screen: built and loaded as at start-up, waited on by the director, its
// bindings taken up however it closed.
#include "scene/keys/rebinding_screen.h"

#include <memory>

#include "scene/events/event_runner.h"
#include "scene/keys/key_config.h"
#include "core/game_globals.h"

int32_t RebindingScreen::Run() {
  const bool controller = device_ == Device::kController;
  auto screen = std::make_unique<KeyConfigScreen>();
  if (controller) BuildControllerScreen(*screen, gg);
  else BuildKeyboardScreen(*screen, gg);
  screen->Load();
  screen->CreateGdi();
  screen->mode = 0;
  screen->selected = 0;
  screen->blinkTimer = 0;
  screen->blinkOn = 1;
  runner_.RunScreen(*screen);
  screen->FreeGdi();
  if (controller) ApplyControllerBindings(gg, *screen);
  else ApplyKeyboardBindings(gg, *screen);
  return screen->closedWith;
}
