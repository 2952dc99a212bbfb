// One picture of the current area in the display's back buffer: the background, the two tile
// layers and every pool in its fixed order of pools and passes, with the translucent pictures
// blended under two locks of the back buffer, and the text panel while it is shown.
#pragma once
#include <cstdint>

#include "render/entity_draw.h"
#include "render/tile_layer.h"

class Area;
class Game;
class Surface;
class ScreenTextSlot;

// Sends the pending palette to the display when it is marked dirty.
void ApplyPendingPalette(Game& game);
// The view of the camera for this frame (its shake included); the whole screen without one.
View CurrentView();
// The whole frame; slots are the game's sixteen text slots (null: none). Returns 1.
int32_t RenderWorld(Game& game, ScreenTextSlot* slots);
// The same with the game's own sixteen slots.
int32_t RenderWorld(Game& game);
// What RenderWorld(game) moves on besides the pixels, for a pass that draws no picture: the
// pending palette goes to the display and the stage tally counts on.
void AdvanceWorldPass(Game& game);
