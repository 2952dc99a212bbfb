// The kind table of the characters: townsfolk, enemies and objects of the stages, bosses, and
// the parts the bosses are built from.
#include "actors/character_kinds.h"

#include <array>
#include <cstddef>

#include "actors/bosses.h"
#include "actors/kind_behaviour.h"
#include "core/sound_slots.h"
#include "world/anim_sequence.h"

#include "texts/characters.h"

namespace chars {
namespace {

// These are the last argument of the MakeAnimSeq rows. The holding rows include moves made of two
// halves, and the halves have to meet in the same cell: kSlimeSquat runs 4, 5, 6 and kSlimeSpring
// starts again from 6, and kShellClose ends on the 4 that kShellOpen begins with. Change one half
// and its partner has to follow, or the picture jumps between them. Many kinds share one row as
// well: the slime and the toad both use kWalk on sheet 202 and differ by their base frames 0 and
// 16, so an edit to kWalk shows on all its users.
constexpr int32_t kLoops = 0, kHolds = 1;

// In the order of Anim.
constexpr std::array<AnimSeq, static_cast<std::size_t>(Anim::kCount)> kSeqs = {{
    MakeAnimSeq({}, 0, kLoops),                                                        // kNone
    MakeAnimSeq({0, 1, 2, 1, 0, 1, 2, 3, 0, 1, 2, 1, 0, 1, 2, 1, 0, 3, 2, 3}, 24, kLoops),  // kTownIdle
    MakeAnimSeq({4, 5, 6, 7}, 20, kLoops),                                             // kTownWalk
    MakeAnimSeq({0, 1, 2, 1}, 12, kLoops),                                             // kWalk
    MakeAnimSeq({0, 1, 2, 1}, 4, kLoops),                                              // kFlutter
    MakeAnimSeq({0, 1, 2, 1}, 20, kLoops),                                             // kSlowWalk
    MakeAnimSeq({3}, 1, kLoops),                                                       // kAirborne
    MakeAnimSeq({0, 1, 2, 3}, 12, kLoops),                                             // kStride
    MakeAnimSeq({0, 1, 2, 3}, 20, kLoops),                                             // kSlowStride
    MakeAnimSeq({4}, 1, kLoops),                                                       // kLeap
    MakeAnimSeq({4, 5, 6, 6, 7}, 16, kHolds),                                          // kSpit
    MakeAnimSeq({4, 5, 6, 6}, 20, kHolds),                                             // kThrow
    MakeAnimSeq({3}, 1, kLoops),                                                       // kCrouch
    MakeAnimSeq({3}, 1, kLoops),                                                       // kAim
    MakeAnimSeq({0, 1}, 12, kLoops),                                                   // kHover
    MakeAnimSeq({3, 4, 5, 5, 5, 5, 4, 3}, 10, kHolds),                                 // kVolley
    MakeAnimSeq({6, 7}, 12, kHolds),                                                   // kSink
    MakeAnimSeq({6}, 12, kHolds),                                                      // kRise
    MakeAnimSeq({7}, 1, kLoops),                                                       // kHidden
    MakeAnimSeq({4, 5}, 12, kHolds),                                                   // kCast
    MakeAnimSeq({5, 4}, 12, kHolds),                                                   // kCastBack
    MakeAnimSeq({0, 1, 2, 3, 2, 1}, 12, kLoops),                                       // kSlimeIdle
    MakeAnimSeq({4, 5, 6}, 6, kHolds),                                                 // kSlimeSquat
    MakeAnimSeq({6, 5, 4}, 6, kHolds),                                                 // kSlimeSpring
    MakeAnimSeq({4}, 1, kLoops),                                                       // kSlimeAir
    MakeAnimSeq({0, 1, 2, 1}, 24, kLoops),                                             // kBossIdle
    MakeAnimSeq({3, 4}, 16, kHolds),                                                   // kShellClose
    MakeAnimSeq({4, 3}, 16, kHolds),                                                   // kShellOpen
    MakeAnimSeq({4, 4, 5, 6, 7}, 12, kHolds),                                          // kBreath
    MakeAnimSeq({7, 6, 5, 4}, 12, kHolds),                                             // kBreathEnd
    MakeAnimSeq({16, 17, 18, 19}, 12, kLoops),                                         // kWitchDown
    MakeAnimSeq({0, 1, 2, 1}, 24, kLoops),                                             // kPartIdle
    MakeAnimSeq({0, 1, 2, 3}, 4, kLoops),                                              // kWheelForward
    MakeAnimSeq({3, 2, 1, 0}, 4, kLoops),                                              // kWheelBack
    MakeAnimSeq({0, 1}, 16, kLoops),                                                   // kCannonCharge
    MakeAnimSeq({0, 1}, 4, kLoops),                                                    // kCannonGlow
    MakeAnimSeq({0, 1, 2, 1, 0, 1, 2, 1}, 24, kLoops),                                 // kFigureIdle
}};

// Sounds are sound slots; base frames and offsets in cells. The boxes are the bodies'. The
// decisions, motions and action steps are those of actors/kind_behaviour.h and the bosses'.
constexpr KindDef kKinds[] = {
    // Townsfolk: the variant is the base frame and picks the name plate.
    {.kind = Kind::kAdult, .rightOffset = 4, .anim = Anim::kTownIdle, .flags = kNeutral | kTownsfolk,
     .decide = WanderTown, .motion = TownMotion},
    {.kind = Kind::kChild, .rightOffset = 4, .anim = Anim::kTownIdle, .flags = kNeutral | kTownsfolk,
     .decide = WanderTown, .motion = TownMotion},
    {.kind = Kind::kCat, .rightOffset = 4, .anim = Anim::kTownIdle, .flags = kNeutral | kTownsfolk},
    {.kind = Kind::kGnome, .rightOffset = 4, .anim = Anim::kTownIdle, .flags = kNeutral | kTownsfolk,
     .decide = WanderTown, .motion = TownMotion},

    // Enemies and objects of the stages.
    {.kind = Kind::kSlime, .baseFrame = 0, .rightOffset = 4, .hp = {2, 2, 2}, .score = {80, 80, 80},
     .anim = Anim::kWalk, .landSlot = kSoundHeavyLanding,
     .decide = SimplePatrol, .motion = SlimeMotion},
    {.kind = Kind::kHoppingSlime, .rightOffset = 4, .hp = {3, 3, 3}, .score = {150, 150, 150}, .anim = Anim::kWalk,
     .landSlot = kSoundHeavyLanding,
     .decide = PatrolJumping, .motion = SlimeMotion},
    {.kind = Kind::kToad, .baseFrame = 16, .rightOffset = 8, .hp = {3, 3, 3}, .score = {180, 180, 180},
     .anim = Anim::kWalk, .landSlot = kSoundLand, .actionSlot = kSoundHiss, .actionPitch = 6000,
     .loads = {kSoundEnemyShot, kSoundBombThrow},
     .decide = SpitAhead, .motion = GoblinMotion, .action = MainAction<Spit>},
    {.kind = Kind::kSpider, .baseFrame = 8, .rightOffset = 4, .hp = {2, 2, 2}, .score = {220, 220, 220},
     .mapClass = 1,
     .decide = KeepCrawling, .motion = CrawlerMotion, .action = MainAction<Crawl>},
    {.kind = Kind::kRedFish, .baseFrame = 16, .rightOffset = 4, .hp = {3, 3, 3}, .score = {150, 150, 150},
     .anim = Anim::kWalk,
     .decide = RunAtTarget, .motion = RedFishMotion},
    {.kind = Kind::kGreenFish, .baseFrame = 10, .rightOffset = 3, .hp = {4, 4, 4}, .score = {300, 300, 300},
     .mapClass = 2, .anim = Anim::kWalk,
     .decide = ChaseInAir, .motion = GreenFishMotion},
    {.kind = Kind::kHermitCrab, .baseFrame = 0, .rightOffset = 5, .hp = {2, 2, 2}, .score = {180, 180, 180},
     .landSlot = kSoundHeavyLanding,
     .decide = CarryShell, .motion = CrabMotion, .action = MainAction<Shell>},
    {.kind = Kind::kJellyfish, .baseFrame = 24, .rightOffset = 4, .hp = {3, 3, 3}, .score = {150, 150, 150},
     .anim = Anim::kWalk,
     .decide = SwimUpAndDown, .motion = JellyfishMotion},
    {.kind = Kind::kLakeEye, .baseFrame = 32, .rightOffset = 4, .hp = {3, 3, 3}, .score = {250, 250, 250},
     .anim = Anim::kWalk, .shotSlot = kSoundLaser,
     .decide = HoverAndShoot, .motion = EyeMotion, .action = MainAction<AimedShot>},
    {.kind = Kind::kSporePlant, .baseFrame = 40, .rightOffset = 4, .hp = {3, 3, 3}, .score = {180, 180, 180},
     .anim = Anim::kSlowWalk, .shotSlot = kSoundPop,
     .decide = ShootUpward, .action = MainAction<UpwardFan>},
    {.kind = Kind::kMushroom, .baseFrame = 48, .rightOffset = 4, .hp = {4, 4, 4}, .score = {230, 230, 230},
     .landSlot = kSoundHeavyLanding, .shotSlot = kSoundPop,
     .decide = ShootUpward, .motion = SlimeMotion, .action = MainAction<UpwardFan>},
    {.kind = Kind::kFireSlime, .rightOffset = 4, .hp = {4, 4, 4}, .score = {250, 250, 250}, .anim = Anim::kWalk,
     .landSlot = kSoundHeavyLanding,
     .decide = StrikeWhenClose, .motion = SlimeMotion, .action = MainAction<Leap>},
    {.kind = Kind::kDrake, .baseFrame = 8, .rightOffset = 8, .hp = {7, 7, 7}, .score = {600, 600, 600}, .mapClass = 1,
     .anim = Anim::kWalk, .actionSlot = kSoundRoar, .flags = kNoRide | kNoSolids,
     .decide = BreatheFromAbove, .motion = DrakeMotion, .action = MainAction<Breath>},
    {.kind = Kind::kGolem, .rightOffset = 4, .hp = {12, 12, 12}, .score = {500, 500, 500}, .anim = Anim::kStride,
     .actionSlot = kSoundChomp,
     .decide = CryOutOnSight, .motion = GolemMotion},
    {.kind = Kind::kWisp, .rightOffset = 6, .hp = {4, 4, 4}, .score = {200, 200, 200}, .anim = Anim::kWalk,
     .shotSlot = kSoundLaser,
     .decide = FloatAndShoot, .motion = WispMotion, .action = MainAction<AimedAtTarget>},
    {.kind = Kind::kArmadillo, .baseFrame = 8, .rightOffset = 4, .hp = {2, 2, 2}, .score = {200, 200, 200},
     .anim = Anim::kWalk, .flags = kStompProof,
     .decide = SimplePatrol, .motion = ArmadilloMotion},
    {.kind = Kind::kBomberGoblin, .baseFrame = 16, .rightOffset = 8, .hp = {8, 8, 8}, .score = {320, 320, 320},
     .anim = Anim::kStride, .landSlot = kSoundLand, .actionSlot = kSoundHiss, .actionPitch = 6000,
     .shotSlot = kSoundBombThrow,
     .decide = ThrowFromTheEdge, .motion = GoblinMotion, .action = MainAction<Throw>},
    {.kind = Kind::kSpitterGoblin, .baseFrame = 32, .rightOffset = 8, .hp = {5, 5, 5}, .score = {240, 240, 240},
     .anim = Anim::kWalk, .landSlot = kSoundLand, .actionSlot = kSoundHiss, .actionPitch = 6000,
     .loads = {kSoundEnemyShot, kSoundBombThrow},
     .decide = SpitAhead, .motion = GoblinMotion, .action = MainAction<Spit>},
    {.kind = Kind::kPouncerGoblin, .baseFrame = 48, .rightOffset = 8, .hp = {9, 9, 9}, .score = {400, 400, 400},
     .anim = Anim::kStride, .landSlot = kSoundLand, .actionSlot = kSoundHiss, .actionPitch = 6000,
     .crySlot = kSoundScreech, .loads = {kSoundBombThrow},
     .decide = StrikeWhenClose, .motion = PouncerMotion, .action = MainAction<Pounce>},
    {.kind = Kind::kMole, .baseFrame = 64, .rightOffset = 4, .hp = {4, 4, 4}, .score = {320, 320, 320}, .mapClass = 1,
     .decide = KeepCrawling, .motion = CrawlerMotion, .action = MainAction<Crawl>},
    {.kind = Kind::kBeetle, .baseFrame = 72, .rightOffset = 4, .hp = {7, 7, 7}, .score = {380, 380, 380},
     .anim = Anim::kWalk, .landSlot = kSoundHeavyLanding,
     .decide = StrikeWhenClose, .motion = SlimeMotion, .action = MainAction<Hatch>},
    {.kind = Kind::kBeetleHatchling, .rightOffset = 4, .hp = {2, 2, 2}, .score = {100, 100, 100}, .anim = Anim::kWalk,
     .landSlot = kSoundHeavyLanding,
     .decide = StrikeWhenClose, .motion = SlimeMotion, .action = MainAction<Leap>},
    {.kind = Kind::kBoulder, .baseFrame = 8, .rightOffset = 4, .hp = {3, 3, 3}, .score = {180, 180, 180},
     .mapClass = 1, .anim = Anim::kWalk, .flags = kAlwaysAwake,
     .decide = OnUntilAWall, .motion = BoulderMotion},
    {.kind = Kind::kChainPiston, .baseFrame = 8, .rightOffset = 0, .hp = {4, 4, 4}, .score = {160, 160, 160},
     .mapClass = 4, .anim = Anim::kWalk, .flags = kAlwaysAwake | kNoRide | kStompProof | kTravelParam,
     .linkFrameBase = 11,
     .motion = PistonMotion},
    {.kind = Kind::kChainLift, .rightOffset = 0, .hp = {4, 4, 4}, .score = {160, 160, 160}, .mapClass = 4,
     .flags = kNeutral | kAlwaysAwake | kCarries | kNoRide | kTravelParam, .linkFrameBase = 4,
     .motion = LiftMotion},
    {.kind = Kind::kBat, .baseFrame = 24, .rightOffset = 4, .hp = {2, 2, 2}, .score = {160, 160, 160}, .mapClass = 1,
     .anim = Anim::kFlutter, .crySlot = kSoundSquelch,
     .decide = CallThenFollow, .motion = BatMotion, .action = MainThenMotion<Call>},
    {.kind = Kind::kFireball, .baseFrame = 32, .rightOffset = 4, .hp = {5, 5, 5}, .score = {280, 280, 280},
     .mapClass = 1, .anim = Anim::kWalk, .flags = kAlwaysAwake,
     .decide = OnUntilAWall, .motion = FireballMotion},
    {.kind = Kind::kShadowBeetle, .rightOffset = 4, .hp = {2, 2, 2}, .score = {160, 160, 160}, .anim = Anim::kStride,
     .landSlot = kSoundLand, .crySlot = kSoundWail, .cryPitch = -1000, .flags = kCarries | kStompProof,
     .touchMarginX = -40,
     .decide = StrikeWhenClose, .motion = ShadowBeetleMotion, .action = MainThenMotion<ShadowLeap>},
    {.kind = Kind::kShadowDrake, .baseFrame = 8, .rightOffset = 8, .hp = {18, 18, 18}, .score = {1800, 1800, 1800},
     .mapClass = 1, .anim = Anim::kWalk, .actionSlot = kSoundRoar, .shotSlot = kSoundMagicBolt,
     .flags = kNoRide | kNoSolids,
     .decide = BreatheFromAbove, .motion = DrakeMotion, .action = MainAction<Breath>},
    {.kind = Kind::kShadowBat, .baseFrame = 24, .rightOffset = 4, .hp = {5, 5, 5}, .score = {240, 240, 240},
     .mapClass = 1, .anim = Anim::kFlutter, .crySlot = kSoundSquelch,
     .decide = CallThenFollow, .motion = BatMotion, .action = MainThenMotion<Call>},
    {.kind = Kind::kShadowSlime, .baseFrame = 32, .rightOffset = 4, .hp = {5, 5, 5}, .score = {280, 280, 280},
     .anim = Anim::kWalk, .landSlot = kSoundHeavyLanding,
     .decide = PatrolJumping, .motion = SlimeMotion},
    {.kind = Kind::kDarkEye, .rightOffset = 4, .hp = {8, 8, 8}, .score = {400, 400, 400}, .anim = Anim::kWalk,
     .shotSlot = kSoundLaser,
     .decide = HoverAndShoot, .motion = EyeMotion, .action = MainAction<AimedShot>},
    {.kind = Kind::kDarkMushroom, .baseFrame = 8, .rightOffset = 4, .hp = {6, 6, 6}, .score = {350, 350, 350},
     .landSlot = kSoundHeavyLanding, .shotSlot = kSoundPop,
     .decide = ShootUpward, .motion = SlimeMotion, .action = MainAction<HomingVolley>},
    {.kind = Kind::kDarkWisp, .baseFrame = 12, .rightOffset = 6, .hp = {11, 11, 11}, .score = {650, 650, 650},
     .anim = Anim::kWalk, .shotSlot = kSoundLaser,
     .decide = FloatAndShoot, .motion = WispMotion, .action = DarkWispActions},
    {.kind = Kind::kImp, .baseFrame = 16, .rightOffset = 4, .hp = {2, 2, 2}, .score = {240, 240, 240}, .mapClass = 3,
     .decide = FollowTarget, .motion = ImpMotion},
    {.kind = Kind::kSealingStone, .baseFrame = 7, .rightOffset = 0, .hp = {10, 10, 10}, .flags = kNeutral,
     .motion = SealingStoneMotion},
    {.kind = Kind::kGhost, .rightOffset = 8, .hp = {8, 8, 8}, .score = {360, 360, 360}, .anim = Anim::kSlowStride,
     .actionSlot = kSoundGrowl,
     .decide = HideAndCast, .motion = GhostMotion, .action = GhostActions},
    {.kind = Kind::kDarkGhost, .baseFrame = 16, .rightOffset = 8, .hp = {20, 20, 20}, .score = {480, 480, 480},
     .anim = Anim::kSlowStride, .actionSlot = kSoundGrowl,
     .decide = HideAndCast, .motion = GhostMotion, .action = GhostActions},
    {.kind = Kind::kFlyingSkull, .baseFrame = 32, .rightOffset = 2, .hp = {6, 6, 6}, .score = {400, 400, 400},
     .mapClass = 3, .anim = Anim::kHover, .actionSlot = kSoundFootstep,
     .decide = DriftUntilSighted, .motion = SkullMotion},

    // Bosses.
    {.kind = Kind::kKingSlime, .rightOffset = 8, .hp = {24, 28, 36}, .score = {1600, 2000, 2400},
     .anim = Anim::kSlimeIdle, .hurtSlot = kSoundChomp, .hurtPitch = -3000,
     .loads = {kSoundHeavyLanding}, .flags = kAlwaysAwake | kNoRide | kBoss,
     .name = Name::kKingSlime, .g = 255, .voice = -5000, .markerX = 640,
     .decide = bosses::DecideKingSlime, .motion = KingSlimeMotion, .action = bosses::StepKingSlime},
    {.kind = Kind::kGhostFish, .rightOffset = 16, .hp = {48, 64, 80}, .score = {3000, 4000, 5000}, .mapClass = 4,
     .anim = Anim::kBossIdle, .hurtSlot = kSoundWingFlap, .hurtPitch = 8000,
     .loads = {kSoundMagicBolt}, .flags = kAlwaysAwake | kNoRide | kBoss,
     .name = Name::kGhostFish, .g = 255, .voice = -5000,
     .decide = bosses::DecideSeaMonster, .action = bosses::StepSeaMonster},
    {.kind = Kind::kSalamander, .rightOffset = 3, .hp = {120, 144, 160}, .score = {5600, 6400, 7200}, .mapClass = 4,
     .anim = Anim::kBossIdle, .hurtSlot = kSoundRoar, .hurtPitch = -3000, .actionSlot = kSoundRoar, .actionPitch = -3000,
     .flags = kAlwaysAwake | kNoRide | kBoss, .name = Name::kSalamander, .g = 255, .voice = -5000,
     .decide = bosses::DecideSalamander, .action = bosses::StepSalamander},
    {.kind = Kind::kGoblinTank, .hp = {100, 160, 192}, .score = {6000, 8000, 9600}, .mapClass = 4,
     .loads = {kSoundZap}, .loopSlot = kSoundCartLoop,
     .flags = kNeutral | kAlwaysAwake | kNoRide | kBoss,
     .decide = bosses::DecideTank, .action = bosses::StepTank},
    {.kind = Kind::kRivalWitch, .baseFrame = 24, .rightOffset = 24, .hp = {280, 300, 320},
     .score = {12000, 14000, 16000}, .anim = Anim::kTownIdle, .landSlot = kSoundLand, .loads = {kSoundDarkCharge, kSoundMagicBolt, kSoundLaser, kSoundSpellBurst, kSoundOrbLaunch, kSoundDash},
     .loopSlot = kSoundAirJump, .flags = kAlwaysAwake | kBoss, .name = Name::kRivalWitch, .r = 96, .g = 128, .b = 255,
     .voice = 4000,
     .decide = bosses::DecideWitch, .action = bosses::StepRivalWitch},
    {.kind = Kind::kDarkWitch, .rightOffset = 4, .hp = {800, 800, 800}, .score = {100000, 100000, 100000},
     .anim = Anim::kTownIdle, .name = Name::kDarkWitch, .r = 176, .g = 96, .b = 176, .voice = 2000,
     .action = bosses::StepDarkWitch},
};

// The kind table and the bodies name the same kinds. The kinds are compared, not FindBody's
// pointer with null: under the sanitizers g++ does not take a pointer test as a constant.
constexpr bool SameKindsAsTheBodies() {
  // The check takes two steps. The loops make sure that each row of kKinds finds a body of the
  // same kind, and the comparison of sizes at the end then rules out a body left over without a
  // kind. Neither step is enough alone: the loops would miss an extra body, and equal sizes would
  // miss a kind that was swapped for another.
  for (const KindDef& d : kKinds) {
    bool found = false;
    // The result is gathered with "or" over the whole of kBodies, so one match anywhere is enough
    // and the order of the rows in the two tables does not matter.
    for (const Body& b : kBodies) found = found || b.kind == Id(d.kind);
    if (!found) return false;
  }
  // Equal sizes prove the tables match only as long as no kind has two rows. A repeated kind would
  // add to its table's count without adding a kind, so keep one row for each when adding to either
  // table.
  return std::size(kKinds) == std::size(kBodies);
}
// Character::Init relies on this. It tests the result of FindKind for null but reads through the
// result of FindBody without a test, which holds because every kind found in the one table is sure
// to be in the other. A new character therefore needs its row in kKinds and its row in kBodies in
// the same change, or the build stops here.
static_assert(SameKindsAsTheBodies());

// After the three colour values and the voice come the right offset and whether the townsperson
// wanders. An offset of 0 means the kind's own, 4. Variants are first cells on the sheet, so their
// spacing follows from the offset. Child 40 stands in cells 40 to 43 and, facing right, 44 to 47,
// and the next child begins at 48. The wandering children also need kTownWalk's cells 4 to 7, so
// child 0 fills 0 to 7 and, facing right, 8 to 15, and the next one begins at 16.
constexpr TownVariant kTownVariants[] = {
    {Kind::kAdult, 0, Name::kWizard, 0, 0, 255, 1500, 0, 0},
    {Kind::kAdult, 96, Name::kWizard, 0, 0, 255, 1500, 0, 0},
    {Kind::kAdult, 8, Name::kUncle, 0, 255, 0, 1500, 0, 0},
    {Kind::kAdult, 48, Name::kUncle, 0, 255, 0, 1500, 0, 0},
    {Kind::kAdult, 16, Name::kYoungMan, 0, 255, 0, 2000, 0, 0},
    {Kind::kAdult, 56, Name::kYoungMan, 0, 255, 0, 2000, 0, 0},
    {Kind::kAdult, 24, Name::kYoungWoman, 255, 0, 0, 4000, 0, 0},
    {Kind::kAdult, 64, Name::kYoungWoman, 255, 0, 0, 4000, 0, 0},
    {Kind::kAdult, 72, Name::kYoungWoman, 255, 0, 0, 4000, 0, 0},
    {Kind::kAdult, 32, Name::kOldMan, 128, 128, 64, 1500, 0, 0},
    {Kind::kAdult, 40, Name::kOldWoman, 128, 64, 128, 3000, 0, 0},
    {Kind::kAdult, 80, Name::kAunt, 128, 64, 64, 3500, 0, 0},
    {Kind::kAdult, 88, Name::kAunt, 128, 64, 64, 3500, 0, 0},
    {Kind::kChild, 0, Name::kGirl, 255, 64, 255, 5000, 8, 1},
    {Kind::kChild, 16, Name::kBoy, 64, 64, 255, 4000, 8, 1},
    {Kind::kChild, 40, Name::kBoy, 64, 64, 255, 4000, 0, 0},
    {Kind::kChild, 32, Name::kGirl, 255, 64, 255, 5000, 0, 0},
    {Kind::kChild, 48, Name::kGirl, 255, 64, 255, 5000, 0, 0},
    {Kind::kChild, 56, Name::kGirl, 255, 64, 255, 5000, 0, 0},
    {Kind::kChild, 64, Name::kDog, 128, 224, 224, -1000, 0, 0},
    {Kind::kCat, -1, Name::kCat, 192, 192, 64, 4500, 0, 0},
    {Kind::kGnome, -1, Name::kGnome, 64, 192, 64, 2000, 0, 0},
};

}  // namespace

// The pointer leads into a constant table, so it stays valid for the whole run, nobody has to free
// it, and the same Anim gives the same address each time. Every character playing an animation
// shares the one row, which is why nothing about a single character's progress can be kept in it.
const AnimSeq* Seq(Anim a) {
  // The Anim value is used directly as the index, so a new animation must be put at the same place
  // in the enum and in kSeqs. One put into the middle of only one of them would shift all the
  // later ones. A row missing at the end would not stop the build either, since the array fills up
  // with empty sequences.
  const auto i = static_cast<std::size_t>(a);
  // kNone has a row of its own in kSeqs, an empty one that keeps the later rows in step with the
  // enum; it is answered with null and not handed out. The size test also turns away kCount
  // itself, which is one past the last row, and a negative value, which the conversion to an
  // unsigned index has made very large.
  if (a == Anim::kNone || i >= kSeqs.size()) return nullptr;
  return &kSeqs[i];
}

// This decides what counts as a character at all: Init leaves a slot free when the answer is null.
// The number may be that of any entity, so a caller must be ready for null. The rows are constant
// and shared, and whatever changes during play, such as hit points or a cooldown, is copied into
// the Character or kept there.
const KindDef* FindKind(int32_t kind) {
  // The rows are searched in turn and not indexed by kind, so they can be regrouped freely and the
  // kind numbers may have gaps.
  for (const KindDef& d : kKinds)
    if (kind == d.kind) return &d;
  return nullptr;
}

// The variant does two jobs for townsfolk: Init uses it as the base frame, and here it picks the
// name, colour, voice and manner. Both come from the one number, so moving a figure on its sheet
// means changing its row here and every placement that uses the old number.
const TownVariant* FindTownVariant(int32_t kind, int32_t variant) {
  // The first row that fits wins. A row with variant -1 fits every variant of its kind, so the cat
  // and the gnome have one plate whatever picture their variant picks. To give one particular cat
  // a name of its own, its row would have to stand above the -1 row; below it, it would not be
  // reached.
  for (const TownVariant& t : kTownVariants)
    if (kind == t.kind && (t.variant == -1 || t.variant == variant)) return &t;
  // An adult or child whose variant has no row still appears, as Init takes the base frame
  // straight from the variant. It keeps the kind's right offset and does not wander, and for its
  // plate Init turns to the name in the kind's own row. Adult 8, for example, is found and becomes
  // kUncle, while adult 12 ends up here.
  return nullptr;
}

// Several rows can share one name, as adults 8 and 48 both do with kUncle, so a text changed here
// changes for all of them. The answer is a string in every case, not null, and Init hands it
// straight to SetTalkInfo without a test.
const char* NameText(Name n) {
  namespace t = texts::characters;
  // There is no default label, so a compiler that warns about enum values left out of a switch can
  // point to a new Name that has no text yet. Adding a default would silence that warning.
  switch (n) {
    // For a kind's own name Init tests for kNone first and then sets no talk info at all, so that
    // path does not ask for this empty text.
    case Name::kNone: return "";
    case Name::kWizard: return t::WIZARD;
    case Name::kUncle: return t::UNCLE;
    case Name::kYoungMan: return t::YOUNG_MAN;
    case Name::kYoungWoman: return t::YOUNG_WOMAN;
    case Name::kOldMan: return t::OLD_MAN;
    case Name::kOldWoman: return t::OLD_WOMAN;
    case Name::kAunt: return t::AUNT;
    case Name::kGirl: return t::GIRL;
    case Name::kBoy: return t::BOY;
    case Name::kDog: return t::DOG;
    case Name::kCat: return t::CAT;
    case Name::kGnome: return t::GNOME;
    case Name::kKingSlime: return t::KING_SLIME;
    case Name::kGhostFish: return t::GHOST_FISH;
    case Name::kSalamander: return t::SALAMANDER;
    case Name::kRivalWitch: return t::RIVAL_WITCH;
    case Name::kDarkWitch: return t::DARK_WITCH;
  }
  // A value that matches no case, such as a number cast to Name, ends here and gives an empty
  // plate.
  return "";
}

}  // namespace chars
