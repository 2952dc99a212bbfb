/*
 * Looks up entities by a linear walk of the id list, and hands out the heroine's record.
 */
#include "world/entity_pools.h"

#include "core/game_globals.h"
#include "world/entity.h"
#include "world/entity_list.h"

Entity* FindEntityById(int32_t id) {
  if (!gg.g_EntitiesById) return nullptr;
  for (Entity* e : *gg.g_EntitiesById)
    if (e && e->id == id) return e;
  return nullptr;
}

Player* GetPlayer() { return gg.g_Player; }
