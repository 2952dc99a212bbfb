// Positional and looping sounds of entities.
#include <algorithm>
#include <cstdlib>

#include "platform/wave_sound.h"
#include "core/sound_list.h"
#include "world/camera.h"
#include "world/entity.h"
#include "world/movement_sound.h"

HeardSound HearAt(const Camera& view, int32_t px, int32_t py, int32_t volume, int32_t attenuation) {
  HeardSound s;
  // 64 bits: two far-apart points must not wrap into a near distance.
  const int64_t dx = int64_t{px} - (int64_t{view.viewX} + view.viewWidth / 2);
  const int64_t dy = int64_t{py} - (int64_t{view.viewY} + view.viewHeight / 2);
  const int64_t d = std::llabs(dx) + std::llabs(dy);
  if (d > kSoundMaxRange) return s;
  s.heard = true;
  s.volume = std::min(volume, 0);
  if (d > kSoundFullRange) {
    // A straight fade over the last third of the range.
    const int64_t fade = static_cast<int64_t>(std::max(attenuation, 0)) * (d - kSoundFullRange) /
                         (kSoundMaxRange - kSoundFullRange);
    s.volume = static_cast<int32_t>(std::max<int64_t>(s.volume - fade, -10000));
  }
  s.pan = static_cast<int32_t>(dx * 2000 / 6400);
  return s;
}

HeardSound HearAt(int32_t px, int32_t py, int32_t volume, int32_t attenuation) {
  return HearAt(ActiveCamera(), px, py, volume, attenuation);
}

int32_t Entity::PlaySoundNear(SoundList* list, int32_t volume, int32_t attenuation, int32_t pitch) {
  // The list turns even for a sound too far to hear, so that the copies keep their order.
  WaveSound* sound = list ? list->Next() : nullptr;
  const HeardSound heard = HearAt(x, y, volume, attenuation);
  if (!heard.heard || !sound) return 0;
  sound->Stop();
  sound->SetPitch(pitch);
  sound->SetVolume(heard.volume);
  sound->SetPan(heard.pan);
  sound->Play();
  return 1;
}

int32_t Entity::UpdateLoopSound(int32_t volume, int32_t attenuation, int32_t pitch) {
  const HeardSound heard = HearAt(x, y, volume, attenuation);
  if (!heard.heard) {
    StopLoopSound();
    return 0;
  }
  if (!loopSound) return 0;
  loopSound->SetPitch(pitch);
  loopSound->SetVolume(heard.volume);
  loopSound->SetPan(heard.pan);
  if (!loopSoundPlaying) loopSound->PlayLoop();
  loopSoundPlaying = 1;
  return 1;
}

void Entity::StopLoopSound() {
  if (loopSound && loopSoundPlaying) loopSound->Stop();
  loopSoundPlaying = 0;
}
