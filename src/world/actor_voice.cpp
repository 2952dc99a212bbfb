// An actor's voice lines, picked from its bank and played where it stands.
#include "world/actor_voice.h"

#include <algorithm>
#include <cstdlib>

#include "platform/wave_sound.h"
#include "core/game_globals.h"
#include "core/sound_list.h"
#include "core/voice_bank.h"
#include "world/camera.h"
#include "world/entity.h"

namespace {

constexpr int32_t kVoicesOff = 1;
constexpr int32_t kVoicesLoud = 3;
constexpr int32_t kLoudBoost = 300;

}  // namespace

ActorVoiceMix MixActorVoice(int32_t voiceSetting, int32_t volume, int32_t dx, int32_t dy) {
  ActorVoiceMix mix;
  if (voiceSetting == kVoicesOff) return mix;
  const int64_t d = std::llabs(int64_t{dx}) + std::llabs(int64_t{dy});
  if (d > kVoiceRange) return mix;
  mix.heard = true;
  // A voice is as loud at the edge of its range as next to the view's centre.
  const int64_t v = int64_t{voiceSetting == kVoicesLoud ? kLoudBoost : 0} + volume;
  mix.volume = static_cast<int32_t>(std::clamp<int64_t>(v, -10000, 0));
  mix.pan = static_cast<int32_t>(int64_t{dx} * 2000 / 6400);
  return mix;
}

int32_t Entity::PlayVoice(VoiceBank* bank, int32_t voiceGroup, int32_t volume, int32_t pitch) {
  const int32_t setting = gg.g_SystemSettings[core::SystemSettings::kVoice];
  // A character whose bank was freed (or never made) simply says nothing.
  if (setting == kVoicesOff || !bank) return 0;
  SoundList* list = nullptr;
  // The pick applies the bank's priorities and intervals and stops the clip before it; a clip
  // too far to be heard still counts as the bank's last one.
  if (!bank->Pick(voiceGroup, &list) || !list) return 0;
  WaveSound* sound = list->Next();
  const Camera& view = ActiveCamera();
  const ActorVoiceMix mix = MixActorVoice(setting, volume, x - (view.viewX + view.viewWidth / 2),
                                          y - (view.viewY + view.viewHeight / 2));
  if (!mix.heard || !sound) return 0;
  sound->Stop();
  sound->SetPitch(pitch);
  sound->SetVolume(mix.volume);
  sound->SetPan(mix.pan);
  sound->Play();
  return 1;
}
