/*
 * Creates the sequencer for the chosen back end and keeps the tracks as its children. At most one
 * track is current, and playerTrack names the one whose tune the sequencer holds. A change of back
 * end unloads the tracks, replaces the sequencer and then loads again those that were loaded
 * before.
 */
#include "platform/music_system.h"

#include <cstdio>
#include <cstring>

#include "platform/midi_track.h"
#include "platform/sys/files.h"
#include "platform/sys/host.h"
#include "platform/sys/midi.h"

MusicSystem::~MusicSystem() { Release(); }

int32_t MusicSystem::Init(HWND wnd, SoundSystem* sound, int32_t requested) {
  window = wnd;
  soundSystem = sound;
  // A number outside 0 to 2 means silence: a request of 7 gives back end 2.
  backEnd = (requested >= 0 && requested <= 2) ? requested : 2;
  if (backEnd == 0) return CreatePerformance();
  // The file back end plays its files through the same sequencer; it records no failure.
  if (backEnd == 1 && sys::HasHost()) CreatePerformance();
  return 1;
}

int32_t MusicSystem::CreatePerformance() {
  if (!sys::HasHost()) {
    RecordFailureOn(this, "DirectMusic", "CreateDirectMusicPerformance");
    return 0;
  }
  // No soundfont or no audio device is not fatal: the sequencer then runs on silently.
  performance = new sys::MidiPlayer(&sys::GetHost().GetMixer());
  loader = 1;
  prepareTime = 0;
  return 1;
}

void MusicSystem::ClosePerformance() {
  delete performance;
  performance = nullptr;
  loader = 0;
  // Makes the next Cue load its tune afresh, since a later sequencer holds none.
  playerTrack = nullptr;
}

void MusicSystem::Release() {
  ClosePerformance();
  soundSystem = nullptr;
}

int32_t MusicSystem::SetBackEnd(int32_t requested) {
  if (requested < 0 || requested > 2) requested = 2;
  if (requested == backEnd) return 1;
  for (int16_t i = 0; i < childCount; ++i) {
    auto* track = dynamic_cast<MidiTrack*>(children[i]);
    if (!track) continue;
    // Remembered for the second loop, which reloads just these tracks.
    track->wasLoaded = track->loaded;
    if (track == currentTrack) SetCurrentTrack(nullptr);
    if (track->loaded) {
      track->ResetPlayState();
      // Torn down by the track's own, still old, back end and before ClosePerformance, because
      // both calls stop and unload the sequencer.
      if (track->backEnd == 1) track->CloseMci();
      if (track->backEnd == 0) track->ReleaseSegment();
      track->loaded = 0;
    }
  }
  ClosePerformance();
  backEnd = requested;
  int32_t result = 1;
  if (backEnd == 1 && sys::HasHost()) CreatePerformance();
  if (backEnd == 0 && !CreatePerformance()) {
    // The failure text stays on the root; the tunes go on in silence rather than on nothing.
    std::fputs("music: the sequencer could not be started; music is silent\n", stderr);
    backEnd = 2;
    result = 0;
  }
  for (int16_t i = 0; i < childCount; ++i) {
    auto* track = dynamic_cast<MidiTrack*>(children[i]);
    if (!track) continue;
    // Must precede EnsureLoaded, which chooses the way of loading by it. A reload that fails
    // leaves the track unloaded and does not change the result.
    track->backEnd = backEnd;
    if (track->wasLoaded) track->EnsureLoaded();
  }
  return result;
}

void MusicSystem::SetCurrentTrack(MidiTrack* track) {
  // Stops the old track even when the same one is set again.
  if (currentTrack) currentTrack->Stop();
  currentTrack = track;
}

int32_t MusicSystem::CreateTrack(MidiTrack** out, uint16_t resourceId, int32_t loadNow) {
  auto* track = new MidiTrack();
  track->parent = this;
  if (!track->Init(this, nullptr, resourceId, 1, loadNow)) {
    track->Release();
    delete track;
    return 0;
  }
  // Attached only after Init succeeded, so a failed track never becomes a child and *out stays
  // untouched.
  AddChild(track);
  *out = track;
  return 1;
}

int32_t MusicSystem::SetTempPrefix(const std::string& prefix) {
  // Emptied first, so a refused prefix does not leave the earlier one in use.
  tempPrefix.clear();
  if (prefix.size() > sys::fs::kMaxPathLength) return 0;
  tempPrefix = prefix;
  return 1;
}
