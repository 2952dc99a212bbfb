/*
 * Keeps the one current tune and its loop flag in the globals, which the other calls here act on.
 * PlayMusic sets both, StepBgm restarts an ended tune, and pausing stores a position that resuming
 * uses up.
 */
#include "core/bgm.h"

#include "platform/midi_track.h"
#include "platform/music_system.h"
#include "core/story_observer.h"
#include "core/game_globals.h"

void PlayMusic(MidiTrack* track, int32_t loop) {
  if (!track) {
    if (MidiTrack* current = gg.g_CurrentBgm) current->Stop();
  } else if (track != gg.g_CurrentBgm) {
    if (track->backEnd == 0) track->SetStartPoint(0);
    track->startPoint = 0;
    track->resumeTime = 0;
    track->PlayFromStart();
    Story().OnMusic(MusicSlotOf(track));
    // Starting a tune can take a while: the play loop must not catch that time up.
    gg.g_LastUpdateTick = 0;
  }
  gg.g_CurrentBgm = track;
  gg.g_BgmLoop = loop;
}

MidiTrack* StartRequestedBgm() {
  PlayMusic(gg.g_RequestedBgm, 1);
  return gg.g_RequestedBgm;
}

void LoadMusic(MidiTrack* track) {
  if (track && !track->loaded) track->EnsureLoaded();
}

void UnloadMusic(MidiTrack* track) {
  if (track) track->Unload();
}

void StepBgm() {
  MidiTrack* t = gg.g_CurrentBgm;
  if (!t) return;
  t->PollEvents();
  // A paused tune is stopped too, so without the last test it could be started again during the
  // pause.
  if (t->ended && gg.g_BgmLoop == 1 && !t->paused) t->PlayFromStart();
}

void PauseBgm() {
  MidiTrack* t = gg.g_CurrentBgm;
  if (!t || t->paused || !t->IsPlaying()) return;
  t->paused = 1;
  t->resumeTime = t->GetSeek();
  t->Stop();
}

void ResumeBgm() {
  MidiTrack* t = gg.g_CurrentBgm;
  if (!t || !t->paused) return;
  t->paused = 0;
  if (t->backEnd == 0) {
    // The start point is borrowed to resume from the stored position and then put back, so the
    // next loop begins at the tune's own start.
    const int32_t ownStart = t->startPoint;
    t->SetStartPoint(t->resumeTime);
    if (t->owner) t->owner->SetCurrentTrack(t);
    t->ResetPlayState();
    t->resumeTime = 0;
    t->PlaySegment();
    t->SetStartPoint(ownStart);
  } else {
    // The file sequencer cannot seek: the tune starts over.
    t->PlayFromStart();
  }
}
