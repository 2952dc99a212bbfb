// The map and demonstration compilers refuse sources that would make a bad resource, and say
// where and why.
#include <gtest/gtest.h>

#include <set>

#include "demo_text.h"
#include "actors/character_bodies.h"
#include "map_text.h"
#include "placement_points.h"
#include "core/sheet_resources.h"
#include "core/progress_record.h"

namespace {

// A valid 20 x 15 room of area 900102 (map 10020) with a door back to the street.
std::string Room(const std::string& extra = "", const std::string& firstRow = "") {
  std::string s = "map 10020\narea 900102\nsize 20 15\nlayer 0\n";
  for (int r = 0; r < 15; ++r) {
    if (r == 0 && !firstRow.empty()) s += firstRow + "\n";
    else s += std::string(20, r >= 13 ? '#' : '.') + "\n";
  }
  s += "start 5 12 right\nexit 3013 2 12 id 1 number 1 area 900100 arrival 2 kind 1\n";
  return s + extra;
}

std::string WithLegend(std::string text, const std::string& legend) {
  text.insert(text.find("layer 0"), legend + "\n");
  return text;
}

TEST(MapSource, AGoodRoomCompiles) {
  mapc::MapSource src;
  std::string error;
  ASSERT_TRUE(mapc::ParseMapText(Room("item 2030 px 100 200\n"), "room.map", src, error)) << error;
  EXPECT_EQ(src.mapId, 10020);
  EXPECT_EQ(src.map.Cell(0, 13, 0).kind, 100u);
  ASSERT_EQ(src.map.placements.size(), 3u);
  // The start is her sprite's corner: her 28 x 56 box (18 and 8 pixels in from it) stands
  // centred on the floor of cell 5, 12, which is y 13 x 32.
  EXPECT_EQ(src.map.placements[0].x + 18 + 14, 5 * 32 + 16);
  EXPECT_EQ(src.map.placements[0].y + 8 + 56, 13 * 32);
  EXPECT_EQ(src.map.placements[0].flag, 1u);
  // The exit's 32-pixel box is centred on its point: it covers cell 2 across and reaches down
  // to 16 pixels above the floor of row 12; an arrival (sprite corner at the point, 3.2 pixels
  // up) stands on that floor in cell 3, just right of the box.
  EXPECT_EQ(src.map.placements[1].x, 2 * 32 + 16);
  EXPECT_EQ(src.map.placements[1].x + 18 + 14, 3 * 32 + 16);
  EXPECT_EQ(src.map.placements[1].y, 11 * 32);
  const int32_t arrivalBottom = src.map.placements[1].y * 10 - 32 + 80 + 560;  // tenths
  EXPECT_LE(arrivalBottom, 13 * 320);
  EXPECT_GT(arrivalBottom, 13 * 320 - 40);
  EXPECT_EQ(src.map.placements[1].exitArea, 900100);
  EXPECT_EQ(src.map.placements[2].x, 100);
}

// Coins fill their cell with their sprite; characters, placed by their sprite's corner, stand on
// the cell's floor whatever their box, cell size and alignment.
TEST(MapSource, ItemsAndCharactersSitInTheirCells) {
  using chars::Kind;
  const Kind kinds[] = {Kind::kAdult,        Kind::kSlime,     Kind::kFireSlime,
                        Kind::kShadowBeetle, Kind::kGhostFish, Kind::kRivalWitch};
  std::string extra = "item 2010 7 9\n";
  for (Kind k : kinds) extra += "character " + std::to_string(chars::Id(k)) + " 9 12\n";
  mapc::MapSource src;
  std::string error;
  ASSERT_TRUE(mapc::ParseMapText(Room(extra), "room.map", src, error)) << error;
  ASSERT_EQ(src.map.placements.size(), 3u + std::size(kinds));
  EXPECT_EQ(src.map.placements[2].x, 7 * 32);
  EXPECT_EQ(src.map.placements[2].y, 9 * 32);
  for (size_t i = 0; i < std::size(kinds); ++i) {
    const fmt::MapPlacement& p = src.map.placements[3 + i];
    const chars::Body* def = chars::FindBody(chars::Id(kinds[i]));
    if (!def) continue;  // a kind the table does not have is not set up at all
    int32_t cw = 0, ch = 0;
    for (const SheetResourceDef& d : kSheetResourceDefs)
      if (!d.gimmick && d.bitmapId == def->sheet) cw = d.cellWidth, ch = d.cellHeight;
    // The hot spot the game gives the kind in its sheet, and the box that puts a placement in.
    const mapc::Point hot = mapc::HotSpot(def->width, def->height, def->align, cw, ch, def->raise);
    const int32_t left = p.x * 10 - hot.x * 10, bottom = p.y * 10 - hot.y * 10 + def->height;
    EXPECT_LE(bottom, 13 * 320) << chars::Id(kinds[i]);
    EXPECT_GT(bottom, 13 * 320 - 10) << chars::Id(kinds[i]) << ": not on the floor";
    EXPECT_NEAR(left + def->width / 2, 9 * 320 + 160, 10) << chars::Id(kinds[i]) << ": not centred on its cell";
  }
}

TEST(MapSource, BadSourcesAreRefusedWithLineAndReason) {
  std::string many;
  for (int i = 0; i < 65; ++i) many += "character 6210 10 12\n";
  std::string items;
  for (int i = 0; i < 129; ++i) items += "item 2030 10 10\n";
  struct Case {
    std::string text;
    const char* reason;  // a part of the message
    int line;
  };
  const Case cases[] = {
      {Room("exit 3011 19 12 number 1 area 123456 arrival 0 kind 1\n"), "not in the catalogue", 22},
      {Room("exit 3011 19 12 number 1 area 10100 arrival 0\n"), "without a transition kind", 22},
      {Room("exit 3011 20 12 number 1 area 10100 kind 1\n"), "inside the map", 22},
      {Room("item 2030 px 5000 10\n"), "outside the map", 22},
      {Room("item 6210 3 3\n"), "not a item kind", 22},
      {Room(many), "more than 64 character", 22 + 64},
      // The room's door is an item too, so the 128th coin is one too many.
      {Room(items), "more than 128 item", 22 + 127},
      {Room("character 6030 3 12 name " + std::string(34, 'a') + "\n"), "longer than 33", 22},
      {WithLegend(Room("", "...................H"), "legend H 160"), "does not fit", 6},
      {WithLegend(Room("", ".................H.."), "legend H 160"), "", 0},
      {Room("", "...................."), "", 0},  // the control: the same with no object
      {Room("", "..................."), "19 cells wide", 5},
      {Room("", "..........?........."), "not in the legend", 5},
      {"map 10020\narea 900102\nsize 321 15\n", "outside 1..320", 3},
      {"map 10020\narea 900102\nsize 0 15\n", "outside 1..320", 3},
      // A room is at least one screen, and the refusal says so.
      {"map 10020\narea 900102\nsize 19 15\n", "19 x 15 smaller than one screen: a map is at least 20 x 15 cells", 3},
      {"map 10020\narea 900102\nsize 20 14\n", "20 x 14 smaller than one screen", 3},
      {"map 10030\narea 900102\nsize 20 15\nlayer 0\n" + std::string(15 * 21, '.'), "", -1},
      {"map 10020\narea 900102\nsize 20 15\nlayer 0\n....................\n", "only 1 of 15 rows", 5},
      {"map 10020\narea 900102\nsize 20 15\nbogus 1\n", "unknown line", 4},
      {WithLegend(Room(), "dress 145 64"), "not shaped ground or liquid", 4},
      {WithLegend(Room(), "dress 100"), "expected: dress", 4},
      {WithLegend(Room(), "backdrop 94 0"), "expected: backdrop", 4},
  };
  for (const Case& c : cases) {
    mapc::MapSource src;
    std::string error;
    const bool ok = mapc::ParseMapText(c.text, "t.map", src, error);
    if (c.line == 0) {
      EXPECT_TRUE(ok) << error;
      continue;
    }
    ASSERT_FALSE(ok) << c.reason;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    if (c.line > 0) {
      EXPECT_EQ(error.rfind("t.map:" + std::to_string(c.line) + ":", 0), 0u) << error;
    }
  }
}

// A dressed kind stays itself in layer 0 and is drawn over from layer 1 by the first frame plus its
// shape, judged as the game judges it (the map's edge counts as more of the cell, liquid as a
// neighbour of ground); a cell whose layer 1 is taken keeps its own picture.
TEST(MapSource, DressedCellsAreDrawnOverByTheirShape) {
  std::string layer1 = "layer 1\n";
  for (int r = 0; r < 15; ++r) layer1 += (r == 13 ? std::string(7, '.') + "X" + std::string(12, '.') : std::string(20, '.')) + "\n";
  const std::string text = WithLegend(Room(layer1, ""), "dress 100 64\ndress 101 80");
  std::string pooled = text;
  // A pool of one cell let into the floor at column 10.
  const size_t floor = pooled.find(std::string(20, '#'));
  pooled[floor + 10] = '~';
  mapc::MapSource src;
  std::string error;
  ASSERT_TRUE(mapc::ParseMapText(pooled, "t.map", src, error)) << error;
  struct Case {
    uint32_t c, r;
    uint32_t kind;
    uint16_t param;
  };
  const Case cases[] = {
      {0, 13, 181, 64 + 2},   // the floor's top: ground below and to both sides (the edge for the left)
      {5, 14, 181, 64 + 0},   // inside the ground
      {9, 13, 181, 64 + 2},   // beside the pool: the liquid counts as a neighbour
      {10, 13, 181, 80 + 7},  // the pool: liquid counts only liquid, and none is around it
      {7, 13, 120, fmt::kNoParam},  // layer 1 was taken
      {5, 12, 0, fmt::kNoParam},    // empty cells stay empty
  };
  for (const Case& c : cases) {
    const fmt::MapCell& over = src.map.Cell(c.c, c.r, 1);
    EXPECT_EQ(over.kind, c.kind) << c.c << "," << c.r;
    if (c.kind == 181) { EXPECT_EQ(over.param, c.param) << c.c << "," << c.r; }
  }
  EXPECT_EQ(src.map.Cell(0, 13, 0).kind, 100u);
  EXPECT_EQ(src.map.Cell(10, 13, 0).kind, 101u);
}

// A backdrop fills the empty cells, and only those no object covers, with the cells it names.
TEST(MapSource, ABackdropFillsTheEmptyCells) {
  const std::string text = WithLegend(Room("", "H..................."), "legend H 160\nbackdrop 94 4");
  mapc::MapSource src;
  std::string error;
  ASSERT_TRUE(mapc::ParseMapText(text, "t.map", src, error)) << error;
  std::set<uint16_t> used;
  for (uint32_t r = 0; r < 13; ++r)
    for (uint32_t c = 0; c < 20; ++c) {
      const fmt::MapCell& cell = src.map.Cell(c, r, 0);
      if (c == 0 && r == 0) continue;  // the object itself
      if (c < 2 && r < 3) {
        EXPECT_EQ(cell.kind, 0u) << c << "," << r << " is covered by the object";
        continue;
      }
      ASSERT_EQ(cell.kind, 300u) << c << "," << r;
      EXPECT_GE(cell.param, 94);
      EXPECT_LT(cell.param, 98);
      used.insert(cell.param);
    }
  EXPECT_EQ(used.size(), 4u) << "the wall mixes all its pieces";
  EXPECT_EQ(src.map.Cell(5, 13, 0).kind, 100u);
}

TEST(MapSource, MapIdMustBeTheCataloguesForTheArea) {
  std::string text = Room();
  text.replace(0, 9, "map 10030");
  mapc::MapSource src;
  std::string error;
  EXPECT_FALSE(mapc::ParseMapText(text, "t.map", src, error));
  EXPECT_NE(error.find("reads map 10020"), std::string::npos) << error;
}

TEST(DemoSource, BuildsTheProgressRecordAndSteps) {
  const std::string text =
      "demo 9101\narea 10200\ndifficulty 3\nhp 3 3\nspirit 1 7030\nselected 1\n"
      "steps 10\nsteps 5 dash-right jump\n";
  democ::DemoSource d;
  std::string error;
  ASSERT_TRUE(democ::ParseDemoText(text, "d.demo", d, error)) << error;
  EXPECT_EQ(d.resourceId, 9101);
  ASSERT_EQ(d.demo.records.size(), 15u);
  EXPECT_EQ(d.demo.records[9].horizontal, 0);
  EXPECT_EQ(d.demo.records[10].horizontal, 4);
  EXPECT_EQ(d.demo.records[14].jump, 9);
  core::ProgressRecord p;
  ASSERT_TRUE(core::ProgressFromBytes(d.demo.progress, p));
  EXPECT_EQ(p.areaId, 10200);
  EXPECT_EQ(p.spirits[1].kind, 7030);
  EXPECT_EQ(p.selectedSpirit, 1);
  EXPECT_EQ(p.runSpeedMax, 400);  // the rest as a new game
}

TEST(DemoSource, BadSourcesAreRefused) {
  const std::string head = "demo 9101\narea 10200\ndifficulty 3\n";
  const std::pair<std::string, const char*> cases[] = {
      {head + "spirit 0 7030\nsteps 1\n", "belongs in slot 1"},
      {head + "selected 2\nsteps 1\n", "holds no spirit"},
      {head + "hp 4 3\nsteps 1\n", "not above the maximum"},
      {head + "steps 1 fly\n", "unknown command"},
      {head, "no steps"},
      {"demo 9101\narea 12345\n", "area id of the catalogue"},
      {head + "steps 0\n", "count 1..200000"},
  };
  for (const auto& [text, reason] : cases) {
    democ::DemoSource d;
    std::string error;
    EXPECT_FALSE(democ::ParseDemoText(text, "d.demo", d, error)) << reason;
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
}

}  // namespace
