// How each shot kind is launched: look, box, lifetime, speed, damage, piercing, sounds, layer.
// Their motions are in shot_update.cpp.
#pragma once
#include <cstdint>

#include "world/anim_sequence.h"
#include "world/effect_kinds.h"

namespace fx {

inline constexpr AnimSeq kShotSeqA{{0, 1, 0, 1, 2, 1, 2, 1, 2, 3, 2, 3}, 12, 4, 1, 0};
inline constexpr AnimSeq kShotSeqB{{0, 1}, 2, 8, 0, 0};
inline constexpr AnimSeq kShotSeqC{{0, 1, 2, 3, 4}, 5, 4, 1, 0};
inline constexpr AnimSeq kShotSeqD{{0, 1, 2, 3}, 4, 6, 0, 0};

inline constexpr int32_t kLifetimeFromVariant = -1;
inline constexpr int32_t kNoSound = -1;

struct ShotKind {
  int32_t kind;
  Sheet sheet;
  int16_t baseFrame;
  int16_t rightFrameOffset;
  Blend blend;
  int32_t width, height;
  int32_t align;     // 0 standing on the bottom, 1 centred, 2 no hot spot
  int32_t lifetime;  // steps, or kLifetimeFromVariant
  int32_t speed;     // hundredths of a pixel per step
  int32_t damage;    // plus the wand level when wandBonus
  bool wandBonus;
  int32_t pierce;
  int32_t launchSound, hitSound;  // sound slots
  int32_t layer;
  bool hitsSolids;
  const AnimSeq* anim;
};

inline constexpr ShotKind kShotKinds[] = {
    {9003, Sheet::None, 0, 0, Blend::Plain, 320, 320, 2, 150, 300, 8, true, 1, 35, 35, 4, false, nullptr},
    {9005, Sheet::None, 0, 0, Blend::Hidden, 480, 480, 1, 200, 400, 8, true, 1, 34, kNoSound, 4, false, nullptr},
    {9006, Sheet::Shot, 8, 4, Blend::Plain, 480, 480, 1, 60, 0, 8, true, 1, kNoSound, 34, 4, false, &kShotSeqA},
    {9007, Sheet::Shot, 22, 0, Blend::Plain, 400, 400, 1, 400, 200, 8, true, 0, kNoSound, kNoSound, 2, false, nullptr},
    {9008, Sheet::None, 0, 0, Blend::Hidden, 10, 10, 1, 350, 0, 0, false, 1, kNoSound, kNoSound, 2, false, nullptr},
    {9009, Sheet::Large, 1, 0, Blend::Plain, 1600, 1600, 1, 200, 400, 12, true, 1, kNoSound, 37, 4, false, nullptr},
    {9051, Sheet::Shot32, 0, 1, Blend::Plain, 200, 20, 1, kLifetimeFromVariant, 400, 1, false, 0, 31, kNoSound, 2,
     true, nullptr},
    {9052, Sheet::Particle0, 0, 0, Blend::Fire, 320, 320, 1, kLifetimeFromVariant, 0, 1, false, 1, 33, kNoSound, 2,
     false, &kFlameLoopSeq},
    {9053, Sheet::None, 0, 0, Blend::Hidden, 320, 320, 1, 300, 350, 1, false, 1, kNoSound, kNoSound, 2, false, nullptr},
    {9054, Sheet::Shot, 0, 0, Blend::Add, 400, 400, 1, 400, 250, 1, false, 1, kNoSound, kNoSound, 2, false, nullptr},
    {9055, Sheet::Shot32, 8, 0, Blend::Plain, 160, 160, 0, 240, 0, 0, false, 0, kNoSound, kNoSound, 2, true,
     &kShotSeqB},
    {9056, Sheet::Shot, 1, 0, Blend::Strong, 320, 320, 1, 999, 0, 0, false, 1, kNoSound, kNoSound, 4, false, &kShotSeqC},
    {9057, Sheet::None, 0, 0, Blend::Hidden, 800, 800, 1, 200, 0, 1, false, 1, 24, kNoSound, 2, false, nullptr},
    {9058, Sheet::Shot, 6, 0, Blend::Plain, 400, 400, 1, 400, 250, 1, false, 1, 26, kNoSound, 4, false, nullptr},
    {9059, Sheet::Actor43, 16, 1, Blend::Plain, 800, 160, 1, 400, 350, 1, false, 1, kNoSound, kNoSound, 4, false,
     nullptr},
    {9060, Sheet::Shot32, 10, 0, Blend::Plain, 200, 200, 1, 400, 250, 1, false, 1, kNoSound, kNoSound, 2, false, nullptr},
    {9061, Sheet::Shot32, 10, 0, Blend::Plain, 200, 200, 1, 400, 250, 1, false, 1, kNoSound, kNoSound, 2, false, nullptr},
    {9062, Sheet::Shot32, 16, 0, Blend::Plain, 120, 120, 1, 200, 200, 1, false, 1, kNoSound, kNoSound, 2, true,
     &kShotSeqD},
    {9063, Sheet::Shot32, 16, 0, Blend::Plain, 120, 120, 1, 200, 200, 1, false, 1, kNoSound, kNoSound, 2, true,
     &kShotSeqD},
    {9064, Sheet::Shot32, 20, 1, Blend::Plain, 200, 20, 1, 200, 500, 1, false, 1, kNoSound, kNoSound, 2, false, nullptr},
    {9066, Sheet::Shot, 16, 0, Blend::Plain, 400, 400, 1, 400, 100, 1, false, 1, kNoSound, kNoSound, 2, false, nullptr},
    {9067, Sheet::Shot, 16, 0, Blend::Plain, 400, 400, 1, 400, 250, 1, false, 1, kNoSound, kNoSound, 2, false, nullptr},
    {9068, Sheet::Shot, 21, 0, Blend::Shadow, 400, 400, 1, 400, 300, 1, false, 1, kNoSound, kNoSound, 2, false,
     nullptr},
};

constexpr const ShotKind* FindShotKind(int32_t kind) {
  for (const ShotKind& k : kShotKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

}  // namespace fx
