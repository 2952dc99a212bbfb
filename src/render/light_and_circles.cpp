/*
 * Draws the heroine's and companions' frames and the light effects around them. Circles and light
 * columns take one path: a scratch surface shared through gg is cleared, drawn on with GDI,
 * released, then added to dest by BlendUnderLock. A scratch surface holds one figure at a time, so
 * each is blended before the next is begun. Columns and circles turn world positions, in tenths of
 * a pixel, into pixels by dividing by 10.
 */
#include "render/light_and_circles.h"

#include <algorithm>
#include <cmath>

#include "actors/companion.h"
#include "world/magic_circle.h"
#include "actors/player.h"
#include "platform/gdi.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "render/blend.h"
#include "render/blend_tables.h"
#include "core/game_globals.h"
#include "world/effect.h"
#include "world/math_helper.h"

namespace {

constexpr int32_t kLightSlot = 1;
// Also the size the growing light reaches at gauge 1000 (80 + 16), so the change to the full state
// makes no jump.
constexpr int32_t kGlowSize = 96;
constexpr int32_t kSquareCentre = 72;  // the middle of the 144-pixel work square
constexpr int32_t kColumnHalf = 25;

// The runes of the ring, polylines in a 20 x 30 box (x right, y down).
struct Rune {
  // Points in use, at most 16; DrawRuneRing's buffer has the same limit.
  int8_t count;
  int8_t points[16][2];
};
// Each rune is one unbroken stroke, so branches are reached by going back over a line: the first
// returns to (3, 2) before its second arm.
constexpr Rune kRunes[12] = {
    {6, {{3, 28}, {3, 2}, {16, 9}, {3, 2}, {3, 9}, {16, 16}}},
    {6, {{3, 2}, {3, 28}, {14, 22}, {4, 16}, {12, 10}, {3, 2}}},
    {3, {{13, 2}, {3, 15}, {13, 28}}},
    {5, {{3, 2}, {16, 28}, {16, 2}, {3, 28}, {3, 2}}},
    {5, {{3, 28}, {3, 2}, {11, 12}, {18, 2}, {18, 28}}},
    {8, {{15, 4}, {9, 10}, {3, 7}, {3, 2}, {3, 28}, {3, 14}, {9, 18}, {15, 12}}},
    {5, {{3, 2}, {17, 28}, {10, 15}, {3, 28}, {17, 2}}},
    {8, {{3, 28}, {3, 2}, {3, 8}, {16, 20}, {16, 2}, {16, 28}, {16, 24}, {3, 13}}},
    {5, {{3, 22}, {9, 28}, {9, 2}, {15, 13}, {10, 12}}},
    {7, {{10, 2}, {10, 28}, {10, 20}, {3, 13}, {10, 7}, {18, 13}, {10, 20}}},
    {6, {{8, 2}, {15, 10}, {8, 16}, {8, 10}, {3, 19}, {8, 28}}},
    {5, {{18, 28}, {3, 10}, {10, 2}, {17, 10}, {3, 28}}},
};

void DrawFrame(const Entity& e, bool liquid, Surface* dest, const View& view, int32_t pass) {
  if (liquid) DrawEntityInLiquid(e, dest, view);
  else DrawEntityInLayer(e, dest, view, pass);
}

// A point of the star: on a circle of 50 pixels, its height squeezed by t / 50.
POINT StarPoint(int32_t cx, int32_t cy, int32_t t, int32_t degrees) {
  // Degrees run clockwise from the top: with t = 25, 0 degrees gives (cx, cy - 25) and 90 gives
  // (cx + 50, cy).
  const double a = degrees * MathHelper::kRadiansPerDegree;
  const int32_t py = -RoundToInt(50 * std::cos(a));
  return {cx + RoundToInt(50 * std::sin(a)), cy + (t * py) / 50};
}

// A known style has four pens, one for each pass of the figure; with null the context keeps its
// current pen.
HPEN* CirclePens(int32_t style) {
  if (style == 0) return gg.g_YellowRingPens;
  if (style == 1) return gg.g_CyanRingPens;
  return nullptr;
}

// Blends a work surface into dest under its own lock: the figures are drawn outside any run.
void BlendUnderLock(Surface* source, Surface* dest, int32_t x, int32_t y) {
  if (dest->Lock() != DX_OK) return;
  BlendTo(source, dest, x, y, g_BlendTables[BLEND_ADD]);
  dest->Unlock();
}

void DrawLightColumn(const Companion& c, Surface* dest, const View& view) {
  Surface* column = gg.g_ScratchColumn;
  if (!column) return;
  column->Clear();
  HDC dc = nullptr;
  if (column->GetDC(&dc) != DX_OK) return;
  // Widest first, so that the narrower bars stay visible on top. At 100 percent bar 0 is 50 pixels
  // wide and bar 7 is 24; a negative timer gives width 0.
  for (int16_t i = 0; i < 8; ++i) DrawBeamBar(dc, i, std::max(0, BeamBarWidth(i, c.stateTimer)));
  column->ReleaseDC(dc);
  // Only x follows the view; the column starts at the top of dest.
  BlendUnderLock(column, dest, (c.x + c.width / 2 - view.x) / 10 - kColumnHalf, 0);
}

}  // namespace

