// The entity pools and the five program-wide lists: made once at start-up, freed at shutdown.
// Making them also gives the world the actors' answers (world/world_actors.h).
#pragma once

// Makes the five lists and every pool record, in the start-up order.
void CreateEntityPools();
// Frees them all (the records' owned circles with them) and clears the pointers.
void FreeEntityPools();
