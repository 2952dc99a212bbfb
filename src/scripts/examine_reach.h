// Where the examine key reaches in the current area, worked out from its grid and its entities
// without playing a scene. The key offers itself to the entities in the order the area
// registered them (furniture, then items and exits, then people) and the first with a
// conversation in the band in front of her takes it, so a desk beside a person may answer first
// from every place she could stand; the map checks and the runner's --examine both ask here.
#pragma once
#include <cstdint>
#include <vector>

class Entity;

namespace examine {

// The band in front of her the key looks into, from her facing edge.
inline constexpr int32_t kNear = 160, kFar = 480;
// How far apart the places tried along a floor are.
inline constexpr int32_t kStep = 10;

// Her box: its left edge, the floor under her feet (one past her bottom row) and its size.
struct Box {
  int32_t x = 0, feet = 0;
  int32_t width = 0, height = 0;
};

// True when her box fits there: nothing solid in it (no solid cell, no solid body such as a shut
// door or the goblins' plank counter), and under some of it ground, a platform or the top of a
// solid piece of furniture.
bool Stands(const Box& box);
// What the key acts on with her box there, facing right (1) or left (0): the first entity in
// the area's order with a conversation in the band in front of her, or an exit of the key she
// overlaps; null for nothing. The heroine herself is passed over.
const Entity* Answer(const Box& box, int32_t facing);

// A run of places along one floor, kStep apart, from each of which the target answers: her left
// edge from x0 to x1 (both included), her feet on that floor, facing that way.
struct Stretch {
  int32_t feet = 0, facing = 0;
  int32_t x0 = 0, x1 = 0;
  int32_t Length() const { return x1 - x0 + kStep; }
};
// Every stretch from which the target answers to a box of that size, on the floors from two
// cells above its foot to three below and on the tops of solid furniture between them, from the
// highest down, left to right, facing left first.
std::vector<Stretch> AnsweringStretches(const Entity& target, int32_t width, int32_t height);

}  // namespace examine
