// What the scene director's frame routine waits for: each script primitive names one, and
// RunFrames runs game passes until its condition holds.
#pragma once
#include <cstdint>

enum class WaitState : int32_t {
  kNone = 0,             // nothing: the next logic step ends the wait
  kMessage = 1,          // the active message window has been read
  kFrames = 2,           // the frame countdown of WaitFrames has run out
  kDeadline = 3,         // the millisecond deadline has passed
  kMusicEnd = 4,         // the polled tune has ended
  kMusicStart = 5,       // the polled tune has started and the deadline has passed
  kActors = 6,           // every actor order has been carried out
  kFade = 7,             // the palette fade has reached its last step
  kChoice = 8,           // a row of the active choice menu has been confirmed
  kShake = 9,            // the camera shake has swung out
  kTally = 10,           // the stage-clear tally has been counted and sent away
  kCamera = 11,          // the camera has reached its target
  kLetterboxShown = 12,  // the letterbox bars are fully in
  kLetterboxHidden = 13, // the letterbox bars are fully out
  kScreen = 14,          // the screen shown over the world (EventRunner::RunScreen) has closed
};
