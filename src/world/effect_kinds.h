// The effect kinds, and how each looks when it is set up: sheet, frames, drawing, box and
// animation. The rules by which the kinds move and end are in effect_update.cpp.
#pragma once
#include <cstdint>

#include "world/anim_sequence.h"

// The kinds of effect: the numbers are those an effect carries in its kind, in the one number
// space of every entity kind.
enum class EffectKind : int32_t {
  kSmoke = 8010,              // a puff of smoke
  kRisingSmoke = 8011,        // a puff of smoke that rises as it plays
  kWaterBubble = 8012,        // a bubble rising in water (liquid 1), gone when it leaves it
  kOtherLiquidBubble = 8013,  // the same in the other liquid (2)
  kExplosion = 8020,          // a piece of an explosion burst, thrown out and falling
  kWaterSplash = 8030,        // the splash of entering or leaving water (liquid 1)
  kOtherLiquidSplash = 8031,  // the same for the other liquid
  kKnockedOut = 8032,         // the heroine knocked out, falling off the screen
  kMarkerGlow = 8033,         // the glow over a marker character, kept by it
  kAfterimage = 8034,         // a fading copy of its source's frame (Entity::SpawnAfterimage)
  kSmallTrail = 8035,         // the trail of the aimed and homing shots
  kLargeTrail = 8036,         // the trail of the witch's spiral and homing shots
  kTorchFlame = 8040,         // the flame of a lit torch or brazier, kept by it
  kSparkle = 8050,            // a sparkle that sinks (the heroine, companions)
  kCoinSparkle = 8051,        // the sparkle of a coin picked up
  kDebris = 8052,             // a piece of a broken cell or rock, thrown at its direction
  kCastParticle = 8053,       // a particle of the heroine's casting, sinking
  kFlamePuff = 8054,          // a flame left by the fire ring's shots
  kMeteorSparkle = 8055,      // a sparkle of a meteor's tail, kept in place on the screen
  kCartSpark = 8056,          // a spark of a rail cart's wheels
  kShadowGlow = 8057,         // a dark glow before a boss acts, rising fast (drawn as a glow)
  kLightGlow = 8058,          // a bright glow before a boss acts, rising slowly (the same)
  // The emotion marks over a speaker's head.
  kSweat = 8060,              // a sweat drop that sinks, with a sound; gone after 128 steps
  kIdea = 8061,               // a light bulb that blinks, with a sound
  kSurprise = 8062,           // an exclamation mark that jumps up, with a sound
  kFlyingDrops = 8063,        // flying drops (animated), until taken away
  kPuffs = 8064,              // puffs (animated), until taken away
  kPuzzled = 8065,            // question marks (animated), until taken away
  kSweatStays = 8066,         // a sweat drop that sinks, with a sound, until taken away
  kHeart = 8067,              // a heart that rises, swaying
  kSong = 8068,               // a musical note that rises, swaying
  kSilentSweat = 8069,        // a sweat drop that sinks, without a sound; gone after 160 steps

  kGustLeaf = 8080,           // a leaf blown across the view by a gust
};

// The bubble rising in a liquid and the splash of going in or out: water's for liquid 1, the
// other liquid's for any other value.
constexpr EffectKind BubbleIn(int32_t liquid) {
  return liquid == 1 ? EffectKind::kWaterBubble : EffectKind::kOtherLiquidBubble;
}
constexpr EffectKind SplashOf(int32_t liquid) {
  return liquid == 1 ? EffectKind::kWaterSplash : EffectKind::kOtherLiquidSplash;
}

