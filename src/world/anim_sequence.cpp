/*
 * Fills animation sequences with consecutive cells; the sheet form hands its cell count to the
 * range form.
 */
#include "world/anim_sequence.h"

#include <algorithm>

#include "platform/sprite_sheet.h"

void InitAnimSeqRange(AnimSeq* seq, int16_t first, int32_t count, int32_t ticks, int32_t hold) {
  if (!seq) return;
  // Entries past count keep their old contents; first 10 with count 3 gives 10, 11, 12.
  count = std::clamp(count, 0, ANIM_SEQ_FRAMES);
  for (int32_t i = 0; i < count; ++i) seq->frames[i] = static_cast<int16_t>(first + i);
  seq->frameCount = count;
  seq->ticksPerFrame = ticks;
  seq->holdLast = hold;
  seq->loopIndex = 0;
}

void InitAnimSeqFromSheet(AnimSeq* seq, const SpriteSheet* sheet, int32_t ticks, int32_t hold) {
  // A null sheet gives a sequence of no frames.
  InitAnimSeqRange(seq, 0, sheet ? sheet->CellCount() : 0, ticks, hold);
}
