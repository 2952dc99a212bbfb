/*
 * Draws single entities and loose surfaces given in world positions, which are tenths of a pixel.
 * The entity functions filter by draw mode and layer where that applies, cull with
 * EntitySpriteOnScreen, pick the picture with EntityFrameCell and then blit or blend it. Liquid
 * takes a detour: the frame goes into the shared scratch sprite, is tinted there and copied out,
 * so the scratch holds nothing lasting between calls.
 */
#include "render/entity_draw.h"

#include <algorithm>

#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "world/anim_sequence.h"
#include "render/blend.h"
#include "render/blend_tables.h"
#include "core/game_globals.h"
#include "world/area.h"
#include "world/effect.h"
#include "world/entity.h"

namespace {

// The glow's cell in the large sheet and its side in pixels, which is also the size drawn at age
// 1000.
constexpr int32_t kGlowCell = 2, kGlowSize = 96;

// The first of the four liquid-surface pictures over a cell kind; -1 for dry kinds.
int32_t LiquidPicture(int32_t kind) {
  // TintLiquidCells adds 0 to 3 to the result, so each number returned here must begin a run of
  // four pictures.
  switch (kind) {
    case 101: case 182: case 201: case 262: return 20;
    case 102: case 202: return 16;
    case 103: return 28;
    case 104: return 24;
    default: return -1;
  }
}

bool Overlaps(const View& view, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  // The sprite's rectangle is in pixels and the view in tenths. A sprite that only touches the
  // left or top edge still passes, which is harmless as blits are cut.
  return sx + w >= 0 && sy + h >= 0 && sx < view.w / 10 && sy < view.h / 10;
}

}  // namespace

Surface* EntityFrameCell(const Entity& e) {
  if (!e.sheet) return nullptr;
  int32_t f = e.baseFrame;
  if (e.anim) {
    // The smaller limit keeps the index inside the frames array even if frameCount is larger.
    if (e.animFrame < 0 || e.animFrame >= std::min(e.anim->frameCount, ANIM_SEQ_FRAMES)) return nullptr;
    const int32_t entry = e.anim->frames[e.animFrame];
    // A negative entry is a frame in which the entity is hidden.
    if (entry < 0) return nullptr;
    f += entry;
  }
  // Added with or without an animation: base 8, entry 2 and an offset of 4 give cell 14 when
  // facing is 1.
  if (e.facing == 1) f += e.rightFrameOffset;
  return e.sheet->Cell(f);  // null beyond the sheet's cells
}

bool EntitySpriteOnScreen(const Entity& e, const View& view, int32_t* sx, int32_t* sy) {
  *sx = (e.x - view.x) / 10 + e.hotspotX;
  *sy = (e.y - view.y) / 10 + e.hotspotY;
  // The position is written even when the answer is false. Hotspots are whole pixels, added after
  // the division: x 1234, view 1000 and hotspot -16 give 23 - 16 = 7.
  return Overlaps(view, *sx, *sy, e.cellWidth / 10, e.cellHeight / 10);
}

void DrawEntityInLayer(const Entity& e, Surface* dest, const View& view, int32_t pass) {
  int32_t sx, sy;
  if (e.drawMode != 1 || e.layer != pass || !dest || !EntitySpriteOnScreen(e, view, &sx, &sy)) return;
  if (Surface* cell = EntityFrameCell(e)) cell->BltTo(dest, sx, sy);
}

void BlendEntityInLayer(const Entity& e, Surface* dest, const View& view, int32_t pass) {
  int32_t sx, sy;
  // Mode 2 here and mode 1 in DrawEntityInLayer exclude each other, so calling both for an entity
  // draws it at most once.
  if (e.drawMode != 2 || e.layer != pass || !dest || !e.blendTable || !EntitySpriteOnScreen(e, view, &sx, &sy))
    return;
  if (Surface* cell = EntityFrameCell(e)) BlendTo(cell, dest, sx, sy, e.blendTable);
}

void DrawEntityFrameAt(const Entity& e, Surface* dest, int32_t x, int32_t y) {
  if (!dest) return;
  if (Surface* cell = EntityFrameCell(e)) cell->BltTo(dest, x, y);
}

