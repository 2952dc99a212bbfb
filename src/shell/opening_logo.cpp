/*
 * Plays a short palette animation in six timed phases and then gives the display its former
 * palette back. Each pass pumps messages, asks how many logic steps are due, runs the highlight
 * and the phase for each step, and draws at most once. LogoState carries the animation between
 * steps. The highlight rewrites entries of the logo's own palette, while DrawLogo dims a copy, so
 * the full colours are never lost to the fade.
 */
#include "shell/opening_logo.h"

#include <algorithm>
#include <cstdlib>

#include "platform/display.h"
#include "platform/image_data.h"
#include "platform/input_device.h"
#include "platform/surface.h"
#include "core/frame_pump.h"
#include "core/game_globals.h"
#include "core/key_colour.h"

namespace {

// The logo with its own palette: the logo in rows 64-175, the band that opens in rows 176-207.
constexpr uint32_t kLogoBitmap = 150;
constexpr uint32_t kLogoStepMs = 10;
constexpr int32_t kHighlightFirst = 57, kHighlightLast = 72;

// Brightness runs from 0 to 1000 thousandths and band is the opened height, 0 to 32 pixels.
// Progress counts within the current phase and goes back to 0 with each new one.
struct LogoState {
  int32_t phase = 0, progress = 0;
  int32_t brightness = 0, band = 0;
  int32_t highlight = kHighlightFirst, highlightTimer = 0;
};

// A band of light blue moving along the white letters.
void UpdateHighlight(LogoState& s, PALETTEENTRY palette[256]) {
  // Moves one entry every third step and wraps from 72 to 57.
  if (++s.highlightTimer % 3 == 0) s.highlight = s.highlight >= kHighlightLast ? kHighlightFirst : s.highlight + 1;
  for (int32_t i = 0; i <= kHighlightLast - kHighlightFirst; ++i) {
    // The distance from the highlight is 0 to 15, so a stays within 0 to 8 and neither weight
    // turns negative. At distance 7 a is 0, the light blue (128, 204, 255); at distance 15 a is 8,
    // pure white.
    const int32_t a = std::abs(7 - std::abs(s.highlight - kHighlightFirst - i));
    palette[kHighlightFirst + i].red = static_cast<uint8_t>((8 - a) * 16 + a * 255 / 8);
    palette[kHighlightFirst + i].green = static_cast<uint8_t>((8 - a) * 204 / 8 + a * 255 / 8);
    palette[kHighlightFirst + i].blue = static_cast<uint8_t>((8 - a) * 255 / 8 + a * 255 / 8);
  }
}

void StepPhase(LogoState& s) {
  auto next = [&](int32_t phase) {
    s.phase = phase;
    s.progress = 0;
  };
  switch (s.phase) {
    case 0:
      s.brightness = s.progress;
      // Brightness is set before progress grows and the test is > 1000, so the last of the 101
      // steps still uses progress 1000 and reaches full brightness.
      if ((s.progress += 10) > 1000) next(1);
      break;
    case 1:
      s.band = s.progress * 32 / 1000;
      if ((s.progress += 10) > 1000) next(2);
      break;
    case 2:
      if ((s.progress += 10) > 1000) next(3);
      break;
    case 3:
      next(4);
      break;
    case 4:
      if ((s.progress += 5) > 1000) next(5);
      break;
    case 5:
      // The minimum keeps a skipped fade-in from flashing up: skipped at brightness 300, it holds
      // 300 until 1000 - progress falls below that, at progress 720.
      s.brightness = std::min(s.brightness, 1000 - s.progress);
      s.band = std::min(s.band, 32 - s.progress * 32 / 1000);
      if ((s.progress += 20) > 1000) next(6);
      break;
  }
}

// Enter, Space or the bound magic/examine key or button, pressed during this pass.
bool SkipPressed() {
  bool pressed = false;
  if (KeyboardDevice* k = gg.g_Keyboard; k && k->ReadBuffered())
    for (uint32_t i = 0; i < k->eventCount; ++i) {
      const DIDEVICEOBJECTDATA& e = k->events[i];
      // The 0x80 bit marks a press, so releases are ignored.
      if ((e.data & 0x80) && (e.code == 0x1C || e.code == 0x39 || e.code == static_cast<uint32_t>(gg.g_KeySlots[8])))
        pressed = true;
    }
  if (JoystickDevice* j = gg.g_Joystick; j && j->ReadBuffered() && gg.g_KeySlots[1] != 255)
    for (uint32_t i = 0; i < j->eventCount; ++i) {
      const DIDEVICEOBJECTDATA& e = j->events[i];
      if ((e.data & 0x80) && e.code == 0x30 + static_cast<uint32_t>(gg.g_KeySlots[1])) pressed = true;
    }
  return pressed;
}

void DrawLogo(Display* display, Surface* logo, const LogoState& s, const PALETTEENTRY logoPalette[256]) {
  PALETTEENTRY shown[256];
  for (int i = 0; i < 256; ++i) {
    shown[i] = logoPalette[i];
    // Scaled from the full colour each time: 200 at brightness 500 gives 100.
    shown[i].red = static_cast<uint8_t>(logoPalette[i].red * s.brightness / 1000);
    shown[i].green = static_cast<uint8_t>(logoPalette[i].green * s.brightness / 1000);
    shown[i].blue = static_cast<uint8_t>(logoPalette[i].blue * s.brightness / 1000);
  }
  display->SetPalette(shown);
  Surface* back = display->backBuffer;
  back->Clear();
  logo->BltRectTo(back, 192, 192, 0, 64, 272, 112);
  // Opens evenly about row 312. At 32 high it starts at row 296 and covers the logo's last 8 rows,
  // which end at 303, so it must be drawn after the logo.
  if (s.band > 0) logo->BltRectStretchTo(back, 192, 312 - s.band / 2, 272, s.band, 0, 176, 272, 32);
  display->Present();
}

}  // namespace

void RunOpeningLogo(Display* display) {
  if (!display || !display->backBuffer) return;
  PALETTEENTRY remembered[256];
  display->GetPalette(remembered);
  ImageData image;
  if (!image.LoadBitmapResource(kLogoBitmap)) return;
  Surface* logo = nullptr;
  if (!display->CreateSurfaceFromImage(&logo, &image, {.keyColour = kKeyColour}) || !logo) return;
  PALETTEENTRY logoPalette[256];
  for (int i = 0; i < 256; ++i)
    logoPalette[i] = {image.palette[i].rgbRed, image.palette[i].rgbGreen, image.palette[i].rgbBlue, 0};

  LogoState s;
  uint32_t clock = 0;
  while (s.phase != 6) {
    PumpMessagesAndWaitFrame();
    uint32_t steps = LogicStepsDue(gg.g_FrameTime, clock, kLogoStepMs);
    const bool skip = SkipPressed();
    for (uint32_t i = 0; i < steps && s.phase != 6; ++i) {
      // Restarting on the first step alone lets the pass's other steps advance the fade; otherwise
      // each would set progress back to 0.
      if (skip && i == 0) s.phase = 5, s.progress = 0;
      UpdateHighlight(s, logoPalette);
      StepPhase(s);
    }
    if (steps > 0 && s.phase != 6) DrawLogo(display, logo, s, logoPalette);
  }
  // Black is presented before the remembered palette returns, so the logo is not left on screen in
  // foreign colours.
  for (int frame = 0; frame < 3; ++frame) {
    PumpMessagesAndWaitFrame();
    display->backBuffer->Clear();
    display->Present();
  }
  display->SetPalette(remembered);
  display->DestroyChild(logo->indexInParent);
}
