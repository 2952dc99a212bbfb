// The area play loop and the pieces of one logic step that the scene director's frame runner
// shares with it.
#pragma once
#include <cstdint>

class Game;
class MidiTrack;
class Player;

namespace play {

// One logic step of the world in the fixed order: input cool-down, music, the area, the
// heroine, shots, items, companions, effects, characters, gimmicks.
void StepWorld();
// Before the world step in play: the companions' follow words and the characters' decisions.
void SteerCompanions();
void DecideCharacters();
// One step of the play screen's sixteen text slots.
void AnimateTexts();
// The music status of a tune: a tune that failed to play reads as started and ended, so no
// wait for it can hang.
bool TuneStarted(const MidiTrack* track);
bool TuneEnded(const MidiTrack* track);
// Whether this pass draws a picture: true unless no one will look at it.
bool PictureWanted();

// Called after each logic step's live input with the heroine's command words (recording a
// demonstration); null: nothing is recorded.
extern void (*g_LiveInputRecorder)(const Player& player);

// Plays the areas of the current stage until the play there ends; returns the result code.
int32_t RunAreaPlay(Game& game);
void UpdateHurryUp(Game& game);
void RunPause(Game& game);

}  // namespace play
