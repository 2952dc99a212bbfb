// Finding entities in the pools and the program-wide lists. The pools are made once at start-up
// and freed at shutdown by the actors' floor (actors/actor_pools.h), which owns the records of
// the heroine, characters, companions and boss parts. A pool slot is free while its record's
// active flag is 0; spawning takes the first free one.
#pragma once
#include <cstddef>
#include <cstdint>

class Entity;
class Player;

// The first registered entity with that id (the lowest slot wins), or null.
Entity* FindEntityById(int32_t id);
// The heroine's record, or null before the pools are made: the world and every floor above read
// her through it.
Player* GetPlayer();

// The first record of a pool whose active flag is 0; null when all are in use. A slot whose
// record is missing counts as no slot.
template <class T, size_t N>
T* FirstFreeSlot(T* (&pool)[N]) {
  for (T* e : pool)
    if (e && e->active == 0) return e;
  return nullptr;
}