// The gauge is clamped to 0..1000: 500 gives 40 + 16 = 56, and an empty gauge still gives 16.
int32_t HeroineLightSize(int32_t state, int32_t gauge) {
  if (state == 2) return kGlowSize;
  if (state == 1 || state == 3) return std::clamp(gauge, 0, 1000) * 80 / 1000 + 16;
  return 0;
}

void DrawHeroineLight(const Player& player, Surface* dest, const View& view) {
  const core::SpiritSlot& light = gg.g_Progress.spirits[kLightSlot];
  const int32_t d = HeroineLightSize(light.state, light.gauge);
  if (d <= 0 || !gg.g_LargeSheet) return;
  BlendSpriteCentred(dest, view,
                     {.source = gg.g_LargeSheet->Cell(0), .table = g_BlendTables[BLEND_ADD],
                      .centreX = player.x + player.width / 2, .centreY = player.y + player.height / 2,
                      .srcW = kGlowSize, .srcH = kGlowSize, .dstW = d, .dstH = d});
}

void DrawHeroineInPass(const Player& player, Surface* dest, const View& view, int32_t pass) {
  DrawFrame(player, player.immersion != 0 && player.blinkMode == 0, dest, view, pass);
}

void DrawCompanion(Companion& c, Surface* dest, const View& view) {
  if (!dest) return;
  using A = CompanionAction;
  if (c.state == A::kArrive || c.state == A::kLeave) {
    DrawLightColumn(c, dest, view);
    // In these steps the column shows without the companion; otherwise the companion is drawn over
    // it.
    if ((c.state == A::kArrive && c.subState < 2) || (c.state == A::kLeave && c.subState == 2)) return;
  } else if (c.state == A::kSink || c.state == A::kRise || c.state == A::kAppear || c.state == A::kVanish) {
    const uint32_t since = gg.g_FrameTime - c.flickerToggleTime;
    // A visible phase lasts 10 units of frame time, a hidden one a tenth of flickerTime: 300 hides
    // for 30. A negative flickerTime counts as 0.
    const uint32_t phase = c.flickerHidden ? static_cast<uint32_t>(std::max<int32_t>(c.flickerTime, 0) / 10) : 10u;
    if (since > phase) {
      c.flickerToggleTime = gg.g_FrameTime;
      c.flickerHidden = !c.flickerHidden;
    }
    // Tested after the toggle, so a change of phase shows in this same call.
    if (c.flickerHidden) return;
  }
  DrawFrame(c, c.immersion != 0 && c.blinkMode == 0 && c.drawMode == 1, dest, view, 2);
}

void DrawMagicCircle(const MagicCircle& circle, Surface* dest, const View& view) {
  Surface* square = gg.g_ScratchSquare;
  const Entity* owner = circle.owner;
  if (!circle.visible || !owner || !dest || !square) return;
  // At 100 the outer ring has radius 68, which fits the 72 pixels on either side of the square's
  // centre.
  const int32_t s = std::clamp(circle.size, 0, 100);
  square->Clear();
  HDC dc = nullptr;
  if (square->GetDC(&dc) != DX_OK) return;
  DrawMagicCircleFigure(dc, circle, kSquareCentre, kSquareCentre, s);
  square->ReleaseDC(dc);
  const int32_t x = (owner->x + owner->width / 2 - view.x) / 10 - kSquareCentre;
  const int32_t y = (owner->y + owner->height - view.y - 240) / 10 - kSquareCentre;
  BlendUnderLock(square, dest, x, y);
  // Sparkles blink with the counter: shown for 0 to 9, hidden for 10 to 19, and so on.
  if (s != 100 || (circle.counter / 10) % 2 != 0 || !circle.sparkle || !gg.g_EffectSheet) return;
  Surface* a = gg.g_EffectSheet->Cell(0);
  Surface* b = gg.g_EffectSheet->Cell(1);
  // Two sprites alternate over four spots, two along the top and two lower right; a missing one
  // drops only its own pair.
  if (a) a->BltTo(dest, x, y);
  if (b) b->BltTo(dest, x + 32, y);
  if (a) a->BltTo(dest, x + 80, y + 112);
  if (b) b->BltTo(dest, x + 112, y + 112);
}

