// The gimmick kinds' set-up values and animation sequences.
#pragma once
#include <cstdint>

#include "world/anim_sequence.h"

namespace gimmicks {

inline constexpr int32_t kMovingPlatform = 500, kChainedPlatform = 501, kSpikedBall = 502, kRailCart = 503,
                         kSpring = 504, kConveyor = 505, kMovingBlock = 510, kFallingBlock = 511,
                         kMovingHazard = 512, kThinPlatform = 513, kDoor = 530, kFurniture = 540, kScenery = 541,
                         kTallScenery = 542, kLargeScenery = 550, kRisingFlameJet = 560, kFallingFlameJet = 561,
                         kTorch = 600, kBrazier = 601, kSmokeSource = 605, kDroppingChest = 606;

inline constexpr int32_t kFromParam = -1;   // the base frame is the placement's param
inline constexpr int32_t kSizeByParam = -1;  // furniture: the box comes from the param

struct KindDef {
  int32_t kind;
  int32_t width, height;
  int32_t align;
  int32_t sheet;  // gimmick sheet slot, 0 none
  int32_t baseFrame;
  int16_t rightFrameOffset;
};

inline constexpr KindDef kKinds[] = {
    {kMovingPlatform, 640, 160, 2, 1, 0, 0},     {kChainedPlatform, 640, 320, 2, 1, 1, 0},
    {kSpikedBall, 480, 480, 1, 1, 2, 0},         {kRailCart, 640, 400, 2, 1, 4, 0},
    {kSpring, 240, 320, 2, 2, kFromParam, 0},    {kConveyor, 320, 320, 2, 2, 11, 0},
    {kMovingBlock, 320, 320, 2, 2, 2, 1},        {kFallingBlock, 320, 320, 2, 2, 2, 1},
    {kMovingHazard, 200, 200, 2, 2, 7, 0},       {kThinPlatform, 640, 80, 2, 1, 6, 0},
    {kDoor, 320, 960, 2, 3, 0, 1},               {kFurniture, kSizeByParam, kSizeByParam, 0, 5, kFromParam, 0},
    {kScenery, 640, 640, 2, 5, kFromParam, 0},   {kTallScenery, 640, 960, 2, 3, kFromParam, 0},
    {kLargeScenery, 1600, 1600, 2, 4, 0, 1},     {kRisingFlameJet, 320, 320, 2, 2, kFromParam, 0},
    {kFallingFlameJet, 320, 320, 2, 2, kFromParam, 0}, {kTorch, 320, 320, 2, 2, 1, 0},
    {kBrazier, 960, 640, 2, 3, 3, 0},            {kSmokeSource, 320, 320, 1, 0, 0, 0},
    {kDroppingChest, 320, 640, 0, 5, 15, 0},
};

constexpr const KindDef* FindKind(int32_t kind) {
  for (const KindDef& d : kKinds)
    if (d.kind == kind) return &d;
  return nullptr;
}

struct Size {
  int32_t width, height;
};
// Furniture boxes by param: the pieces the heroine can stand on differ in size.
constexpr Size FurnitureSize(int32_t param) {
  switch (param) {
    case 7: return {600, 410};
    case 8: return {240, 450};
    case 12: return {560, 420};
    case 15: return {520, 280};
    case 17: return {360, 560};
    default: return {480, 280};
  }
}

inline constexpr AnimSeq kSpringBounce{{0, 1, 2, 1, 2, 0}, 6, 5, 0, 0};
inline constexpr AnimSeq kSpringIdle{{0}, 1, 1, 0, 0};
inline constexpr AnimSeq kConveyorBackward{{0, 1, 2}, 3, 6, 0, 0};
inline constexpr AnimSeq kConveyorForward{{0, 2, 1}, 3, 6, 0, 0};
inline constexpr AnimSeq kCartRunning{{0, 1}, 2, 10, 0, 0};

inline constexpr int32_t kHeroineCrouched = 5;

// Torches and braziers: p1 0 lit, 1 out, 2 out and armed for the fire spirit.
inline constexpr int32_t kFlameLit = 0;

}  // namespace gimmicks
