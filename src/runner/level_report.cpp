// --level-report FILE: one row per timed group (its areas' sizes, coins by value, enemies by
// kind with their hit points at each difficulty, gimmicks, hazards, liquids and pits, the lanes,
// the areas whose opening screen another area shares, the time limit, and the timer used, time
// and coins of the group's route when its run's state is at hand) and a picture of each area's
// map, so that the difficulty curve can be read and reviewed.
#include "runner/level_report.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "actors/character_kinds.h"
#include "platform/formats/map_format.h"
#include "platform/sys/files.h"
#include "platform/sys/resources.h"
#include "world/gimmick_kinds.h"
#include "world/item_kinds.h"
#include "runner/opening_screens.h"
#include "runner/route_script.h"
#include "core/catalogue_table.h"
#include "core/frame_pump.h"
#include "core/sheet_resources.h"
#include "world/map_grid.h"

namespace runner {
namespace {

// What one group's areas hold, summed.
struct GroupFigures {
  std::string sizes;
  std::map<uint32_t, int> coins, enemies, gimmicks;
  int liquidCells = 0, hazardCells = 0, pits = 0;
  int columns = 0, laneColumns = 0;  // columns, and those with two floors or more
  std::vector<int32_t> areas;
};

// One area's figures for its stage's summary.
struct AreaFigures {
  uint32_t cols = 0, rows = 0;
  int characters = 0, gimmicks = 0;
  int moving = 0;                  // moving or hazard gimmicks
  int grounded = 0, penned = 0;    // enemies standing on a floor, and those in a hollow of 4 cells or less
  int lanePercent = 0;
};
// Every timed area's figures by stage.
using StageFigures = std::map<int32_t, std::vector<AreaFigures>>;

constexpr int32_t kCellPx = 32;
// She stands two cells tall: a floor counts where two free cells lie above it.
constexpr uint32_t kHeadroom = 2;

bool IsEnemy(uint32_t kind) { return chars::IsStageKind(kind); }
// Gimmicks that move or hurt: platforms, balls, carts, belts, blocks, hazards and flames.
bool IsMovingOrHazard(uint32_t kind) {
  using namespace gimmicks;
  for (int32_t k : {kMovingPlatform, kChainedPlatform, kSpikedBall, kRailCart, kConveyor, kMovingBlock, kFallingBlock,
                    kMovingHazard, kThinPlatform, kRisingFlameJet, kFallingFlameJet, kBrazier})
    if (kind == static_cast<uint32_t>(k)) return true;
  return false;
}
// A hollow an enemy cannot leave: the floor it walks on, between walls or drops, this many cells
// wide or less.
constexpr int kPenCells = 4;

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

// A floor she can stand on: a blocking cell in either layer with headroom free above it.
bool StandsOn(const fmt::MapResource& m, uint32_t c, uint32_t r) {
  const auto blocks = [&](uint32_t row) { return Blocks(m.Cell(c, row, 0).kind) || Blocks(m.Cell(c, row, 1).kind); };
  if (r < kHeadroom || !blocks(r)) return false;
  for (uint32_t up = 1; up <= kHeadroom; ++up)
    if (blocks(r - up)) return false;
  return true;
}

// Columns with two floors or more one above the other: where the way splits into lanes.
int CountLaneColumns(const fmt::MapResource& m) {
  int lanes = 0;
  for (uint32_t c = 0; c < m.cols; ++c) {
    int floors = 0;
    for (uint32_t r = 0; r < m.rows; ++r) floors += StandsOn(m, c, r);
    lanes += floors >= 2;
  }
  return lanes;
}

// Where a character's feet are: the middle of the bottom of its sprite cell, which the game
// stands on its box's bottom (its sheet's cell size from the sheets' table).
bool CharacterFeet(const fmt::MapPlacement& p, int32_t& col, int32_t& row) {
  const chars::Body* def = chars::FindBody(p.kind);
  if (!def) return false;
  for (const SheetResourceDef& d : kSheetResourceDefs)
    if (!d.gimmick && d.bitmapId == def->sheet) {
      col = (p.x + d.cellWidth / 2) / kCellPx;
      row = (p.y + d.cellHeight - 1) / kCellPx;
      return true;
    }
  return false;
}

// Counts an enemy that stands on a floor, and whether the floor it walks on (free cells over
// floor cells, left and right of it) is a hollow of kPenCells or less.
void CountPen(const fmt::MapResource& m, const fmt::MapPlacement& p, AreaFigures& a) {
  int32_t col = 0, row = 0;
  if (!CharacterFeet(p, col, row) || col < 0 || row < 0 || col >= static_cast<int32_t>(m.cols) ||
      row + 1 >= static_cast<int32_t>(m.rows))
    return;
  const auto blocks = [&](int32_t c, int32_t r) {
    return Blocks(m.Cell(static_cast<uint32_t>(c), static_cast<uint32_t>(r), 0).kind) ||
           Blocks(m.Cell(static_cast<uint32_t>(c), static_cast<uint32_t>(r), 1).kind);
  };
  const auto walkable = [&](int32_t c) {
    return c >= 0 && c < static_cast<int32_t>(m.cols) && !blocks(c, row) && blocks(c, row + 1);
  };
  if (!walkable(col)) return;  // in the air or in the water: it meets her anywhere
  ++a.grounded;
  int32_t left = col, right = col;
  while (walkable(left - 1) && col - left < kPenCells) --left;
  while (walkable(right + 1) && right - left < kPenCells) ++right;
  a.penned += right - left + 1 <= kPenCells;
}

// "10100 = 30200" for each area of the group whose opening screen another area has too.
std::string SharedOpenings(const GroupFigures& g, const Openings& openings) {
  std::string out;
  for (int32_t id : g.areas) {
    const auto mine = openings.find(id);
    if (mine == openings.end()) continue;
    for (const auto& [other, key] : openings)
      if (other != id && key == mine->second) {
        out += (out.empty() ? "" : ", ") + std::to_string(id) + " = " + std::to_string(other);
        break;
      }
  }
  return out.empty() ? "none" : out;
}

void AddArea(const catalogue::AreaRow& a, GroupFigures& g, std::vector<AreaFigures>& stage) {
  g.areas.push_back(a.areaId);
  fmt::MapResource m;
  if (!ReadAreaMap(a, m)) {
    g.sizes += (g.sizes.empty() ? "" : ", ") + std::to_string(a.areaId) + " (no map)";
    return;
  }
  AreaFigures& area = stage.emplace_back();
  area.cols = m.cols;
  area.rows = m.rows;
  g.sizes += (g.sizes.empty() ? "" : ", ") + std::to_string(a.areaId) + ": " + std::to_string(m.cols) + "x" +
             std::to_string(m.rows);
  for (const fmt::MapPlacement& p : m.placements) {
    const fmt::PlacementFamily family = fmt::FamilyOf(p.kind);
    area.characters += family == fmt::PlacementFamily::kCharacter && p.kind != fmt::kStartKind;
    if (items::IsCoin(p.kind)) {
      ++g.coins[p.kind];
    } else if (IsEnemy(p.kind)) {
      ++g.enemies[p.kind];
      CountPen(m, p, area);
    } else if (family == fmt::PlacementFamily::kGimmick) {
      ++g.gimmicks[p.kind];
      ++area.gimmicks;
      area.moving += IsMovingOrHazard(p.kind);
    }
  }
  for (uint32_t layer = 0; layer < 2; ++layer)
    for (uint32_t r = 0; r < m.rows; ++r)
      for (uint32_t c = 0; c < m.cols; ++c) {
        const uint32_t k = m.Cell(c, r, layer).kind;
        g.liquidCells += IsLiquid(k);
        g.hazardCells += IsHazard(k);
      }
  g.pits += CountPits(m);
  const int lanes = CountLaneColumns(m);
  g.columns += static_cast<int>(m.cols);
  g.laneColumns += lanes;
  area.lanePercent = m.cols ? lanes * 100 / static_cast<int>(m.cols) : 0;
}

template <typename T>
T Median(std::vector<T> v) {
  if (v.empty()) return T{};
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// One row a stage: how many timed areas, their middle size, characters and gimmicks, how many
// have a second floor over a fifth of their width, the moving or hazard gimmicks and the enemies
// penned in hollows, so that the stages can be set side by side.
std::string StageSummary(const StageFigures& stages) {
  std::string out =
      "\n## Stages\n\n| stage | timed areas | median size (cells) | characters, median | gimmicks, median | "
      "areas with a second floor over 20% of the width | moving or hazard gimmicks | enemies penned in hollows of " +
      std::to_string(kPenCells) + " cells or less |\n|---|---|---|---|---|---|---|---|\n";
  for (const auto& [stage, areas] : stages) {
    std::vector<double> cols, rows, characters, gimmicks;
    int laned = 0, moving = 0, movingAreas = 0, penned = 0, grounded = 0;
    for (const AreaFigures& a : areas) {
      cols.push_back(a.cols);
      rows.push_back(a.rows);
      characters.push_back(a.characters);
      gimmicks.push_back(a.gimmicks);
      laned += a.lanePercent > 20;
      moving += a.moving;
      movingAreas += a.moving > 0;
      penned += a.penned;
      grounded += a.grounded;
    }
    const auto number = [](double v) {
      char text[16];
      std::snprintf(text, sizeof text, v == static_cast<int>(v) ? "%.0f" : "%.1f", v);
      return std::string(text);
    };
    out += "| " + std::to_string(stage) + " | " + std::to_string(areas.size()) + " | " + number(Median(cols)) + " x " +
           number(Median(rows)) + " | " + number(Median(characters)) + " | " + number(Median(gimmicks)) + " | " +
           std::to_string(laned) + " | " + std::to_string(moving) + ", in " + std::to_string(movingAreas) + " areas | " +
           std::to_string(penned) + " of " + std::to_string(grounded) + " |\n";
  }
  return out;
}

std::string Percent(int part, int whole) { return whole ? std::to_string(part * 100 / whole) + " %" : "-"; }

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

// The route's columns from its run's state file (DIR/<group>.json): the timer used (the limit
// the group's timer started from less what it showed as she left; an hourglass's gift makes it
// less than the play time), the play time and the money.
struct RouteColumns {
  std::string timerUsed = "-", played = "-";
};

RouteColumns RouteFigures(const std::string& dir, const std::string& group) {
  if (dir.empty()) return {};
  auto text = sys::fs::ReadAll(dir + "/" + group + ".json");
  StateValues state;
  if (!text || !FlattenState({reinterpret_cast<const char*>(text->data()), text->size()}, state))
    return {"no route", "no route"};
  const auto value = [&](const std::string& key) { return state.count(key) ? state.at(key) : 0; };
  RouteColumns out;
  const std::string timer = "groups." + group + ".";
  if (state.count(timer + "limit")) {
    const int64_t limit = value(timer + "limit"), used = limit - value(timer + "left");
    out.timerUsed = Seconds(used) + " (" + Percent(static_cast<int>(used), static_cast<int>(limit)) + ")";
  }
  out.played = Seconds(value("steps")) + ", " + std::to_string(value("money")) + " copper";
  return out;
}

}  // namespace

// What the figures above do not say, measured by hand as the rooms were made.
constexpr const char* kNotes =
    "\n## Notes\n\n"
    "**The Salamander's fight (3-5).** His dives out of his room and back are measured against the room's\n"
    "width (he turns beyond its sides), so the room sets the length of a plain fight: its 40 columns are\n"
    "as few as let him come up out of the lava clear of the ends of her shelf. The group's route, as it\n"
    "leaves the group, has this much of the limit left (logic steps), with the two rooms before:\n\n"
    "| room | easy (24,000) | normal (21,000) | hard (18,000) |\n"
    "|---|---|---|---|\n"
    "| 30 x 18 cells, a floor of rock | 16,486 | 7,002 | 7,782 |\n"
    "| 42 x 17, a shelf of rock on a pillar | 14,177 | 5,287 | 6,742 |\n"
    "| 40 x 17, a shelf of basalt columns, steps at its ends | 17,881 | 16,361 | 11,314 |\n\n"
    "Kept at an end of the shelf instead of its middle (`SalamanderPath`), the same route has left 9,266\n"
    "(left end) and 15,730 (right end) on normal, 532 and 6,958 on hard: a player who keeps to the left\n"
    "end on hard wins with little time to spare.\n";

int WriteLevelReport(const std::string& file, const std::string& routeStates) {
  std::string out =
      "# Levels\n\n"
      "Written by `tools/levels/level_report.sh` (`tesari-headless --level-report`): one row per timed\n"
      "group of the catalogue, its areas in order. Coins by kind (2010 gold, 2020 silver, 2030\n"
      "copper); enemies by kind with their hit points on easy/normal/hard; gimmicks by kind; cells of\n"
      "liquid and of the burning liquid among them; pits (runs of columns with no floor); lanes (the\n"
      "share of columns with two floors or more, one above the other); the areas whose opening screen\n"
      "(the 20 x 15 cells around the start, cells and coins) another timed area shares. The time\n"
      "limit and the route's times are in seconds of play (logic steps of " + std::to_string(kLogicStepMs) +
      " ms); the route is the group's under\n`tests/routes/`, on hard: the timer it used (the limit less "
      "the time left as it leaves the group,\nwith its share of the limit) and its play time, with the "
      "money it ends with. After the groups, a row a stage sets the stages side by side.\n\n"
      "| group | areas (columns x rows) | coins | enemies (hp) | gimmicks | liquid / hazard cells | pits | lanes | "
      "shared openings | time limit | timer used | route |\n"
      "|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  const Openings openings = TimedOpenings();
  StageFigures stages;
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
      AddArea(a, g, stages[row.stage]);
      groupPictures += "![" + std::to_string(a.areaId) + "](levels/area_" + std::to_string(a.areaId) + ".png)\n";
    }
    const RouteColumns route = RouteFigures(routeStates, name);
    out += "| " + std::string(name) + " | " + g.sizes + " | " + Counts(g.coins, false) + " | " +
           Counts(g.enemies, true) + " | " + Counts(g.gimmicks, false) + " | " + std::to_string(g.liquidCells) +
           " / " + std::to_string(g.hazardCells) + " | " + std::to_string(g.pits) + " | " +
           Percent(g.laneColumns, g.columns) + " | " + SharedOpenings(g, openings) + " | " + Seconds(row.timeLimit) +
           " | " + route.timerUsed + " | " + route.played + " |\n";
    pictures += "### " + std::string(name) + "\n\n" + groupPictures + "\n";
  }
  std::string error;
  const std::string text = out + StageSummary(stages) + kNotes + pictures;
  if (!sys::fs::WriteAllAtomic(file, text.data(), text.size(), &error)) {
    std::fprintf(stderr, "tesari-headless: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace runner
