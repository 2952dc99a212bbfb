/*
 * Redraws the whole loading screen on each call and presents it at once, using the display, pens
 * and brush held in g_LoadingScreen.
 */
#include "render/loading_progress.h"

#include <algorithm>

#include "platform/device_context.h"
#include "platform/display.h"
#include "platform/gdi.h"
#include "platform/surface.h"
#include "render/screen_text_slot.h"

LoadingScreen g_LoadingScreen;

namespace {

constexpr const char kCaption[] = "NOW LOADING ...";
constexpr int32_t kCaptionX = 240, kCaptionY = 224, kCaptionStyle = 3;

}  // namespace

void DrawLoadingProgress(int32_t percent) {
  Display* display = g_LoadingScreen.display;
  if (!display || !display->backBuffer) return;
  percent = std::clamp(percent, 0, 100);
  Surface* back = display->backBuffer;
  back->Clear();
  DrawWipedTextStrip(back, kCaptionX, kCaptionY, kCaption, kCaptionStyle, 0, 100, 0);
  HDC dc = nullptr;
  if (back->GetDC(&dc) == DX_OK) {
    // A missing pen or brush leaves the current one selected.
    if (g_LoadingScreen.framePen) SelectObject(dc, g_LoadingScreen.framePen);
    Gdi::DrawRectOutline(dc, 240, 256, 160, 8);
    if (g_LoadingScreen.barBrush) SelectObject(dc, g_LoadingScreen.barBrush);
    if (g_LoadingScreen.barPen) SelectObject(dc, g_LoadingScreen.barPen);
    // Inset two pixels within the frame: 50 percent fills 78 of 156.
    Gdi::FillRect(dc, 242, 258, percent * 156 / 100, 4);
    // Deselects the shared pen and brush before the context is released.
    SelectObject(dc, StockPen());
    SelectObject(dc, StockBrush());
    back->ReleaseDC(dc);
  }
  // Reached even without a context, then showing no bar.
  display->Present();
}
