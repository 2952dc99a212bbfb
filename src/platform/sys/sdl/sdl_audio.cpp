#include "platform/sys/sdl/sdl_audio.h"

#include <SDL.h>

#include <cstdio>

#include "platform/sys/audio.h"

namespace sys {
namespace {

void SDLCALL PullMixer(void* userdata, Uint8* stream, int len) {
  auto* mixer = static_cast<AudioMixer*>(userdata);
  mixer->Render(reinterpret_cast<int16_t*>(stream), static_cast<uint32_t>(len) / 4);
}

}  // namespace

SdlAudioOutput::~SdlAudioOutput() { Close(); }

bool SdlAudioOutput::Open(AudioMixer& mixer) {
  Close();
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      std::fprintf(stderr, "audio: no audio device (%s); the game goes on silent\n", SDL_GetError());
      return false;
    }
    ownsSubsystem_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = static_cast<int>(AudioMixer::kRate);
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;  // about 23 ms: short enough for sound effects to feel immediate
  want.callback = PullMixer;
  want.userdata = &mixer;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts when the device wants another format, so the callback
  // always sees what the mixer renders.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    std::fprintf(stderr, "audio: no audio device (%s); the game goes on silent\n", SDL_GetError());
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
    return false;
  }
  device_ = device;
  mixer_ = &mixer;
  mixer.SetDeviceOpen(true);
  SDL_PauseAudioDevice(device, 0);
  return true;
}

void SdlAudioOutput::Close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // waits for the callback to finish
    device_ = 0;
  }
  if (mixer_) {
    mixer_->SetDeviceOpen(false);
    mixer_ = nullptr;
  }
  if (ownsSubsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
  }
}

}  // namespace sys
