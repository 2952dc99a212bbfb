// The character kinds: the heroine, the townsfolk, the enemies and objects of the stages, the
// bosses and the parts the bosses are built from. The numbers are the ones the maps place and
// the pools, saves and scripts keep; what each kind is made of is the kind table
// (actors/character_kinds.h), how it behaves the functions its row there names.
#pragma once
#include <cstdint>

namespace chars {

enum class Kind : int32_t {
  // The heroine. A map's placement of this kind is her start point, not a character.
  kHeroine = 6010,

  // Townsfolk: the placement's variant is the base frame and picks the name plate and voice.
  kAdult = 6030,  // the grown-ups, among them the teacher and the travelling wizard
  kChild = 6031,  // the children and the dog; two of the children wander about
  kCat = 6032,
  kGnome = 6040,

  // Enemies and objects of the stages.
  kSlime = 6210,            // walks its round, turning at walls and edges
  kHoppingSlime = 6211,     // hops up steps and over gaps on its round
  kToad = 6220,             // spits at the heroine ahead
  kSpider = 6230,           // crawls, lets itself down and climbs back (its action is all it does)
  kRedFish = 6240,          // swims and darts at the heroine on its own level
  kGreenFish = 6241,        // chases the heroine in the water, keeping its distance
  kHermitCrab = 6242,       // closes its shell (kCrabShell) on whoever rides it
  kJellyfish = 6243,        // swims up and down while in water
  kLakeEye = 6244,          // hovers, follows the heroine's height and shoots at her
  kSporePlant = 6245,       // stands and shoots a fan of spores up at the heroine above
  kMushroom = 6246,         // walks and shoots a fan of spores up at the heroine above
  kFireSlime = 6250,        // leaps at the heroine when she is close ahead
  kDrake = 6251,            // flies and breathes fire from just above her
  kGolem = 6252,            // walks its round and cries out when she comes near
  kWisp = 6253,             // floats up and down and shoots at her ahead
  kArmadillo = 6261,        // walks its round; a stomp does not hurt it
  kBomberGoblin = 6262,     // throws bombs, waiting at walls and edges
  kSpitterGoblin = 6263,    // spits at her ahead and turns to her behind
  kPouncerGoblin = 6264,    // leaps at her when she is close ahead
  kMole = 6265,             // burrows and crawls without end
  kBeetle = 6266,           // hatches kBeetleHatchling, one hit point each
  kBeetleHatchling = 6267,  // leaps at her when she is close ahead
  kBoulder = 6271,          // rolls on until a wall
  kChainPiston = 6272,      // a spiked weight that travels its zone on a chain (param1 the speed)
  kChainLift = 6273,        // a platform on a chain that carries riders (param1 speed, param2 mode)
  kBat = 6280,              // calls the bats near it, then they follow her
  kFireball = 6281,         // flies on until a wall
  kShadowBeetle = 6290,     // leaps at her; carries riders, a stomp does not hurt it
  kShadowDrake = 6291,      // flies and breathes a fan of fire from just above her
  kShadowBat = 6292,        // as Bat
  kShadowSlime = 6293,      // as kHoppingSlime
  kDarkEye = 6294,          // as kLakeEye, three shots at a time
  kDarkMushroom = 6295,     // shoots homing volleys up at her
  kDarkWisp = 6296,         // shoots a homing pair at her, darts off when hit
  kImp = 6297,              // the rival witch's summoned ally: follows her anywhere
  kSealingStone = 6300,     // takes no side; with param1 0 it carries a marker light
  kGhost = 6301,            // hides when hit and casts at her ahead (param1 1: starts hidden)
  kDarkGhost = 6302,        // as Ghost, stronger, with its own spell
  kFlyingSkull = 6303,      // drifts up and down its zone until she is near, then flies after her

  // The hermit crab's shell, a boss part the crab carries.
  kCrabShell = 6500,

  // Bosses and their parts.
  kKingSlime = 6810,
  kGhostFish = 6820,         // the sea monster of the underground lake
  kGhostFishBody = 6821,     // its body segments and tail (variants 3, 4 and 5)
  kGhostFishFin = 6822,      // its lower and upper fins (variants 8 and 11)
  kSalamander = 6830,
  kSalamanderSegment = 6831,  // the fifteen body segments behind its head
  kGoblinTank = 6840,         // an invisible box driven along the track, drawn by its parts
  kTankHull = 6841,           // the hull's tiles (variants 0 to 7)
  kTankTop = 6842,            // the hatch and the flag on top (variants 8 and 9)
  kTankDeck = 6843,           // the platform along the top that goblins and the heroine stand on
  kTankWheel = 6844,
  kTankCannon = 6845,        // the one part that can be hit: its hits go to the tank
  kRivalWitch = 6850,
  kWitchFigure = 6851,       // her familiar beside her in flight
  kDarkWitch = 6852,         // moved by the scripts only
};

// The number of a kind, as the maps and the entities' kind field have it.
constexpr int32_t Id(Kind k) { return static_cast<int32_t>(k); }
// The kind of an entity's kind number, for a switch over the kinds.
constexpr Kind KindOf(int32_t kind) { return static_cast<Kind>(kind); }
// The enemies and objects of the stages and the bosses with their parts: 6200 up to 6900.
constexpr bool IsStageKind(int64_t kind) { return kind >= 6200 && kind < 6900; }
// An entity's kind number against a kind.
constexpr bool operator==(int64_t kind, Kind k) { return kind == Id(k); }

}  // namespace chars
