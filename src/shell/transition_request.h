// The pending exit or area change that the play loop acts on.
#pragma once
#include <cstdint>

namespace shell {

struct TransitionRequest {
  int32_t exitNumber = 0;  // the exit taken; 99 marks the return from the stage select
  int32_t areaId = 0;      // target area
  int32_t arrivalId = 0;   // item placement the heroine appears at; 0 the area's start
  int32_t kind = 0;        // transition kind; 0 nothing pending
};

// Transition kinds, as the play loop acts on them.
inline constexpr int32_t kTransitionNone = 0;
inline constexpr int32_t kTransitionMove = 1;         // the play loop enters the area itself
inline constexpr int32_t kTransitionStageEnd = 2;     // save, retry point; tally in timed stages
inline constexpr int32_t kTransitionStageSelect = 3;  // as 2 without the tally
inline constexpr int32_t kTransitionMoveTally = 4;    // as 1 with the tally in timed stages
inline constexpr int32_t kTransitionReturn = 5;       // as 2 without saving
inline constexpr int32_t kTransitionEnding = 6;
inline constexpr int32_t kTransitionTitle = 9;

}  // namespace shell
