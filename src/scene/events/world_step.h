// The pieces of one logic step that the play loop and the scene director's frame runner share:
// the world's step in its fixed order, the steering and decisions before it, the play screen's
// text slots, the music status of a tune and whether a pass draws.
#pragma once

class MidiTrack;

namespace world_step {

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

}  // namespace world_step
