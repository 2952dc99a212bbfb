// What the boss files share: the decision and the world step of each boss, which the bosses'
// rows of the kind table name, and the terms a decision reads of the boss and its target.
#pragma once
#include <cstdint>
#include <cstdlib>

#include "actors/character.h"

namespace chars {
struct View;
}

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

// Each boss's decision (play only: the common part of the decision has run before) and its
// motion and actions of one world step (false when the normal motion is to run). The dark witch
// decides nothing: she goes where the scripts send her.
void DecideKingSlime(const chars::View& v);
bool StepKingSlime(Character& c);
void DecideSeaMonster(const chars::View& v);
bool StepSeaMonster(Character& c);
void DecideSalamander(const chars::View& v);
bool StepSalamander(Character& c);
void DecideTank(const chars::View& v);
bool StepTank(Character& c);
void DecideWitch(const chars::View& v);
bool StepRivalWitch(Character& c);
bool StepDarkWitch(Character& c);

// The number of characters of either kind in the registry by id.
int32_t CountKinds(chars::Kind kindA, chars::Kind kindB);
// The first entity of that kind in the registry by id, or null.
Entity* FirstOfKind(int32_t kind);

}  // namespace bosses