namespace fx {

// The sheets effects draw from; resolved to the program-wide sheets when an effect is set up.
enum class Sheet : uint8_t {
  kNone,
  kShot,         // 48-pixel cells
  kEffect,       // 32
  kSmallEffect,  // 16
  kEffect64,
  kHud,
  kShot32,
  kLarge,      // 96
  kParticle0,  // the three baked particle sheets
  kParticle1,
  kParticle2,
  kActor14,  // character sheets read on first use
  kActor43,
};

// The blend tables effects and shots are drawn through.
enum class Blend : uint8_t { kPlain, kAdd, kShadow, kLight, kStrong, kFire, kSmoke, kHidden };

// Constant sequences shared by the kinds. The particle sheets have fixed frame counts (8, 16, 8),
// so their whole-sheet sequences are constant too.
inline constexpr AnimSeq kSeqF{{0, 1, 2}, 3, 40, 1, 0};
inline constexpr AnimSeq kSeqG{{0, 1, 2, 3}, 4, 4, 0, 0};
inline constexpr AnimSeq kSeqH{{0, 1, 2, 1, 0}, 5, 10, 1, 0};
inline constexpr AnimSeq kSeqI{{0, 1, 2, 3, 4, 5, 6, 7}, 8, 4, 0, 0};
inline constexpr AnimSeq kSeqJ{{0, 1}, 2, 4, 0, 0};
inline constexpr AnimSeq kSeqK{{0, 1, 2, 3}, 4, 4, 1, 0};
inline constexpr AnimSeq kSeqL{{0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3}, 16, 2, 1, 0};
inline constexpr AnimSeq kSeqM{{0, 1, 2, 3, 0, 1}, 6, 4, 1, 0};
inline constexpr AnimSeq kSeqN{{0, 1, 2, 3}, 4, 6, 1, 0};
inline constexpr AnimSeq kSeqO{{0, 1}, 2, 10, 0, 0};
inline constexpr AnimSeq kSeqP{{0, 1, 2, 3}, 4, 1, 0, 0};
inline constexpr AnimSeq kSeqQ{{0, 1, 2, 3}, 4, 1, 0, 0};
inline constexpr AnimSeq kSeqR{{0, 1, 2}, 3, 16, 0, 0};
inline constexpr AnimSeq kSeqS{{0, 1}, 2, 32, 0, 0};
inline constexpr AnimSeq kSmokeSeq{{0, 1, 2, 3, 4, 5, 6, 7}, 8, 8, 1, 0};   // third particle sheet
inline constexpr AnimSeq kTorchFlameSeq{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 16, 8, 0, 0};
inline constexpr AnimSeq kFlameOnceSeq{{0, 1, 2, 3, 4, 5, 6, 7}, 8, 4, 1, 0};  // first particle sheet
inline constexpr AnimSeq kFlameLoopSeq{{0, 1, 2, 3, 4, 5, 6, 7}, 8, 4, 0, 0};

struct EffectDef {
  EffectKind kind;
  Sheet sheet;
  int16_t baseFrame;
  int16_t rightFrameOffset;
  Blend blend;
  int32_t width, height;
  int32_t align;  // 0 standing on the box's bottom, 1 centred
  const AnimSeq* anim;
  int32_t markerDx, markerDy;  // added to the given point of the emotion marks
};

inline constexpr EffectDef kEffectDefs[] = {
    {EffectKind::kSmoke, Sheet::kParticle2, 0, 0, Blend::kSmoke, 320, 320, 1, &kSmokeSeq, 0, 0},
    {EffectKind::kRisingSmoke, Sheet::kParticle2, 0, 0, Blend::kSmoke, 320, 320, 1, &kSmokeSeq, 0, 0},
    {EffectKind::kWaterBubble, Sheet::kEffect, 32, 0, Blend::kPlain, 320, 320, 1, &kSeqF, 0, 0},
    {EffectKind::kOtherLiquidBubble, Sheet::kEffect, 36, 0, Blend::kPlain, 320, 320, 1, &kSeqF, 0, 0},
    {EffectKind::kExplosion, Sheet::kEffect, 8, 0, Blend::kAdd, 320, 320, 1, &kSeqG, 0, 0},
    {EffectKind::kWaterSplash, Sheet::kShot, 40, 0, Blend::kLight, 320, 320, 1, &kSeqH, 0, 0},
    {EffectKind::kOtherLiquidSplash, Sheet::kShot, 43, 0, Blend::kLight, 320, 320, 1, &kSeqH, 0, 0},
    {EffectKind::kKnockedOut, Sheet::kEffect, 40, 0, Blend::kPlain, 320, 320, 1, &kSeqI, 0, 0},
    {EffectKind::kMarkerGlow, Sheet::kActor14, 5, 0, Blend::kAdd, 640, 640, 1, &kSeqJ, 0, 0},
    {EffectKind::kSmallTrail, Sheet::kShot32, 11, 0, Blend::kAdd, 200, 200, 1, &kSeqK, 0, 0},
    {EffectKind::kLargeTrail, Sheet::kShot, 17, 0, Blend::kAdd, 400, 400, 1, &kSeqK, 0, 0},
    {EffectKind::kTorchFlame, Sheet::kParticle1, 0, 0, Blend::kFire, 480, 640, 0, &kTorchFlameSeq, 0, 0},
    {EffectKind::kSparkle, Sheet::kSmallEffect, 4, 0, Blend::kAdd, 160, 160, 1, &kSeqL, 0, 0},
    {EffectKind::kCoinSparkle, Sheet::kEffect, 12, 0, Blend::kAdd, 320, 320, 1, &kSeqN, 0, 0},
    {EffectKind::kDebris, Sheet::kSmallEffect, 2, 0, Blend::kPlain, 160, 160, 1, &kSeqO, 0, 0},
    {EffectKind::kCastParticle, Sheet::kSmallEffect, 4, 0, Blend::kAdd, 160, 160, 1, &kSeqM, 0, 0},
    {EffectKind::kFlamePuff, Sheet::kParticle0, 0, 0, Blend::kFire, 480, 480, 1, &kFlameOnceSeq, 0, 0},
    {EffectKind::kMeteorSparkle, Sheet::kEffect64, 0, 0, Blend::kAdd, 640, 640, 1, &kSeqP, 0, 0},
    {EffectKind::kCartSpark, Sheet::kSmallEffect, 12, 0, Blend::kPlain, 160, 160, 1, &kSeqQ, 0, 0},
    {EffectKind::kShadowGlow, Sheet::kNone, 0, 0, Blend::kHidden, 960, 960, 1, nullptr, 0, 0},
    {EffectKind::kLightGlow, Sheet::kNone, 0, 0, Blend::kHidden, 960, 960, 1, nullptr, 0, 0},
    {EffectKind::kSweat, Sheet::kHud, 64, 0, Blend::kPlain, 320, 320, 1, nullptr, -160, -80},
    {EffectKind::kIdea, Sheet::kHud, 66, 0, Blend::kPlain, 320, 320, 1, nullptr, 160, -320},
    {EffectKind::kSurprise, Sheet::kHud, 65, 0, Blend::kPlain, 320, 320, 1, nullptr, 80, 0},
    {EffectKind::kFlyingDrops, Sheet::kHud, 72, 3, Blend::kPlain, 320, 320, 1, &kSeqR, -80, -320},
    {EffectKind::kPuffs, Sheet::kHud, 80, 3, Blend::kPlain, 320, 320, 1, &kSeqR, -120, -240},
    {EffectKind::kPuzzled, Sheet::kHud, 78, 0, Blend::kPlain, 320, 320, 1, &kSeqS, -80, -240},
    {EffectKind::kSweatStays, Sheet::kHud, 64, 0, Blend::kPlain, 320, 320, 1, nullptr, -160, -80},
    {EffectKind::kHeart, Sheet::kHud, 67, 0, Blend::kPlain, 320, 320, 1, nullptr, 0, -160},
    {EffectKind::kSong, Sheet::kHud, 68, 0, Blend::kPlain, 320, 320, 1, nullptr, 0, -160},
    {EffectKind::kSilentSweat, Sheet::kHud, 64, 0, Blend::kPlain, 320, 320, 1, nullptr, -160, -80},
    {EffectKind::kGustLeaf, Sheet::kSmallEffect, 0, 0, Blend::kPlain, 160, 160, 1, &kSeqO, 0, 0},
};

// The row of a kind, or null for a kind the game does not make.
constexpr const EffectDef* FindEffectDef(EffectKind kind) {
  for (const EffectDef& k : kEffectDefs)
    if (k.kind == kind) return &k;
  return nullptr;
}

}  // namespace fx

class SpriteSheet;
namespace fx {
// The program-wide sheet and blend table a kind names (null while not made, as in tests).
SpriteSheet* SheetOf(Sheet sheet);
const uint8_t* BlendOf(Blend blend);
// 0 not drawn, 1 plain, 2 through the table.
constexpr int32_t DrawModeOf(Blend blend) {
  return blend == Blend::kHidden ? 0 : blend == Blend::kPlain ? 1 : 2;
}
}  // namespace fx
