// The shops and inns of the default maps: their keepers, found by speaking to every person in the
// real program, and the counters she speaks to them across, as the maps draw and block them. The
// map checks of the keepers and the play at their counters both ask here, so that a keeper added
// to any room is found and checked without being listed.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/catalogue_table.h"
#include "core/map_cell.h"
#include "headless_output.h"
#include "platform/formats/map_format.h"
#include "platform/sys/resources.h"
#include "runner/program_run.h"
#include "scripts/talk_ids.h"
#include "tile_layout.h"
#include "world/background_sheets.h"
#include "world/gimmick_kinds.h"
#include "world/map_grid.h"

namespace shops {

// A keeper as the real program met him: his area, his talk id, and his box where he stood as his
// conversation asked where she stands at his counter, asked her to stay or opened his shop (an
// area's entry may have moved him there).
struct Keeper {
  int32_t areaId = 0, id = 0;
  int32_t x = 0, y = 0, width = 0, height = 0;
  int32_t Feet() const { return y + height; }
};

// The map of an area as its resource holds it; false when it has none.
inline bool ReadAreaMap(const catalogue::AreaRow& row, fmt::MapResource& m) {
  sys::ResourceView v;
  return sys::FindResource("DATA", static_cast<uint32_t>(row.mapId), v) && fmt::ReadMap({v.data, v.size}, m);
}

// The keeper a transcript line reports (a "counter", "stay" or "shop" event), if it is one.
inline bool ReadKeeperLine(const std::string& line, int32_t areaId, Keeper& out) {
  const size_t at = line.find("\"keeper\": ");
  const size_t body = line.find("\"body\": [");
  if (at == std::string::npos || body == std::string::npos) return false;
  out.areaId = areaId;
  out.id = std::atoi(line.c_str() + at + 10);
  return std::sscanf(line.c_str() + body + 9, "%d, %d, %d, %d", &out.x, &out.y, &out.width, &out.height) == 4;
}

// Every keeper of the default maps. Each person a map places with a conversation is spoken to in
// a run of the real program of its own (in chapter 1, where every keeper serves: the town's inn
// offers no room in chapter 0), every page read and the first menu answered 0 (buy nothing, do
// not stay); the transcript names the keeper whose conversation asked for his counter, his inn or
// his shop. Things with a conversation keep no shop and are left out. Runs go side by side, each
// in a user folder of its own under `work`.
inline std::vector<Keeper> FindKeepers(const std::filesystem::path& work) {
  struct Candidate {
    int32_t areaId, id;
  };
  std::vector<Candidate> candidates;
  for (const catalogue::AreaRow& row : catalogue::kAreas) {
    fmt::MapResource m;
    if (!ReadAreaMap(row, m)) continue;
    for (const fmt::MapPlacement& p : m.placements)
      if (fmt::FamilyOf(p.kind) == fmt::PlacementFamily::kCharacter && p.id != 0 && HasConversation(p.id))
        candidates.push_back({row.areaId, p.id});
  }
  const size_t lanes = std::max(2u, std::min(4u, std::thread::hardware_concurrency()));
  std::vector<std::future<std::vector<Keeper>>> runs;
  for (size_t lane = 0; lane < lanes; ++lane)
    runs.push_back(std::async(std::launch::async, [&, lane] {
      std::vector<Keeper> found;
      const auto user = work / ("keepers" + std::to_string(lane));
      std::filesystem::create_directories(user);
      for (size_t i = lane; i < candidates.size(); i += lanes) {
        const Candidate& c = candidates[i];
        const auto transcript = work / ("keepers" + std::to_string(lane) + ".jsonl");
        std::filesystem::remove(transcript);
        // A run that ends unanswered still wrote what it met, so its status is not asked.
        program_run::Run({.args = {TESARI_HEADLESS, "--user-dir", user.string(), "--area", std::to_string(c.areaId),
                                   "--chapter", "1", "--examine", std::to_string(c.id), "--auto-advance", "--choose",
                                   "0", "--ms", "40000", "--transcript", transcript.string()},
                          .out = "/dev/null",
                          .err = "/dev/null"});
        std::istringstream lines(ReadText(transcript));
        for (std::string line; std::getline(lines, line);) {
          Keeper k;
          if (!ReadKeeperLine(line, c.areaId, k)) continue;
          const bool known = std::any_of(found.begin(), found.end(),
                                         [&](const Keeper& f) { return f.areaId == k.areaId && f.id == k.id; });
          if (!known) found.push_back(k);
        }
      }
      return found;
    }));
  std::vector<Keeper> keepers;
  for (auto& run : runs)
    for (const Keeper& k : run.get())
      if (std::none_of(keepers.begin(), keepers.end(),
                       [&](const Keeper& f) { return f.areaId == k.areaId && f.id == k.id; }))
        keepers.push_back(k);
  std::sort(keepers.begin(), keepers.end(),
            [](const Keeper& a, const Keeper& b) { return a.areaId != b.areaId ? a.areaId < b.areaId : a.id < b.id; });
  return keepers;
}

// A counter across the floor a keeper stands on: its span in tenths, whether it is drawn in front
// of the people (layer 1) and whether it stops her (a solid cell, or the goblins' solid piece).
struct Counter {
  int32_t x0, x1;
  bool inFront, solid;
};

// The counters of the area on the row over the floor at `feet`: the houses' counter fronts and
// shop counters, the gnomes' counter cells, and the goblins' counter piece. The area must be the
// one loaded (its grid tells what is solid).
inline std::vector<Counter> CountersOn(const catalogue::AreaRow& row, int32_t feet) {
  namespace tiles = art::tiles;
  std::vector<Counter> counters;
  fmt::MapResource m;
  if (!ReadAreaMap(row, m)) return counters;
  const bool house = row.backgroundKind == area_sheets::kHouseRooms;
  const bool rock = row.backgroundKind == area_sheets::kRock || row.backgroundKind == area_sheets::kRockRecoloured;
  const int32_t r = feet / kCellSize - 1;
  for (uint32_t layer = 0; layer < fmt::kMapLayers; ++layer)
    for (uint32_t c = 0; c < m.cols; ++c)
      for (int32_t top = r - 1; top <= r; ++top) {  // a two-cell high counter is written at its upper cell
        if (top < 0 || top >= static_cast<int32_t>(m.rows)) continue;
        const fmt::MapCell& cell = m.Cell(c, static_cast<uint32_t>(top), layer);
        const bool front = top == r && cell.kind == 168 &&
                           ((house && cell.param == tiles::room::kCounterFront) ||
                            (rock && cell.param == tiles::cave::kCounter));
        const bool shop = top == r - 1 && house && cell.kind == 162 &&
                          cell.param % tiles::room::kFurnitureStride == tiles::room::kCounter;
        if (!front && !shop) continue;
        const int32_t x0 = static_cast<int32_t>(c) * kCellSize, cells = shop ? 2 : 1;
        bool solid = false;
        for (int32_t k = 0; k < cells; ++k) {
          const MapCell* g = GridCell(static_cast<int32_t>(c) + k, r, 0);
          solid |= g && g->block == 1;
        }
        counters.push_back({x0, x0 + cells * kCellSize, layer == 1, solid});
      }
  constexpr int32_t kGoblinsCounter = 8;  // the furniture piece's param: a solid plank counter
  const gimmicks::Size size = gimmicks::FurnitureSize(kGoblinsCounter);
  for (const fmt::MapPlacement& p : m.placements)
    if (p.kind == gimmicks::kFurniture && p.param == kGoblinsCounter && p.y * 10 + size.height == feet)
      counters.push_back({p.x * 10, p.x * 10 + size.width, false, true});
  return counters;
}

}  // namespace shops
