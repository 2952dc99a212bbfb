// The parts attached to a boss (and to a few large enemies): full characters that follow a
// leader.
#pragma once
#include <cstdint>

#include "actors/character.h"

// A value delayed by up to 32 steps.
struct DelayLine {
  int32_t offset = 0;
  int32_t length = 1;  // 1 to 32; 1 means no delay
  int32_t values[32] = {};  // newest first

  // Fills the line with one value; a length outside 1..32 is held to it.
  void Fill(int32_t newOffset, int32_t newLength, int32_t value);
  // The newest value in, the one length - 1 steps old out, with the offset subtracted (negate)
  // or added.
  int32_t Push(int32_t value, int32_t negate);
};

class BossPart : public Character {
 public:
  // Sets the part up as that kind for its owner; the link is set up by the caller afterwards.
  void Init(chars::Kind kind, Character* owner, int32_t variant);
  // Keeps the part's centre at an offset from the leader's (mirrored by the part's facing).
  void LinkOffset(Actor* newLeader, int32_t newOffsetX, int32_t newOffsetY, int32_t newFollowFacing);
  // Follows the leader's centre with a delay: lengths 1 (none) to 32 steps.
  void LinkDelayed(Actor* newLeader, int32_t xOffset, int32_t yOffset, int32_t xLength, int32_t yLength);
  // Drags after the leader, never farther than keepDistance between the centres.
  void LinkDistance(Actor* newLeader, int32_t dx, int32_t dy, int32_t newKeepDistance);
  // One step: hurt timers and blink, liquid, the kind's own step, the link, the animation.
  void Update();

  int32_t linkMode = 0;  // 0 offset, 1 delayed, 2 distance
  Actor* leader = nullptr;
  int32_t swingFalling = 0;
  int32_t followFacing = 0;
  DelayLine xDelay;
  DelayLine yDelay;
  int32_t linkOffsetX = 0, linkOffsetY = 0;
  int32_t swing = 0;  // -160..160
  int32_t keepDistance = 0;
};
