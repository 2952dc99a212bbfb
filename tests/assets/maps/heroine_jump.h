// How far the heroine's held jump carries her, in whole cells, as the map checker's search counts
// on it: one cell short of what she really reaches, up and across, so that a level the search
// passes is played without pixel-perfect jumps. The heroine's motion test holds her real jump
// (difficulty 3), her dash, her stroke out of water and a spring's throw to these figures.
#pragma once

namespace jump {

// One way of taking off: how many rows above her floor she can land, and how many columns
// across she can still land at each height, from the highest down to kLowest rows below her
// floor (lower landings count as kLowest: falling further only carries her further).
struct Reach {
  static constexpr int kLowest = -3;
  static constexpr int kMostRows = 18;  // the most heights any way of taking off lands at
  int rise;
  int across[kMostRows];  // across[i]: at rise - i rows above her floor, down to kLowest
  int Across(int up) const { return up > rise ? -1 : across[rise - (up < kLowest ? kLowest : up)]; }
};

// From a standstill on a ledge with no floor behind her: walking into the jump.
inline constexpr Reach kStanding = {2, {2, 2, 3, 3, 3, 4}};
// With a cell of floor behind her to dash from (she leaves at about walking speed).
inline constexpr Reach kRunUp = {4, {5, 6, 7, 7, 8, 9, 9, 10}};
// After a dash of kDashRun cells along a level floor: not what the main path asks of her, but
// what a coin or a heart off it may.
inline constexpr int kDashRun = 6;
inline constexpr Reach kDash = {5, {9, 10, 10, 10, 10, 10, 10, 10, 10}};
// Thrown by a spring from a standstill on its top (no further across than the search looks, ten).
inline constexpr Reach kSpring = {14, {4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 10, 10, 10, 10}};

}  // namespace jump
