// The sound recipes and the synthesiser that renders them: short effects built from a few
// tones (waveform, pitch glide, envelope, noise) and voice chirps made of vowel syllables.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace sfx {

constexpr uint32_t kSampleRate = 22050;

enum class Wave : uint8_t { kSine, kSquare, kPulse, kTriangle, kSaw, kNoise };

// One layer of an effect. Pitch glides exponentially from fromHz to toHz; for Noise the pitch
// is the cut-off of the low-pass that colours the noise.
struct Tone {
  float start = 0, length = 0;  // seconds
  Wave wave = Wave::kSine;
  float fromHz = 440, toHz = 440;
  float attack = 0.002f;        // seconds
  float decay = 1;              // envelope after the attack: (1 - u)^decay; 0 holds, then fades
  float volume = 1;
  float vibratoHz = 0, vibratoSemis = 0;
  float stepSemis = 0, stepEvery = 0;  // rising steps (sparkles, arpeggios)
  float noise = 0;              // white noise mixed into a pitched wave
};

struct SoundRecipe {
  uint16_t id;
  const char* what;
  float level;                  // peak after normalising, 0..1
  bool loop;                    // the end flows into the start (rumbles, motors)
  std::array<Tone, 4> tones;
};

enum class Speaker : uint8_t { kHeroine, kAnnouncer, kRival, kDarkSpirit };
enum class Contour : uint8_t { kRise, kFall, kRiseFall, kFallRise, kFlat, kShout, kWobble, kLaugh };

// A voice clip: one syllable per vowel letter (a i u e o), sung along the contour.
struct VoiceRecipe {
  uint16_t id;
  Speaker speaker;
  Contour contour;
  const char* vowels;
  float length;                 // seconds
  float pitch;                  // times the speaker's base pitch
};

std::vector<int16_t> RenderSound(const SoundRecipe& recipe);
std::vector<int16_t> RenderVoice(const VoiceRecipe& recipe);

}  // namespace sfx
