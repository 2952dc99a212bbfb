// A fixed-capacity array of entity pointers with holes: Add takes the first empty slot, Remove
// clears the first slot holding the entity, and users walk every slot, skipping empty ones.
#pragma once
#include <cstdint>
#include <memory>

class Entity;

class EntityList {
 public:
  explicit EntityList(int32_t capacity);
  ~EntityList();
  EntityList(const EntityList&) = delete;
  EntityList& operator=(const EntityList&) = delete;

  // 1 when stored; 0 when every slot is taken. Adding twice takes two slots.
  int32_t Add(Entity* entity);
  // 1 when a slot held it; 0 when it was not in the list.
  int32_t Remove(Entity* entity);
  void Clear();
  bool Contains(const Entity* entity) const;

  Entity* operator[](int32_t i) const { return slots[i]; }
  Entity** begin() const { return slots; }
  Entity** end() const { return slots + capacity; }

  Entity** slots = nullptr;
  int32_t capacity = 0;
};
