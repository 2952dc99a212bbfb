// How an actor's voice is heard: the voice setting gives the loudness, the actor's place in the
// view the pan; too far from the view's centre it is not heard at all.
#pragma once
#include <cstdint>

struct ActorVoiceMix {
  bool heard = false;
  int32_t volume = 0;  // hundredths of a decibel, never above 0
  int32_t pan = 0;
};

inline constexpr int32_t kVoiceRange = 9600;

// voiceSetting: 1 off, 3 loud (+300), anything else normal; (dx, dy) from the view's centre.
ActorVoiceMix MixActorVoice(int32_t voiceSetting, int32_t volume, int32_t dx, int32_t dy);
