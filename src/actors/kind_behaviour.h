// The behaviour a kind's row names (actors/character_kinds.cpp): its decision in each step of
// play, its motion in the normal state and its step through its actions. A kind that shares
// another's ways names the same functions; one whose ways are all its own may keep them together
// in a file of its own, as each boss does.
#pragma once
#include <cstdint>
#include <cstdlib>

#include "actors/bosses.h"
#include "actors/character.h"

namespace chars {

// What a decision reads of the character and its target, computed once per step.
struct View : bosses::Aim {
  Character& self;
  const Entity& target;
  const int32_t adx, ady;

  View(Character& character, const Entity& aimedAt)
      : Aim(character, aimedAt), self(character), target(aimedAt), adx(std::abs(dx)), ady(std::abs(dy)) {}

  bool BeyondZone() const {
    return self.hasZone &&
           ((self.facing == 0 && self.x < self.zoneLeft) || (self.facing == 1 && self.x > self.zoneRight));
  }
  bool OutOfZone() const { return self.hasZone && (self.x < self.zoneLeft || self.x > self.zoneRight); }
  bool WithinReach(int32_t r) const {
    return !self.hasZone || (self.zoneLeft <= target.x + target.width + r && target.x - r <= self.zoneRight);
  }
  // The target behind: turn to face it when the zone allows.
  bool TurnToFace(int32_t a, int32_t b, int32_t reach, int32_t lo, int32_t hi) const {
    return !OutOfZone() && WithinReach(reach) && Near(a, b) && AheadWithin(lo, hi);
  }
};

// The action step of a kind that names none: up a step or over a gap ahead; false in any other
// state.
bool SharedActions(Character& c);

// The action step of a kind whose one action of its own is Main: that action in place of the
// motion, the shared ones in the other states.
template <void (*Act)(Character&)>
bool MainAction(Character& c) {
  if (c.state != Action::kMain) return SharedActions(c);
  Act(c);
  return true;
}

// As MainAction, but the normal motion runs in the same step as the action.
template <void (*Act)(Character&)>
bool MainThenMotion(Character& c) {
  if (c.state != Action::kMain) return SharedActions(c);
  Act(c);
  return false;
}

// Decisions (actors/character_ai.cpp).
void WanderTown(const View& v);         // now and then a stroll, for the townsfolk who wander
void SimplePatrol(const View& v);       // walks its round, turning at walls and edges
void PatrolJumping(const View& v);      // the same, jumping up steps and over gaps
void SpitAhead(const View& v);          // spits at the target ahead
void KeepCrawling(const View& v);       // its crawl is all it does
void RunAtTarget(const View& v);        // runs at a target ahead on its own level
void ChaseInAir(const View& v);         // flies after a target in sight, keeping its distance
void CarryShell(const View& v);         // closes its shell on whoever rides it
void SwimUpAndDown(const View& v);      // swims to and fro and up and down while in water
void HoverAndShoot(const View& v);      // hovers, follows the target's height and shoots
void ShootUpward(const View& v);        // shoots up at a target above
void StrikeWhenClose(const View& v);    // strikes when the target is close ahead
void BreatheFromAbove(const View& v);   // flies after the target and breathes from just above
void CryOutOnSight(const View& v);      // walks its round and cries out when the target is near
void FloatAndShoot(const View& v);      // floats up and down and shoots at a target ahead
void ThrowFromTheEdge(const View& v);   // throws at a target ahead, waiting at walls and edges
void OnUntilAWall(const View& v);       // goes on until a wall turns it
void CallThenFollow(const View& v);     // calls the others of its kind, then they follow
void FollowTarget(const View& v);       // follows the target anywhere
void HideAndCast(const View& v);        // hides when hit, casts at a target ahead
void DriftUntilSighted(const View& v);  // drifts up and down its zone until the target is near

// Motions in the normal state (actors/character_motion.cpp).
void TownMotion(Character& c);
void SlimeMotion(Character& c);  // the slimes, mushrooms and beetles
void GoblinMotion(Character& c);  // the toad and the goblins that spit and throw
void CrawlerMotion(Character& c);
void RedFishMotion(Character& c);
void GreenFishMotion(Character& c);
void CrabMotion(Character& c);
void JellyfishMotion(Character& c);
void EyeMotion(Character& c);
void DrakeMotion(Character& c);
void GolemMotion(Character& c);
void WispMotion(Character& c);
void ArmadilloMotion(Character& c);
void PouncerMotion(Character& c);
void BoulderMotion(Character& c);
void PistonMotion(Character& c);
void LiftMotion(Character& c);
void BatMotion(Character& c);
void FireballMotion(Character& c);
void ShadowBeetleMotion(Character& c);
void ImpMotion(Character& c);
void SealingStoneMotion(Character& c);
void GhostMotion(Character& c);
void SkullMotion(Character& c);
void KingSlimeMotion(Character& c);

// Actions (actors/character_actions.cpp): each a kind's Main, unless it says otherwise.
void Spit(Character& c);
void Crawl(Character& c);
void Shell(Character& c);
void AimedShot(Character& c);
void UpwardFan(Character& c);
void HomingVolley(Character& c);
void Leap(Character& c);
void Pounce(Character& c);
void ShadowLeap(Character& c);
void Hatch(Character& c);
void Breath(Character& c);
void Call(Character& c);
void Throw(Character& c);
void AimedAtTarget(Character& c);
// The dark wisp's whole action step: its dash when hit, its volley as Main.
bool DarkWispActions(Character& c);
// The ghosts' whole action step: hidden until they emerge, their spell, hiding as Main.
bool GhostActions(Character& c);

}  // namespace chars
