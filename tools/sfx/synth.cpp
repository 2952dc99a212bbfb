#include "tools/sfx/synth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sfx {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kDt = 1.0f / kSampleRate;

// A fixed noise sequence, so that every build makes the same bytes.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
  }

 private:
  uint32_t state_;
};

float Oscillator(Wave w, float phase) {  // phase in [0, 1)
  switch (w) {
    case Wave::kSine: return std::sin(2 * kPi * phase);
    case Wave::kSquare: return phase < 0.5f ? 0.8f : -0.8f;
    case Wave::kPulse: return phase < 0.25f ? 0.8f : -0.8f;
    case Wave::kTriangle: return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::kSaw: return 2 * phase - 1;
    case Wave::kNoise: return 0;
  }
  return 0;
}

float Envelope(const Tone& t, float local) {
  if (local < t.attack) return local / t.attack;
  const float rest = std::max(t.length - t.attack, 1e-4f);
  const float u = std::clamp((local - t.attack) / rest, 0.0f, 1.0f);
  if (t.decay <= 0) {
    const float tail = std::min(0.01f / rest, 1.0f);  // a short fade keeps the end from clicking
    return u < 1 - tail ? 1.0f : (1 - u) / tail;
  }
  return std::pow(1 - u, t.decay);
}

void AddTone(const Tone& t, std::vector<float>& out, uint32_t seed, bool holdForLoop) {
  Noise noise(seed);
  float phase = 0, low = 0;
  const size_t first = static_cast<size_t>(t.start * kSampleRate);
  const size_t count = static_cast<size_t>(t.length * kSampleRate);
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float local = i * kDt;
    const float u = local / t.length;
    float hz = t.fromHz * std::pow(t.toHz / t.fromHz, u);
    if (t.vibratoSemis > 0) hz *= std::exp2(t.vibratoSemis / 12 * std::sin(2 * kPi * t.vibratoHz * local));
    if (t.stepEvery > 0) hz *= std::exp2(std::floor(local / t.stepEvery) * t.stepSemis / 12);
    float s;
    if (t.wave == Wave::kNoise) {
      // One-pole low-pass: the cut-off follows the pitch glide.
      const float a = 1 - std::exp(-2 * kPi * std::min(hz, 10000.0f) * kDt);
      low += a * (noise.Next() - low);
      s = low * std::min(3.0f, 1.2f + 600.0f / hz);
    } else {
      phase += hz * kDt;
      phase -= std::floor(phase);
      s = Oscillator(t.wave, phase) * (1 - t.noise) + noise.Next() * t.noise;
    }
    const float env = holdForLoop ? 1.0f : Envelope(t, local);
    out[first + i] += s * env * t.volume;
  }
}

std::vector<int16_t> Finish(std::vector<float>& mix, float level) {
  float peak = 0;
  for (float v : mix) peak = std::max(peak, std::fabs(v));
  const float gain = peak > 0 ? level * 32767 / peak : 0;
  std::vector<int16_t> pcm(mix.size());
  for (size_t i = 0; i < mix.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i] * gain, -32767.0f, 32767.0f)));
  return pcm;
}

// Two-pole resonator: one formant of the vocal tract.
struct Resonator {
  float a1 = 0, a2 = 0, gain = 0, y1 = 0, y2 = 0;
  void Tune(float hz, float bandwidth) {
    const float r = std::exp(-kPi * bandwidth * kDt);
    a1 = 2 * r * std::cos(2 * kPi * hz * kDt);
    a2 = -r * r;
    gain = 1 - r;
  }
  float Run(float x) {
    const float y = gain * x + a1 * y1 + a2 * y2;
    y2 = y1;
    y1 = y;
    return y;
  }
};

struct SpeakerTraits {
  float baseHz;
  float formantScale;
  float breath;      // noise in the source
  float tremoloHz;   // amplitude wobble
  float vibrato;     // semitones
};

constexpr SpeakerTraits kSpeakers[] = {
    {440, 1.25f, 0.06f, 0, 0.25f},   // heroine: a young girl, high and bright
    {300, 1.10f, 0.04f, 0, 0.10f},   // announcer: clear and steady
    {320, 1.05f, 0.10f, 0, 0.60f},   // rival witch: lower, with a theatrical vibrato
    {78, 0.72f, 0.45f, 7, 0.30f},    // dark spirit: a low, breathy growl
};

void Formants(char vowel, float& f1, float& f2, float& f3) {
  switch (vowel) {
    case 'a': f1 = 800; f2 = 1300; f3 = 2600; return;
    case 'i': f1 = 330; f2 = 2400; f3 = 3000; return;
    case 'u': f1 = 370; f2 = 1100; f3 = 2500; return;
    case 'e': f1 = 520; f2 = 2000; f3 = 2700; return;
    default: f1 = 520; f2 = 880; f3 = 2500; return;  // o
  }
}

