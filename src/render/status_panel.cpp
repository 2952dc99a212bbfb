// The status panel. The figures are worked out in 64 bits: a saved game can hold any value, and
// ten times a large one must not wrap into a negative figure. The letter picture has no percent
// sign, so the closing '%' of the figures only moves the pen.
#include "render/status_panel.h"

#include <cinttypes>
#include <cstdio>

namespace hud {

void AdvanceFps(int32_t& shown, uint32_t& tick, int32_t& frames, uint32_t now) {
  if (tick == 0) tick = now;
  ++frames;
  if (now - tick > 1000) {
    shown = frames;
    frames = 0;
    tick = now;
  }
}

void DrawStatusPanelValues(const PanelValues& v, HudCanvas& canvas) {
  char text[64];
  const auto pair = [&](int32_t y, const char* caption, int64_t a, int64_t b) {
    canvas.Text(16, y, caption, 1);
    std::snprintf(text, sizeof text, "%" PRId64 "/%" PRId64 "%%", a, b);
    canvas.Text(96, y, text, 3);
  };
  const auto single = [&](int32_t y, const char* caption, int64_t a) {
    canvas.Text(16, y, caption, 1);
    std::snprintf(text, sizeof text, "%" PRId64 "%%", a);
    canvas.Text(96, y, text, 3);
  };
  pair(32, "LIFE", int64_t{v.hp} * 10, int64_t{v.hpMax} * 10);
  pair(60, "MAGIC", v.mp / 1000, v.mpMax / 1000);
  single(88, "BOOTS", int64_t{v.stompDamage} * 10);
  pair(116, "SPELL", v.summonChargeRate, v.spellChargeRate);
  single(144, "WAND", int64_t{v.wandLevel} * 10);
  if (v.timerOn) {
    canvas.Text(408, 416, "FIND COIN", 1);
    std::snprintf(text, sizeof text, "% 3d/% 3d%%", v.coinsFound, v.coinsPlaced);
    canvas.Text(520, 416, text, 3);
  }
  canvas.Text(16, 416, "FPS", 1);
  std::snprintf(text, sizeof text, "%d", v.fpsShown);
  canvas.Text(64, 416, text, 3);
}

}  // namespace hud
