/*
 * Holds PCM sounds as shared 16-bit samples and mixes the voices reading them into interleaved
 * stereo output. A caller adds a sample, makes a voice on it, then plays that voice; the ids it
 * gets back are checked on each later call, and stale ones do nothing. Render walks the voices,
 * sums them as floats in a scratch buffer, lets the music source add to it, and converts the sum
 * to 16 bits. Both threads meet in State, guarded by one mutex.
 */
#include "platform/sys/audio.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sys {
namespace {

constexpr uint32_t kChunkFrames = 512;  // Render mixes in pieces of this size (fixed scratch)
constexpr float kScale = 1.0f / 32768.0f;

// Ids carry the slot index in the low 16 bits and a generation above, so an id kept after its
// slot was freed and reused does not reach the new occupant.
constexpr int32_t kIndexBits = 16;
constexpr int32_t kIndexMask = (1 << kIndexBits) - 1;
constexpr int32_t kMaxSlots = 1 << kIndexBits;
// Fifteen bits keep the id's sign bit clear, so a real id is never negative and -1 stays free to
// mean none. Slot 3 at generation 2 gives (2 << 16) | 3 = 131075.
constexpr int32_t kGenerationMask = 0x7FFF;

int32_t MakeId(int32_t index, int32_t generation) { return (generation << kIndexBits) | index; }

// The samples of one sound, converted to signed 16 bits once so mixing has one format.
struct Sample {
  uint16_t channels = 1;
  uint32_t rate = 0;
  uint32_t frames = 0;
  std::vector<int16_t> data;  // frames x channels, interleaved
};

// A slot that outlives its occupants: generation carries over from one to the next, everything
// else starts afresh.
struct Voice {
  std::shared_ptr<const Sample> sample;  // keeps a released sample alive while the voice lives
  int32_t generation = 0;
  bool used = false;
  bool playing = false;
  bool loop = false;
  uint64_t position = 0;  // 32.32 fixed-point frames into the sample
  uint64_t step = 0;      // 32.32 source frames per output frame
  int32_t volume = 0;
  int32_t pan = 0;
  float gainLeft = 1.0f;
  float gainRight = 1.0f;
};

// Widened before the shift, which would overflow 32 bits. 22050 Hz gives 2^31, half a source frame
// per output frame.
uint64_t StepFor(uint32_t hz) { return (static_cast<uint64_t>(hz) << 32) / AudioMixer::kRate; }

// Must run after each change of volume or pan, as mixing reads only the gains. Volume 0 with pan
// 2000 gives left 0.1 and right 1.0.
void UpdateGains(Voice& v) {
  // DirectSound's rule: pan attenuates the opposite side by the same hundredths of a decibel.
  const float base = AudioMixer::GainOf(v.volume);
  v.gainLeft = base * (v.pan > 0 ? AudioMixer::GainOf(-v.pan) : 1.0f);
  v.gainRight = base * (v.pan < 0 ? AudioMixer::GainOf(v.pan) : 1.0f);
}

// Adds one voice's output for frames frames into acc (normalised floats, interleaved stereo).
void MixVoice(Voice& v, float* acc, uint32_t frames) {
  const Sample& s = *v.sample;
  const uint64_t end = static_cast<uint64_t>(s.frames) << 32;
  // Without this an empty looping sample would reach the modulo below with end at zero.
  if (s.frames == 0) {
    v.playing = false;
    return;
  }
  const int16_t* d = s.data.data();
  const bool stereo = s.channels == 2;
  for (uint32_t i = 0; i < frames; ++i) {
    if (v.position >= end) {
      if (!v.loop) {
        v.playing = false;
        return;
      }
      // A remainder, not a reset, keeps the overshoot so the loop stays in time, and copes with a
      // step longer than the sample: position 5.5 in two frames becomes 1.5.
      v.position %= end;
    }
    const uint32_t at = static_cast<uint32_t>(v.position >> 32);
    const float frac = static_cast<float>(v.position & 0xFFFFFFFFu) * (1.0f / 4294967296.0f);
    // Past the last frame a loop interpolates towards its first frame, a single play holds.
    const uint32_t next = at + 1 < s.frames ? at + 1 : (v.loop ? 0 : at);
    float left, right;
    if (stereo) {
      const float l0 = d[at * 2], l1 = d[next * 2];
      const float r0 = d[at * 2 + 1], r1 = d[next * 2 + 1];
      left = l0 + (l1 - l0) * frac;
      right = r0 + (r1 - r0) * frac;
    } else {
      const float a = d[at], b = d[next];
      left = right = a + (b - a) * frac;
    }
    acc[i * 2] += left * kScale * v.gainLeft;
    acc[i * 2 + 1] += right * kScale * v.gainRight;
    v.position += v.step;
  }
}

}  // namespace

