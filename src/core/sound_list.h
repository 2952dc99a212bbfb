// Several copies of one sound effect, played in turn so that the sound can overlap itself.
// A list is either loaded at start-up and kept, or loaded by the first code that plays it and
// released again with the area's assets.
#pragma once
#include <cstdint>

class SoundSystem;
class WaveSound;

class SoundList {
 public:
  SoundList() = default;
  // Frees only the copy array; the copies belong to the sound system's tree (see Destroy).
  ~SoundList();
  SoundList(const SoundList&) = delete;
  SoundList& operator=(const SoundList&) = delete;

  // Stores the values and makes count empty entries; with preload, loads the list at once and
  // returns that result. 0 for a count below 1.
  int32_t Init(SoundSystem* owner, uint16_t waveId, int16_t count, uint32_t preload);
  // 1 when copy 0 exists or was just made (the other copies cloned from it); 0 when the sound
  // cannot be made, and the list stays unloaded.
  int32_t EnsureLoaded();
  // The next copy in turn. An unloaded list is loaded here first, so that no caller ever plays
  // through a list that an area change released; null when it cannot be loaded. A copy whose
  // clone failed is stood in for by copy 0.
  WaveSound* Next();
  // Destroys the copies (last first) and empties the entries; count and nextIndex stay, so a
  // later EnsureLoaded loads the list again. Empty entries are skipped.
  void ReleaseBuffers();
  // Releases the copies and frees the array; with bit 0 of flags also deletes the list.
  SoundList* Destroy(uint32_t flags);

  bool IsLoaded() const { return buffers && buffers[0]; }

  int16_t count = 0;
  int16_t nextIndex = 0;
  WaveSound** buffers = nullptr;
  SoundSystem* owner = nullptr;
  uint16_t waveId = 0;
  uint32_t preload = 0;
};

// Plays the list's next copy once at that volume (hundredths of a decibel), pan and pitch;
// 0 (nothing played) for a null list or one that cannot be loaded.
int32_t PlayFromList(SoundList* list, int32_t volume, int32_t pan, int32_t pitch);
// Stops every copy of the list; nothing for a null list or one not loaded.
void StopList(SoundList* list);
