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
};

class BossPart : public Character {
 public:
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
