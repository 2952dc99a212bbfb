// Animation sequences: a constant list of cells with their timing and what follows the last.
#pragma once
#include <cstdint>
#include <initializer_list>

class SpriteSheet;

inline constexpr int32_t ANIM_SEQ_FRAMES = 32;

struct AnimSeq {
  int16_t frames[ANIM_SEQ_FRAMES] = {};  // cell offsets from the entity's base frame; negative hides it
  int32_t frameCount = 0;                // at most 32
  int32_t ticksPerFrame = 0;
  int32_t holdLast = 0;  // 1: stays on the last entry and reports it done; 0: goes on at loopIndex
  int16_t loopIndex = 0;
};

// A constant sequence of the cells given (those past the 32nd are left out).
constexpr AnimSeq MakeAnimSeq(std::initializer_list<int16_t> frames, int32_t ticks, int32_t hold,
                              int16_t loopIndex = 0) {
  AnimSeq s{};
  for (int16_t f : frames)
    if (s.frameCount < ANIM_SEQ_FRAMES) s.frames[s.frameCount++] = f;
  s.ticksPerFrame = ticks;
  s.holdLast = hold;
  s.loopIndex = loopIndex;
  return s;
}

// frames[i] := first + i for count entries (at most 32).
void InitAnimSeqRange(AnimSeq* seq, int16_t first, int32_t count, int32_t ticks, int32_t hold);
// The same for every cell of the sheet, from cell 0.
void InitAnimSeqFromSheet(AnimSeq* seq, const SpriteSheet* sheet, int32_t ticks, int32_t hold);
