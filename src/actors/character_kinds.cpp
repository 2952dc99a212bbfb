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

constexpr int32_t kLoops = 0, kHolds = 1;

// In the order of Anim.
constexpr std::array<AnimSeq, static_cast<std::size_t>(Anim::Count)> kSeqs = {{
    MakeAnimSeq({}, 0, kLoops),                                                        // None
    MakeAnimSeq({0, 1, 2, 1, 0, 1, 2, 3, 0, 1, 2, 1, 0, 1, 2, 1, 0, 3, 2, 3}, 24, kLoops),  // TownIdle
    MakeAnimSeq({4, 5, 6, 7}, 20, kLoops),                                             // TownWalk
    MakeAnimSeq({0, 1, 2, 1}, 12, kLoops),                                             // Walk
    MakeAnimSeq({0, 1, 2, 1}, 4, kLoops),                                              // Flutter
    MakeAnimSeq({0, 1, 2, 1}, 20, kLoops),                                             // SlowWalk
    MakeAnimSeq({3}, 1, kLoops),                                                       // Airborne
    MakeAnimSeq({0, 1, 2, 3}, 12, kLoops),                                             // Stride
    MakeAnimSeq({0, 1, 2, 3}, 20, kLoops),                                             // SlowStride
    MakeAnimSeq({4}, 1, kLoops),                                                       // Leap
    MakeAnimSeq({4, 5, 6, 6, 7}, 16, kHolds),                                          // Spit
    MakeAnimSeq({4, 5, 6, 6}, 20, kHolds),                                             // Throw
    MakeAnimSeq({3}, 1, kLoops),                                                       // Crouch
    MakeAnimSeq({3}, 1, kLoops),                                                       // Aim
    MakeAnimSeq({0, 1}, 12, kLoops),                                                   // Hover
    MakeAnimSeq({3, 4, 5, 5, 5, 5, 4, 3}, 10, kHolds),                                 // Volley
    MakeAnimSeq({6, 7}, 12, kHolds),                                                   // Sink
    MakeAnimSeq({6}, 12, kHolds),                                                      // Rise
    MakeAnimSeq({7}, 1, kLoops),                                                       // Hidden
    MakeAnimSeq({4, 5}, 12, kHolds),                                                   // Cast
    MakeAnimSeq({5, 4}, 12, kHolds),                                                   // CastBack
    MakeAnimSeq({0, 1, 2, 3, 2, 1}, 12, kLoops),                                       // SlimeIdle
    MakeAnimSeq({4, 5, 6}, 6, kHolds),                                                 // SlimeSquat
    MakeAnimSeq({6, 5, 4}, 6, kHolds),                                                 // SlimeSpring
    MakeAnimSeq({4}, 1, kLoops),                                                       // SlimeAir
    MakeAnimSeq({0, 1, 2, 1}, 24, kLoops),                                             // BossIdle
    MakeAnimSeq({3, 4}, 16, kHolds),                                                   // ShellClose
    MakeAnimSeq({4, 3}, 16, kHolds),                                                   // ShellOpen
    MakeAnimSeq({4, 4, 5, 6, 7}, 12, kHolds),                                          // Breath
    MakeAnimSeq({7, 6, 5, 4}, 12, kHolds),                                             // BreathEnd
    MakeAnimSeq({16, 17, 18, 19}, 12, kLoops),                                         // WitchDown
    MakeAnimSeq({0, 1, 2, 1}, 24, kLoops),                                             // PartIdle
    MakeAnimSeq({0, 1, 2, 3}, 4, kLoops),                                              // WheelForward
    MakeAnimSeq({3, 2, 1, 0}, 4, kLoops),                                              // WheelBack
    MakeAnimSeq({0, 1}, 16, kLoops),                                                   // CannonCharge
    MakeAnimSeq({0, 1}, 4, kLoops),                                                    // CannonGlow
    MakeAnimSeq({0, 1, 2, 1, 0, 1, 2, 1}, 24, kLoops),                                 // FigureIdle
}};

