/*
 * Loads, rotates and releases the copies of one sound. Copy 0 is made from the wave and the rest
 * are cloned from it, so buffers[0] alone tells whether the list is loaded. PlayFromList goes
 * through Next, which loads on demand, while StopList touches only copies that exist.
 */
#include "core/sound_list.h"

#include "platform/dx_node.h"
#include "platform/sound_system.h"
#include "platform/wave_sound.h"

SoundList::~SoundList() { delete[] buffers; }

// A failed preload returns 0 but keeps the array and settings, so Next can try the load again
// later.
int32_t SoundList::Init(SoundSystem* newOwner, uint16_t newWaveId, int16_t newCount, uint32_t newPreload) {
  // A second Init without Destroy would otherwise lose the old copies.
  if (buffers) Destroy(0);
  if (newCount < 1) return 0;
  owner = newOwner;
  waveId = newWaveId;
  count = newCount;
  preload = newPreload;
  nextIndex = 0;
  // The empty parentheses set every entry to null, which the loaded tests rely on.
  buffers = new WaveSound*[static_cast<size_t>(count)]();
  if (preload != 0) return EnsureLoaded();
  return 1;
}

int32_t SoundList::EnsureLoaded() {
  if (!buffers) return 0;
  if (buffers[0]) return 1;
  if (!owner) return 0;
  WaveSound* first = nullptr;
  if (!owner->CreateWave(&first, waveId)) return 0;
  buffers[0] = first;
  for (int16_t i = 1; i < count; ++i) {
    WaveSound* copy = nullptr;
    // A copy that cannot be made stays empty; the list still plays through copy 0.
    if (first->Clone(&copy)) buffers[i] = copy;
  }
  return 1;
}

WaveSound* SoundList::Next() {
  if (!buffers || count < 1) return nullptr;
  if (!buffers[0] && !EnsureLoaded()) return nullptr;
  WaveSound* copy = buffers[nextIndex];
  // Wraps at count: three copies are taken as 0, 1, 2, 0. The turn moves on even when copy 0
  // stands in for an empty entry.
  nextIndex = static_cast<int16_t>((nextIndex + 1) % count);
  return copy ? copy : buffers[0];
}

void SoundList::ReleaseBuffers() {
  if (!buffers || !buffers[0]) return;
  for (int16_t i = static_cast<int16_t>(count - 1); i >= 0; --i) {
    WaveSound* copy = buffers[i];
    if (!copy) continue;
    buffers[i] = nullptr;
    if (copy->parent) {
      // The parent owns an attached copy, so it does the destroying; a copy without one is
      // released and deleted here.
      copy->parent->DestroyChild(copy->indexInParent);
    } else {
      copy->Release();
      delete copy;
    }
  }
}

SoundList* SoundList::Destroy(uint32_t flags) {
  if (buffers) {
    ReleaseBuffers();
    delete[] buffers;
    buffers = nullptr;
  }
  if (flags & 1u) {
    // The list no longer exists after this, so null is returned for the caller to store.
    delete this;
    return nullptr;
  }
  return this;
}

int32_t PlayFromList(SoundList* list, int32_t volume, int32_t pan, int32_t pitch) {
  if (!list) return 0;
  WaveSound* copy = list->Next();
  if (!copy) return 0;
  copy->SetPitch(pitch);
  copy->SetVolume(volume);
  copy->SetPan(pan);
  copy->Play();
  return 1;
}

void StopList(SoundList* list) {
  if (!list || !list->buffers) return;
  for (int16_t i = 0; i < list->count; ++i)
    if (list->buffers[i]) list->buffers[i]->Stop();
}
