/*
 * Builds, empties and looks up a fixed table of sound lists, filling the first kUsedSoundSlots
 * entries from kSoundSlotDefs and leaving the rest null.
 */
#include "core/sound_slots.h"

#include "core/sound_list.h"

int32_t CreateSoundSlots(SoundSystem* owner, SoundList* (&slots)[kSoundSlots]) {
  // Lists already in the table are not freed here, so a filled one must go through
  // DestroySoundSlots first.
  for (auto*& slot : slots) slot = nullptr;
  int32_t ok = 1;
  for (int i = 0; i < kUsedSoundSlots; ++i) {
    const SoundSlotDef& def = kSoundSlotDefs[i];
    auto* list = new SoundList();
    if (!list->Init(owner, def.waveId, def.copies, def.preload)) ok = 0;
    slots[i] = list;
  }
  return ok;
}

void ReleaseFirstUseSounds(SoundList* (&slots)[kSoundSlots]) {
  for (SoundList* list : slots)
    if (list && list->preload == 0) list->ReleaseBuffers();
}

void DestroySoundSlots(SoundList* (&slots)[kSoundSlots]) {
  for (auto*& list : slots) {
    if (list) list->Destroy(1);
    list = nullptr;
  }
}

SoundList* SoundSlot(SoundList* const (&slots)[kSoundSlots], int32_t slot) {
  if (slot < 0 || slot >= kSoundSlots) return nullptr;
  return slots[slot];
}
