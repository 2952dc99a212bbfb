// The shot kinds, and how each is launched: look, box, lifetime, speed, damage, piercing,
// sounds, layer. Their motions are in shot_update.cpp.
#pragma once
#include <cstdint>

#include "core/sound_slots.h"
#include "world/anim_sequence.h"
#include "world/effect_kinds.h"

// The kinds of shot: the numbers are those a shot carries in its kind, in the one number space
// of every entity kind.
enum class ShotKind : int32_t {
  kCrescent = 9003,       // the wind spell: a crescent that widens as it flies
  kWave = 9005,           // the water spell: a wave that sways ever wider, shedding sparks
  kWaveSpark = 9006,      // a spark the wave leaves behind, fading where it stands
  kRock = 9007,           // a rock of an earthquake, falling until the ground breaks it
  kMeteorShower = 9008,   // the fire spell: the unseen source of seven meteors
  kMeteor = 9009,         // a meteor falling across the view, with a sparkling tail
  kSpit = 9051,           // spat along the ground, ended by a wall or a hit
  kFlame = 9052,          // a standing flame (breaths, flame jets)
  kFireRing = 9053,       // one of a ring of unseen shots, leaving flame puffs
  kGlowingOrb = 9054,     // a glowing orb that flies straight through what it hits
  kBomb = 9055,           // thrown in an arc, bursting into a blast where it lands
  kBlastPuff = 9056,      // a puff of a blast, gone when it has played
  kBlast = 9057,          // the unseen zone of a blast, scattering puffs
  kBolt = 9058,           // a straight bolt leaving afterimages (guns, boss parts)
  kCannonShell = 9059,    // a smoking cannon shell, always the enemies'
  kAimedShot = 9060,      // a straight shot leaving a small trail
  kHomingShot = 9061,     // turns once toward the target, leaving a small trail
  kPellet = 9062,         // flies until the map or a solid stops it
  kSeekingPellet = 9063,  // the same, steering at the target for a while
  kBoomerang = 9064,      // thrown out, slowing, and back
  kSpiral = 9066,         // the witch's: spirals out ever straighter, leaving a large trail
  kWitchHoming = 9067,    // the witch's: turns once toward the target, leaving a large trail
  kShadowShot = 9068,     // the witch's: straight, drawn dark
};

