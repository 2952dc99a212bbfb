/*
 * Turns clip and order tables into filled voice banks; both factories share one fill, so only the
 * tables they pass differ.
 */
#include "core/voice_tables.h"

#include "core/voice_bank.h"

int32_t FillVoiceBank(VoiceBank& bank, SoundSystem* owner, std::span<const VoiceClipDef> clips,
                      std::span<const VoiceOrderDef> orders) {
  int32_t added = 0;
  for (const VoiceClipDef& c : clips)
    added += bank.AddClip(owner, c.group, c.waveId, c.minInterval, c.priority, c.fromPercent, c.toPercent);
  for (const VoiceOrderDef& o : orders) bank.SetOrder(o.group, o.rolls.data(), o.length);
  return added;
}

VoiceBank* CreateSystemVoices(SoundSystem* owner) {
  // No pointer to the bank is kept here, so whoever receives it has to delete it.
  auto* bank = new VoiceBank();
  FillVoiceBank(*bank, owner, kSystemVoiceClips, kSystemVoiceOrders);
  return bank;
}

VoiceBank* CreatePlayerVoices(SoundSystem* owner) {
  auto* bank = new VoiceBank();
  FillVoiceBank(*bank, owner, kPlayerVoiceClips, kPlayerVoiceOrders);
  return bank;
}
