// The software mixer: many voices over shared sample data, mixed to 44.1 kHz stereo.
// Game-thread calls take the mixer's lock; the audio device's thread pulls Render().
#pragma once
#include <cstdint>
#include <memory>
#include <mutex>

namespace sys {

struct PcmFormat {
  uint16_t channels = 1;       // 1 or 2
  uint16_t bitsPerSample = 16; // 8 (unsigned) or 16 (signed)
  uint32_t sampleRate = 22050; // above 0
};

using SampleId = int32_t;  // -1: none
using VoiceId = int32_t;   // -1: none

// Something that adds its own stereo output to the mix (the MIDI synthesizer).
class MixSource {
 public:
  virtual ~MixSource() = default;
  // Adds frames of 44.1 kHz interleaved stereo float samples (full scale 1.0) into out. Runs
  // under the mixer lock, on the device thread.
  virtual void MixInto(float* out, uint32_t frames) = 0;
};

class AudioMixer {
 public:
  static constexpr uint32_t kRate = 44100;
  // The ranges SetVolume, SetPan and SetFrequency hold their values to.
  static constexpr int32_t kMinVolume = -10000;  // hundredths of a decibel: silent
  static constexpr int32_t kMaxPan = 10000;      // full left is -kMaxPan
  static constexpr uint32_t kMinFrequency = 100, kMaxFrequency = 200000;

  AudioMixer();
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // Copies the samples; -1 when the format is not one the mixer plays.
  SampleId AddSample(const PcmFormat& format, const void* data, uint32_t bytes);
  // Frees the sample once no voice uses it any more.
  void ReleaseSample(SampleId sample);

  // A voice plays one sample; several voices can share it. Starts stopped at full volume.
  VoiceId CreateVoice(SampleId sample);
  void DestroyVoice(VoiceId voice);
  void Play(VoiceId voice, bool loop);  // from the start
  void Stop(VoiceId voice);             // the position stays
  void SetVolume(VoiceId voice, int32_t hundredthsDb);  // 0 full .. -10000 silent
  void SetPan(VoiceId voice, int32_t pan);              // -10000 left .. 10000 right
  void SetFrequency(VoiceId voice, uint32_t hz);        // takes effect at once
  bool IsPlaying(VoiceId voice) const;
  bool IsLooping(VoiceId voice) const;  // playing, and started as a loop
  int32_t VoiceCount() const;  // voices created and not yet destroyed

  // Gain of a volume in hundredths of a decibel: 10^(v/2000), exactly 0 at -10000.
  static float GainOf(int32_t hundredthsDb);

  void SetMusicSource(MixSource* source);

  // Set by the audio device while it pulls Render; false headless or without a device.
  void SetDeviceOpen(bool open);
  bool HasDevice() const;

  // Renders frames of interleaved stereo 16-bit output. Called by the device thread (or a test).
  void Render(int16_t* out, uint32_t frames);

 private:
  struct State;
  std::unique_ptr<State> state_;
  mutable std::mutex mutex_;
};

}  // namespace sys
