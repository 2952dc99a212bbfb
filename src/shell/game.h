// Running the game object (render/game.h): the run routine with its start-up, the opening logo
// and the title loop, the assets, and the catalogue of stages, groups and areas.
#pragma once
#include <cstdint>

#include "platform/win_types.h"
#include "render/game.h"

// The new-game progress at the difficulty setting; also turns the information panel off.
void ResetProgressForNewGame();
// Builds the stage records, groups and areas from the catalogue rows. False when an area's map
// is missing or broken (the fatal message is then recorded).
bool BuildAreaCatalog();
// Frees the catalogue's records and empties the three tables.
void FreeAreaCatalog();
// The run routine: start-up, the opening logo, then the title loop; returns on quitting or when
// the devices cannot be started (the fatal message is then recorded).
void RunGameRoutine(Game& game, HWND window, HINSTANCE instance);
// Devices, display, palette, pictures, blend tables, sounds, voices and music; 1 or 0.
int32_t LoadAllAssets(Game& game, HINSTANCE instance);
// The pens, brushes and fonts made by the run routine.
void DeleteGdiObjects();
