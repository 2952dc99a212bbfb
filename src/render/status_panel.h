// The status panel that F1 switches on over the head-up display: the heroine's values in
// figures, the coins of a timed stage and the count of panel drawings per second.
#pragma once
#include <cstdint>

#include "render/hud.h"

namespace hud {

// The status panel's values.
struct PanelValues : Gauges {
  int32_t stompDamage = 0, summonChargeRate = 0, spellChargeRate = 0, wandLevel = 0;
  bool timerOn = false;
  int32_t coinsFound = 0, coinsPlaced = 0;
  int32_t fpsShown = 0;
};
// One drawing of the panel counted at tick now on the display's three counters (tick 0: not
// started): shown becomes the drawings of the last full second once more than 1000 ms have
// passed since the count began.
void AdvanceFps(int32_t& shown, uint32_t& tick, int32_t& frames, uint32_t now);
void DrawStatusPanelValues(const PanelValues& v, HudCanvas& canvas);

// The panel for the heroine from the program-wide records; advances the display's frame counter.
void DrawStatusPanelFor(const Player& player, Display* display, HudCanvas& canvas, uint32_t now);

}  // namespace hud
