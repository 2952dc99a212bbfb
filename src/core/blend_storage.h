// The storage of the blend tables: 64 KB lookups indexed by source pixel x 256 + destination
// pixel that give the palette index to write. The renderer builds them (render/blend_tables.h);
// the world's effects and shots only pick one to draw with, so the storage sits below both.
#pragma once
#include <cstdint>

inline constexpr int32_t BLEND_TABLE_SIZE = 65536;

// The five full tables of g_BlendTables, by their index.
inline constexpr int32_t BLEND_ADD = 0, BLEND_SHADOW = 1, BLEND_LIGHT = 2, BLEND_STRONG = 3, BLEND_RED = 4;

extern uint8_t g_BlendTables[5][BLEND_TABLE_SIZE];
// Fire and smoke are computed for the 32 intensities of the baked particle frames only; the
// other 224 rows pass the destination through, so any picture drawn with them stays in bounds.
extern uint8_t g_FireTable[BLEND_TABLE_SIZE];
extern uint8_t g_SmokeTable[BLEND_TABLE_SIZE];
