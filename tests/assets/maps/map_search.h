// The map checker's search over a default map: where she can stand, and every place she gets to
// from one by walking, dropping and jumping as far as her jump carries her (heroine_jump.h), past
// the doors her way opens. Shared by the checks that ask what she can reach.
#pragma once
#include <cstdint>
#include <set>
#include <utility>

#include "platform/formats/map_format.h"

namespace mapsearch {

using fmt::MapPlacement;
using fmt::MapResource;

inline constexpr int kCell = 32;

// Cells that stop the run besides the map's own: the door gimmicks still shut when she gets there.
using CellSet = std::set<std::pair<int, int>>;

// Both layers count: the loader copies layer 1's blocking cells into layer 0. A shut door is solid.
int BlockAt(const MapResource& m, int c, int r, const CellSet* shut = nullptr);
// A rail carries her along it on the cart that runs there, over chasms she could not jump: for
// the search its pieces are a floor she passes through from below, like a platform.
bool OnRail(const MapResource& m, int c, int r);
bool Standable(const MapResource& m, int c, int r, const CellSet* shut);
bool Free(const MapResource& m, int c, int r, const CellSet* shut = nullptr);

// The row of ground the heroine lands on when dropped in column c at row r: the first
// standable cell at or below r with two free cells above it (she is under two cells tall).
int LandingRow(const MapResource& m, int c, int r, const CellSet* shut = nullptr);

// Door groups: a door gimmick's id is its group; the torches (id 8022 to light, 8023 decoys)
// and the guard characters (id 8021) of a group carry its number in p3.
constexpr uint32_t kDoorKind = 530;
constexpr int32_t kGuardId = 8021, kTorchToLight = 8022, kDecoyTorch = 8023;
constexpr int kDoorRows = 3;  // one cell wide, three high, placed at its top-left cell
bool IsTorch(const MapPlacement& p);
bool IsGroupTorch(const MapPlacement& p);
bool IsGuardOf(const MapPlacement& p, int32_t door);

// The cells of a door: one cell wide, three high from its top-left cell.
CellSet DoorCells(const MapPlacement& d);

// A place she can stand: its floor cell, with her height free above it.
using Place = std::pair<int, int>;  // column, row of the floor cell
bool StandsOn(const MapResource& m, int c, int r, const CellSet& shut);
bool ClearColumn(const MapResource& m, int c, int top, int bottom, const CellSet& shut);

// A jump from one place to another within her reach (jump::kRunUp with floor behind her to dash
// from, jump::kStanding without): she rises in her own column to her height above the higher of
// the two floors (she is under two cells tall, and blocks are whole cells: her body must pass
// there), crosses at that height and comes down in the landing column. Platforms let her through
// from below.
bool Jumps(const MapResource& m, Place from, Place to, const CellSet& shut);

// Walking on into the next column, dropping to whatever floor is below.
bool Walks(const MapResource& m, Place from, Place to, const CellSet& shut);

// Where she gets from a place: every place she walks, drops and (with jumps) jumps to, over the
// map's cells and the shut doors. A door opens once she can come up to one of its guards.
struct Reached {
  std::set<Place> places;
  CellSet shut;
  bool Has(Place p) const { return places.count(p) != 0; }
};
Reached Search(const MapResource& m, Place start, bool jumps = true);

// She reaches an exit from a place in its column or the next when it overlaps her body, or the
// free column above her as high as she jumps.
bool ReachesExit(const MapResource& m, const Reached& reached, const MapPlacement& exit);

// The place under the start.
Place StartPlace(const MapResource& m);

// From the sealed pit of stage 4 on she owns the earth spirit, who breaks the breakable blocks:
// there the run may go through them.
bool EarthSpiritOwned(int32_t areaId);

// The map as she finds it once the spirit has broken every breakable block of both layers.
MapResource WithBlocksBroken(const MapResource& m);

}  // namespace mapsearch
