// The editable text form of an area map (see docs/assets.md) and its translation into
// the map resource.
#pragma once
#include <string>
#include <vector>

#include "core/map_cell.h"
#include "placement_points.h"
#include "platform/formats/map_format.h"
#include "world/camera.h"

namespace mapc {

struct MapSource {
  int mapId = 0;
  int areaId = 0;
  fmt::MapResource map;
};

// A map is at least one screen of cells across and down, so that the camera has room to stand.
inline constexpr uint32_t kMinCols = Camera::kViewWidth / kCellSize;
inline constexpr uint32_t kMinRows = Camera::kViewHeight / kCellSize;

// Parses a map source. On failure error holds "file:line: reason" and false is returned.
// Refused: a malformed line, rows of the wrong width, an unknown cell character, a map under one
// screen or over the size or placement limits, a multi-cell object not fitting inside the map, a placement
// outside the map or with values the record cannot hold, an exit to an area not in the
// catalogue, a map id that is not the catalogue's for the area.
bool ParseMapText(const std::string& text, const std::string& file, MapSource& out,
                  std::string& error);

// The box (pixels: left, top, right and bottom edges, the last two just outside it) of a
// character of that kind whose point is p, as the game sets it up; false for a kind it does not.
bool CharacterBox(uint32_t kind, Point p, Box& box);

// Columns x rows covered by a cell kind's object (1 x 1 for single cells).
void CellKindSize(uint32_t kind, int& cols, int& rows);

}  // namespace mapc
