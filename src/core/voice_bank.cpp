/*
 * Loads voice clips into groups and chooses which one may sound next. PlayVoiceFrom asks the bank
 * for a clip through Pick, which takes a roll, finds the clip whose range holds it and weighs it
 * against the last clip chosen from any group. lastClip points into the groups array, so it has to
 * be cleared whenever the clips are destroyed.
 */
#include "core/voice_bank.h"

#include "platform/host_tick.h"
#include "platform/wave_sound.h"
#include "core/game_globals.h"
#include "core/random.h"
#include "core/sound_list.h"

// Bit 0 stays clear, as the object is already being deleted.
VoiceBank::~VoiceBank() { Destroy(0); }

int32_t VoiceBank::AddClip(SoundSystem* owner, int32_t group, uint16_t waveId, uint32_t minInterval,
                           int32_t priority, int32_t fromPercent, int32_t toPercent) {
  if (group < 0 || group >= kVoiceGroups) return 0;
  VoiceGroup& g = groups[group];
  if (g.clipCount < 0 || g.clipCount >= kVoiceClipsPerGroup) return 0;
  auto* list = new SoundList();
  if (!list->Init(owner, waveId, 1, 1)) {
    list->Destroy(1);
    return 0;
  }
  VoiceClip& clip = g.clips[g.clipCount];
  clip.sound = list;
  clip.minInterval = minInterval;
  clip.priority = priority;
  clip.fromPercent = fromPercent;
  clip.toPercent = toPercent;
  ++g.clipCount;
  return 1;
}

void VoiceBank::SetOrder(int32_t group, const uint8_t* values, int32_t n) {
  if (group < 0 || group >= kVoiceGroups || n < 0 || n > kVoiceOrderLength) return;
  if (n > 0 && !values) return;
  VoiceGroup& g = groups[group];
  g.orderLength = n;
  for (int32_t i = 0; i < n; ++i) g.order[i] = values[i];
}

int32_t VoiceBank::Pick(int32_t group, SoundList** out) {
  return PickAt(group, HostTickMs(), out);
}

int32_t VoiceBank::PickAt(int32_t group, uint32_t now, SoundList** out) {
  if (group < 0 || group >= kVoiceGroups) return 0;
  VoiceGroup& g = groups[group];
  int32_t roll;
  if (g.orderLength > 0) {
    // orderPos can lie beyond a shortened order; the array still holds it.
    const int32_t pos = g.orderPos >= 0 && g.orderPos < kVoiceOrderLength ? g.orderPos : 0;
    roll = g.order[pos];
    // The order advances before the clip is chosen, so a refused pick still uses up its roll. With
    // a length of 3, position 2 is followed by 0.
    g.orderPos = (pos + 1) % g.orderLength;
  } else {
    roll = RandomBelow(100);
  }
  VoiceClip* chosen = nullptr;
  // Where ranges overlap the earliest row wins; a roll in no range, such as a scripted 100 with
  // ranges ending at 100, picks nothing.
  for (int32_t i = 0; i < g.clipCount && i < kVoiceClipsPerGroup; ++i) {
    VoiceClip& c = g.clips[i];
    if (c.sound && c.fromPercent <= roll && roll < c.toPercent) {
      chosen = &c;
      break;
    }
  }
  if (!chosen) return 0;
  // The interval that counts is the one of the clip still sounding.
  if (lastClip && lastTick != 0 && lastClip->priority >= chosen->priority &&
      now - lastTick < lastClip->minInterval)
    return 0;
  // Only an accepted pick gets here. After a clip with a 300 ms interval picked at tick 1000, one
  // of equal priority is refused at 1200 and accepted at 1300, while a higher one passes at
  // either.
  if (lastClip && lastClip->sound) {
    if (WaveSound* playing = lastClip->sound->Next()) playing->Stop();
  }
  lastClip = chosen;
  lastTick = now;
  if (out) *out = chosen->sound;
  return 1;
}

VoiceBank* VoiceBank::Destroy(uint32_t flags) {
  for (VoiceGroup& g : groups) {
    for (int32_t i = 0; i < g.clipCount && i < kVoiceClipsPerGroup; ++i) {
      if (g.clips[i].sound) g.clips[i].sound->Destroy(1);
      g.clips[i].sound = nullptr;
    }
    g.clipCount = 0;
  }
  // The last clip's row is empty now; a refilled bank must not stop or compare against it.
  lastClip = nullptr;
  lastTick = 0;
  if (flags & 1u) {
    delete this;
    return nullptr;
  }
  return this;
}

bool VoiceVolumeFor(int32_t voiceSetting, int32_t& volume) {
  if (voiceSetting == 1) return false;
  volume = voiceSetting == 3 ? 0 : -300;
  return true;
}

int32_t PlayVoiceFrom(VoiceBank* bank, int32_t group, int32_t voiceSetting) {
  int32_t volume = 0;
  // The setting is tested before Pick, so muted voices neither advance a scripted order nor start
  // an interval.
  if (!bank || !VoiceVolumeFor(voiceSetting, volume)) return 0;
  SoundList* list = nullptr;
  if (!bank->Pick(group, &list)) return 0;
  return PlayFromList(list, volume, 0, 0);
}

void PlaySystemVoice(int32_t group) {
  PlayVoiceFrom(gg.g_SystemVoices, group, gg.g_SystemSettings[core::SystemSettings::kVoice]);
}
