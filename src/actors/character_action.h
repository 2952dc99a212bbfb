// The actions of the characters and boss parts: the values of their state field. A decision
// starts one from Normal and the world step carries it out until it ends in Normal again. From
// Main on the numbers are each kind's own, so the bosses' actions share them.
#pragma once
#include <cstdint>

namespace chars {

enum class Action : int32_t {
  kNormal = 0,  // the kind's own motion; decisions start actions only from here

  // Every kind that has them.
  kMain = 25,        // the kind's action: its attack, the crab's shell, the bats' call, the ghosts hiding
  kEmerge = 26,      // a hidden ghost comes out
  kCast = 27,        // a ghost's spell
  kDash = 29,        // the dark wisp darts off when hit
  kDying = 30,       // the bosses' defeat (their defeatState)
  kJumpStep = 31,    // up a step ahead
  kJumpGap = 32,     // over a gap ahead
  kHeld = 34,        // held by a scene or a summoning: no motion, no decision, no hits dealt
  kRecovering = 35,  // back from being held: draw mode and side restored, then Normal

  // The king slime.
  kSlimeLeap = 36,
  kSlimeThrow = 37,  // throws a slime at the heroine

  // The ghost fish.
  kFishSweep = 25,
  kFishVolleys = 26,
  kFishHighPass = 27,

  // The salamander.
  kSalamanderRing = 25,     // a ring of fire
  kSalamanderBreath = 26,
  kSalamanderTurnAbout = 29,  // dives, crosses the room, turns and crosses back

  // The goblin tank; its cannon's volley is the cannon part's Main.
  kTankGunLeft = 25,
  kTankGunRight = 26,
  kTankVolley = 27,  // stops and the cannon sprays a long volley
  kTankHatch = 28,   // lets a goblin out of its hatch

  // The rival witch.
  kWitchRise = 38,
  kWitchDescend = 39,
  kWitchSummonFour = 40,
  kWitchSummonTwo = 41,
  kWitchSpiral = 42,
  kWitchDashLeft = 43,
  kWitchDashRight = 44,
  kWitchAdvance = 45,
  kWitchBombing = 46,
  kWitchHoming = 47,
  kWitchFans = 48,
  kWitchDropIn = 49,  // also the scenes' pose of her beaten
  kWitchGloat = 50,
  kWitchFlinch = 51,
};

// The state value of an action.
constexpr int32_t Id(Action a) { return static_cast<int32_t>(a); }
// The action of a state value, for a switch over the actions.
constexpr Action ActionOf(int32_t state) { return static_cast<Action>(state); }
// A state value against an action.
constexpr bool operator==(int64_t state, Action a) { return state == Id(a); }

}  // namespace chars
