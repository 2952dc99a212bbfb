/*
 * The shared pointer starts at a do-nothing object, so early calls work.
 */
#include "world/world_actors.h"

namespace {
WorldActors g_nobody;
WorldActors* g_actors = &g_nobody;
}  // namespace

WorldActors& Actors() { return *g_actors; }
void SetWorldActors(WorldActors* actors) { g_actors = actors ? actors : &g_nobody; }