// Sounds are sound slots; base frames and offsets in cells. The boxes are the bodies'. The
// decisions, motions and action steps are those of actors/kind_behaviour.h and the bosses'.
constexpr KindDef kKinds[] = {
    // Townsfolk: the variant is the base frame and picks the name plate.
    {.kind = Kind::Adult, .rightOffset = 4, .anim = Anim::TownIdle, .flags = kNeutral | kTownsfolk,
     .decide = WanderTown, .motion = TownMotion},
    {.kind = Kind::Child, .rightOffset = 4, .anim = Anim::TownIdle, .flags = kNeutral | kTownsfolk,
     .decide = WanderTown, .motion = TownMotion},
    {.kind = Kind::Cat, .rightOffset = 4, .anim = Anim::TownIdle, .flags = kNeutral | kTownsfolk},
    {.kind = Kind::Gnome, .rightOffset = 4, .anim = Anim::TownIdle, .flags = kNeutral | kTownsfolk,
     .decide = WanderTown, .motion = TownMotion},

    // Enemies and objects of the stages.
    {.kind = Kind::Slime, .baseFrame = 0, .rightOffset = 4, .hp = {2, 2, 2}, .score = {80, 80, 80},
     .anim = Anim::Walk, .landSlot = kSoundHeavyLanding,
     .decide = SimplePatrol, .motion = SlimeMotion},
    {.kind = Kind::HoppingSlime, .rightOffset = 4, .hp = {3, 3, 3}, .score = {150, 150, 150}, .anim = Anim::Walk,
     .landSlot = kSoundHeavyLanding,
     .decide = PatrolJumping, .motion = SlimeMotion},
    {.kind = Kind::Toad, .baseFrame = 16, .rightOffset = 8, .hp = {3, 3, 3}, .score = {180, 180, 180},
     .anim = Anim::Walk, .landSlot = kSoundLand, .actionSlot = kSoundHiss, .actionPitch = 6000,
     .loads = {kSoundEnemyShot, kSoundBombThrow},
     .decide = SpitAhead, .motion = GoblinMotion, .action = MainAction<Spit>},
    {.kind = Kind::Spider, .baseFrame = 8, .rightOffset = 4, .hp = {2, 2, 2}, .score = {220, 220, 220},
     .mapClass = 1,
     .decide = KeepCrawling, .motion = CrawlerMotion, .action = MainAction<Crawl>},
    {.kind = Kind::RedFish, .baseFrame = 16, .rightOffset = 4, .hp = {3, 3, 3}, .score = {150, 150, 150},
     .anim = Anim::Walk,
     .decide = RunAtTarget, .motion = RedFishMotion},
    {.kind = Kind::GreenFish, .baseFrame = 10, .rightOffset = 3, .hp = {4, 4, 4}, .score = {300, 300, 300},
     .mapClass = 2, .anim = Anim::Walk,
     .decide = ChaseInAir, .motion = GreenFishMotion},
    {.kind = Kind::HermitCrab, .baseFrame = 0, .rightOffset = 5, .hp = {2, 2, 2}, .score = {180, 180, 180},
     .landSlot = kSoundHeavyLanding,
     .decide = CarryShell, .motion = CrabMotion, .action = MainAction<Shell>},
    {.kind = Kind::Jellyfish, .baseFrame = 24, .rightOffset = 4, .hp = {3, 3, 3}, .score = {150, 150, 150},
     .anim = Anim::Walk,
     .decide = SwimUpAndDown, .motion = JellyfishMotion},
    {.kind = Kind::LakeEye, .baseFrame = 32, .rightOffset = 4, .hp = {3, 3, 3}, .score = {250, 250, 250},
     .anim = Anim::Walk, .loads = {kSoundLaser},
     .decide = HoverAndShoot, .motion = EyeMotion, .action = MainAction<AimedShot>},
    {.kind = Kind::SporePlant, .baseFrame = 40, .rightOffset = 4, .hp = {3, 3, 3}, .score = {180, 180, 180},
     .anim = Anim::SlowWalk, .loads = {kSoundPop},
     .decide = ShootUpward, .action = MainAction<UpwardFan>},
    {.kind = Kind::Mushroom, .baseFrame = 48, .rightOffset = 4, .hp = {4, 4, 4}, .score = {230, 230, 230},
     .landSlot = kSoundHeavyLanding, .loads = {kSoundPop},
     .decide = ShootUpward, .motion = SlimeMotion, .action = MainAction<UpwardFan>},
    {.kind = Kind::FireSlime, .rightOffset = 4, .hp = {4, 4, 4}, .score = {250, 250, 250}, .anim = Anim::Walk,
     .landSlot = kSoundHeavyLanding,
     .decide = StrikeWhenClose, .motion = SlimeMotion, .action = MainAction<Leap>},
    {.kind = Kind::Drake, .baseFrame = 8, .rightOffset = 8, .hp = {7, 7, 7}, .score = {600, 600, 600}, .mapClass = 1,
     .anim = Anim::Walk, .actionSlot = kSoundRoar, .flags = kNoRide | kNoSolids,
     .decide = BreatheFromAbove, .motion = DrakeMotion, .action = MainAction<Breath>},
    {.kind = Kind::Golem, .rightOffset = 4, .hp = {12, 12, 12}, .score = {500, 500, 500}, .anim = Anim::Stride,
     .actionSlot = kSoundChomp,
     .decide = CryOutOnSight, .motion = GolemMotion},
    {.kind = Kind::Wisp, .rightOffset = 6, .hp = {4, 4, 4}, .score = {200, 200, 200}, .anim = Anim::Walk,
     .loads = {kSoundLaser},
     .decide = FloatAndShoot, .motion = WispMotion, .action = MainAction<AimedAtTarget>},
    {.kind = Kind::Armadillo, .baseFrame = 8, .rightOffset = 4, .hp = {2, 2, 2}, .score = {200, 200, 200},
     .anim = Anim::Walk, .flags = kStompProof,
     .decide = SimplePatrol, .motion = ArmadilloMotion},
    {.kind = Kind::BomberGoblin, .baseFrame = 16, .rightOffset = 8, .hp = {8, 8, 8}, .score = {320, 320, 320},
     .anim = Anim::Stride, .landSlot = kSoundLand, .actionSlot = kSoundHiss, .actionPitch = 6000,
     .loads = {kSoundBombThrow},
     .decide = ThrowFromTheEdge, .motion = GoblinMotion, .action = MainAction<Throw>},
    {.kind = Kind::SpitterGoblin, .baseFrame = 32, .rightOffset = 8, .hp = {5, 5, 5}, .score = {240, 240, 240},
     .anim = Anim::Walk, .landSlot = kSoundLand, .actionSlot = kSoundHiss, .actionPitch = 6000,
     .loads = {kSoundEnemyShot, kSoundBombThrow},
     .decide = SpitAhead, .motion = GoblinMotion, .action = MainAction<Spit>},
    {.kind = Kind::PouncerGoblin, .baseFrame = 48, .rightOffset = 8, .hp = {9, 9, 9}, .score = {400, 400, 400},
     .anim = Anim::Stride, .landSlot = kSoundLand, .actionSlot = kSoundHiss, .actionPitch = 6000,
     .loads = {kSoundScreech, kSoundBombThrow},
     .decide = StrikeWhenClose, .motion = PouncerMotion, .action = MainAction<Pounce>},
    {.kind = Kind::Mole, .baseFrame = 64, .rightOffset = 4, .hp = {4, 4, 4}, .score = {320, 320, 320}, .mapClass = 1,
     .decide = KeepCrawling, .motion = CrawlerMotion, .action = MainAction<Crawl>},
    {.kind = Kind::Beetle, .baseFrame = 72, .rightOffset = 4, .hp = {7, 7, 7}, .score = {380, 380, 380},
     .anim = Anim::Walk, .landSlot = kSoundHeavyLanding,
     .decide = StrikeWhenClose, .motion = SlimeMotion, .action = MainAction<Hatch>},
    {.kind = Kind::BeetleHatchling, .rightOffset = 4, .hp = {2, 2, 2}, .score = {100, 100, 100}, .anim = Anim::Walk,
     .landSlot = kSoundHeavyLanding,
     .decide = StrikeWhenClose, .motion = SlimeMotion, .action = MainAction<Leap>},
    {.kind = Kind::Boulder, .baseFrame = 8, .rightOffset = 4, .hp = {3, 3, 3}, .score = {180, 180, 180},
     .mapClass = 1, .anim = Anim::Walk, .flags = kAlwaysAwake,
     .decide = OnUntilAWall, .motion = BoulderMotion},
    {.kind = Kind::ChainPiston, .baseFrame = 8, .rightOffset = 0, .hp = {4, 4, 4}, .score = {160, 160, 160},
     .mapClass = 4, .anim = Anim::Walk, .flags = kAlwaysAwake | kNoRide | kStompProof | kTravelParam,
     .linkFrameBase = 11,
     .motion = PistonMotion},
    {.kind = Kind::ChainLift, .rightOffset = 0, .hp = {4, 4, 4}, .score = {160, 160, 160}, .mapClass = 4,
     .flags = kNeutral | kAlwaysAwake | kCarries | kNoRide | kTravelParam, .linkFrameBase = 4,
     .motion = LiftMotion},
    {.kind = Kind::Bat, .baseFrame = 24, .rightOffset = 4, .hp = {2, 2, 2}, .score = {160, 160, 160}, .mapClass = 1,
     .anim = Anim::Flutter, .loads = {kSoundSquelch},
     .decide = CallThenFollow, .motion = BatMotion, .action = MainThenMotion<Call>},
    {.kind = Kind::Fireball, .baseFrame = 32, .rightOffset = 4, .hp = {5, 5, 5}, .score = {280, 280, 280},
     .mapClass = 1, .anim = Anim::Walk, .flags = kAlwaysAwake,
     .decide = OnUntilAWall, .motion = FireballMotion},
    {.kind = Kind::ShadowBeetle, .rightOffset = 4, .hp = {2, 2, 2}, .score = {160, 160, 160}, .anim = Anim::Stride,
     .landSlot = kSoundLand, .loads = {kSoundWail}, .flags = kCarries | kStompProof,
     .touchMarginX = -40,
     .decide = StrikeWhenClose, .motion = ShadowBeetleMotion, .action = MainThenMotion<ShadowLeap>},
    {.kind = Kind::ShadowDrake, .baseFrame = 8, .rightOffset = 8, .hp = {18, 18, 18}, .score = {1800, 1800, 1800},
     .mapClass = 1, .anim = Anim::Walk, .actionSlot = kSoundRoar, .loads = {kSoundMagicBolt},
     .flags = kNoRide | kNoSolids,
     .decide = BreatheFromAbove, .motion = DrakeMotion, .action = MainAction<Breath>},
    {.kind = Kind::ShadowBat, .baseFrame = 24, .rightOffset = 4, .hp = {5, 5, 5}, .score = {240, 240, 240},
     .mapClass = 1, .anim = Anim::Flutter, .loads = {kSoundSquelch},
     .decide = CallThenFollow, .motion = BatMotion, .action = MainThenMotion<Call>},
    {.kind = Kind::ShadowSlime, .baseFrame = 32, .rightOffset = 4, .hp = {5, 5, 5}, .score = {280, 280, 280},
     .anim = Anim::Walk, .landSlot = kSoundHeavyLanding,
     .decide = PatrolJumping, .motion = SlimeMotion},
    {.kind = Kind::DarkEye, .rightOffset = 4, .hp = {8, 8, 8}, .score = {400, 400, 400}, .anim = Anim::Walk,
     .loads = {kSoundLaser},
     .decide = HoverAndShoot, .motion = EyeMotion, .action = MainAction<AimedShot>},
    {.kind = Kind::DarkMushroom, .baseFrame = 8, .rightOffset = 4, .hp = {6, 6, 6}, .score = {350, 350, 350},
     .landSlot = kSoundHeavyLanding, .loads = {kSoundPop},
     .decide = ShootUpward, .motion = SlimeMotion, .action = MainAction<HomingVolley>},
    {.kind = Kind::DarkWisp, .baseFrame = 12, .rightOffset = 6, .hp = {11, 11, 11}, .score = {650, 650, 650},
     .anim = Anim::Walk, .loads = {kSoundLaser},
     .decide = FloatAndShoot, .motion = WispMotion, .action = DarkWispActions},
    {.kind = Kind::Imp, .baseFrame = 16, .rightOffset = 4, .hp = {2, 2, 2}, .score = {240, 240, 240}, .mapClass = 3,
     .decide = FollowTarget, .motion = ImpMotion},
    {.kind = Kind::SealingStone, .baseFrame = 7, .rightOffset = 0, .hp = {10, 10, 10}, .flags = kNeutral,
     .motion = SealingStoneMotion},
    {.kind = Kind::Ghost, .rightOffset = 8, .hp = {8, 8, 8}, .score = {360, 360, 360}, .anim = Anim::SlowStride,
     .actionSlot = kSoundGrowl,
     .decide = HideAndCast, .motion = GhostMotion, .action = GhostActions},
    {.kind = Kind::DarkGhost, .baseFrame = 16, .rightOffset = 8, .hp = {20, 20, 20}, .score = {480, 480, 480},
     .anim = Anim::SlowStride, .actionSlot = kSoundGrowl,
     .decide = HideAndCast, .motion = GhostMotion, .action = GhostActions},
    {.kind = Kind::FlyingSkull, .baseFrame = 32, .rightOffset = 2, .hp = {6, 6, 6}, .score = {400, 400, 400},
     .mapClass = 3, .anim = Anim::Hover, .actionSlot = kSoundFootstep,
     .decide = DriftUntilSighted, .motion = SkullMotion},

    // Bosses.
    {.kind = Kind::KingSlime, .rightOffset = 8, .hp = {24, 28, 36}, .score = {1600, 2000, 2400},
     .anim = Anim::SlimeIdle, .hurtSlot = kSoundChomp, .hurtPitch = -3000,
     .loads = {kSoundHeavyLanding}, .flags = kAlwaysAwake | kNoRide | kBoss,
     .name = Name::KingSlime, .g = 255, .voice = -5000, .markerX = 640,
     .decide = bosses::DecideKingSlime, .motion = KingSlimeMotion, .action = bosses::StepKingSlime},
    {.kind = Kind::GhostFish, .rightOffset = 16, .hp = {48, 64, 80}, .score = {3000, 4000, 5000}, .mapClass = 4,
     .anim = Anim::BossIdle, .hurtSlot = kSoundWingFlap, .hurtPitch = 8000,
     .loads = {kSoundMagicBolt}, .flags = kAlwaysAwake | kNoRide | kBoss,
     .name = Name::GhostFish, .g = 255, .voice = -5000,
     .decide = bosses::DecideSeaMonster, .action = bosses::StepSeaMonster},
    {.kind = Kind::Salamander, .rightOffset = 3, .hp = {120, 144, 160}, .score = {5600, 6400, 7200}, .mapClass = 4,
     .anim = Anim::BossIdle, .hurtSlot = kSoundRoar, .hurtPitch = -3000, .actionSlot = kSoundRoar, .actionPitch = -3000,
     .flags = kAlwaysAwake | kNoRide | kBoss, .name = Name::Salamander, .g = 255, .voice = -5000,
     .decide = bosses::DecideSalamander, .action = bosses::StepSalamander},
    {.kind = Kind::GoblinTank, .hp = {100, 160, 192}, .score = {6000, 8000, 9600}, .mapClass = 4,
     .loads = {kSoundZap}, .loopSlot = kSoundCartLoop,
     .flags = kNeutral | kAlwaysAwake | kNoRide | kBoss,
     .decide = bosses::DecideTank, .action = bosses::StepTank},
    {.kind = Kind::RivalWitch, .baseFrame = 24, .rightOffset = 24, .hp = {280, 300, 320},
     .score = {12000, 14000, 16000}, .anim = Anim::TownIdle, .landSlot = kSoundLand, .loads = {kSoundDarkCharge, kSoundMagicBolt, kSoundLaser, kSoundSpellBurst, kSoundOrbLaunch, kSoundDash},
     .loopSlot = kSoundAirJump, .flags = kAlwaysAwake | kBoss, .name = Name::RivalWitch, .r = 96, .g = 128, .b = 255,
     .voice = 4000,
     .decide = bosses::DecideWitch, .action = bosses::StepRivalWitch},
    {.kind = Kind::DarkWitch, .rightOffset = 4, .hp = {800, 800, 800}, .score = {100000, 100000, 100000},
     .anim = Anim::TownIdle, .name = Name::DarkWitch, .r = 176, .g = 96, .b = 176, .voice = 2000,
     .action = bosses::StepDarkWitch},
};