// samples and sampleGenerations run in parallel by slot index and must grow together. The vectors
// never shrink, so an index stays valid once given out.
struct AudioMixer::State {
  std::vector<std::shared_ptr<const Sample>> samples;
  std::vector<int32_t> sampleGenerations;
  std::vector<Voice> voices;
  MixSource* music = nullptr;
  bool deviceOpen = false;
  float scratch[kChunkFrames * 2] = {};

  // The pointer leads into the vector, so it holds only under the lock and until CreateVoice adds
  // a slot.
  Voice* Find(VoiceId id) {
    const int32_t index = id & kIndexMask;
    if (id < 0 || index >= static_cast<int32_t>(voices.size())) return nullptr;
    Voice& v = voices[index];
    return v.used && v.generation == (id >> kIndexBits) ? &v : nullptr;
  }
  std::shared_ptr<const Sample> FindSample(SampleId id) const {
    const int32_t index = id & kIndexMask;
    if (id < 0 || index >= static_cast<int32_t>(samples.size())) return nullptr;
    if (sampleGenerations[index] != (id >> kIndexBits)) return nullptr;
    return samples[index];
  }
};

AudioMixer::AudioMixer() : state_(std::make_unique<State>()) {}
AudioMixer::~AudioMixer() = default;

float AudioMixer::GainOf(int32_t hundredthsDb) {
  // The formula alone would leave 0.00001 here, not true silence.
  if (hundredthsDb <= kMinVolume) return 0.0f;
  if (hundredthsDb >= 0) return 1.0f;
  return std::pow(10.0f, static_cast<float>(hundredthsDb) / 2000.0f);
}

// Conversion runs before the lock is taken, so a long sound does not hold up Render. Data shorter
// than one frame still gets an id; its voices stop at their first mix.
SampleId AudioMixer::AddSample(const PcmFormat& format, const void* data, uint32_t bytes) {
  if ((format.channels != 1 && format.channels != 2) ||
      (format.bitsPerSample != 8 && format.bitsPerSample != 16) || format.sampleRate == 0 ||
      (data == nullptr && bytes != 0)) {
    return -1;
  }
  auto sample = std::make_shared<Sample>();
  sample->channels = format.channels;
  sample->rate = format.sampleRate;
  const uint32_t bytesPerFrame = format.channels * (format.bitsPerSample / 8u);
  sample->frames = bytes / bytesPerFrame;  // a partial last frame is dropped
  const size_t count = static_cast<size_t>(sample->frames) * format.channels;
  sample->data.resize(count);
  const auto* in = static_cast<const uint8_t*>(data);
  if (format.bitsPerSample == 8) {
    // Unsigned bytes are centred on 128: 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
    for (size_t i = 0; i < count; ++i) sample->data[i] = static_cast<int16_t>((in[i] - 128) * 256);
  } else {
    for (size_t i = 0; i < count; ++i) {  // little-endian, whatever the host
      sample->data[i] = static_cast<int16_t>(static_cast<uint16_t>(in[i * 2] | (in[i * 2 + 1] << 8)));
    }
  }

  std::lock_guard lock(mutex_);
  State& st = *state_;
  size_t index = 0;
  while (index < st.samples.size() && st.samples[index]) ++index;
  // A larger index would spill into the id's generation bits.
  if (index >= static_cast<size_t>(kMaxSlots)) return -1;
  if (index == st.samples.size()) {
    st.samples.emplace_back();
    st.sampleGenerations.push_back(0);
  }
  st.samples[index] = std::move(sample);
  return MakeId(static_cast<int32_t>(index), st.sampleGenerations[index]);
}

void AudioMixer::ReleaseSample(SampleId sample) {
  std::lock_guard lock(mutex_);
  State& st = *state_;
  if (!st.FindSample(sample)) return;
  const int32_t index = sample & kIndexMask;
  st.samples[index].reset();  // voices still holding it keep it alive
  // The old id stops working at once, for new voices and for a second release, even while existing
  // voices play on.
  st.sampleGenerations[index] = (st.sampleGenerations[index] + 1) & kGenerationMask;
}