namespace fx {

inline constexpr AnimSeq kShotSeqA{{0, 1, 0, 1, 2, 1, 2, 1, 2, 3, 2, 3}, 12, 4, 1, 0};
inline constexpr AnimSeq kShotSeqB{{0, 1}, 2, 8, 0, 0};
inline constexpr AnimSeq kShotSeqC{{0, 1, 2, 3, 4}, 5, 4, 1, 0};
inline constexpr AnimSeq kShotSeqD{{0, 1, 2, 3}, 4, 6, 0, 0};

inline constexpr int32_t kLifetimeFromVariant = -1;
inline constexpr int32_t kNoSound = -1;

struct ShotDef {
  ShotKind kind;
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

inline constexpr ShotDef kShotDefs[] = {
    {ShotKind::kCrescent, Sheet::kNone, 0, 0, Blend::kPlain, 320, 320, 2, 150, 300, 8, true, 1, kSoundWindSwish,
     kSoundWindSwish, 4, false, nullptr},
    {ShotKind::kWave, Sheet::kNone, 0, 0, Blend::kHidden, 480, 480, 1, 200, 400, 8, true, 1, kSoundWaterSpell,
     kNoSound, 4, false, nullptr},
    {ShotKind::kWaveSpark, Sheet::kShot, 8, 4, Blend::kPlain, 480, 480, 1, 60, 0, 8, true, 1, kNoSound,
     kSoundWaterSpell, 4, false, &kShotSeqA},
    {ShotKind::kRock, Sheet::kShot, 22, 0, Blend::kPlain, 400, 400, 1, 400, 200, 8, true, 0, kNoSound, kNoSound, 2,
     false, nullptr},
    {ShotKind::kMeteorShower, Sheet::kNone, 0, 0, Blend::kHidden, 10, 10, 1, 350, 0, 0, false, 1, kNoSound, kNoSound, 2,
     false, nullptr},
    {ShotKind::kMeteor, Sheet::kLarge, 1, 0, Blend::kPlain, 1600, 1600, 1, 200, 400, 12, true, 1, kNoSound,
     kSoundFireSpirit, 4, false, nullptr},
    {ShotKind::kSpit, Sheet::kShot32, 0, 1, Blend::kPlain, 200, 20, 1, kLifetimeFromVariant, 400, 1, false, 0,
     kSoundEnemyShot, kNoSound, 2, true, nullptr},
    {ShotKind::kFlame, Sheet::kParticle0, 0, 0, Blend::kFire, 320, 320, 1, kLifetimeFromVariant, 0, 1, false, 1,
     kSoundFireBurst, kNoSound, 2, false, &kFlameLoopSeq},
    {ShotKind::kFireRing, Sheet::kNone, 0, 0, Blend::kHidden, 320, 320, 1, 300, 350, 1, false, 1, kNoSound, kNoSound, 2,
     false, nullptr},
    {ShotKind::kGlowingOrb, Sheet::kShot, 0, 0, Blend::kAdd, 400, 400, 1, 400, 250, 1, false, 1, kNoSound, kNoSound, 2,
     false, nullptr},
    {ShotKind::kBomb, Sheet::kShot32, 8, 0, Blend::kPlain, 160, 160, 0, 240, 0, 0, false, 0, kNoSound, kNoSound, 2,
     true, &kShotSeqB},
    {ShotKind::kBlastPuff, Sheet::kShot, 1, 0, Blend::kStrong, 320, 320, 1, 999, 0, 0, false, 1, kNoSound, kNoSound, 4,
     false, &kShotSeqC},
    {ShotKind::kBlast, Sheet::kNone, 0, 0, Blend::kHidden, 800, 800, 1, 200, 0, 1, false, 1, kSoundExplosion, kNoSound,
     2, false, nullptr},
    {ShotKind::kBolt, Sheet::kShot, 6, 0, Blend::kPlain, 400, 400, 1, 400, 250, 1, false, 1, kSoundZap, kNoSound, 4,
     false, nullptr},
    {ShotKind::kCannonShell, Sheet::kActor43, 16, 1, Blend::kPlain, 800, 160, 1, 400, 350, 1, false, 1, kNoSound,
     kNoSound, 4, false, nullptr},
    {ShotKind::kAimedShot, Sheet::kShot32, 10, 0, Blend::kPlain, 200, 200, 1, 400, 250, 1, false, 1, kNoSound, kNoSound,
     2, false, nullptr},
    {ShotKind::kHomingShot, Sheet::kShot32, 10, 0, Blend::kPlain, 200, 200, 1, 400, 250, 1, false, 1, kNoSound,
     kNoSound, 2, false, nullptr},
    {ShotKind::kPellet, Sheet::kShot32, 16, 0, Blend::kPlain, 120, 120, 1, 200, 200, 1, false, 1, kNoSound, kNoSound, 2,
     true, &kShotSeqD},
    {ShotKind::kSeekingPellet, Sheet::kShot32, 16, 0, Blend::kPlain, 120, 120, 1, 200, 200, 1, false, 1, kNoSound,
     kNoSound, 2, true, &kShotSeqD},
    {ShotKind::kBoomerang, Sheet::kShot32, 20, 1, Blend::kPlain, 200, 20, 1, 200, 500, 1, false, 1, kNoSound, kNoSound,
     2, false, nullptr},
    {ShotKind::kSpiral, Sheet::kShot, 16, 0, Blend::kPlain, 400, 400, 1, 400, 100, 1, false, 1, kNoSound, kNoSound, 2,
     false, nullptr},
    {ShotKind::kWitchHoming, Sheet::kShot, 16, 0, Blend::kPlain, 400, 400, 1, 400, 250, 1, false, 1, kNoSound, kNoSound,
     2, false, nullptr},
    {ShotKind::kShadowShot, Sheet::kShot, 21, 0, Blend::kShadow, 400, 400, 1, 400, 300, 1, false, 1, kNoSound, kNoSound,
     2, false, nullptr},
};

// The row of a kind, or null for a kind the game does not make.
constexpr const ShotDef* FindShotDef(ShotKind kind) {
  for (const ShotDef& k : kShotDefs)
    if (k.kind == kind) return &k;
  return nullptr;
}

}  // namespace fx