// The kind table and the bodies name the same kinds. The kinds are compared, not FindBody's
// pointer with null: under the sanitizers g++ does not take a pointer test as a constant.
constexpr bool SameKindsAsTheBodies() {
  for (const KindDef& d : kKinds) {
    bool found = false;
    for (const Body& b : kBodies) found = found || b.kind == Id(d.kind);
    if (!found) return false;
  }
  return std::size(kKinds) == std::size(kBodies);
}
static_assert(SameKindsAsTheBodies());

constexpr TownVariant kTownVariants[] = {
    {Kind::Adult, 0, Name::Wizard, 0, 0, 255, 1500, 0, 0},
    {Kind::Adult, 96, Name::Wizard, 0, 0, 255, 1500, 0, 0},
    {Kind::Adult, 8, Name::Uncle, 0, 255, 0, 1500, 0, 0},
    {Kind::Adult, 48, Name::Uncle, 0, 255, 0, 1500, 0, 0},
    {Kind::Adult, 16, Name::YoungMan, 0, 255, 0, 2000, 0, 0},
    {Kind::Adult, 56, Name::YoungMan, 0, 255, 0, 2000, 0, 0},
    {Kind::Adult, 24, Name::YoungWoman, 255, 0, 0, 4000, 0, 0},
    {Kind::Adult, 64, Name::YoungWoman, 255, 0, 0, 4000, 0, 0},
    {Kind::Adult, 72, Name::YoungWoman, 255, 0, 0, 4000, 0, 0},
    {Kind::Adult, 32, Name::OldMan, 128, 128, 64, 1500, 0, 0},
    {Kind::Adult, 40, Name::OldWoman, 128, 64, 128, 3000, 0, 0},
    {Kind::Adult, 80, Name::Aunt, 128, 64, 64, 3500, 0, 0},
    {Kind::Adult, 88, Name::Aunt, 128, 64, 64, 3500, 0, 0},
    {Kind::Child, 0, Name::Girl, 255, 64, 255, 5000, 8, 1},
    {Kind::Child, 16, Name::Boy, 64, 64, 255, 4000, 8, 1},
    {Kind::Child, 40, Name::Boy, 64, 64, 255, 4000, 0, 0},
    {Kind::Child, 32, Name::Girl, 255, 64, 255, 5000, 0, 0},
    {Kind::Child, 48, Name::Girl, 255, 64, 255, 5000, 0, 0},
    {Kind::Child, 56, Name::Girl, 255, 64, 255, 5000, 0, 0},
    {Kind::Child, 64, Name::Dog, 128, 224, 224, -1000, 0, 0},
    {Kind::Cat, -1, Name::Cat, 192, 192, 64, 4500, 0, 0},
    {Kind::Gnome, -1, Name::Gnome, 64, 192, 64, 2000, 0, 0},
};

}  // namespace