VoiceId AudioMixer::CreateVoice(SampleId sample) {
  std::lock_guard lock(mutex_);
  State& st = *state_;
  auto data = st.FindSample(sample);
  if (!data) return -1;
  size_t index = 0;
  while (index < st.voices.size() && st.voices[index].used) ++index;
  if (index >= static_cast<size_t>(kMaxSlots)) return -1;
  if (index == st.voices.size()) st.voices.emplace_back();
  Voice& v = st.voices[index];
  // Saved across the reset below, which would otherwise set it to 0 and let old ids match again.
  const int32_t generation = v.generation;
  v = Voice{};
  v.generation = generation;
  v.used = true;
  v.step = StepFor(std::clamp(data->rate, kMinFrequency, kMaxFrequency));
  v.sample = std::move(data);
  return MakeId(static_cast<int32_t>(index), generation);
}

void AudioMixer::DestroyVoice(VoiceId voice) {
  std::lock_guard lock(mutex_);
  Voice* v = state_->Find(voice);
  if (!v) return;
  // If the sample was already released and this was its last voice, its data is freed here.
  v->sample.reset();
  v->used = false;
  v->playing = false;
  v->generation = (v->generation + 1) & kGenerationMask;
}

void AudioMixer::Play(VoiceId voice, bool loop) {
  std::lock_guard lock(mutex_);
  if (Voice* v = state_->Find(voice)) {
    v->position = 0;
    v->loop = loop;
    v->playing = true;
  }
}

// Play rewinds, so a stopped voice starts over rather than resuming.
void AudioMixer::Stop(VoiceId voice) {
  std::lock_guard lock(mutex_);
  if (Voice* v = state_->Find(voice)) v->playing = false;
}

void AudioMixer::SetVolume(VoiceId voice, int32_t hundredthsDb) {
  std::lock_guard lock(mutex_);
  if (Voice* v = state_->Find(voice)) {
    v->volume = std::clamp(hundredthsDb, kMinVolume, 0);
    UpdateGains(*v);
  }
}

void AudioMixer::SetPan(VoiceId voice, int32_t pan) {
  std::lock_guard lock(mutex_);
  if (Voice* v = state_->Find(voice)) {
    // At either limit the opposite side's gain is exactly 0.
    v->pan = std::clamp(pan, -kMaxPan, kMaxPan);
    UpdateGains(*v);
  }
}

void AudioMixer::SetFrequency(VoiceId voice, uint32_t hz) {
  std::lock_guard lock(mutex_);
  if (Voice* v = state_->Find(voice)) v->step = StepFor(std::clamp(hz, kMinFrequency, kMaxFrequency));
}

// A single play turns false only when a frame past its end is asked for: 512 frames at step 1
// still count as playing after a Render of 512, and stop in the next.
bool AudioMixer::IsPlaying(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  Voice* v = state_->Find(voice);
  return v && v->playing;
}

bool AudioMixer::IsLooping(VoiceId voice) const {
  std::lock_guard lock(mutex_);
  Voice* v = state_->Find(voice);
  return v && v->playing && v->loop;
}

int32_t AudioMixer::VoiceCount() const {
  std::lock_guard lock(mutex_);
  int32_t n = 0;
  for (const Voice& v : state_->voices) n += v.used ? 1 : 0;
  return n;
}

// The pointer is not owned. Once this returns, Render is no longer inside the previous source, so
// its owner may then destroy it.
void AudioMixer::SetMusicSource(MixSource* source) {
  std::lock_guard lock(mutex_);
  state_->music = source;
}

void AudioMixer::SetDeviceOpen(bool open) {
  std::lock_guard lock(mutex_);
  state_->deviceOpen = open;
}

bool AudioMixer::HasDevice() const {
  std::lock_guard lock(mutex_);
  return state_->deviceOpen;
}

// Voice positions carry over between pieces, so 1000 frames mix as 512 and then 488 without a
// seam. The lock is held throughout.
void AudioMixer::Render(int16_t* out, uint32_t frames) {
  std::lock_guard lock(mutex_);
  State& st = *state_;
  while (frames > 0) {
    const uint32_t n = std::min(frames, kChunkFrames);
    float* acc = st.scratch;
    std::fill(acc, acc + n * 2, 0.0f);
    for (Voice& v : st.voices) {
      if (v.used && v.playing) MixVoice(v, acc, n);
    }
    // The mutex is not recursive, so MixInto must not call a mixer method that locks.
    if (st.music) st.music->MixInto(acc, n);
    for (uint32_t i = 0; i < n * 2; ++i) {
      // Voices add up without limit, so the sum is clamped before narrowing: 1.5 would be 49152
      // and is held at 32767 instead of wrapping.
      const float x = std::clamp(acc[i] * 32768.0f, -32768.0f, 32767.0f);
      out[i] = static_cast<int16_t>(std::lrint(x));
    }
    out += n * 2;
    frames -= n;
  }
}

}  // namespace sys
