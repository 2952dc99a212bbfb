// Groups of short voice clips picked by a roll of 0-99, random or scripted. One bank never plays
// two of its clips at once, and a clip is not cut off within its minimum interval by one of no
// higher priority.
#pragma once
#include <cstdint>

class SoundList;
class SoundSystem;

inline constexpr int kVoiceGroups = 32;
inline constexpr int kVoiceClipsPerGroup = 12;
inline constexpr int kVoiceOrderLength = 32;

struct VoiceClip {
  SoundList* sound = nullptr;  // owned: one copy, loaded when the clip is added
  uint32_t minInterval = 0;    // ms after this clip's pick during which no higher priority is needed to cut in
  int32_t priority = 0;
  int32_t fromPercent = 0;  // roll range, inclusive
  int32_t toPercent = 0;    // exclusive
};

struct VoiceGroup {
  int32_t clipCount = 0;
  VoiceClip clips[kVoiceClipsPerGroup];
  int32_t orderLength = 0;  // 0: random rolls
  int32_t orderPos = 0;
  uint8_t order[kVoiceOrderLength] = {};
};

class VoiceBank {
 public:
  VoiceBank() = default;
  ~VoiceBank();
  VoiceBank(const VoiceBank&) = delete;
  VoiceBank& operator=(const VoiceBank&) = delete;

  // Loads the clip into the group's next row; 0 (nothing kept) when the sound cannot be made, the
  // group is outside 0-31 or already holds 12 clips.
  int32_t AddClip(SoundSystem* owner, int32_t group, uint16_t waveId, uint32_t minInterval, int32_t priority,
                  int32_t fromPercent, int32_t toPercent);
  // The group's scripted rolls; orderPos is kept. Ignored for a group outside 0-31 or n outside 0-32.
  void SetOrder(int32_t group, const uint8_t* values, int32_t n);
  // Picks a clip of the group at the host clock's tick: 1 with its list in *out (the previous
  // clip stopped), or 0 with *out untouched when no clip holds the roll or the pick is refused.
  int32_t Pick(int32_t group, SoundList** out);
  int32_t PickAt(int32_t group, uint32_t nowMs, SoundList** out);
  // Destroys every clip's list; with bit 0 of flags also deletes the bank.
  VoiceBank* Destroy(uint32_t flags);

  VoiceGroup groups[kVoiceGroups];
  VoiceClip* lastClip = nullptr;
  uint32_t lastTick = 0;  // 0: none
};

// The volume of a voice setting, in hundredths of a decibel: false for 1 (no voices), 0 for 3
// (clear voices), -300 for 2 and any other value.
bool VoiceVolumeFor(int32_t voiceSetting, int32_t& volume);
// Picks from the bank and plays the clip once, centred, at the setting's volume; 1 when it played.
int32_t PlayVoiceFrom(VoiceBank* bank, int32_t group, int32_t voiceSetting);
// A clip of the system bank (gg.g_SystemVoices) under the voice setting of gg.g_SystemSettings.
void PlaySystemVoice(int32_t group);
