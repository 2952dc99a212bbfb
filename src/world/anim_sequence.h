// Animation sequences: a constant list of cells with their timing and what follows the last.
#pragma once
#include <cstdint>

class SpriteSheet;

inline constexpr int32_t ANIM_SEQ_FRAMES = 32;

struct AnimSeq {
  int16_t frames[ANIM_SEQ_FRAMES] = {};  // cell offsets from the entity's base frame; negative hides it
  int32_t frameCount = 0;                // at most 32
  int32_t ticksPerFrame = 0;
  int32_t holdLast = 0;  // 1: stays on the last entry and reports it done; 0: goes on at loopIndex
  int16_t loopIndex = 0;
};

// frames[i] := first + i for count entries (at most 32).
void InitAnimSeqRange(AnimSeq* seq, int16_t first, int32_t count, int32_t ticks, int32_t hold);
// The same for every cell of the sheet, from cell 0.
void InitAnimSeqFromSheet(AnimSeq* seq, const SpriteSheet* sheet, int32_t ticks, int32_t hold);