const AnimSeq* Seq(Anim a) {
  const auto i = static_cast<std::size_t>(a);
  if (a == Anim::None || i >= kSeqs.size()) return nullptr;
  return &kSeqs[i];
}

const KindDef* FindKind(int32_t kind) {
  for (const KindDef& d : kKinds)
    if (kind == d.kind) return &d;
  return nullptr;
}

const TownVariant* FindTownVariant(int32_t kind, int32_t variant) {
  for (const TownVariant& t : kTownVariants)
    if (kind == t.kind && (t.variant == -1 || t.variant == variant)) return &t;
  return nullptr;
}

const char* NameText(Name n) {
  namespace t = texts::characters;
  switch (n) {
    case Name::None: return "";
    case Name::Wizard: return t::WIZARD;
    case Name::Uncle: return t::UNCLE;
    case Name::YoungMan: return t::YOUNG_MAN;
    case Name::YoungWoman: return t::YOUNG_WOMAN;
    case Name::OldMan: return t::OLD_MAN;
    case Name::OldWoman: return t::OLD_WOMAN;
    case Name::Aunt: return t::AUNT;
    case Name::Girl: return t::GIRL;
    case Name::Boy: return t::BOY;
    case Name::Dog: return t::DOG;
    case Name::Cat: return t::CAT;
    case Name::Gnome: return t::GNOME;
    case Name::KingSlime: return t::KING_SLIME;
    case Name::GhostFish: return t::GHOST_FISH;
    case Name::Salamander: return t::SALAMANDER;
    case Name::RivalWitch: return t::RIVAL_WITCH;
    case Name::DarkWitch: return t::DARK_WITCH;
  }
  return "";
}

}  // namespace chars
