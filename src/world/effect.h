// Smoke, bubbles, splashes, sparkles, debris, flames, glows and the emotion marks.
#pragma once
#include "world/math_helper.h"
#include <cstdint>

#include "world/effect_kinds.h"
#include "world/entity.h"

class Effect : public Entity {
 public:
  Effect() {
    child = nullptr;
    Reset();
  }
  // Sets this pool slot up as an effect of that kind at (x, y), tenths; direction in hundredths
  // of a degree; with follow it keeps its offset from the owner.
  // A kind the game does not make leaves the slot free.
  void Init(EffectKind kind, int32_t x, int32_t y, int32_t facing, int32_t direction, Entity* owner, int32_t follow);
  // One logic step: the animation, then the kind's own motion and end.
  void Update();
  // Placed at the follow offset from the owner, mirrored by the owner's facing.
  void FollowOwner();
  EffectKind Kind() const { return static_cast<EffectKind>(kind); }
  int32_t age = 0;    // also the glow strength 0-1000 of the glow kinds
  int32_t timer = 0;
  int32_t phase = 0;
  Entity* owner = nullptr;
  int32_t follow = 0;  // 1: placed relative to the owner
  int32_t followX = 0, followY = 0;
  int16_t fadeAfter = 0;  // afterimage
  int16_t lifetime = 0;   // afterimage
};

// An effect without owner in the first free slot; null when the pool is full or the kind unknown.
Effect* SpawnEffect(EffectKind kind, int32_t x, int32_t y, int32_t facing, int32_t direction);
// The point at that distance and angle (radians, 0 up, clockwise) from (cx, cy), rounded half
// away from zero. The renderer places its figures with it too.
void PolarOffset(int32_t distance, double angle, int32_t cx, int32_t cy, int32_t* outX, int32_t* outY);
// Nearest integer, halves away from zero (the one rule of MathHelper::RoundToInt).
inline int32_t RoundToInt(double v) { return MathHelper::RoundToInt(v); }
