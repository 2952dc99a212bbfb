// WAVE sounds: the first byte chooses the walk (odd: a file, even: a resource), the rest is the
// sound. An accepted one is PCM the mixer takes, with its samples inside the bytes; it is then
// loaded, played at a pitch from the input, and a few mixer buffers of it are rendered.
#include "fuzz_support.h"
#include "platform/sys/audio.h"
#include "platform/wave_sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const bool asFile = data[0] & 1;
  const auto bytes = fuzz::Bytes(data + 1, size - 1);
  WaveLayout layout;
  if (!(asFile ? ParseWaveFile(bytes, layout) : ParseWaveResource(bytes, layout))) return 0;
  const sys::PcmFormat& f = layout.format;
  fuzz::Expect(f.bitsPerSample == 8 || f.bitsPerSample == 16, "an accepted sound of another depth");
  fuzz::Expect(f.channels == 1 || f.channels == 2, "an accepted sound of another channel count");
  fuzz::Expect(f.sampleRate > 0, "an accepted sound with no rate");
  fuzz::Expect(layout.samples >= bytes.data() && layout.samples + layout.size <= bytes.data() + bytes.size(),
               "samples outside the bytes");

  static sys::AudioMixer mixer;
  WaveSound sound;
  fuzz::Expect(sound.LoadFromMemory(nullptr, &mixer, bytes, asFile) == 1, "an accepted sound does not load");
  sound.SetPitch(static_cast<int32_t>(data[0] >> 1) * 400 - 25000);
  sound.SetPan(data[0] & 2 ? -10000 : 3000);
  sound.PlayLoop();
  int16_t out[2 * 512];
  for (int i = 0; i < 4; ++i) mixer.Render(out, 512);
  sound.Stop();
  sound.Release();
  return 0;
}
