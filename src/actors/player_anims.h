// The heroine's animation sequences (cells of her sheet counted from her base frame).
#pragma once
#include "world/anim_sequence.h"

namespace hero {

// Each sequence pairs sheet cells in playing order with its timing, and SetAnim at the end hands
// one to an entity. SetAnim stores the sequence's address and tells sequences apart by that
// address, not by their cells. The constants are inline, so a name has the same address in every
// source file that includes it. A sequence must outlive the entity playing it, since a temporary
// would leave a dangling pointer behind.
inline constexpr AnimSeq kStand = MakeAnimSeq({0, 1, 2, 3, 4, 5, 6, 7}, 16, 0);
inline constexpr AnimSeq kWalk = MakeAnimSeq({8, 9, 10, 11, 12, 13, 14, 15}, 9, 0);
inline constexpr AnimSeq kRun = MakeAnimSeq({24, 25, 26, 27, 28, 29}, 10, 0);
inline constexpr AnimSeq kSkid = MakeAnimSeq({16, 17}, 10, 0);
inline constexpr AnimSeq kTurn = MakeAnimSeq({34}, 8, 0);
inline constexpr AnimSeq kRise = MakeAnimSeq({20, 21, 22, 23}, 12, 0);
inline constexpr AnimSeq kApex = MakeAnimSeq({36}, 12, 0);
inline constexpr AnimSeq kFall = MakeAnimSeq({18, 19, 18, 19}, 12, 0);
inline constexpr AnimSeq kWindBoost = MakeAnimSeq({54, 55}, 12, 0);
inline constexpr AnimSeq kWindUp = MakeAnimSeq({35}, 8, 0);
inline constexpr AnimSeq kLanding = MakeAnimSeq({32}, 8, 0);
// One tick count serves the whole sequence, so a cell is held longer by repeating it: 37 fills
// seven of the eight entries and 38 shows for the last one.
inline constexpr AnimSeq kCrouched = MakeAnimSeq({37, 37, 37, 37, 37, 37, 37, 38}, 60, 0);
inline constexpr AnimSeq kSlide = MakeAnimSeq({30, 31}, 12, 0);
inline constexpr AnimSeq kKnockHit = MakeAnimSeq({48, 49}, 30, 1);
inline constexpr AnimSeq kKnockAir = MakeAnimSeq({50, 51}, 8, 0);
inline constexpr AnimSeq kKnockLying = MakeAnimSeq({52, 53}, 20, 1);
inline constexpr AnimSeq kLieDown = MakeAnimSeq({112, 113, 114}, 20, 1);
inline constexpr AnimSeq kAsleep = MakeAnimSeq({115, 116, 117, 116}, 28, 0);
// The cells of kLieDown in reverse, so a change to one needs the same change in the other.
inline constexpr AnimSeq kGetUp = MakeAnimSeq({114, 113, 112}, 20, 1);
inline constexpr AnimSeq kPoseA = MakeAnimSeq({108, 109, 110, 109, 108, 111, 110, 111}, 16, 0);
inline constexpr AnimSeq kPoseB1 = MakeAnimSeq({53}, 16, 0);
inline constexpr AnimSeq kPoseB2 = MakeAnimSeq({65, 64, 0}, 20, 1);
// Shares its cells with kWalk, taken backwards from 15 to 8; redrawing the walk changes this step
// too.
inline constexpr AnimSeq kStepBack = MakeAnimSeq({15, 14, 13, 12, 11, 10, 9, 8}, 16, 1);
inline constexpr AnimSeq kIdle7 = MakeAnimSeq({70, 71, 72, 73, 74, 71, 72, 73, 74, 70}, 16, 1);
inline constexpr AnimSeq kIdle8 = MakeAnimSeq({75, 76, 77, 77, 77, 76, 79, 79, 76, 77, 77, 77, 78, 79, 79}, 16, 0, 1);
inline constexpr AnimSeq kIdle9 = MakeAnimSeq({80, 82, 81, 82, 83, 82, 81, 82, 83, 82, 80}, 12, 1);
inline constexpr AnimSeq kIdle10 = MakeAnimSeq({64, 67, 66, 65, 66, 67, 66, 65, 66, 67, 66, 65, 66, 64}, 16, 1);
inline constexpr AnimSeq kHop = MakeAnimSeq({104, 105, 106, 106, 107, 104}, 16, 0);
// The rows differ in length (12, 11, 10 and 12 cells), so code that waits for a pose should not
// count on a fixed number of frames.
inline constexpr AnimSeq kClearPose[4] = {
    MakeAnimSeq({0, 119, 120, 121, 122, 123, 123, 123, 123, 123, 124, 125}, 14, 1),
    MakeAnimSeq({138, 139, 140, 141, 141, 141, 141, 140, 139, 142, 143}, 12, 1),
    MakeAnimSeq({128, 129, 130, 131, 132, 133, 134, 135, 136, 137}, 14, 1),
    MakeAnimSeq({104, 105, 106, 144, 145, 146, 147, 147, 147, 146, 148, 149}, 14, 1),
};
inline constexpr AnimSeq kCheer = MakeAnimSeq({99, 100, 101, 102, 103}, 16, 1);
inline constexpr AnimSeq kAfterCheer = MakeAnimSeq({97, 98, 97, 96}, 16, 0);

// Magic.
inline constexpr AnimSeq kCastWindUp = MakeAnimSeq({40, 41}, 12, 1);
inline constexpr AnimSeq kCharging = MakeAnimSeq({56, 57, 58, 59}, 16, 0);
inline constexpr AnimSeq kCharged = MakeAnimSeq({60, 61, 62, 63}, 8, 0);
// The two wind-up cells of kCastWindUp in reverse, lowering her arms again.
inline constexpr AnimSeq kFizzle = MakeAnimSeq({41, 40}, 8, 1);
inline constexpr AnimSeq kCastUp = MakeAnimSeq({40, 44, 43}, 8, 1);
inline constexpr AnimSeq kCast = MakeAnimSeq({43, 42, 43}, 8, 1);
inline constexpr AnimSeq kHoldUp = MakeAnimSeq({68, 69}, 8, 0);
inline constexpr AnimSeq kHoldDown = MakeAnimSeq({46, 47}, 8, 0);
inline constexpr AnimSeq kHold = MakeAnimSeq({44, 45}, 8, 0);
inline constexpr AnimSeq kCastEnd = MakeAnimSeq({43, 41, 40}, 8, 1);

// The companions' own sequences (cells of the companion sheet).
inline constexpr AnimSeq kSpiritSlow = MakeAnimSeq({0, 1, 2, 3}, 20, 0);
inline constexpr AnimSeq kSpiritFast = MakeAnimSeq({4, 5}, 10, 0);
inline constexpr AnimSeq kSpiritHover = MakeAnimSeq({0}, 10, 0);
inline constexpr AnimSeq kSpiritDash = MakeAnimSeq({6, 7}, 10, 0);
// Cell counts and speeds balance out: 20 cells at 6 ticks, 20 at 6, 29 at 4 and 15 at 8 give 120,
// 120, 116 and 120 ticks, so the four poses last about equally long.
inline constexpr AnimSeq kSpiritPose[4] = {  // wind, water, fire, earth
    MakeAnimSeq({0, 16, 8, 9, 0, 16, 8, 9, 0, 16, 8, 9, 0, 16, 8, 9, 0, 16, 10, 11}, 6, 1),
    MakeAnimSeq({0, 16, 8, 9, 0, 16, 8, 9, 0, 16, 8, 9, 0, 10, 10, 11, 11, 12, 12, 13}, 6, 1),
    MakeAnimSeq({12, 12, 13, 13, 8, 9, 10, 11, 8, 9, 10, 11, 8, 9, 10, 11, 8, 9, 10, 11, 8, 9, 13, 13, 13, 12, 12, 12, 14}, 4,
        1),
    MakeAnimSeq({8, 8, 11, 9, 9, 8, 8, 11, 9, 9, 11, 10, 10, 11, 12}, 8, 1),
};

// Setting a sequence restarts it only when it is a different one.
template <class E>
void SetAnim(E& e, const AnimSeq& s) {
  // Asking for the running sequence again in every step must not send it back to its first cell. A
  // finished one also stays finished: to replay it, another sequence has to be set in between.
  if (e.anim == &s) return;
  e.anim = &s;
  e.animFrame = 0;
  e.animTicks = s.ticksPerFrame;
  e.animDone = 0;
}

// A companion record that was never set up has no sequences: nothing to play.
template <class E>
void SetAnim(E& e, const AnimSeq* s) {
  // Null leaves the current sequence and its progress untouched.
  if (s) SetAnim(e, *s);
}

}  // namespace hero
