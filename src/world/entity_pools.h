// The entity pools and the five program-wide lists: made once at start-up, freed at shutdown.
// A pool slot is free while its record's active flag is 0; spawning takes the first free one.
#pragma once
#include <cstddef>
#include <cstdint>

class Entity;
class Player;

// Makes the five lists and every pool record, in the start-up order.
void CreateEntityPools();
// Frees them all (the records' owned circles with them) and clears the pointers.
void FreeEntityPools();

// The first registered entity with that id (the lowest slot wins), or null.
Entity* FindEntityById(int32_t id);
Player* GetPlayer();

// The first record of a pool whose active flag is 0; null when all are in use. A slot whose
// record is missing counts as no slot.
template <class T, size_t N>
T* FirstFreeSlot(T* (&pool)[N]) {
  for (T* e : pool)
    if (e && e->active == 0) return e;
  return nullptr;
}
