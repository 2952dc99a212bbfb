// Sound effects and voices: the system layer's software mixer. Without an audio device the mixer
// is a silent sink, so sounds are made and played as usual and nothing is heard.
#pragma once
#include <cstdint>

#include "platform/dx_node.h"
#include "platform/win_types.h"

namespace sys {
class AudioMixer;
}
class WaveSound;

class SoundSystem : public DxNode {
 public:
  // 0 on success (the one factory-run Init with that convention).
  int32_t Init(HWND window);
  void Release() override;
  // 1 and the sound in *out, or 0 (nothing attached) when the "WAVE" resource is missing or bad.
  int32_t CreateWave(WaveSound** out, uint16_t waveId);

  sys::AudioMixer* directSound = nullptr;  // the mixer every wave sound plays through
};
