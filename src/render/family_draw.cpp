#include "render/family_draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "actors/boss_part.h"
#include "world/magic_circle.h"
#include "platform/device_context.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "world/anim_sequence.h"
#include "render/blend.h"
#include "render/blend_tables.h"
#include "render/light_and_circles.h"
#include "core/game_globals.h"
#include "core/map_cell.h"
#include "core/sheet_resources.h"
#include "world/area.h"
#include "world/character_kind.h"
#include "world/effect.h"
#include "world/gimmick.h"
#include "world/math_helper.h"
#include "world/shot.h"

namespace {

constexpr int32_t kLinkSheet = 2, kLinkCell = 6, kLinkStep = 160;
// Parts may carry parts of their own; a chain of parts deeper than this is a broken set-up.
constexpr int32_t kMaxPartDepth = 4;

// An entity in liquid is drawn in the pass behind the front tiles, whatever its layer, over all
// that the main pass drew: a drawing of it in the main pass as well would be covered pixel for
// pixel by that one, so the main pass leaves it out and the tint is worked out once a frame.
void DrawFrame(const Entity& e, bool liquid, Surface* dest, const View& view, int32_t pass) {
  if (!liquid) DrawEntityInLayer(e, dest, view, pass);
  else if (pass != kMainPass) DrawEntityInLiquid(e, dest, view);
}

void DrawCharacterAtDepth(const Character& c, Surface* dest, const View& view, int32_t pass, int32_t depth);

// Slots 31 down to 0, so lower slots cover higher ones and the character covers them all.
void DrawPartsAtDepth(const Character& c, Surface* dest, const View& view, int32_t pass, int32_t depth) {
  if (depth >= kMaxPartDepth) return;
  for (int32_t i = Character::kPartSlots - 1; i >= 0; --i) {
    const Character* part = c.parts[i];
    if (part && part != &c && part->active) DrawCharacterAtDepth(*part, dest, view, pass, depth + 1);
  }
}

void DrawCharacterAtDepth(const Character& c, Surface* dest, const View& view, int32_t pass, int32_t depth) {
  if (pass == kMainPass) {
    if (c.kind == chars::Kind::kChainPiston || c.kind == chars::Kind::kChainLift) DrawCharacterChain(c, dest, view);
    if (c.kind == chars::Kind::kRivalWitch && c.magicCircle) DrawMagicCircle(*c.magicCircle, dest, view);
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
  for (int32_t i = 0; i < g.width; i += kCellSize) {
    const int32_t piece = i == 0 ? 0 : (i < g.width - kCellSize ? 3 : 6);
    DrawSpriteRectWorld(dest, view, g.sheet->Cell(frame + piece), g.x + i, g.y, 0, 0, 32, 32);
  }
}

void DrawGimmickChain(const Gimmick& g, Surface* dest, const View& view) {
  if (!g.hasChain || g.chainLength <= 0 || !dest) return;
  SpriteSheetResource* resource = GimmickSheetResource(kLinkSheet);
  SpriteSheet* sheet = resource ? resource->EnsureLoaded() : nullptr;
  Surface* link = sheet ? sheet->Cell(kLinkCell) : nullptr;
  if (!link) return;
  const double a = (g.angle / 100) * MathHelper::kRadiansPerDegree;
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
  const int32_t col = std::clamp(c.x / kCellSize, 0, cols - 1);
  const int32_t px = c.x - 160, bottom = area->height + kCellSize;
  for (int32_t py = c.y + kCellSize; py < bottom; py += kCellSize) {
    const int32_t row = std::clamp((py + kCellSize) / kCellSize, 0, rows - 1);
    if (gg.g_MapGrid[col][row][0].block == 0) {
      DrawSpriteRectWorld(dest, view, link, px, py, 0, 0, 64, 32);
      continue;
    }
    // The ground: the link is cut where the cell above it ends, and the foot stands on it.
    const int32_t rest = std::clamp((kCellSize - py % kCellSize) / 10, 0, 32);
    DrawSpriteRectWorld(dest, view, link, px, py, 0, 0, 64, rest);
    DrawSpriteRectWorld(dest, view, link, px, (py / kCellSize) * kCellSize, 0, 32, 64, 32);
    return;
  }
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
      const double a = d * MathHelper::kRadiansPerDegree;
      sin_[d - kFirst] = std::sin(a);
      cos_[d - kFirst] = std::cos(a);
    }
  }
  double Sin(int32_t d) const { return d >= kFirst && d <= kLast ? sin_[d - kFirst] : std::sin(d * MathHelper::kRadiansPerDegree); }
  double Cos(int32_t d) const { return d >= kFirst && d <= kLast ? cos_[d - kFirst] : std::cos(d * MathHelper::kRadiansPerDegree); }

