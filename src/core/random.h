// The game's shared random generator. It yields 0..32767 on every platform (the C library's
// range differs between systems), and RandomBelow computes in 64 bits so that a large bound
// cannot overflow.
#pragma once
#include <cstdint>

void SeedRandom(uint32_t seed);
int32_t Random();                  // 0..32767
int32_t RandomBelow(int32_t n);    // Random() * n / 32768, truncated
