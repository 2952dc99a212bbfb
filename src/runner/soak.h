// --soak ROUNDS: the title loop's demonstration cycle run over and over. At the title F2 starts
// the next demonstration (the title loop plays 1, 2, 3, 1, ... in turn); one round is three. At
// every return to the title the memory figures are taken (--memory-report FILE: one JSON line
// each), and at the end every figure from round 2 on must equal its round-2 value, the heap
// within kHeapNoiseBytes; otherwise the run fails with status 1, naming what grew.
#pragma once
#include <cstdint>
#include <string>

#include "runner/run_context.h"

namespace runner {

// How far the allocator's bytes in use may drift between rounds with nothing leaking: free
// lists and caches of the allocator itself, not the game's objects (their blocks are counted
// exactly).
inline constexpr int64_t kHeapNoiseBytes = 16 * 1024;

// Starts the soak; the memory report is kept in memory and written whole at its end.
void StartSoak(RunContext& context);
// The top of every pass: presses F2 at the title, takes the figures at each return to it and
// ends the run after the last round.
void SoakOnPass(uint32_t now);
// After the run: writes the memory report; 0 when it was written and nothing grew, 1 (after
// the lines naming what failed or grew) otherwise.
int FinishSoak();

}  // namespace runner