 private:
  double sin_[kLast - kFirst + 1], cos_[kLast - kFirst + 1];
};

}  // namespace

namespace {

constexpr int32_t kMaxArcPoints = 37;  // a full turn in steps of 10 degrees
constexpr int32_t kMaxBandPoints = 2 * kMaxArcPoints + 1;

// The band's outline: the first arc from a0 to a1, the second back from a1 to a0, closed; the
// number of points, 0 when the angles make no band.
int32_t ArcBandPoints(POINT* points, const ArcBand& band) {
  static const DegreeTable degrees;
  const int32_t a0 = band.a0, a1 = band.a1;
  if (a1 <= a0 || a1 - a0 > 360) return 0;
  const int32_t n = (a1 - a0 + 10) / 10;
  int32_t k = 0;
  auto at = [&](const ArcBand::Ellipse& e, int32_t d) {
    return POINT{e.cx + static_cast<int32_t>(e.rx * degrees.Sin(d)),
                 e.cy + static_cast<int32_t>(e.ry * degrees.Cos(d))};
  };
  for (int32_t i = 0; i < n; ++i) points[k++] = at(band.first, a0 + 10 * i);
  for (int32_t i = 0; i < n; ++i) points[k++] = at(band.second, a1 - 10 * i);
  points[k++] = points[0];
  return k;
}

// A band of the crescent: its two arcs centred at (64, cy), r across and 28 and 24 high, over
// the upper half for facing 0 and the lower half otherwise.
ArcBand CrescentBand(int32_t facing, int32_t cy, int32_t r) {
  const int16_t from = facing == 0 ? 90 : 270;
  return {.first = {64, cy, r, 28}, .second = {64, cy, r, 24}, .a0 = from, .a1 = static_cast<int16_t>(from + 180)};
}

using Bytes16 = uint8_t __attribute__((vector_size(16)));

// Copies the figure of a band into dest eight times, the k-th moved down by k times step rows
// (up when step is negative), each over the ones before: figure pixels 1 become inside[k], 2
// outline[k], 0 leave dest as it is. The figure's rows are dest's with margin rows above and
// below; it has ink only in the ink box's rows and columns.
struct InkBox {
  int32_t first = 0, last = -1;  // rows of the figure, inclusive
  int32_t left = 0, right = -1;  // columns, inclusive
};
void StampBands(const Surface& figure, int32_t margin, InkBox ink, Surface& dest, int32_t step,
                const uint8_t inside[8], const uint8_t outline[8]) {
  auto [first, last, left, right] = ink;
  const int32_t w = dest.width;
  left = std::max(left, 0);
  right = std::min(right, w - 1);
  if (first > last || left > right) return;
  // Whole 16-pixel pieces where they fit in the row, single pixels for what is left over at its
  // right end.
  const int32_t pieceFrom = left / 16 * 16, pieceTo = std::min((right / 16 + 1) * 16, w / 16 * 16);
  Bytes16 in16[8], out16[8];
  for (int32_t k = 0; k < 8; ++k)
    for (int i = 0; i < 16; ++i) in16[k][i] = inside[k], out16[k][i] = outline[k];
  const int32_t lowShift = std::min(0, 7 * step), highShift = std::max(0, 7 * step);
  const int32_t y0 = std::max(first - margin + lowShift, 0), y1 = std::min(last - margin + highShift + 1, dest.height);
  for (int32_t y = y0; y < y1; ++y) {
    // The bands with ink in this row, in drawing order.
    const uint8_t* rows[8];
    int32_t bands[8], count = 0;
    for (int32_t k = 0; k < 8; ++k) {
      const int32_t s = y + margin - step * k;
      if (s < first || s > last) continue;
      rows[count] = figure.Pixels() + static_cast<size_t>(s) * figure.width;
      bands[count++] = k;
    }
    uint8_t* to = dest.Pixels() + static_cast<size_t>(y) * w;
    for (int32_t x = pieceFrom; x < pieceTo; x += 16) {
      Bytes16 o;
      std::memcpy(&o, to + x, 16);
      for (int32_t i = 0; i < count; ++i) {
        Bytes16 v;
        std::memcpy(&v, rows[i] + x, 16);
        const Bytes16 isIn = reinterpret_cast<Bytes16>(v == 1), isOut = reinterpret_cast<Bytes16>(v == 2);
        o = (o & ~(isIn | isOut)) | (in16[bands[i]] & isIn) | (out16[bands[i]] & isOut);
      }
      std::memcpy(to + x, &o, 16);
    }
    for (int32_t x = pieceTo; x <= right; ++x) {
      for (int32_t i = 0; i < count; ++i)
        if (rows[i][x]) to[x] = rows[i][x] == 1 ? inside[bands[i]] : outline[bands[i]];
    }
  }
}

}  // namespace

