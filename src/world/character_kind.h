// The character kinds: the heroine, the townsfolk, the enemies and objects of the stages, the
// bosses and the parts the bosses are built from. The numbers are the ones the maps place and
// the pools, saves and scripts keep; what each kind is made of is the kind table
// (actors/character_kinds.h), how it behaves the functions its row there names.
#pragma once
#include <cstdint>

namespace chars {

enum class Kind : int32_t {
  // The heroine. A map's placement of this kind is her start point, not a character.
  Heroine = 6010,

  // Townsfolk: the placement's variant is the base frame and picks the name plate and voice.
  Adult = 6030,  // the grown-ups, among them the teacher and the travelling wizard
  Child = 6031,  // the children and the dog; two of the children wander about
  Cat = 6032,
  Gnome = 6040,

  // Enemies and objects of the stages.
  Slime = 6210,            // walks its round, turning at walls and edges
  HoppingSlime = 6211,     // hops up steps and over gaps on its round
  Toad = 6220,             // spits at the heroine ahead
  Spider = 6230,           // crawls, lets itself down and climbs back (its action is all it does)
  RedFish = 6240,          // swims and darts at the heroine on its own level
  GreenFish = 6241,        // chases the heroine in the water, keeping its distance
  HermitCrab = 6242,       // closes its shell (CrabShell) on whoever rides it
  Jellyfish = 6243,        // swims up and down while in water
  LakeEye = 6244,          // hovers, follows the heroine's height and shoots at her
  SporePlant = 6245,       // stands and shoots a fan of spores up at the heroine above
  Mushroom = 6246,         // walks and shoots a fan of spores up at the heroine above
  FireSlime = 6250,        // leaps at the heroine when she is close ahead
  Drake = 6251,            // flies and breathes fire from just above her
  Golem = 6252,            // walks its round and cries out when she comes near
  Wisp = 6253,             // floats up and down and shoots at her ahead
  Armadillo = 6261,        // walks its round; a stomp does not hurt it
  BomberGoblin = 6262,     // throws bombs, waiting at walls and edges
  SpitterGoblin = 6263,    // spits at her ahead and turns to her behind
  PouncerGoblin = 6264,    // leaps at her when she is close ahead
  Mole = 6265,             // burrows and crawls without end
  Beetle = 6266,           // hatches BeetleHatchling, one hit point each
  BeetleHatchling = 6267,  // leaps at her when she is close ahead
  Boulder = 6271,          // rolls on until a wall
  ChainPiston = 6272,      // a spiked weight that travels its zone on a chain (param1 the speed)
  ChainLift = 6273,        // a platform on a chain that carries riders (param1 speed, param2 mode)
  Bat = 6280,              // calls the bats near it, then they follow her
  Fireball = 6281,         // flies on until a wall
  ShadowBeetle = 6290,     // leaps at her; carries riders, a stomp does not hurt it
  ShadowDrake = 6291,      // flies and breathes a fan of fire from just above her
  ShadowBat = 6292,        // as Bat
  ShadowSlime = 6293,      // as HoppingSlime
  DarkEye = 6294,          // as LakeEye, three shots at a time
  DarkMushroom = 6295,     // shoots homing volleys up at her
  DarkWisp = 6296,         // shoots a homing pair at her, darts off when hit
  Imp = 6297,              // the rival witch's summoned ally: follows her anywhere
  SealingStone = 6300,     // takes no side; with param1 0 it carries a marker light
  Ghost = 6301,            // hides when hit and casts at her ahead (param1 1: starts hidden)
  DarkGhost = 6302,        // as Ghost, stronger, with its own spell
  FlyingSkull = 6303,      // drifts up and down its zone until she is near, then flies after her

  // The hermit crab's shell, a boss part the crab carries.
  CrabShell = 6500,

  // Bosses and their parts.
  KingSlime = 6810,
  GhostFish = 6820,          // the sea monster of the underground lake
  GhostFishBody = 6821,      // its body segments and tail (variants 3, 4 and 5)
  GhostFishFin = 6822,       // its lower and upper fins (variants 8 and 11)
  Salamander = 6830,
  SalamanderSegment = 6831,  // the fifteen body segments behind its head
  GoblinTank = 6840,         // an invisible box driven along the track, drawn by its parts
  TankHull = 6841,           // the hull's tiles (variants 0 to 7)
  TankTop = 6842,            // the hatch and the flag on top (variants 8 and 9)
  TankDeck = 6843,           // the platform along the top that goblins and the heroine stand on
  TankWheel = 6844,
  TankCannon = 6845,         // the one part that can be hit: its hits go to the tank
  RivalWitch = 6850,
  WitchFigure = 6851,        // her familiar beside her in flight
  DarkWitch = 6852,          // moved by the scripts only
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
