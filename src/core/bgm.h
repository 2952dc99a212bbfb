// Background music: one tune at a time, started from its beginning, looping by being started
// again when a logic step finds it ended, paused and resumed from its position.
#pragma once
#include <cstdint>

class MidiTrack;

// Switches the tune: null stops the music; the current tune is not restarted (only its loop flag
// changes); any other tune starts from its beginning and the logic clock restarts.
void PlayMusic(MidiTrack* track, int32_t loop);
// Plays the area's requested tune, looping; returns it (null: the music stopped).
MidiTrack* StartRequestedBgm();
// Loads the tune unless it is loaded.
void LoadMusic(MidiTrack* track);
// Releases the tune's data, stopping it first when it is playing.
void UnloadMusic(MidiTrack* track);
// Once per logic step: polls the current tune and starts a looping one again when it ended.
void StepBgm();
// The pause screen's hold: remembers the position and stops; resuming plays on from there.
void PauseBgm();
void ResumeBgm();
