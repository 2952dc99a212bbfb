// What the boss files share: the decision and the world step of each boss, and the terms a
// decision reads of the boss and its target.
#pragma once
#include <cstdint>
#include <cstdlib>

#include "actors/character.h"

namespace bosses {

// What a decision reads of where its target is, taken at its start: dx and dy from the target to
// the character (the bottoms compared), and how far the target is ahead of its facing (negative:
// behind).
struct Aim {
  int32_t dx = 0, dy = 0, ahead = 0;

  Aim(const Character& c, const Entity& t)
      : dx(c.x - t.x), dy((c.y + c.height) - (t.y + t.height)), ahead(c.facing == 1 ? t.x - c.x : c.x - t.x) {}
  bool Near(int32_t a, int32_t b) const {
    return std::abs(dx) <= a && std::abs(dy) <= b && !(dx == 0 && dy == 0);
  }
  bool AheadWithin(int32_t lo, int32_t hi) const { return ahead >= lo && ahead <= hi; }
};

// Moves without any collision and without carrying riders.
inline void MoveBy(Entity& e, int32_t dx, int32_t dy) {
  e.x += dx;
  e.y += dy;
}

// A height of a boss's own room held inside a shallower room, above the floor's two cells.
int32_t HeldInRoom(const Character& c, int32_t y);

inline bool IsBoss(int32_t kind) {
  using chars::Kind;
  return kind == Kind::kKingSlime || kind == Kind::kGhostFish || kind == Kind::kSalamander ||
         kind == Kind::kGoblinTank || kind == Kind::kRivalWitch || kind == Kind::kDarkWitch;
}

// The decision of a boss (play only); the common part of the decision has run before.
void Decide(Character& c);
// The boss's motion and actions of one world step; false when the normal motion is to run.
bool Step(Character& c);

void DecideKingSlime(Character& c, const Aim& a);
bool StepKingSlime(Character& c);
void DecideSeaMonster(Character& c);
void StepSeaMonster(Character& c);
void DecideSalamander(Character& c, const Aim& a);
void StepSalamander(Character& c);
void DecideTank(Character& c, const Aim& a);
void StepTank(Character& c);
void DecideWitch(Character& c, const Aim& a);
void StepDarkWitch(Character& c);

// The number of characters of either kind in the registry by id.
int32_t CountKinds(chars::Kind kindA, chars::Kind kindB);
// The first entity of that kind in the registry by id, or null.
Entity* FirstOfKind(int32_t kind);

}  // namespace bosses
