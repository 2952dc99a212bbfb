// The positional-sound rule shared by every sound of the world: heard at the given volume up to
// a distance of 6400 from the view centre (|dx| + |dy|, tenths of a pixel), fading by up to the
// given attenuation to 9600, silent beyond; panned dx * 2000 / 6400.
#pragma once
#include <cstdint>

class Camera;

struct HeardSound {
  bool heard = false;
  int32_t volume = 0;  // hundredths of a decibel, 0 full
  int32_t pan = 0;     // -10000 left .. 10000 right
};

inline constexpr int32_t kSoundFullRange = 6400;
inline constexpr int32_t kSoundMaxRange = 9600;

HeardSound HearAt(const Camera& view, int32_t px, int32_t py, int32_t volume, int32_t attenuation);
// The same from the program's camera (the map's first screen before there is one).
HeardSound HearAt(int32_t px, int32_t py, int32_t volume, int32_t attenuation);
