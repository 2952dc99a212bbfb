// The colours an 8-bit display reserves for itself: ten at each end of the palette. The game's
// window palette keeps them and follows its own palette in between.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

inline constexpr int32_t kReservedColours = 20;

struct SystemColour {
  uint8_t index, red, green, blue;
};

inline constexpr SystemColour kSystemColours[kReservedColours] = {
    {0, 0, 0, 0},         {1, 128, 0, 0},       {2, 0, 128, 0},       {3, 128, 128, 0},
    {4, 0, 0, 128},       {5, 128, 0, 128},     {6, 0, 128, 128},     {7, 192, 192, 192},
    {8, 192, 220, 192},   {9, 166, 202, 240},   {246, 255, 251, 240}, {247, 160, 160, 164},
    {248, 128, 128, 128}, {249, 255, 0, 0},     {250, 0, 255, 0},     {251, 255, 255, 0},
    {252, 0, 0, 255},     {253, 255, 0, 255},   {254, 0, 255, 255},   {255, 255, 255, 255},
};

// The full 256 entries as the system reports them: the reserved colours, black in between.
void FillSystemPalette(PALETTEENTRY out[256]);
