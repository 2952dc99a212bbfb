// The map checkers' search over a timed area's cells: the places the heroine can stand or swim,
// where she walks, drops, jumps and swims from each (as far as heroine_jump.h says), the doors
// still shut before her, and the way back: from which places she can still get on.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/formats/map_format.h"

namespace run {

using fmt::MapPlacement;
using fmt::MapResource;

inline constexpr int kCell = 32;

// Cells that stop the run besides the map's own: the door gimmicks still shut when she gets there.
using CellSet = std::set<std::pair<int, int>>;

// Both layers count: the loader copies layer 1's blocking cells into layer 0. A shut door is solid.
int BlockAt(const MapResource& m, int c, int r, const CellSet* shut = nullptr);
// The liquid of a cell as the game reads it (layer 0 only): 1 water, 2 burning, 3 a hazard.
int LiquidAt(const MapResource& m, int c, int r);
// A floor: ground, a platform, or a rail. A rail carries her along it on the cart that runs
// there, over chasms she could not jump: for the search its pieces are a floor she passes
// through from below, like a platform.
bool Standable(const MapResource& m, int c, int r, const CellSet* shut);
bool Free(const MapResource& m, int c, int r, const CellSet* shut = nullptr);

// The row of ground the heroine lands on when dropped in column c at row r: the first
// standable cell at or below r with two free cells above it (she is under two cells tall).
int LandingRow(const MapResource& m, int c, int r, const CellSet* shut = nullptr);

// Door groups: a door gimmick's id is its group; the torches (id 8022 to light, 8023 decoys)
// and the guard characters (id 8021) of a group carry its number in p3.
inline constexpr uint32_t kDoorKind = 530;
inline constexpr int32_t kGuardId = 8021, kTorchToLight = 8022, kDecoyTorch = 8023;
bool IsGroupTorch(const MapPlacement& p);
bool IsGuardOf(const MapPlacement& p, int32_t door);

// A place: the column and the row under her feet. Most are a floor cell with her height free
// above it; in water she may also be at its top, her feet in its highest row (the row below
// that is the place's row, floor or not).
using Place = std::pair<int, int>;
bool StandsOn(const MapResource& m, int c, int r, const CellSet& shut);
bool ClearColumn(const MapResource& m, int c, int top, int bottom, const CellSet& shut);

// Whether, her feet coming down column c from the top of row `from` to the top of row `to`, no
// platform catches her first: a downward move stops on the first platform cell under her feet.
bool FallsTo(const MapResource& m, int c, int from, int to, const CellSet& shut);

// Walking on into the next column, dropping straight to the first floor below (a platform
// stops her). (Her jumps, and her walks off a floor's end that carry her further, are the
// search's own: see run_search.cpp.)
bool Walks(const MapResource& m, Place from, Place to, const CellSet& shut);

// What the map's gimmicks give her to stand on, as places: the places along the path of each
// platform or block that carries her to and fro (she rides it from any of them to any other), a
// belt's top, a falling block's top (it falls under her: she comes down with it onto whatever is
// below) and a spring's top (it throws her as jump::kSpring says). The search does not know when
// a carrier is where: she waits for it. Their boxes do not stop her body (a solid block's cells
// are not walls to the search).
struct Rides {
  std::set<Place> floors;                 // every place on a gimmick
  std::vector<std::vector<Place>> loops;  // the places of each carrier that moves to and fro
  std::set<Place> falling;                // places on blocks that fall under her
  std::set<Place> springs;
};

// What the search lets her do.
enum class Moves {
  kWalk,  // walk and drop, off a floor's end too
  kJump,  // and jump (jump::kStanding, jump::kRunUp), swim and take a spring's throw
  kDash,  // and jump after a dash along a level floor (jump::kDash)
};

// Where she gets from her starts: every place she walks, drops, jumps, swims and rides to, over
// the map's cells, its gimmicks and the shut doors, and the moves between them. Every way down
// stops on the first platform under her, and walking off a floor's end she comes down where her
// own walk carries her (walk_off.h, held to her real steps by the heroine's motion test). A door opens
// once she can come up to one of its guards. In water (liquid 1) she swims: from anywhere in a
// body of water she gets to every floor under it and to its top, and from its top a stroke
// carries her out as a jump from a standstill on a floor a row under the water's top would. A
// place whose body stands in burning liquid or a hazard kills her there: it is reached, but
// nothing is reached from it.
struct Reached {
  std::set<Place> places;
  CellSet shut;
  Rides rides;
  Moves moves = Moves::kJump;
  std::map<Place, std::vector<Place>> next;   // the walks, drops and jumps out of each place
  std::vector<std::vector<Place>> groups;     // places that all lead to each other: a body of
                                              // water, a carrier's path
  std::map<Place, std::vector<int>> groupsOf;
  std::set<Place> deadly;
  bool Has(Place p) const { return places.count(p) != 0; }
};
Reached Search(const MapResource& m, const std::vector<Place>& starts, Moves moves = Moves::kJump);
inline Reached Search(const MapResource& m, Place start, Moves moves = Moves::kJump) {
  return Search(m, std::vector<Place>{start}, moves);
}

// The places of `reached` from which she still gets to a place where `goal` holds.
std::set<Place> GetsOn(const Reached& reached, const std::function<bool(Place)>& goal);

// Whether a move of the search from a place takes her out through the map's bottom.
bool FallsOut(const MapResource& m, const Reached& reached, Place from);

// She reaches an exit from a place in its column or the next when it overlaps her body, or the
// free column above her as high as she jumps.
bool ExitFrom(const MapResource& m, Place place, const CellSet& shut, const MapPlacement& exit);
bool ReachesExit(const MapResource& m, const Reached& reached, const MapPlacement& exit);

// She touches a cell from a place when her body covers it there, or when a move of the search
// from there carries her body through it (her feet a row or two under it, and no deeper than her
// jump's lowest reach below the place unless she comes down alive on a floor under it), or a
// jump up her head (her feet three rows under it: the search's reach is a cell short of hers).
bool Touches(const MapResource& m, const Reached& reached, Place from, int c, int r);

// The place under the start.
Place StartPlace(const MapResource& m);
// Where she comes into an area: its start, and where each exit of the maps (by area) that leads
// into it sets her down, on the floor of the cell right of the exit it names as her arrival.
std::vector<Place> Entries(int32_t areaId, const MapResource& m, const std::map<int32_t, MapResource>& maps);

// From the sealed pit of stage 4 on she owns the earth spirit, who breaks the breakable blocks:
// there the run may go through them.
bool EarthSpiritOwned(int32_t areaId);
// The map as she finds it once the spirit has broken every breakable block of both layers.
MapResource WithBlocksBroken(const MapResource& m);
// The map with every way a spirit or a key opens open: the brown rock broken, the torch doors
// lit and the locked doors unlocked (a key of the group opens them). What lies behind them is a
// reward for the spirit's help, on the story's way or on a later visit by the stage select.
MapResource WithEverythingOpened(const MapResource& m);

}  // namespace run
