// How far the heroine's held jump carries her, in whole cells, as the map checker's search counts
// on it: one cell short of what she really reaches, up and across, so that a level the search
// passes is played without pixel-perfect jumps. The heroine's motion test holds her real jump
// (difficulty 3) to these figures.
#pragma once

namespace jump {

// One way of taking off: how many rows above her floor she can land, and how many columns
// across she can still land at each height, from the highest down to kLowest rows below her
// floor (lower landings count as kLowest: falling further only carries her further).
struct Reach {
  int rise;
  int across[8];  // across[i]: at rise - i rows above her floor
  int Across(int up) const { return up > rise ? -1 : across[rise - (up < kLowest ? kLowest : up)]; }
  static constexpr int kLowest = -3;
};

// From a standstill on a ledge with no floor behind her: walking into the jump.
inline constexpr Reach kStanding = {2, {2, 2, 3, 3, 3, 4}};
// With a cell of floor behind her to dash from (she leaves at about walking speed).
inline constexpr Reach kRunUp = {4, {5, 6, 7, 7, 8, 9, 9, 10}};

}  // namespace jump
