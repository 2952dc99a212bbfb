/*
 * Checks which sheet cell an entity shows, whether its sprite reaches the view, and which pixels
 * the plain, blended and liquid draws leave behind. The fixture supplies a sheet, an entity on
 * layer 2 and a zeroed 64 x 48 surface; a test changes a few entity fields, calls the draw
 * functions and reads pixels back through At. Positions and cell sizes of the entity are in tenths
 * of a pixel, while its hotspot is in whole pixels.
 */
#include "render/entity_draw.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/display.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "world/anim_sequence.h"
#include "render/blend_tables.h"
#include "core/game_globals.h"
#include "world/entity.h"

namespace {

class EntityDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    // 30 cells of 4 x 4, cell k filled with k + 1.
    ASSERT_EQ(display.CreateBlankSpriteSheet(&sheet, 30, 4, 4, 0, 0, 1), 1);
    // The fill starts at 1 because 0 is both the sheet's key and the background, so a drawn pixel
    // always differs from an untouched one.
    for (int32_t k = 0; k < 30; ++k) std::memset(sheet->Cell(k)->Pixels(), k + 1, 16);
    entity.sheet = sheet;
    entity.cellWidth = entity.cellHeight = 40;
    entity.drawMode = 1;
    entity.layer = 2;
    dest = std::make_unique<Surface>();
    ASSERT_EQ(dest->Init(nullptr, 64, 48, CAPS_MEMORY_SURFACE, COLOUR_KEY_NONE, 1), 0);
  }
  void TearDown() override { display.DestroyTree(); }
  uint8_t At(int32_t x, int32_t y) const { return dest->Pixels()[y * 64 + x]; }

  Display display;
  SpriteSheet* sheet = nullptr;
  Entity entity;
  std::unique_ptr<Surface> dest;
  View view{0, 0, 640, 480};
};

TEST_F(EntityDraw, CurrentFrameHiddenFramesAndMissingCells) {
  AnimSeq seq;
  InitAnimSeqRange(&seq, 0, 5, 1, 0);
  seq.frames[3] = 3;
  seq.frames[4] = -1;
  entity.anim = &seq;
  entity.baseFrame = 16;
  entity.animFrame = 3;
  entity.facing = 1;
  entity.rightFrameOffset = 7;
  // Facing 1 adds the right-hand offset: base 16 + sequence frame 3 + offset 7 = cell 26.
  EXPECT_EQ(EntityFrameCell(entity), sheet->Cell(26));
  entity.animFrame = 4;
  // A frame of -1 hides the entity. Added up like the others it would give 16 - 1 + 7 = 22, a cell
  // that exists, so it has to be caught before the sum.
  EXPECT_EQ(EntityFrameCell(entity), nullptr);
  entity.animFrame = 3;
  entity.rightFrameOffset = 20;  // cell 39: beyond the sheet
  EXPECT_EQ(EntityFrameCell(entity), nullptr);
  // The pass matches the entity's layer, so only the missing cell keeps this draw from leaving
  // pixels.
  DrawEntityInLayer(entity, dest.get(), view, 2);
  entity.sheet = nullptr;
  EXPECT_EQ(EntityFrameCell(entity), nullptr);
  DrawEntityInLayer(entity, dest.get(), view, 2);
  for (int32_t i = 0; i < 64 * 48; ++i) ASSERT_EQ(dest->Pixels()[i], 0);
}

TEST_F(EntityDraw, VisibilityAtTheEdgesAndPasses) {
  int32_t sx, sy;
  entity.x = -40;  // right edge exactly at screen x 0
  EXPECT_TRUE(EntitySpriteOnScreen(entity, view, &sx, &sy));
  entity.x = -50;
  EXPECT_FALSE(EntitySpriteOnScreen(entity, view, &sx, &sy));

  entity.x = 100;
  entity.y = 50;
  entity.hotspotX = -2;
  DrawEntityInLayer(entity, dest.get(), view, 3);  // another pass
  EXPECT_EQ(At(8, 5), 0);
  DrawEntityInLayer(entity, dest.get(), view, 2);
  EXPECT_EQ(At(7, 5), 0);
  // x is 100 / 10 - 2 for the hotspot = 8 and y is 50 / 10 = 5; the 4 x 4 cell ends at (11, 8).
  EXPECT_EQ(At(8, 5), 1);
  EXPECT_EQ(At(11, 8), 1);

  // Blended through the entity's own table in draw mode 2 only.
  static uint8_t table[BLEND_TABLE_SIZE];
  for (int32_t i = 0; i < BLEND_TABLE_SIZE; ++i) table[i] = static_cast<uint8_t>(100 + (i >> 8));
  entity.blendTable = table;
  BlendEntityInLayer(entity, dest.get(), view, 2);
  EXPECT_EQ(At(8, 5), 1);
  entity.drawMode = 2;
  BlendEntityInLayer(entity, dest.get(), view, 2);
  // Sprite and background are both 1 here, so the table index is 256 + 1 and the result 100 + 1.
  EXPECT_EQ(At(8, 5), 101);
}

TEST_F(EntityDraw, LiquidTintsOnlyTheWetHalfWhereTheSpriteHasPixels) {
  Surface* scratch = nullptr;
  ASSERT_EQ(display.CreateSurface(&scratch, 160, 160, 0, 0, 1), 1);
  SpriteSheet* effects = nullptr;
  ASSERT_EQ(display.CreateBlankSpriteSheet(&effects, 32, 32, 32, 0, 0, 1), 1);
  for (int32_t k = 0; k < 32; ++k) std::memset(effects->Cell(k)->Pixels(), 7, 32 * 32);
  Surface* savedScratch = gg.g_ScratchSprite;
  SpriteSheet* savedEffects = gg.g_EffectSheet;
  // Swapped only after the last ASSERT, since a failing one returns at once and would skip the
  // restore below.
  gg.g_ScratchSprite = scratch;
  gg.g_EffectSheet = effects;
  for (int32_t i = 0; i < BLEND_TABLE_SIZE; ++i) g_BlendTables[BLEND_LIGHT][i] = 200;
  gg.g_MapGrid[0][0][0].kind = 102;  // cell (0, 0) wet, cell (1, 0) dry
  gg.g_MapGrid[1][0][0].kind = 0;

  // A 4 x 4 sprite straddling the cell border at x = 32 pixels, with a hole in its top-left.
  std::memset(sheet->Cell(0)->Pixels(), 5, 16);
  sheet->Cell(0)->Pixels()[0] = 0;
  entity.x = 300;
  entity.y = 0;
  DrawEntityInLiquid(entity, dest.get(), view);
  EXPECT_EQ(At(30, 0), 0);    // the hole stays a hole
  EXPECT_EQ(At(31, 0), 200);  // wet half tinted
  EXPECT_EQ(At(31, 3), 200);
  EXPECT_EQ(At(32, 0), 5);  // dry half as drawn
  EXPECT_EQ(At(33, 3), 5);

  gg.g_MapGrid[0][0][0].kind = 0;
  gg.g_ScratchSprite = savedScratch;
  gg.g_EffectSheet = savedEffects;
}

}  // namespace