void DrawArcBand(HDC dc, const ArcBand& band) {
  POINT points[kMaxBandPoints];
  const int32_t k = dc ? ArcBandPoints(points, band) : 0;
  if (k > 0) Polygon(dc, points, k);
}

void DrawCrescent(const Shot& shot) {
  Surface* band = gg.g_ScratchBand;
  if (!band) return;
  band->Clear();
  HDC dc = nullptr;
  if (band->GetDC(&dc) != DX_OK) return;
  const int32_t r = (shot.width / 10) / 2;
  // Each band's pen and brush as the drawing context has them selected (a missing one keeps the
  // one before).
  uint8_t inside[8], outline[8];
  bool oneWidth = true;
  for (int32_t k = 0; k < 8; ++k) {
    if (gg.g_VioletGradientPens[k]) SelectObject(dc, gg.g_VioletGradientPens[k]);
    if (gg.g_VioletGradientBrushes[k]) SelectObject(dc, gg.g_VioletGradientBrushes[k]);
    inside[k] = dc->IndexOf(dc->brush->colour);
    outline[k] = dc->pen->colour == dc->brush->colour ? inside[k] : dc->IndexOf(dc->pen->colour);
    oneWidth = oneWidth && dc->pen->width == (gg.g_VioletGradientPens[0] ? gg.g_VioletGradientPens[0] : dc->pen)->width;
  }
  // The eight bands are one figure two rows further down (or up) each time: it is drawn once into
  // a taller scratch, with margins that hold whatever of it the moves bring into the band, and
  // copied eight times in the bands' colours.
  constexpr int32_t kMargin = 16;
  static Surface figure;
  const int32_t down = shot.facing == 0 ? 2 : -2;
  if (oneWidth && (figure.width != band->width || figure.height != band->height + 2 * kMargin))
    oneWidth = figure.Init(nullptr, band->width, band->height + 2 * kMargin, CAPS_MEMORY_SURFACE, COLOUR_KEY_NONE, 1) ==
               DX_OK;
  HDC figureDc = nullptr;
  // The figure is kept clear between crescents: only the rows it drew in are cleared after use.
  if (oneWidth && figure.GetDC(&figureDc) == DX_OK) {
    SelectObject(figureDc, dc->pen);
    POINT points[kMaxBandPoints];
    const int32_t cy = kMargin + (shot.facing == 0 ? 28 : 12);
    const int32_t n = ArcBandPoints(points, CrescentBand(shot.facing, cy, r));
    PolygonOfIndices(figureDc, points, n, 1, 2);
    figure.ReleaseDC(figureDc);
    // The rows and columns the figure may have ink in: its corners' and a pen's width about them.
    int32_t first = figure.height, last = -1, left = figure.width, right = -1;
    for (int32_t i = 0; i < n; ++i) {
      first = std::min(first, points[i].y), last = std::max(last, points[i].y);
      left = std::min(left, points[i].x), right = std::max(right, points[i].x);
    }
    const int32_t pen = dc->pen->width;
    first = std::max(first - pen, 0);
    last = std::min(last + pen, figure.height - 1);
    StampBands(figure, kMargin, {.first = first, .last = last, .left = left - pen, .right = right + pen}, *band, down,
               inside, outline);
    if (last >= first)
      std::memset(figure.Pixels() + static_cast<size_t>(first) * figure.width, 0,
                  static_cast<size_t>(last - first + 1) * figure.width);
  } else {
    for (int32_t k = 0; k < 8; ++k) {
      if (gg.g_VioletGradientPens[k]) SelectObject(dc, gg.g_VioletGradientPens[k]);
      if (gg.g_VioletGradientBrushes[k]) SelectObject(dc, gg.g_VioletGradientBrushes[k]);
      DrawArcBand(dc, CrescentBand(shot.facing, shot.facing == 0 ? 28 + 2 * k : 12 - 2 * k, r));
    }
  }
  band->ReleaseDC(dc);
}

void BlendShotInPass(const Shot& shot, Surface* dest, const View& view, int32_t pass) {
  if (shot.Kind() != ShotKind::kCrescent) {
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
