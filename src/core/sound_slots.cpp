#include "core/sound_slots.h"

#include "core/sound_list.h"

int32_t CreateSoundSlots(SoundSystem* owner, SoundList* (&slots)[kSoundSlotTableSize]) {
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

void ReleaseFirstUseSounds(SoundList* (&slots)[kSoundSlotTableSize]) {
  for (SoundList* list : slots)
    if (list && list->preload == 0) list->ReleaseBuffers();
}

void DestroySoundSlots(SoundList* (&slots)[kSoundSlotTableSize]) {
  for (auto*& list : slots) {
    if (list) list->Destroy(1);
    list = nullptr;
  }
}

SoundList* SoundSlot(SoundList* const (&slots)[kSoundSlotTableSize], int32_t slot) {
  if (slot < 0 || slot >= kSoundSlotTableSize) return nullptr;
  return slots[slot];
}
