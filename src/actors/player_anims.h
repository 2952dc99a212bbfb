// The heroine's animation sequences (cells of her sheet counted from her base frame).
#pragma once
#include <initializer_list>

#include "world/anim_sequence.h"

namespace hero {

constexpr AnimSeq Seq(std::initializer_list<int16_t> frames, int32_t ticks, int32_t hold, int16_t loopIndex = 0) {
  AnimSeq s{};
  for (int16_t f : frames) s.frames[s.frameCount++] = f;
  s.ticksPerFrame = ticks;
  s.holdLast = hold;
  s.loopIndex = loopIndex;
  return s;
}

inline constexpr AnimSeq kStand = Seq({0, 1, 2, 3, 4, 5, 6, 7}, 16, 0);
inline constexpr AnimSeq kWalk = Seq({8, 9, 10, 11, 12, 13, 14, 15}, 9, 0);
inline constexpr AnimSeq kRun = Seq({24, 25, 26, 27, 28, 29}, 10, 0);
inline constexpr AnimSeq kSkid = Seq({16, 17}, 10, 0);
inline constexpr AnimSeq kTurn = Seq({34}, 8, 0);
inline constexpr AnimSeq kRise = Seq({20, 21, 22, 23}, 12, 0);
inline constexpr AnimSeq kApex = Seq({36}, 12, 0);
inline constexpr AnimSeq kFall = Seq({18, 19, 18, 19}, 12, 0);
inline constexpr AnimSeq kWindBoost = Seq({54, 55}, 12, 0);
inline constexpr AnimSeq kWindUp = Seq({35}, 8, 0);
inline constexpr AnimSeq kLanding = Seq({32}, 8, 0);
inline constexpr AnimSeq kCrouched = Seq({37, 37, 37, 37, 37, 37, 37, 38}, 60, 0);
inline constexpr AnimSeq kSlide = Seq({30, 31}, 12, 0);
inline constexpr AnimSeq kKnockHit = Seq({48, 49}, 30, 1);
inline constexpr AnimSeq kKnockAir = Seq({50, 51}, 8, 0);
inline constexpr AnimSeq kKnockLying = Seq({52, 53}, 20, 1);
inline constexpr AnimSeq kLieDown = Seq({112, 113, 114}, 20, 1);
inline constexpr AnimSeq kAsleep = Seq({115, 116, 117, 116}, 28, 0);
inline constexpr AnimSeq kGetUp = Seq({114, 113, 112}, 20, 1);
inline constexpr AnimSeq kPoseA = Seq({108, 109, 110, 109, 108, 111, 110, 111}, 16, 0);
inline constexpr AnimSeq kPoseB1 = Seq({53}, 16, 0);
inline constexpr AnimSeq kPoseB2 = Seq({65, 64, 0}, 20, 1);
inline constexpr AnimSeq kStepBack = Seq({15, 14, 13, 12, 11, 10, 9, 8}, 16, 1);
inline constexpr AnimSeq kIdle7 = Seq({70, 71, 72, 73, 74, 71, 72, 73, 74, 70}, 16, 1);
inline constexpr AnimSeq kIdle8 = Seq({75, 76, 77, 77, 77, 76, 79, 79, 76, 77, 77, 77, 78, 79, 79}, 16, 0, 1);
inline constexpr AnimSeq kIdle9 = Seq({80, 82, 81, 82, 83, 82, 81, 82, 83, 82, 80}, 12, 1);
inline constexpr AnimSeq kIdle10 = Seq({64, 67, 66, 65, 66, 67, 66, 65, 66, 67, 66, 65, 66, 64}, 16, 1);
inline constexpr AnimSeq kHop = Seq({104, 105, 106, 106, 107, 104}, 16, 0);
inline constexpr AnimSeq kClearPose[4] = {
    Seq({0, 119, 120, 121, 122, 123, 123, 123, 123, 123, 124, 125}, 14, 1),
    Seq({138, 139, 140, 141, 141, 141, 141, 140, 139, 142, 143}, 12, 1),
    Seq({128, 129, 130, 131, 132, 133, 134, 135, 136, 137}, 14, 1),
    Seq({104, 105, 106, 144, 145, 146, 147, 147, 147, 146, 148, 149}, 14, 1),
};
inline constexpr AnimSeq kCheer = Seq({99, 100, 101, 102, 103}, 16, 1);
inline constexpr AnimSeq kAfterCheer = Seq({97, 98, 97, 96}, 16, 0);

// Magic.
inline constexpr AnimSeq kCastWindUp = Seq({40, 41}, 12, 1);
inline constexpr AnimSeq kCharging = Seq({56, 57, 58, 59}, 16, 0);
inline constexpr AnimSeq kCharged = Seq({60, 61, 62, 63}, 8, 0);
inline constexpr AnimSeq kFizzle = Seq({41, 40}, 8, 1);
inline constexpr AnimSeq kCastUp = Seq({40, 44, 43}, 8, 1);
inline constexpr AnimSeq kCast = Seq({43, 42, 43}, 8, 1);
inline constexpr AnimSeq kHoldUp = Seq({68, 69}, 8, 0);
inline constexpr AnimSeq kHoldDown = Seq({46, 47}, 8, 0);
inline constexpr AnimSeq kHold = Seq({44, 45}, 8, 0);
inline constexpr AnimSeq kCastEnd = Seq({43, 41, 40}, 8, 1);

// The companions' own sequences (cells of the companion sheet).
inline constexpr AnimSeq kSpiritSlow = Seq({0, 1, 2, 3}, 20, 0);
inline constexpr AnimSeq kSpiritFast = Seq({4, 5}, 10, 0);
inline constexpr AnimSeq kSpiritHover = Seq({0}, 10, 0);
inline constexpr AnimSeq kSpiritDash = Seq({6, 7}, 10, 0);
inline constexpr AnimSeq kSpiritPose[4] = {  // wind, water, fire, earth
    Seq({0, 16, 8, 9, 0, 16, 8, 9, 0, 16, 8, 9, 0, 16, 8, 9, 0, 16, 10, 11}, 6, 1),
    Seq({0, 16, 8, 9, 0, 16, 8, 9, 0, 16, 8, 9, 0, 10, 10, 11, 11, 12, 12, 13}, 6, 1),
    Seq({12, 12, 13, 13, 8, 9, 10, 11, 8, 9, 10, 11, 8, 9, 10, 11, 8, 9, 10, 11, 8, 9, 13, 13, 13, 12, 12, 12, 14}, 4,
        1),
    Seq({8, 8, 11, 9, 9, 8, 8, 11, 9, 9, 11, 10, 10, 11, 12}, 8, 1),
};

// Setting a sequence restarts it only when it is a different one.
template <class E>
void SetAnim(E& e, const AnimSeq& s) {
  if (e.anim == &s) return;
  e.anim = &s;
  e.animFrame = 0;
  e.animTicks = s.ticksPerFrame;
  e.animDone = 0;
}

// A companion record that was never set up has no sequences: nothing to play.
template <class E>
void SetAnim(E& e, const AnimSeq* s) {
  if (s) SetAnim(e, *s);
}

}  // namespace hero
