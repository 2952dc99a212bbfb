/*
 * Recolours the heroine's picture by swapping palette indices. ApplyCostumeColours loads the
 * bitmap afresh, sends its pixels through the table from BuildCostumeRemap and makes a new sheet
 * that replaces g_PlayerSheet. It has to start from the resource each time, because a costume may
 * map several indices to one and cannot be undone.
 */
#include "render/costume_colours.h"

#include "actors/player.h"
#include "core/game_globals.h"
#include "core/key_colour.h"

#include "platform/display.h"
#include "platform/image_data.h"
#include "platform/sprite_sheet.h"
#include "world/entity_pools.h"

namespace {

// The clothes indices and what each costume puts in their place.
constexpr uint8_t kRemapped[15] = {72, 73, 74, 75, 76, 77, 78, 79, 160, 161, 163, 216, 217, 218, 219};
// Columns pair with kRemapped and the row is costume - 1: costume 2 turns 72 into 88 and 216 into
// 81. Costume 1 is not the identity, as it turns 160 into 100.
constexpr uint8_t kCostumeRows[COSTUMES][15] = {
    {72, 73, 74, 75, 76, 77, 78, 79, 100, 101, 103, 76, 77, 78, 79},
    {88, 89, 90, 91, 39, 127, 47, 55, 100, 101, 103, 81, 81, 82, 83},
    {39, 127, 47, 55, 84, 85, 86, 87, 100, 101, 103, 81, 81, 82, 83},
    {39, 127, 47, 55, 61, 62, 63, 42, 39, 165, 167, 61, 62, 63, 42},
    {97, 98, 99, 46, 112, 113, 114, 115, 100, 101, 103, 81, 81, 82, 83},
    {164, 165, 166, 167, 39, 127, 47, 55, 39, 165, 167, 164, 165, 166, 167},
    {108, 109, 110, 111, 55, 48, 40, 32, 39, 165, 167, 55, 48, 40, 32},
    {55, 48, 40, 32, 31, 39, 127, 47, 39, 165, 167, 55, 48, 40, 32},
    {84, 85, 86, 87, 108, 109, 110, 111, 100, 101, 103, 108, 109, 110, 111},
    {88, 88, 89, 90, 112, 112, 113, 114, 100, 101, 103, 81, 81, 82, 83},
    {92, 93, 94, 95, 72, 73, 74, 75, 100, 101, 103, 81, 81, 82, 83},
    {96, 97, 98, 99, 164, 165, 166, 167, 100, 101, 103, 164, 165, 166, 167},
};

}  // namespace

void BuildCostumeRemap(int32_t costume, uint8_t remap[256]) {
  for (int32_t i = 0; i < 256; ++i) remap[i] = static_cast<uint8_t>(i);
  if (costume < 1 || costume > COSTUMES) return;
  for (int32_t k = 0; k < 15; ++k) remap[kRemapped[k]] = kCostumeRows[costume - 1][k];
}

int32_t ApplyCostumeColours(Display* display, int32_t costume) {
  if (g_PlayerSheet && g_PlayerSheetCostume == costume) return 1;
  if (!display) return 0;
  ImageData image;
  // The remap works on one-byte palette indices, so another pixel depth is refused.
  if (!image.LoadBitmapResource(PLAYER_BITMAP) || image.header.biBitCount != 8) return 0;
  uint8_t remap[256];
  BuildCostumeRemap(costume, remap);
  const size_t size = static_cast<size_t>(image.stride) * image.header.biHeight;
  for (size_t i = 0; i < size; ++i) image.pixels[i] = remap[image.pixels[i]];
  SpriteSheet* built = nullptr;
  // On failure the old sheet and its costume number both stay in use.
  if (!display->CreateSpriteSheet(&built, &image, PLAYER_CELL, PLAYER_CELL, 0, kKeyColour, 0, 1, 1) || !built)
    return 0;
  SpriteSheet* old = g_PlayerSheet;
  // The heroine draws from her record's sheet: point it at the new one before the old goes.
  if (Player* heroine = GetPlayer(); old && heroine && heroine->sheet == old) heroine->sheet = built;
  if (old && old->parent) old->parent->DestroyChild(old->indexInParent);
  // Sheet and number change together, since the early return at the top relies on the pair.
  g_PlayerSheet = built;
  g_PlayerSheetCostume = costume;
  return 1;
}
