// --level-report FILE: one row per timed group (its areas' sizes, coins by value, enemies by
// kind with their hit points at each difficulty, gimmicks, hazards, liquids and pits, the time
// limit, and the time and coins of the group's route when its run's state is at hand) and a
// picture of each area's map, so that the difficulty curve can be read and reviewed.
#include "runner/level_report.h"

#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "actors/character_kinds.h"
#include "platform/formats/map_format.h"
#include "platform/sys/files.h"
#include "platform/sys/resources.h"
#include "runner/route_script.h"
#include "shell/catalogue_table.h"
#include "shell/frame_pump.h"
#include "world/map_grid.h"

namespace runner {
namespace {

// What one group's areas hold, summed.
struct GroupFigures {
  std::string sizes;
  std::map<uint32_t, int> coins, enemies, gimmicks;
  int liquidCells = 0, hazardCells = 0, pits = 0;
};

bool IsCoin(uint32_t kind) { return kind == 2010 || kind == 2020 || kind == 2030; }
bool IsEnemy(uint32_t kind) { return kind >= 6200 && kind < 6900; }

// Cell kinds by what they do to her: liquids she swims in, and the burning liquid that hurts.
bool IsLiquid(uint32_t kind) { return kind == 101 || kind == 103 || kind == 201 || kind == 182; }
bool IsHazard(uint32_t kind) { return kind == 103; }
// A floor is what the game makes solid or a platform; scenery and backdrops drawn in the cells
// are not.
bool Blocks(uint32_t kind) {
  const std::optional<CellKindDef> def = FindCellKind(static_cast<int32_t>(kind));
  return def && (def->block == 1 || def->block == 2);
}

// Runs of columns with nothing to stand on from top to bottom: the pits she can fall into.
int CountPits(const fmt::MapResource& m) {
  int pits = 0;
  bool inPit = false;
  for (uint32_t c = 0; c < m.cols; ++c) {
    bool floor = false;
    for (uint32_t r = 0; r < m.rows && !floor; ++r)
      floor = Blocks(m.Cell(c, r, 0).kind) || Blocks(m.Cell(c, r, 1).kind);
    if (!floor && !inPit) ++pits;
    inPit = !floor;
  }
  return pits;
}

void AddArea(const catalogue::AreaRow& a, GroupFigures& g) {
  sys::ResourceView v;
  fmt::MapResource m;
  if (!sys::FindResource("DATA", static_cast<uint32_t>(a.mapId), v) || !fmt::ReadMap({v.data, v.size}, m)) {
    g.sizes += (g.sizes.empty() ? "" : ", ") + std::to_string(a.areaId) + " (no map)";
    return;
  }
  g.sizes += (g.sizes.empty() ? "" : ", ") + std::to_string(a.areaId) + ": " + std::to_string(m.cols) + "x" +
             std::to_string(m.rows);
  for (const fmt::MapPlacement& p : m.placements) {
    if (IsCoin(p.kind)) ++g.coins[p.kind];
    else if (IsEnemy(p.kind)) ++g.enemies[p.kind];
    else if (fmt::FamilyOf(p.kind) == fmt::PlacementFamily::Gimmick) ++g.gimmicks[p.kind];
  }
  for (uint32_t layer = 0; layer < 2; ++layer)
    for (uint32_t r = 0; r < m.rows; ++r)
      for (uint32_t c = 0; c < m.cols; ++c) {
        const uint32_t k = m.Cell(c, r, layer).kind;
        g.liquidCells += IsLiquid(k);
        g.hazardCells += IsHazard(k);
      }
  g.pits += CountPits(m);
}

std::string Counts(const std::map<uint32_t, int>& counts, bool withHp) {
  std::string out;
  for (auto [kind, n] : counts) {
    out += (out.empty() ? "" : ", ") + std::to_string(n) + " x " + std::to_string(kind);
    if (!withHp) continue;
    if (const chars::KindDef* k = chars::FindKind(static_cast<int32_t>(kind)))
      out += " (" + std::to_string(k->hp[0]) + "/" + std::to_string(k->hp[1]) + "/" + std::to_string(k->hp[2]) + ")";
  }
  return out.empty() ? "-" : out;
}

// Seconds of play, one decimal.
std::string Seconds(int64_t steps) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(steps) * kLogicStepMs / 1000.0);
  return text;
}

// The route's column from its run's state file (DIR/<group>.json): play time and money.
std::string RouteFigures(const std::string& dir, const std::string& group) {
  if (dir.empty()) return "-";
  auto text = sys::fs::ReadAll(dir + "/" + group + ".json");
  StateValues state;
  if (!text || !FlattenState({reinterpret_cast<const char*>(text->data()), text->size()}, state)) return "no route";
  const int64_t steps = state.count("steps") ? state.at("steps") : 0;
  const int64_t money = state.count("money") ? state.at("money") : 0;
  return Seconds(steps) + ", " + std::to_string(money) + " copper";
}

}  // namespace

int WriteLevelReport(const std::string& file, const std::string& routeStates) {
  std::string out =
      "# Levels\n\n"
      "Written by `tools/levels/level_report.sh` (`tesari-headless --level-report`): one row per timed\n"
      "group of the catalogue, its areas in order. Coins by kind (2010 gold, 2020 silver, 2030\n"
      "copper); enemies by kind with their hit points on easy/normal/hard; gimmicks by kind; cells of\n"
      "liquid and of the burning liquid among them; pits (runs of columns with no floor). The time\n"
      "limit and the route's time are in seconds of play (logic steps of " + std::to_string(kLogicStepMs) +
      " ms); the route is the group's under\n`tests/routes/`, on hard, with the money it ends with.\n\n"
      "| group | areas (columns x rows) | coins | enemies (hp) | gimmicks | liquid / hazard cells | pits | time limit | route |\n"
      "|---|---|---|---|---|---|---|---|---|\n";
  std::string pictures = "\n## Maps\n\n";
  for (size_t gi = 0; gi < catalogue::kGroups.size(); ++gi) {
    const catalogue::GroupRow& row = catalogue::kGroups[gi];
    if (!row.timed) continue;
    char name[32];
    catalogue::FormatGroupName(row, name, sizeof name);
    GroupFigures g;
    std::string groupPictures;
    for (const catalogue::AreaRow& a : catalogue::kAreas) {
      if (a.group != static_cast<int32_t>(gi)) continue;
      AddArea(a, g);
      groupPictures += "![" + std::to_string(a.areaId) + "](levels/area_" + std::to_string(a.areaId) + ".png)\n";
    }
    out += "| " + std::string(name) + " | " + g.sizes + " | " + Counts(g.coins, false) + " | " +
           Counts(g.enemies, true) + " | " + Counts(g.gimmicks, false) + " | " + std::to_string(g.liquidCells) +
           " / " + std::to_string(g.hazardCells) + " | " + std::to_string(g.pits) + " | " + Seconds(row.timeLimit) +
           " | " + RouteFigures(routeStates, name) + " |\n";
    pictures += "### " + std::string(name) + "\n\n" + groupPictures + "\n";
  }
  std::string error;
  const std::string text = out + pictures;
  if (!sys::fs::WriteAllAtomic(file, text.data(), text.size(), &error)) {
    std::fprintf(stderr, "tesari-headless: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace runner
