// Mixing one second of 16 looping voices, in the pieces an audio device asks for.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/sys/audio.h"

namespace {

// Registers three looping samples of different formats, shares them among 16 voices in turn, and
// times rendering a second of output in device-sized pieces. The voices start once, before the
// timing, and play on from one iteration to the next.
void BM_MixOneSecondOf16Voices(benchmark::State& state) {
  sys::AudioMixer mixer;
  std::vector<int16_t> tone(22050);
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = static_cast<int16_t>(8000 * std::sin(i * 0.05));
  std::vector<uint8_t> tone8(11025);
  for (size_t i = 0; i < tone8.size(); ++i) tone8[i] = static_cast<uint8_t>(128 + 60 * std::sin(i * 0.1));
  const auto s16 = mixer.AddSample({1, 16, 22050}, tone.data(), static_cast<uint32_t>(tone.size() * 2));
  // The same 22050 values read as stereo make 11025 frames, a quarter of a second at 44100.
  const auto s16st = mixer.AddSample({2, 16, 44100}, tone.data(), static_cast<uint32_t>(tone.size() * 2));
  const auto s8 = mixer.AddSample({1, 8, 11025}, tone8.data(), static_cast<uint32_t>(tone8.size()));
  const sys::SampleId samples[] = {s16, s16st, s8};
  for (int i = 0; i < 16; ++i) {
    const auto v = mixer.CreateVoice(samples[i % 3]);
    mixer.SetVolume(v, -100 * i);
    mixer.SetPan(v, -8000 + 1000 * i);
    // From 11025 for voice 0 up to 56025 for voice 15.
    mixer.SetFrequency(v, 11025 + 3000 * i);  // every voice resamples
    mixer.Play(v, true);
  }
  constexpr uint32_t kDeviceFrames = 1024;
  std::vector<int16_t> out(kDeviceFrames * 2);
  for (auto _ : state) {
    // Only whole pieces are rendered, so the last may run past the second.
    for (uint32_t done = 0; done < sys::AudioMixer::kRate; done += kDeviceFrames) {
      mixer.Render(out.data(), kDeviceFrames);
    }
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * sys::AudioMixer::kRate);
}
BENCHMARK(BM_MixOneSecondOf16Voices)->Unit(benchmark::kMillisecond);

}  // namespace
