// What each item kind is worth and restores, and how it looks.
#pragma once
#include <cstdint>

#include "world/anim_sequence.h"

namespace items {

inline constexpr int32_t kGoldCoin = 2010, kSilverCoin = 2020, kCopperCoin = 2030;
constexpr bool IsCoin(int64_t kind) { return kind == kGoldCoin || kind == kSilverCoin || kind == kCopperCoin; }
inline constexpr int32_t kHeart = 2040, kMagicRefill = 2041, kTimeBonus = 2042, kKeyToken = 2051;
inline constexpr int32_t kDoor = 3011, kDoorToo = 3012, kExamineExit = 3013;

inline constexpr int32_t kRefillMagic = 25000;  // a magic refill, up to the maximum
inline constexpr int32_t kTimeBonusSteps = 3000;  // up to the stage's limit
inline constexpr int32_t kCoinMagic = 2000;

struct CoinKind {
  int32_t kind;
  int32_t value;  // copper coins
  int16_t baseFrame;
};
inline constexpr CoinKind kCoins[] = {{kGoldCoin, 100, 16}, {kSilverCoin, 10, 24}, {kCopperCoin, 1, 32}};

constexpr const CoinKind* FindCoin(int32_t kind) {
  for (const CoinKind& c : kCoins)
    if (c.kind == kind) return &c;
  return nullptr;
}

struct PickupKind {
  int32_t kind;
  int32_t width;
  int16_t baseFrame;
  int32_t systemVoice;  // group played when it is taken
};
inline constexpr PickupKind kPickups[] = {
    {kHeart, 120, 40, 3}, {kMagicRefill, 120, 41, 4}, {kTimeBonus, 120, 42, 5}, {kKeyToken, 240, 43, 6}};

constexpr const PickupKind* FindPickup(int32_t kind) {
  for (const PickupKind& p : kPickups)
    if (p.kind == kind) return &p;
  return nullptr;
}

constexpr bool IsExit(int32_t kind) { return kind >= kDoor && kind <= kExamineExit; }

// Frames 0-6 turn; 7 is only ever a start index.
inline constexpr AnimSeq kCoinSeq{{0, 1, 2, 3, 4, 5, 6, 7}, 7, 8, 0, 0};

}  // namespace items
