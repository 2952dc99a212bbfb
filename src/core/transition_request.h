// The pending exit or area change that the play loop acts on.
#pragma once
#include <cstdint>

namespace core {

// What the play loop does with a pending request once the area-exit scene has let it stand.
enum class TransitionKind : int32_t {
  kNone = 0,                // nothing pending
  kMoveInPlay = 1,          // the play loop enters the target itself: no save, no tally
  kClearStage = 2,          // ends the play at the target: automatic save, retry point, tally in timed stages
  kSaveAndLeave = 3,        // as kClearStage without the tally (a stage chosen at the road out, a story's turn)
  kMoveInPlayTallied = 4,   // as kMoveInPlay with the tally in timed stages
  kLeaveUnsaved = 5,        // ends the play at the target: no save, no retry point, no tally
  kPlayEnding = 6,          // plays the ending, then back to the title
  kBackToTitle = 9,         // back to the title without the ending
};

constexpr int32_t ToInt(TransitionKind kind) { return static_cast<int32_t>(kind); }

struct TransitionRequest {
  int32_t exitNumber = 0;  // the exit taken; 99 marks the return from the stage select
  int32_t areaId = 0;      // target area
  int32_t arrivalId = 0;   // item placement the heroine appears at; 0 the area's start
  int32_t kind = 0;        // a TransitionKind's number (maps and scripts give it as a number)

  TransitionKind Kind() const { return static_cast<TransitionKind>(kind); }
};

}  // namespace core
