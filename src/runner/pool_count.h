// How many records of a pool are active.
#pragma once
#include <cstddef>
#include <cstdint>

namespace runner {

template <class T, size_t N>
int64_t ActiveIn(T* (&pool)[N]) {
  int64_t n = 0;
  for (T* e : pool) n += e && e->active ? 1 : 0;
  return n;
}

}  // namespace runner
