// The heroine's twelve costumes: one picture, rebuilt into her sprite sheet after some palette
// indices of the clothes are swapped for others.
#pragma once
#include <cstdint>

#include "actors/heroine_sheet.h"
#include "core/fixed_sheets.h"

class Display;

inline constexpr uint32_t PLAYER_BITMAP = 200;
inline constexpr int32_t PLAYER_CELL = FixedSheetOf(PLAYER_BITMAP).cellWidth;  // square cells
static_assert(PLAYER_CELL > 0 && FixedSheetOf(PLAYER_BITMAP).cellHeight == PLAYER_CELL);
inline constexpr int32_t COSTUMES = 12;

// The 256-entry pixel remap of a costume; a costume outside 1..12 is the identity.
void BuildCostumeRemap(int32_t costume, uint8_t remap[256]);
// Builds g_PlayerSheet for the costume unless it already is; the old sheet is replaced only once
// the new one exists. 1 when the sheet stands for the costume afterwards.
int32_t ApplyCostumeColours(Display* display, int32_t costume);
