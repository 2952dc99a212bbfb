/*
 * Provides the static, zero-initialised memory for the blend lookups.
 */
#include "core/blend_storage.h"

uint8_t g_BlendTables[5][BLEND_TABLE_SIZE];
uint8_t g_FireTable[BLEND_TABLE_SIZE];
uint8_t g_SmokeTable[BLEND_TABLE_SIZE];