// Pitch factor along the clip (u from 0 to 1) for a contour.
float ContourAt(Contour c, float u, int syllable) {
  switch (c) {
    case Contour::kRise: return 0.85f + 0.4f * u;
    case Contour::kFall: return 1.2f - 0.45f * u;
    case Contour::kRiseFall: return 0.9f + 0.35f * std::sin(kPi * u);
    case Contour::kFallRise: return 1.1f - 0.3f * std::sin(kPi * u);
    case Contour::kFlat: return 1.0f - 0.05f * u;
    case Contour::kShout: return 1.35f - 0.25f * u * u;
    case Contour::kWobble: return 1.0f + 0.12f * std::sin(2 * kPi * 3 * u);
    case Contour::kLaugh: return (syllable % 2 ? 1.1f : 1.25f) - 0.2f * u;
  }
  return 1;
}

}  // namespace

std::vector<int16_t> RenderSound(const SoundRecipe& recipe) {
  float end = 0;
  for (const Tone& t : recipe.tones) end = std::max(end, t.start + t.length);
  const size_t n = static_cast<size_t>(end * kSampleRate);
  if (!recipe.loop) {
    std::vector<float> mix(n, 0.0f);
    uint32_t seed = recipe.id;
    for (const Tone& t : recipe.tones)
      if (t.length > 0) AddTone(t, mix, seed++, false);
    return Finish(mix, recipe.level);
  }
  // A loop is rendered a little longer at a steady level and its tail is blended into its head.
  const size_t fade = n / 4;
  std::vector<float> mix(n + fade, 0.0f);
  uint32_t seed = recipe.id;
  for (Tone t : recipe.tones) {
    if (t.length <= 0) continue;
    t.length += fade * kDt;
    AddTone(t, mix, seed++, true);
  }
  for (size_t i = 0; i < fade; ++i) {
    const float w = static_cast<float>(i) / fade;
    mix[i] = mix[i] * w + mix[n + i] * (1 - w);
  }
  mix.resize(n);
  return Finish(mix, recipe.level);
}

std::vector<int16_t> RenderVoice(const VoiceRecipe& recipe) {
  const SpeakerTraits& sp = kSpeakers[static_cast<int>(recipe.speaker)];
  const size_t n = static_cast<size_t>(recipe.length * kSampleRate);
  const int syllables = std::max<int>(1, static_cast<int>(std::strlen(recipe.vowels)));
  const float sylLen = recipe.length / syllables;
  std::vector<float> mix(n, 0.0f);
  Noise noise(recipe.id);
  Resonator r1, r2, r3;
  float phase = 0;
  for (size_t i = 0; i < n; ++i) {
    const float t = i * kDt;
    const float u = t / recipe.length;
    const int syl = std::min(syllables - 1, static_cast<int>(t / sylLen));
    const float local = (t - syl * sylLen) / sylLen;  // 0..1 inside the syllable
    float f1, f2, f3;
    Formants(recipe.vowels[syl], f1, f2, f3);
    if (i % 32 == 0) {
      r1.Tune(f1 * sp.formantScale, 90);
      r2.Tune(f2 * sp.formantScale, 120);
      r3.Tune(f3 * sp.formantScale, 200);
    }
    float hz = sp.baseHz * recipe.pitch * ContourAt(recipe.contour, u, syl);
    hz *= std::exp2(sp.vibrato / 12 * std::sin(2 * kPi * 5.5f * t));
    hz *= 1 + 0.06f * (1 - local) * (syl % 2 ? -1 : 1);  // each syllable leans into the next
    phase += hz * kDt;
    phase -= std::floor(phase);
    // A glottal pulse: a saw softened by its own square, plus breath.
    const float source = (2 * phase - 1) * (1 - phase) * 1.6f + noise.Next() * sp.breath;
    float s = r1.Run(source) * 1.0f + r2.Run(source) * 0.7f + r3.Run(source) * 0.35f;
    // Syllable envelope: quick onset, a held vowel and a short gap before the next.
    float env = std::min(1.0f, local / 0.12f);
    if (local > 0.78f) env *= std::max(0.0f, (1 - local) / 0.22f);
    if (sp.tremoloHz > 0) env *= 0.75f + 0.25f * std::sin(2 * kPi * sp.tremoloHz * t);
    mix[i] = s * env;
  }
  return Finish(mix, 0.8f);
}

}  // namespace sfx
