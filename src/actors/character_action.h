// The actions of the characters and boss parts: the values of their state field. A decision
// starts one from Normal and the world step carries it out until it ends in Normal again. From
// Main on the numbers are each kind's own, so the bosses' actions share them.
#pragma once
#include <cstdint>

namespace chars {

enum class Action : int32_t {
  Normal = 0,  // the kind's own motion; decisions start actions only from here

  // Every kind that has them.
  Main = 25,        // the kind's action: its attack, the crab's shell, the bats' call, the ghosts hiding
  Emerge = 26,      // a hidden ghost comes out
  Cast = 27,        // a ghost's spell
  Dash = 29,        // the dark wisp darts off when hit
  Dying = 30,       // the bosses' defeat (their defeatState)
  JumpStep = 31,    // up a step ahead
  JumpGap = 32,     // over a gap ahead
  Held = 34,        // held by a scene or a summoning: no motion, no decision, no hits dealt
  Recovering = 35,  // back from being held: draw mode and side restored, then Normal

  // The king slime.
  SlimeLeap = 36,
  SlimeThrow = 37,  // throws a slime at the heroine

  // The ghost fish.
  FishSweep = 25,
  FishVolleys = 26,
  FishHighPass = 27,

  // The salamander.
  SalamanderRing = 25,      // a ring of fire
  SalamanderBreath = 26,
  SalamanderTurnAbout = 29,  // dives, crosses the room, turns and crosses back

  // The goblin tank; its cannon's volley is the cannon part's Main.
  TankGunLeft = 25,
  TankGunRight = 26,
  TankVolley = 27,  // stops and the cannon sprays a long volley
  TankHatch = 28,   // lets a goblin out of its hatch

  // The rival witch.
  WitchRise = 38,
  WitchDescend = 39,
  WitchSummonFour = 40,
  WitchSummonTwo = 41,
  WitchSpiral = 42,
  WitchDashLeft = 43,
  WitchDashRight = 44,
  WitchAdvance = 45,
  WitchBombing = 46,
  WitchHoming = 47,
  WitchFans = 48,
  WitchDropIn = 49,  // also the scenes' pose of her beaten
  WitchGloat = 50,
  WitchFlinch = 51,
};

// The state value of an action.
constexpr int32_t Id(Action a) { return static_cast<int32_t>(a); }
// The action of a state value, for a switch over the actions.
constexpr Action ActionOf(int32_t state) { return static_cast<Action>(state); }
// A state value against an action.
constexpr bool operator==(int64_t state, Action a) { return state == Id(a); }

}  // namespace chars
