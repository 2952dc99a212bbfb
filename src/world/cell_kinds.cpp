// What each cell kind of a map makes of a cell: the constant table the game builds its grid
// from and the map compiler reads too (it holds no state of the game).
#include <array>

#include "world/map_grid.h"

namespace {

using F = CellFrame;

// kind, sheet, frame rule, frame, block, block of the lower rows, liquid, edge, cols, rows, hits
constexpr CellKindDef kCellKinds[] = {
    {0, -1, F::kNone, kNoFrame, 0, 0, 0, 0, 1, 1, 0},
    {100, 0, F::kShaped, 0, 1, 1, 0, 1, 1, 1, 0},
    {200, 0, F::kShaped, 0, 1, 1, 0, 1, 1, 1, 0},
    {230, 0, F::kShaped, 0, 1, 1, 0, 1, 1, 1, 0},
    {101, 0, F::kShaped, 16, 3, 3, 1, 3, 1, 1, 0},
    {201, 0, F::kShaped, 16, 3, 3, 1, 3, 1, 1, 0},
    {103, 0, F::kShaped, 16, 3, 3, 2, 3, 1, 1, 0},
    {102, 0, F::kShaped, 29, 0, 0, 0, 3, 1, 1, 0},
    {104, 0, F::kShaped, 29, 0, 0, 0, 3, 1, 1, 0},
    {202, 0, F::kShaped, 29, 0, 0, 0, 3, 1, 1, 0},
    {110, 0, F::kParam, 0, 1, 1, 0, 2, 1, 1, 1},
    {111, 0, F::kParam, 0, 1, 1, 0, 2, 1, 1, 2},
    {120, -1, F::kNone, kNoFrame, 1, 1, 0, 0, 1, 1, 0},
    {140, 0, F::kParam, 0, 0, 0, 3, 2, 1, 1, 0},
    {145, 0, F::kFixed, 42, 2, 2, 0, 0, 1, 1, 0},
    {150, 4, F::kParam, 0, 0, 0, 0, 0, 1, 1, 0},
    {151, 4, F::kParam, 0, 2, 2, 0, 0, 1, 1, 0},
    {160, 1, F::kParam, 0, 0, 0, 0, 0, 2, 3, 0},
    {162, 1, F::kParam, 0, 0, 0, 0, 0, 2, 2, 0},
    {165, 1, F::kParam, 0, 2, 0, 0, 0, 2, 2, 0},
    {168, 3, F::kParam, 0, 0, 0, 0, 0, 1, 1, 0},
    {180, 2, F::kParam, 0, 0, 0, 0, 0, 2, 3, 0},
    {181, 0, F::kParam, 0, 0, 0, 0, 2, 1, 1, 0},
    {182, 2, F::kParam, 0, 3, 3, 1, 4, 2, 3, 0},
    {190, 3, F::kFixed, 0, 0, 0, 0, 0, 1, 1, 0},
    {191, 3, F::kFixed, 1, 1, 1, 0, 0, 1, 1, 0},
    {192, 3, F::kFixed, 2, 1, 1, 0, 0, 1, 1, 0},
    {235, 1, F::kParam, 0, 0, 0, 0, 0, 2, 2, 0},
    {236, 3, F::kParam, 0, 0, 0, 0, 0, 2, 2, 0},
    // 240-258, the track pieces, are matched by range below.
    {240, 7, F::kParam, 0, 0, 0, 0, 0, 1, 1, 0},
    {260, 5, F::kParam, 0, 0, 0, 0, 0, 2, 2, 0},
    {261, 5, F::kParam, 0, 0, 0, 0, 2, 2, 2, 0},
    {262, 6, F::kParam, 0, 3, 3, 1, 4, 2, 2, 0},
    {300, 0, F::kParam, 0, 0, 0, 0, 0, 1, 1, 0},
    {301, 0, F::kParam, 0, 0, 0, 0, 0, 1, 1, 0},
};

constexpr int kFirstTrack = 240;
constexpr int kLastTrack = 258;

// track, trackAlt, junction of kinds 240 to 258.
constexpr std::array<TrackPiece, kLastTrack - kFirstTrack + 1> kTrackPieces{{
    {1, 0, 0}, {3, 0, 0}, {5, 0, 0}, {4, 0, 0}, {2, 0, 0}, {0, 0, 0}, {4, 0, 0}, {2, 0, 0}, {6, 6, 0}, {7, 7, 0},
    {1, 1, 0}, {4, 1, 0}, {2, 1, 0}, {1, 5, 1}, {1, 3, 1}, {8, 8, 0}, {9, 9, 0}, {10, 0, 0}, {11, 0, 0},
}};

}  // namespace

std::optional<CellKindDef> FindCellKind(int32_t kind) {
  if (kind >= kFirstTrack && kind <= kLastTrack) kind = kFirstTrack;
  for (const CellKindDef& d : kCellKinds)
    if (d.kind == kind) return d;
  return std::nullopt;
}

TrackPiece TrackPieceOf(int32_t kind) {
  if (kind < kFirstTrack || kind > kLastTrack) return {0, 0, 0};
  return kTrackPieces[static_cast<size_t>(kind - kFirstTrack)];
}