void TintLiquidCells(Surface* surface, int32_t left, int32_t top, int32_t width, int32_t height) {
  const Area* area = gg.g_CurrentArea;
  // Lock is tried last, so no early return leaves the surface locked.
  if (!surface || !gg.g_EffectSheet || surface->Lock() != DX_OK) return;
  const int32_t wave = area ? area->wave : 0;
  // The grid's own size caps the area's, which keeps the g_MapGrid lookup in bounds.
  const int32_t cols = area ? std::min(area->cols, kMapGridCols) : kMapGridCols;
  const int32_t rows = area ? std::min(area->rows, kMapGridRows) : kMapGridRows;
  // Cells left of or above the map are dry: floor division keeps them off column and row 0.
  auto floorDiv = [](int32_t v, int32_t d) { return v >= 0 ? v / d : -((-v + d - 1) / d); };
  // Always 0 to d - 1: for -5 and 320 the division gives -1 and the remainder 315.
  auto floorMod = [&](int32_t v, int32_t d) { return v - floorDiv(v, d) * d; };
  // The bounds are inclusive because a picture one cell wide that starts inside a cell reaches
  // into the next one.
  for (int32_t j = 0; j <= height / kCellSize; ++j) {
    for (int32_t k = 0; k <= width / kCellSize; ++k) {
      const int32_t col = floorDiv(left, kCellSize) + k, row = floorDiv(top, kCellSize) + j;
      if (col < 0 || row < 0 || col >= cols || row >= rows) continue;
      const int32_t first = LiquidPicture(gg.g_MapGrid[col][row][0].kind);
      if (first < 0) continue;
      // Each picture lasts 20 counts of wave: wave 45 gives 2, so a liquid starting at 20 shows
      // cell 22.
      Surface* picture = gg.g_EffectSheet->Cell(first + (wave / 20) % 4);
      // Shifts the pictures onto the world's grid: when left lies 80 tenths into a cell, they
      // start at -8, 24, 56 and so on.
      BlendToMode(picture, surface, k * 32 - floorMod(left, kCellSize) / 10, j * 32 - floorMod(top, kCellSize) / 10,
                  g_BlendTables[BLEND_LIGHT], BLEND_BOTH);
    }
  }
  surface->Unlock();
}

void DrawEntityInLiquid(const Entity& e, Surface* dest, const View& view) {
  Surface* scratch = gg.g_ScratchSprite;
  int32_t sx, sy;
  if (!dest || !scratch || !EntitySpriteOnScreen(e, view, &sx, &sy)) return;
  scratch->Clear();
  DrawEntityFrameAt(e, scratch, 0, 0);
  // The frame sits at the scratch's corner, so the tint needs that corner's world point; the
  // hotspot goes from pixels to tenths.
  TintLiquidCells(scratch, e.x + e.hotspotX * 10, e.y + e.hotspotY * 10, e.cellWidth, e.cellHeight);
  const int32_t w = std::min(e.cellWidth / 10, scratch->width), h = std::min(e.cellHeight / 10, scratch->height);
  if (w > 0 && h > 0) scratch->BltRectTo(dest, sx, sy, 0, 0, w, h);
}

void DrawEffectInPass(const Effect& effect, Surface* dest, const View& view, int32_t pass) {
  if (effect.Kind() != EffectKind::kShadowGlow && effect.Kind() != EffectKind::kLightGlow) {
    DrawEntityInLayer(effect, dest, view, pass);
    return;
  }
  // Age 500 gives 48 pixels. Up to age 10 the size truncates to 0 and nothing is drawn.
  const int32_t size = effect.age * kGlowSize / 1000;
  if (size <= 0 || !gg.g_LargeSheet) return;
  Surface* glow = gg.g_LargeSheet->Cell(kGlowCell);
  const uint8_t* table = g_BlendTables[effect.Kind() == EffectKind::kShadowGlow ? BLEND_SHADOW : BLEND_ADD];
  BlendSpriteCentred(dest, view,
                     {.source = glow, .table = table, .centreX = effect.x + effect.width / 2,
                      .centreY = effect.y + effect.height / 2, .srcW = kGlowSize, .srcH = kGlowSize, .dstW = size,
                      .dstH = size});
}

void DrawSurfaceWorld(Surface* dest, const View& view, Surface* surface, int32_t worldX, int32_t worldY, int32_t w,
                      int32_t h) {
  if (!dest || !surface) return;
  const int32_t sx = (worldX - view.x) / 10, sy = (worldY - view.y) / 10;
  // Here w and h serve only the culling; the surface is blitted whole.
  if (Overlaps(view, sx, sy, w, h)) surface->BltTo(dest, sx, sy);
}

void DrawSpriteRectWorld(Surface* dest, const View& view, Surface* surface, int32_t worldX, int32_t worldY,
                         int32_t srcX, int32_t srcY, int32_t w, int32_t h) {
  // A height of 0 is an ordinary case: DrawCharacterChain can cut its last link to less than a
  // pixel.
  if (!dest || !surface || w <= 0 || h <= 0) return;
  const int32_t sx = (worldX - view.x) / 10, sy = (worldY - view.y) / 10;
  if (Overlaps(view, sx, sy, w, h)) surface->BltRectTo(dest, sx, sy, srcX, srcY, w, h);
}
