// Spells of the heroine and the shots of characters and bosses.
#pragma once
#include <cstdint>

#include "world/entity.h"
#include "world/shot_kinds.h"

class SoundList;

// How a shot sets off.
struct ShotLaunch {
  int32_t x = 0, y = 0;  // tenths: the box's top-left corner, or with centreX the middle of its top edge
  int32_t facing = 0;
  int32_t heading = 0;  // hundredths of a degree
  int16_t lifetime = 0;
  int16_t speed = 0;
  int16_t damage = 0;
  SoundList* launchSound = nullptr;  // played as it sets off
  SoundList* hitSound = nullptr;
  bool pierce = false;  // it goes on after a hit
  bool centreX = false;
};

class Shot : public Entity {
 public:
  Shot() {
    child = nullptr;
    Reset();
  }
  // Sets this pool slot up as a shot of that kind at (x, y), tenths: the box's top-left corner,
  // or with centreX the middle of its top edge.
  void Init(ShotKind kind, int32_t side, int32_t facing, int32_t heading, int32_t x, int32_t y, int32_t variant,
            int32_t centreX);
  // The common tail of the set-ups: lifetime, damage, heading, speed, sounds and the start point.
  void Launch(const ShotLaunch& launch);
  // One logic step: the kind's motion, then animation, damage, lifetime and end.
  void Update();
  // One sparkle of the meteor's tail.
  void SpawnSparkle();
  ShotKind Kind() const { return static_cast<ShotKind>(kind); }
  int16_t lifetime = 0;  // steps left; the shot ends when it reaches 0
  int16_t damage = 0;    // 0 harmless
  int32_t phase = 0;
  int32_t age = 0;
  int32_t targetAngle = 0;
  int32_t variant = 0;
  int32_t spin = 0;
  int32_t pierce = 0;  // 1: goes on after a hit
  int32_t swayAmplitude = 0;
  int32_t originX = 0, originY = 0;
  SoundList* hitSound = nullptr;
};

// A shot in the first free slot of the pool; null when all are in use or the kind is not one the
// game makes (the slot then stays free). (x, y): the box's top-left corner, or with centreX the
// middle of its top edge.
Shot* SpawnShot(ShotKind kind, int32_t facing, int32_t heading, int32_t x, int32_t y, int32_t variant,
                int32_t centreX, int32_t side);
