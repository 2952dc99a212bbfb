/*
 * Turns the first view of an area into a text that can be compared for equality. TimedOpenings
 * walks the catalogue, reads the map of each area in a timed group through ReadAreaMap and stores
 * what OpeningScreen makes of it. OpeningScreen lays a window of cells around the start, then
 * writes the window's cell kinds, layer by layer, and after them its coins.
 */
#include "runner/opening_screens.h"

#include <algorithm>

#include "platform/sys/resources.h"
#include "world/item_kinds.h"

namespace runner {
namespace {

constexpr int32_t kCellPx = 32;
// The view is 640 x 480: 20 columns by 15 rows of cells.
constexpr uint32_t kScreenCols = 20, kScreenRows = 15;
// The cell kind the map compiler strews scenery with: drawn over an empty cell, nothing to play.
constexpr uint32_t kScenery = 300;

uint32_t Shown(uint32_t kind) { return kind == kScenery ? 0 : kind; }

}  // namespace

std::string OpeningScreen(const fmt::MapResource& m) {
  int32_t col = 0, row = static_cast<int32_t>(m.rows) - 1;
  for (const fmt::MapPlacement& p : m.placements)
    if (p.kind == fmt::kStartKind) {
      col = p.x / kCellPx;
      row = p.y / kCellPx;
      break;
    }
  // The start sits mid-window unless an edge is near: in 100 columns, column 50 gives 40, while
  // column 95 gives 85, held to 80. A side shorter than the screen gives 0, and c1 or r1 then
  // stops at the map's end.
  const auto origin = [](int32_t at, uint32_t side, uint32_t screen) {
    const int32_t most = std::max(0, static_cast<int32_t>(side) - static_cast<int32_t>(screen));
    return static_cast<uint32_t>(std::clamp(at - static_cast<int32_t>(screen) / 2, 0, most));
  };
  const uint32_t c0 = origin(col, m.cols, kScreenCols), r0 = origin(row, m.rows, kScreenRows);
  const uint32_t c1 = std::min(m.cols, c0 + kScreenCols), r1 = std::min(m.rows, r0 + kScreenRows);
  std::string key;
  for (uint32_t layer = 0; layer < 2; ++layer)
    for (uint32_t r = r0; r < r1; ++r)
      for (uint32_t c = c0; c < c1; ++c) key += std::to_string(Shown(m.Cell(c, r, layer).kind)) + ",";
  for (const fmt::MapPlacement& p : m.placements) {
    const uint32_t pc = static_cast<uint32_t>(std::max(0, p.x / kCellPx)), pr = static_cast<uint32_t>(std::max(0, p.y / kCellPx));
    // Coin cells are written relative to the window, so equal views match wherever they lie in
    // their maps.
    if (items::IsCoin(p.kind) && pc >= c0 && pc < c1 && pr >= r0 && pr < r1)
      key += "c" + std::to_string(p.kind) + "@" + std::to_string(pc - c0) + "," + std::to_string(pr - r0) + ";";
  }
  return key;
}

bool ReadAreaMap(const catalogue::AreaRow& a, fmt::MapResource& m) {
  sys::ResourceView v;
  return sys::FindResource("DATA", static_cast<uint32_t>(a.mapId), v) && fmt::ReadMap({v.data, v.size}, m);
}

Openings TimedOpenings() {
  Openings openings;
  for (const catalogue::AreaRow& a : catalogue::kAreas) {
    // The range test has to come before the index into kGroups.
    if (a.group < 0 || static_cast<size_t>(a.group) >= catalogue::kGroups.size() || !catalogue::kGroups[a.group].timed)
      continue;
    fmt::MapResource m;
    if (ReadAreaMap(a, m)) openings[a.areaId] = OpeningScreen(m);
  }
  return openings;
}

}  // namespace runner
