#include "render/family_draw.h"

#include <algorithm>
#include <cmath>

#include "actors/boss_part.h"
#include "actors/magic_circle.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "render/anim_seq.h"
#include "render/blend.h"
#include "render/blend_tables.h"
#include "render/light_and_circles.h"
#include "shell/game_globals.h"
#include "shell/sheet_resources.h"
#include "world/area.h"
#include "world/effect.h"
#include "world/gimmick.h"
#include "world/shot.h"

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;
constexpr int32_t kMainPass = 2;
constexpr int32_t kLinkSheet = 2, kLinkCell = 6, kLinkStep = 160;
// Parts may carry parts of their own; a chain of parts deeper than this is a broken set-up.
constexpr int32_t kMaxPartDepth = 4;

void DrawFrame(const Entity& e, bool liquid, Surface* dest, const View& view, int32_t pass) {
  if (liquid) DrawEntityInLiquid(e, dest, view);
  else DrawEntityInLayer(e, dest, view, pass);
}

void DrawCharacterAtDepth(const Character& c, Surface* dest, const View& view, int32_t pass, int32_t depth);

void DrawPartsAtDepth(const Character& c, Surface* dest, const View& view, int32_t pass, int32_t depth) {
  if (depth >= kMaxPartDepth) return;
  for (int32_t i = Character::kPartSlots - 1; i >= 0; --i) {
    const Character* part = c.parts[i];
    if (part && part != &c && part->active) DrawCharacterAtDepth(*part, dest, view, pass, depth + 1);
  }
}

void DrawCharacterAtDepth(const Character& c, Surface* dest, const View& view, int32_t pass, int32_t depth) {
  if (pass == kMainPass) {
    if (c.kind == kChainedCharacterA || c.kind == kChainedCharacterB) DrawCharacterChain(c, dest, view);
    if (c.kind == kCircleCharacter && c.magicCircle) DrawMagicCircle(*c.magicCircle, dest, view);
  }
  if (c.hasParts) DrawPartsAtDepth(c, dest, view, pass, depth);
  DrawFrame(c, c.immersion != 0 && c.blinkMode == 0 && c.drawMode == 1, dest, view, pass);
}

}  // namespace

void DrawGimmickBar(const Gimmick& g, Surface* dest, const View& view) {
  if (!g.sheet) return;
  int32_t frame = g.baseFrame;
  if (g.anim) {
    if (g.animFrame < 0 || g.animFrame >= std::min(g.anim->frameCount, ANIM_SEQ_FRAMES) ||
        g.anim->frames[g.animFrame] < 0)
      return;
    frame += g.anim->frames[g.animFrame];
  }
  for (int32_t i = 0; i < g.width; i += 320) {
    const int32_t piece = i == 0 ? 0 : (i < g.width - 320 ? 3 : 6);
    DrawSpriteRectWorld(dest, view, g.sheet->Cell(frame + piece), g.x + i, g.y, 0, 0, 32, 32);
  }
}

void DrawGimmickChain(const Gimmick& g, Surface* dest, const View& view) {
  if (!g.hasChain || g.chainLength <= 0 || !dest) return;
  SpriteSheetResource* resource = gg.g_GimmickSheetResources[kLinkSheet];
  SpriteSheet* sheet = resource ? resource->EnsureLoaded() : nullptr;
  Surface* link = sheet ? sheet->Cell(kLinkCell) : nullptr;
  if (!link) return;
  const double a = (g.angle / 100) * kDegree;
  const double sinA = std::sin(a), cosA = std::cos(a);
  for (int32_t d = 0; d < g.chainLength; d += kLinkStep)
    DrawSurfaceWorld(dest, view, link, g.boxLeft + RoundToInt(sinA * d), g.boxTop - RoundToInt(cosA * d),
                     link->width, link->height);
}

void DrawGimmickInPass(const Gimmick& g, Surface* dest, const View& view, int32_t pass) {
  if (g.kind == kBarGimmick) {
    DrawGimmickBar(g, dest, view);
    return;
  }
  if (pass == kMainPass) DrawGimmickChain(g, dest, view);
  if (g.immersion != 0) {
    if (g.drawMode != 1) return;
    if (g.liquidProbe == 1) {
      DrawEntityInLiquid(g, dest, view);
      return;
    }
  }
  DrawEntityInLayer(g, dest, view, pass);
}

