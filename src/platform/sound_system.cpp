/*
 * Takes the mixer from the host and makes wave sounds that play through it, attached as children.
 */
#include "platform/sound_system.h"

#include "platform/sys/host.h"
#include "platform/wave_sound.h"

int32_t SoundSystem::Init(HWND window) {
  (void)window;
  if (!sys::HasHost()) return DXERR_NOTREADY;
  directSound = &sys::GetHost().GetMixer();
  return 0;
}

void SoundSystem::Release() { directSound = nullptr; }

int32_t SoundSystem::CreateWave(WaveSound** out, uint16_t waveId) {
  auto* wave = new WaveSound();
  wave->parent = this;
  // Attached only once loaded, so a failed sound can simply be deleted.
  if (!wave->Load(this, directSound, nullptr, waveId, 1)) {
    delete wave;
    return 0;
  }
  AddChild(wave);
  *out = wave;
  return 1;
}
