// The area play loop; the pieces of one logic step it shares with the scene director's frame
// runner are scene/events/world_step.h.
#pragma once
#include <cstdint>

#include "scene/events/world_step.h"

class Game;
class MidiTrack;
class Player;

namespace play {

// Called after each logic step's live input with the heroine's command words (recording a
// demonstration); null: nothing is recorded.
extern void (*g_LiveInputRecorder)(const Player& player);

// Plays the areas of the current stage until the play there ends; returns the result code.
int32_t RunAreaPlay(Game& game);
void UpdateHurryUp(Game& game);
void RunPause(Game& game);

}  // namespace play