void DrawMagicCircleFigure(HDC dc, const MagicCircle& circle, int32_t cx, int32_t cy, int32_t s) {
  if (!dc) return;
  // A full turn takes 500 counts, so 125 gives 90 degrees.
  const int32_t turn = circle.counter * 360 / 500;
  HPEN* pens = CirclePens(circle.style);
  // The same figure four times, widest and darkest pen first, so the strokes glow at the edges.
  for (int32_t p = 0; p < 4; ++p) {
    if (pens && pens[p]) SelectObject(dc, pens[p]);
    if (s < 50) {
      // The line grows to 62 pixels each way at s = 49, close to the flat 68-pixel ring that
      // replaces it at 50.
      const int32_t half = static_cast<int16_t>((s * 64) / 50);
      Gdi::DrawLine(dc, cx - half, cy, cx + half, cy);
      continue;
    }
    // Both rings open in proportion: s = 75 gives half-heights 25 and 34. Equal start and end
    // points make Arc draw a whole ellipse.
    const int32_t t = s - 50, u = 68 * t / 50;
    Arc(dc, cx - 50, cy - t, cx + 50, cy + t, cx + 50, cy, cx + 50, cy);
    Arc(dc, cx - 68, cy - u, cx + 68, cy + u, cx + 68, cy, cx + 68, cy);
    DrawRuneRing(dc, cx, cy, turn, s);
    POINT star[6];
    // Style 0 is two triangles half a turn apart; the fourth point closes each one.
    if (circle.style == 0) {
      for (int32_t k = 0; k <= 180; k += 180) {
        for (int32_t j = 0; j < 4; ++j) star[j] = StarPoint(cx, cy, t, turn + k + 120 * j);
        Polyline(dc, star, 4);
      }
    } else {
      // Steps of 144 degrees skip every other corner, giving a five-pointed star; the sixth point,
      // 720 degrees on, closes it.
      for (int32_t j = 0; j < 6; ++j) star[j] = StarPoint(cx, cy, t, turn + 144 * j);
      Polyline(dc, star, 6);
    }
  }
}

void DrawRuneRing(HDC dc, int32_t cx, int32_t cy, int32_t angle, int32_t s) {
  if (!dc) return;
  POINT points[16];
  // Runes stand 15 degrees apart, and each of the twelve shapes appears twice, on opposite sides.
  for (int32_t g = 0; g < 24; ++g) {
    const Rune& rune = kRunes[g % 12];
    for (int32_t i = 0; i < rune.count; ++i) {
      // Halved and lifted 66 pixels above the centre, then turned about it.
      const int32_t u = rune.points[i][0] * 50 / 100, v = rune.points[i][1] * 50 / 100 - 66;
      // Polar form about the centre: the rune point (10, 2) becomes u = 5, v = -65, so distance 65
      // at about 4 degrees clockwise from the top.
      const int32_t d = RoundToInt(std::sqrt(double(u) * u + double(v) * v));
      const double theta = std::atan2(double(u), double(-v)) / MathHelper::kRadiansPerDegree;
      int32_t phi = static_cast<int32_t>(angle + 15 * g + theta) % 360;
      // The remainder keeps the sign of a negative angle, so this brings it into 0..359.
      if (phi < 0) phi += 360;
      const double a = phi * MathHelper::kRadiansPerDegree;
      // Only the height is flattened, after turning, so the runes lie in the same tilted plane as
      // the rings.
      points[i] = {cx + RoundToInt(d * std::sin(a)), cy - ((s - 50) * RoundToInt(d * std::cos(a))) / 50};
    }
    Polyline(dc, points, rune.count);
  }
}

void DrawBeamBar(HDC dc, int16_t index, int32_t width) {
  // The index also selects the pen and brush, so it must stay within their eight entries.
  if (!dc || index < 0 || index >= 8) return;
  if (gg.g_PaleGradientPens[index]) SelectObject(dc, gg.g_PaleGradientPens[index]);
  if (gg.g_PaleGradientBrushes[index]) SelectObject(dc, gg.g_PaleGradientBrushes[index]);
  Gdi::FillRect(dc, kColumnHalf - width / 2, 0, width, 480);
}
