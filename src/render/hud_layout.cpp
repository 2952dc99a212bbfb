// The head-up display's layout on plain values. Every value may come from a saved game, so
// nothing here trusts a maximum to be positive or a count to be small.
#include <algorithm>

#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "render/hud.h"
#include "render/screen_text_slot.h"
#include "render/text_strip_cache.h"

namespace hud {

// Without a destination or a sheet nothing is drawn, and a cell the sheet does not have is
// skipped.
void SurfaceCanvas::Cell(int32_t cell, int32_t x, int32_t y) {
  if (!dest_ || !sheet_) return;
  if (Surface* s = sheet_->Cell(cell)) s->BltTo(dest_, x, y);
}

void SurfaceCanvas::Picture(int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t x, int32_t y) {
  if (dest_ && picture_) picture_->BltRectTo(dest_, x, y, sx, sy, w, h);
}

void SurfaceCanvas::Text(int32_t x, int32_t y, const char* text, int32_t style) {
  DrawCachedTextStrip(dest_, x, y, text, style);
}

// Multiplying before dividing keeps the fraction, and the 64-bit parameters give the product room.
// A value of 3 out of 4 fills three quarters of kBarFullWidth, rounded down; one above the maximum
// fills the whole bar. A small positive value can still round to 0, which DrawFill leaves out.
int32_t BarWidth(int64_t value, int64_t maximum) {
  if (maximum <= 0 || value <= 0) return 0;
  return static_cast<int32_t>(std::min<int64_t>(value * kBarFullWidth / maximum, kBarFullWidth));
}

bool MarkerFor(const Rect& box, const Rect& view, Marker& out) {
  // The box's right and bottom are its last pixels, while viewRight and viewBottom lie one past
  // the view's. The sums are made in 64 bits so that extreme positions cannot overflow.
  const int64_t right = static_cast<int64_t>(box.x) + box.w - 1;
  const int64_t bottom = static_cast<int64_t>(box.y) + box.h - 1;
  const int64_t viewRight = static_cast<int64_t>(view.x) + view.w;
  const int64_t viewBottom = static_cast<int64_t>(view.y) + view.h;
  const bool left = right < view.x, beyondRight = box.x > viewRight;
  const bool above = bottom < view.y, below = box.y > viewBottom;
  // A box touching the view from no side is on the screen (or on its very edge): no marker.
  if (!left && !beyondRight && !above && !below) return false;

  // Markers sit at a tenth of the offset from the view's corner: a box 3200 right of it gets mx
  // 320. These values last only on an axis where the box is not outside. There mx can be slightly
  // negative, as when a wide box starts 50 left of the view (-5).
  int64_t mx = (static_cast<int64_t>(box.x) - view.x) / 10;
  int64_t my = (static_cast<int64_t>(box.y) - view.y) / 10;
  int32_t direction = 0;
  int64_t distance = 0;
  if (left) {
    mx = 0;
    direction = 0;
    distance = view.x - right;
  }
  if (beyondRight) {
    mx = view.w / 10 - 32;
    direction = 1;
    distance += box.x - viewRight;
  }
  // The vertical tests come last, so a box off a corner takes the up or down marker while keeping
  // the sideways position set above. The distances add up: 100 to the left and 50 above give 150,
  // and that sum is held against kMarkerRange.
  if (above) {
    my = 0;
    direction = 2;
    distance += view.y - bottom;
  }
  if (below) {
    my = view.h / 10 - 32;
    direction = 3;
    distance += box.y - viewBottom;
  }
  if (distance > kMarkerRange) return false;
  out = {kMarkerCell + direction, static_cast<int32_t>(mx), static_cast<int32_t>(my)};
  return true;
}

namespace {

// Keeps a negative saved value from reaching the digit and heart arithmetic: it is shown as 0.
int32_t NotNegative(int32_t v) { return std::max(v, 0); }

void DrawScore(const HudValues& v, HudCanvas& canvas) {
  char text[16];
  canvas.Text(216, 0, "SCORE", 1);
  FormatPadded(text, NotNegative(v.score), 8);
  canvas.Text(296, 0, text, 3);
}

// The bar fill's rectangle, left out when there is nothing to fill.
void DrawFill(HudCanvas& canvas, int32_t row, int32_t width, int32_t x, int32_t y) {
  if (width > 0) canvas.Picture(0, row, width, kBarFillH, x, y);
}

void DrawBossBarOrCounter(const HudValues& v, HudCanvas& canvas) {
  char text[16];
  // The boss display wins over the group's counter, which stays hidden even when the boss has no
  // maximum.
  if (v.bossBar) {
    canvas.Text(192, 448, "ENEMY", 3);
    // A boss without a maximum has no bar to show.
    if (v.bossHpMax <= 0) return;
    DrawFill(canvas, kFillRow, BarWidth(v.bossHp, v.bossHpMax), 266, 459);
    // The frame goes over the fill, which starts 6 pixels right of and 7 below the frame's corner;
    // the magic bar uses the same offsets.
    canvas.Picture(0, 0, kBarFrameW, kBarFrameH, 260, 452);
  } else if (v.groupCounter > 0) {
    canvas.Cell(kKeyCell, 352, 448);
    FormatPadded(text, v.groupCounter, 2);
    canvas.Text(384, 448, text, 3);
  }
}

void DrawHearts(const HudValues& v, HudCanvas& canvas) {
  canvas.Text(8, 0, "LIFE", 1);
  // The cap bounds the loop whatever the record says, and keeps the recorded calls within the room
  // kFigureCallsMax sets aside for hearts. An hp above the count just fills every heart.
  const int32_t count = std::min(NotNegative(v.hpMax), kHeartRows * kHeartsPerRow);
  const int32_t hp = NotNegative(v.hp);
  for (int32_t i = 0; i < count; ++i) {
    const int32_t cell = i < hp ? kHeartCell + v.phase : kEmptyHeartCell;
    canvas.Cell(cell, 64 + kHeartStep * (i % kHeartsPerRow), kHeartStep * (i / kHeartsPerRow));
  }
}

void DrawMagicBar(const HudValues& v, HudCanvas& canvas) {
  canvas.Text(448, 0, "MAGIC", 1);
  if (v.mpMax <= 0) return;
  // Below the mark, the stretch up to it shows how far there is to go.
  if (v.shownMp < kMagicReady) DrawFill(canvas, kStretchRow, BarWidth(kMagicReady, v.mpMax), 522, 11);
  // The row follows the real mp but the length follows shownMp, so the fill can change its look
  // before its length catches up. It is drawn after the stretch, at the same place, so that it
  // covers the stretch's beginning.
  const int32_t row = v.mp >= kMagicReady ? kReadyFillRow : kFillRow;
  DrawFill(canvas, row, BarWidth(v.shownMp, v.mpMax), 522, 11);
  canvas.Picture(0, 0, kBarFrameW, kBarFrameH, 516, 4);
}

int32_t SpiritIconCell(int32_t kind, int32_t frameCell) {
  switch (kind) {
    case core::kWindSpirit: return 16;
    case core::kFireSpirit: return 17;
    case core::kWaterSpirit: return 18;
    case core::kEarthSpirit: return 19;
    default: return frameCell;  // a spirit without an icon of its own shows its frame twice
  }
}

void DrawSpirits(const HudValues& v, HudCanvas& canvas) {
  // A selection outside the four used slots has no slot to look at: no icons.
  if (v.selectedSpirit < 0 || v.selectedSpirit >= core::kUsedSpiritSlots) return;
  // While the selected spirit's companion is out, the whole row of icons is left out, not just
  // that slot.
  if (v.spirits[v.selectedSpirit].companionOut != 0) return;
  const int32_t ready = v.mp >= kMagicReady && v.magicLocked == 0 ? kSpiritReadyOffset : 0;
  for (int32_t i = 0; i < core::kUsedSpiritSlots; ++i) {
    const int32_t x = 480 + 32 * i;
    const int32_t kind = v.spirits[i].kind;
    if (kind != 0) {
      // The frame is chosen without the ready offset, because SpiritIconCell may hand it back and
      // the offset is then added once to each of the two cells.
      const int32_t frame = i == v.selectedSpirit ? kSpiritFrameCell + 1 : kSpiritFrameCell;
      canvas.Cell(frame + ready, x, 32);
      canvas.Cell(SpiritIconCell(kind, frame) + ready, x, 32);
    } else {
      // An empty slot keeps the plain frame, even when it is selected or the magic is ready.
      canvas.Cell(kSpiritFrameCell, x, 32);
      canvas.Cell(kEmptySpiritCell, x, 32);
    }
  }
}

void DrawTime(const HudValues& v, HudCanvas& canvas) {
  if (!v.timerOn) return;
  char text[16];
  canvas.Text(8, 448, "TIME", 1);
  canvas.Text(64, 448, FormatTime(text, NotNegative(v.stepsLeft)), 3);
}

void DrawMoney(const HudValues& v, HudCanvas& canvas) {
  // The amount is split into three fields: 12345 is written as 123, 4 and 5. It must not be
  // negative here, since % would then give negative digits.
  const int32_t money = NotNegative(v.money);
  char text[16];
  canvas.Cell(v.phase, 408, 448);
  canvas.Cell(v.phase + 4, 488, 448);
  canvas.Cell(v.phase + 8, 552, 448);
  FormatPadded(text, money / 100, 3);
  canvas.Text(440, 448, text, 3);
  FormatPadded(text, money / 10 % 10, 1);
  canvas.Text(520, 448, text, 3);
  FormatPadded(text, money % 10, 1);
  canvas.Text(584, 448, text, 3);
}

void DrawDifficulty(const HudValues& v, HudCanvas& canvas) {
  if (v.difficulty == 1) canvas.Cell(kEasyCell, 608, 448);
  if (v.difficulty == 3) canvas.Cell(kHardCell, 608, 448);
}

}  // namespace

// By default the figures are drawn straight onto this canvas. KeptHudCanvas overrides this to go
// through KeptHudFigures, which calls DrawHudFigures itself and so does not come back here.
void HudCanvas::Figures(const HudValues& v) { DrawHudFigures(v, *this); }

void DrawHudValues(const HudValues& v, HudCanvas& canvas) {
  canvas.Figures(v);
  // The door mark stays outside Figures because its place follows the view: as a figure it would
  // change the recorded calls whenever the view moved.
  if (v.doorMark) canvas.Cell(kDoorCell + v.phase, v.doorX, v.doorY);
}

// The calls must depend on v alone and come in the same order for the same values: KeptHudFigures
// compares them with the last pass's, and may run this a second time onto the screen. Figures
// added here count towards kFigureCallsMax; past it the whole pass is drawn directly.
void DrawHudFigures(const HudValues& v, HudCanvas& canvas) {
  DrawScore(v, canvas);
  DrawBossBarOrCounter(v, canvas);
  DrawHearts(v, canvas);
  DrawMagicBar(v, canvas);
  DrawSpirits(v, canvas);
  DrawTime(v, canvas);
  DrawMoney(v, canvas);
  DrawDifficulty(v, canvas);
}

}  // namespace hud
