/*
 * Stores the pointers without owning the entities; freeing the list leaves them alone, and a full
 * list refuses new ones.
 */
#include "world/entity_list.h"

EntityList::EntityList(int32_t cap) : slots(new Entity*[cap > 0 ? cap : 0]()), capacity(cap > 0 ? cap : 0) {}

EntityList::~EntityList() {
  Clear();
  delete[] slots;
}

int32_t EntityList::Add(Entity* entity) {
  for (int32_t i = 0; i < capacity; ++i)
    if (!slots[i]) {
      slots[i] = entity;
      return 1;
    }
  return 0;
}

int32_t EntityList::Remove(Entity* entity) {
  // Empty slots are null, so a null argument would match one and report a removal that never
  // happened.
  if (!entity) return 0;
  for (int32_t i = 0; i < capacity; ++i)
    if (slots[i] == entity) {
      slots[i] = nullptr;
      return 1;
    }
  return 0;
}

void EntityList::Clear() {
  for (int32_t i = 0; i < capacity; ++i) slots[i] = nullptr;
}

bool EntityList::Contains(const Entity* entity) const {
  for (int32_t i = 0; i < capacity; ++i)
    if (slots[i] == entity) return true;
  return false;
}
