// What each timed group's timer showed when she left it: the limit it started from and the steps
// left at the last play step spent in the group, kept for every timed group the run passed
// through, so that the level report can give the time a route really used (the limit less what
// was left, an hourglass's gift included) beside its play time.
#pragma once

namespace runner {

// Called once a play step; reads the current area's group and the stage timer.
void NoteGroupTimer();
// Adds "groups": {"1-1": {"limit": L, "left": N}, ...} to --state.
void RegisterGroupTimerState();

}  // namespace runner
