/*
 * Draws the director's extras onto the back buffer in a fixed order: loading caption, staff roll,
 * letterbox bars, skip label. What to show is read from the runner's staging and playing state on
 * each call, and later items cover earlier ones. The caption is drawn on the surface itself, the
 * others through one device context that is fetched only when one of them is due.
 */
#include "scene/overlays/scene_overlays.h"

#include <cstring>

#include "platform/device_context.h"
#include "platform/display.h"
#include "platform/gdi_api.h"
#include "platform/surface.h"
#include "scene/events/event_runner.h"
#include "scene/overlays/staff_roll.h"
#include "core/game_globals.h"
#include "texts/ending.h"

namespace {

constexpr int32_t kScreenWidth = 640, kScreenHeight = 480;
constexpr int32_t kTopBar = 32, kBottomBar = 64, kLetterboxFull = 1000;
constexpr int32_t kSkipLabelX = 576, kSkipLabelY = 464;
constexpr COLORREF kWhite = 0xFFFFFF;

// Fills with whatever pen and brush are selected, so the caller must select the black ones first.
void Bar(HDC dc, int32_t top, int32_t height) {
  if (height <= 0) return;
  const POINT corners[4] = {{0, top}, {kScreenWidth, top}, {kScreenWidth, top + height}, {0, top + height}};
  Polygon(dc, corners, 4);
}

}  // namespace

bool StepSceneOverlay(EventRunner& runner) {
  return runner.Staging().overlay == SceneOverlay::kStaffRoll && StepStaffRoll(runner);
}

void DrawSceneOverlays(EventRunner& runner) {
  Surface* back = gg.g_Display ? gg.g_Display->backBuffer : nullptr;
  if (!back) return;
  if (runner.Staging().captionShown) runner.Staging().loadingCaption.Draw(back);
  const bool letterbox = runner.Staging().letterboxAmount > 0;
  if (runner.Staging().overlay != SceneOverlay::kStaffRoll && !letterbox && !runner.Playing().skippable) return;
  HDC dc = nullptr;
  if (back->GetDC(&dc) != DX_OK || !dc) return;
  if (runner.Staging().overlay == SceneOverlay::kStaffRoll) DrawStaffRoll(runner, dc);
  if (letterbox) {
    SelectObject(dc, gg.g_BlackPen);
    SelectObject(dc, gg.g_BlackBrush);
    // The amount runs in thousandths: 500 gives a top bar of 16 pixels and a bottom bar of 32,
    // starting at y 448.
    Bar(dc, 0, runner.Staging().letterboxAmount * kTopBar / kLetterboxFull);
    const int32_t h = runner.Staging().letterboxAmount * kBottomBar / kLetterboxFull;
    Bar(dc, kScreenHeight - h, h);
  }
  if (runner.Playing().skippable) {
    SelectObject(dc, gg.g_SmallFont);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kWhite);
    const char* label = texts::ending::SKIP_LABEL;
    TextOutA(dc, kSkipLabelX, kSkipLabelY, label, static_cast<int32_t>(std::strlen(label)));
  }
  // Takes the game's font out of the context before it is released.
  SelectObject(dc, StockFont());
  back->ReleaseDC(dc);
}
