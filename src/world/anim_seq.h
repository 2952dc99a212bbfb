// The constant description of an animation: frames (cell offsets from the entity's base frame;
// a negative entry hides the entity), how long each shows, and what follows the last one.
// The renderer owns the record; this header stands in for it where the renderer's is absent.
#pragma once
#if __has_include("render/anim_seq.h")
#include "render/anim_seq.h"
#else
#include <cstdint>

struct AnimSeq {
  int16_t frames[32] = {};
  int32_t frameCount = 0;  // at most 32
  int32_t ticksPerFrame = 0;
  int32_t holdLast = 0;   // 1: stay on the last frame and set the entity's animDone
  int16_t loopIndex = 0;  // where a sequence that does not hold continues
};
#endif
