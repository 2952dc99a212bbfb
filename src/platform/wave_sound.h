// One sound effect or voice clip. Clones share the samples but play, stop and are pitched on
// their own, so one clip can overlap itself.
#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "platform/dx_node.h"
#include "platform/sys/audio.h"

class SoundSystem;

// The samples in the mixer, freed when the last sound sharing them goes.
struct SharedSample {
  SharedSample(sys::AudioMixer* owner, sys::SampleId sample) : mixer(owner), id(sample) {}
  ~SharedSample();
  sys::AudioMixer* mixer;
  sys::SampleId id;
};

struct WaveLayout {
  sys::PcmFormat format;
  const uint8_t* samples = nullptr;
  uint32_t size = 0;
};

// The walks over RIFF WAVE data: a resource skips unknown chunks, a file accepts only "fmt ",
// "fact" and "data". Both take only PCM with 1 or 2 channels of 8 or 16 bits at a rate above 0
// from a "fmt " of at least 16 bytes, and refuse any chunk that runs past the data.
bool ParseWaveResource(std::span<const uint8_t> bytes, WaveLayout& out);
bool ParseWaveFile(std::span<const uint8_t> bytes, WaveLayout& out);

class WaveSound : public DxNode {
 public:
  ~WaveSound() override;
  // 1 on success, 0 on any failure (the sound then counts as missing).
  int32_t Load(SoundSystem* owner, sys::AudioMixer* mixer, const char* fileName, uint16_t resourceId,
               int32_t fromResource);
  int32_t LoadFromMemory(SoundSystem* owner, sys::AudioMixer* mixer, std::span<const uint8_t> bytes, bool asFile);
  // Shares the samples; always succeeds once this sound was loaded.
  int32_t Clone(WaveSound** out);
  void SetVolume(int32_t volume);
  void SetPan(int32_t pan);
  void SetPitch(int32_t pitch);
  int32_t Play();
  int32_t PlayLoop();
  void Stop();
  // Whether the sound is playing as a loop (it goes on until someone stops it).
  bool IsLooping() const;
  void Release() override;

  uint32_t Frequency() const { return frequency_; }

  SoundSystem* owner = nullptr;
  sys::VoiceId buffer = -1;
  uint32_t baseFrequency = 0;

 private:
  sys::AudioMixer* mixer_ = nullptr;
  std::shared_ptr<SharedSample> sample_;
  uint32_t frequency_ = 0;
};
