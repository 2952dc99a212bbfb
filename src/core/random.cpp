#include "core/random.h"

namespace {
uint32_t g_randomState = 1;
}

void SeedRandom(uint32_t seed) { g_randomState = seed; }

int32_t Random() {
  // The classic linear congruential step; the top 15 bits of the low word are the result.
  g_randomState = g_randomState * 1103515245u + 12345u;
  return static_cast<int32_t>((g_randomState >> 16) & 0x7FFF);
}

int32_t RandomBelow(int32_t n) {
  return static_cast<int32_t>(static_cast<int64_t>(Random()) * n / 32768);
}