void DrawCharacterChain(const Character& c, Surface* dest, const View& view) {
  const Area* area = gg.g_CurrentArea;
  if (!area || !c.sheet || !dest) return;
  Surface* link = c.sheet->Cell(c.linkFrame);
  if (!link) return;
  const int32_t cols = std::clamp(area->cols, 1, kMapGridCols), rows = std::clamp(area->rows, 1, kMapGridRows);
  const int32_t col = std::clamp(c.x / 320, 0, cols - 1);
  const int32_t px = c.x - 160, bottom = area->height + 320;
  for (int32_t py = c.y + 320; py < bottom; py += 320) {
    const int32_t row = std::clamp((py + 320) / 320, 0, rows - 1);
    if (gg.g_MapGrid[col][row][0].block == 0) {
      DrawSpriteRectWorld(dest, view, link, px, py, 0, 0, 64, 32);
      continue;
    }
    // The ground: the link is cut where the cell above it ends, and the foot stands on it.
    const int32_t rest = std::clamp((320 - py % 320) / 10, 0, 32);
    DrawSpriteRectWorld(dest, view, link, px, py, 0, 0, 64, rest);
    DrawSpriteRectWorld(dest, view, link, px, (py / 320) * 320, 0, 32, 64, 32);
    return;
  }
}

void DrawCharacterParts(const Character& c, Surface* dest, const View& view, int32_t pass) {
  DrawPartsAtDepth(c, dest, view, pass, 0);
}

void DrawCharacterInPass(const Character& c, Surface* dest, const View& view, int32_t pass) {
  DrawCharacterAtDepth(c, dest, view, pass, 0);
}

namespace {

// Sines and cosines of whole degrees over the turns the bands are drawn in, worked out once
// exactly as they would be for each point.
class DegreeTable {
 public:
  static constexpr int32_t kFirst = -360, kLast = 720;
  DegreeTable() {
    for (int32_t d = kFirst; d <= kLast; ++d) {
      const double a = d * kDegree;
      sin_[d - kFirst] = std::sin(a);
      cos_[d - kFirst] = std::cos(a);
    }
  }
  double Sin(int32_t d) const { return d >= kFirst && d <= kLast ? sin_[d - kFirst] : std::sin(d * kDegree); }
  double Cos(int32_t d) const { return d >= kFirst && d <= kLast ? cos_[d - kFirst] : std::cos(d * kDegree); }

 private:
  double sin_[kLast - kFirst + 1], cos_[kLast - kFirst + 1];
};

}  // namespace

void DrawArcBand(HDC dc, int32_t cx0, int32_t cy0, int32_t rx0, int32_t ry0, int32_t cx1, int32_t cy1, int32_t rx1,
                 int32_t ry1, int16_t a0, int16_t a1) {
  constexpr int32_t kMaxArcPoints = 37;  // a full turn in steps of 10 degrees
  static const DegreeTable degrees;
  if (!dc || a1 <= a0 || a1 - a0 > 360) return;
  const int32_t n = (a1 - a0 + 10) / 10;
  POINT points[2 * kMaxArcPoints + 1];
  int32_t k = 0;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t d = a0 + 10 * i;
    points[k++] = {cx0 + static_cast<int32_t>(rx0 * degrees.Sin(d)), cy0 + static_cast<int32_t>(ry0 * degrees.Cos(d))};
  }
  for (int32_t i = 0; i < n; ++i) {
    const int32_t d = a1 - 10 * i;
    points[k++] = {cx1 + static_cast<int32_t>(rx1 * degrees.Sin(d)), cy1 + static_cast<int32_t>(ry1 * degrees.Cos(d))};
  }
  points[k++] = points[0];
  Polygon(dc, points, k);
}

void DrawCrescent(const Shot& shot) {
  Surface* band = gg.g_ScratchBand;
  if (!band) return;
  band->Clear();
  HDC dc = nullptr;
  if (band->GetDC(&dc) != DX_OK) return;
  const int32_t r = (shot.width / 10) / 2;
  for (int32_t k = 0; k < 8; ++k) {
    if (gg.g_VioletGradientPens[k]) SelectObject(dc, gg.g_VioletGradientPens[k]);
    if (gg.g_VioletGradientBrushes[k]) SelectObject(dc, gg.g_VioletGradientBrushes[k]);
    if (shot.facing == 0) {
      const int32_t cy = 28 + 2 * k;
      DrawArcBand(dc, 64, cy, r, 28, 64, cy, r, 24, 90, 270);
    } else {
      const int32_t cy = 12 - 2 * k;
      DrawArcBand(dc, 64, cy, r, 28, 64, cy, r, 24, 270, 450);
    }
  }
  band->ReleaseDC(dc);
}

void BlendShotInPass(const Shot& shot, Surface* dest, const View& view, int32_t pass) {
  if (shot.kind != kCrescentShot) {
    BlendEntityInLayer(shot, dest, view, pass);
    return;
  }
  Surface* band = gg.g_ScratchBand;
  if (!band || !dest) return;
  const int32_t sx = (shot.x - view.x) / 10 + shot.hotspotX, sy = (shot.y - view.y) / 10 + shot.hotspotY;
  // The blend cuts the band anyway; a crescent wholly off the screen is not worth drawing.
  if (sx + band->width < 0 || sy + band->height < 0 || sx >= view.w / 10 || sy >= view.h / 10) return;
  DrawCrescent(shot);
  BlendTo(band, dest, sx, sy, g_BlendTables[BLEND_ADD]);
}
