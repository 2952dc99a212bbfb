// The SDL audio device: 44.1 kHz stereo 16-bit, its callback pulls AudioMixer::Render on SDL's
// audio thread. Without a device the game goes on silent (the mixer is simply never pulled).
#pragma once
#include <cstdint>

namespace sys {

class AudioMixer;

class SdlAudioOutput {
 public:
  SdlAudioOutput() = default;
  ~SdlAudioOutput();
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  // Opens the default device and starts pulling the mixer. On failure writes one line on
  // standard error and returns false; the mixer stays usable and silent.
  bool Open(AudioMixer& mixer);
  // Stops the device; safe to call when it never opened.
  void Close();
  bool IsOpen() const { return device_ != 0; }

 private:
  uint32_t device_ = 0;  // SDL_AudioDeviceID
  AudioMixer* mixer_ = nullptr;
  bool ownsSubsystem_ = false;
};

}  // namespace sys
