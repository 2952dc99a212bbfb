// An area's size, start and placement tables as read from its map, on small hand-made maps,
// on broken ones and on every embedded map.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/formats/map_format.h"
#include "core/catalogue_table.h"
#include "core/game_globals.h"
#include "texts/fatal.h"
#include "world/area.h"

namespace {

// Builds small maps byte by byte and checks what an Area takes from them: its size, its start and
// its character, item and gimmick tables. PutU32 writes one little-endian field, Record uses it to
// lay out a placement, and Map puts a header and empty cells in front of the records, giving the
// bytes that ReadPlacementsFrom parses. Later tests feed it damaged bytes and read the embedded
// maps by resource id. A refused map reports through the global gg.g_FatalMessage, so the test
// that provokes refusals clears it again.
void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int k = 0; k < 4; ++k) b[at + k] = static_cast<uint8_t>(v >> (8 * k));
}

// One raw 1228-byte placement record.
std::vector<uint8_t> Record(uint32_t kind, int32_t x, int32_t y, uint32_t flag = 0, int32_t id = 0) {
  // Fields not passed in stay zero; a test that needs more of them writes into the returned bytes
  // at their offsets.
  std::vector<uint8_t> r(fmt::kMapPlacementSize, 0);
  PutU32(r, 0, kind);
  PutU32(r, 8, static_cast<uint32_t>(x));
  PutU32(r, 12, static_cast<uint32_t>(y));
  PutU32(r, 16, flag);
  PutU32(r, 20, static_cast<uint32_t>(id));
  return r;
}

// A 4 x 3 map of empty cells with these records.
std::vector<uint8_t> Map(const std::vector<std::vector<uint8_t>>& records, uint32_t cols = 4, uint32_t rows = 3) {
  // A 20-byte header, then two layers of 8-byte cells, then the records: the default map has 20 +
  // 4 * 3 * 2 * 8 = 212 bytes before its first record.
  std::vector<uint8_t> b(20 + static_cast<size_t>(cols) * rows * 2 * 8, 0);
  PutU32(b, 0, cols);
  PutU32(b, 4, rows);
  PutU32(b, 8, 2);
  PutU32(b, 12, static_cast<uint32_t>(records.size()));
  for (size_t i = 20; i < b.size(); i += 8) b[i + 4] = b[i + 5] = 0xFF;
  for (const auto& r : records) b.insert(b.end(), r.begin(), r.end());
  return b;
}

TEST(AreaPlacements, FamiliesStartAndFlags) {
  auto character = Record(6100, 12, 34, 2, 501);
  PutU32(character, 4, 0xABCD0007);  // only the low half is the parameter
  PutU32(character, 80, 5);          // box left, pixels
  PutU32(character, 64, 44);         // p4
  std::memcpy(character.data() + 208, "name", 5);
  auto item = Record(3013, 1, 2, 0, 900);
  PutU32(item, 24, 1);       // state
  PutU32(item, 32, 20100);   // exit area
  PutU32(item, 40, 2);       // exit kind
  auto gimmick = Record(540, 3, 4, 1, 77);
  PutU32(gimmick, 24, 2);
  PutU32(gimmick, 76, 9);  // p1
  // Only some kinds reach a table: 6100 and 6000 become characters, 3013 an item and 540 a
  // gimmick, while 6010 sets the start and 7010 and 450 leave no entry.
  const auto bytes = Map({Record(6010, 50, 60, 0), character, Record(7010, 1, 1), Record(450, 1, 1), item,
                          gimmick, Record(6010, 70, 80, 1), Record(6000, 0, 0, 1)});
  Area a;
  ASSERT_TRUE(a.ReadPlacementsFrom(bytes));
  EXPECT_EQ(a.cols, 4);
  EXPECT_EQ(a.rows, 3);
  // A cell is 320 units each way: 4 * 320 = 1280 and 3 * 320 = 960.
  EXPECT_EQ(a.width, 1280);
  EXPECT_EQ(a.height, 960);
  // The later start replaces the earlier one.
  EXPECT_EQ(a.startX, 700);
  EXPECT_EQ(a.startY, 800);
  EXPECT_EQ(a.startFacing, 1);
  ASSERT_EQ(a.characterCount, 2);
  EXPECT_EQ(a.characters[0].kind, 6100);
  // Positions and box edges are multiplied by ten, 12 to 120 and 5 to 50, while p1 and p4 are
  // taken over as they are.
  EXPECT_EQ(a.characters[0].x, 120);
  EXPECT_EQ(a.characters[0].flag, 0) << "only a flag of 1 counts";
  EXPECT_EQ(a.characters[0].param, 7);
  EXPECT_EQ(a.characters[0].boxLeft, 50);
  EXPECT_EQ(a.characters[0].p4, 44);
  EXPECT_STREQ(a.characters[0].name, "name");
  EXPECT_EQ(a.characters[0].state, 0);
  EXPECT_EQ(a.characters[1].flag, 1);
  ASSERT_EQ(a.itemCount, 1);
  EXPECT_EQ(a.items[0].state, 1);
  EXPECT_EQ(a.items[0].exitArea, 20100);
  EXPECT_EQ(a.items[0].exitKind, 2);
  ASSERT_EQ(a.gimmickCount, 1);
  EXPECT_EQ(a.gimmicks[0].state, 2);
  EXPECT_EQ(a.gimmicks[0].p1, 9);
  EXPECT_EQ(a.gimmicks[0].y, 40);
}

TEST(AreaPlacements, NoStartMeansOriginFacingRight) {
  Area a;
  a.startX = a.startY = 5;
  a.startFacing = 0;
  ASSERT_TRUE(a.ReadPlacementsFrom(Map({Record(6010, 9, 9, 0)})));
  EXPECT_EQ(a.startFacing, 0);
  // The same Area is read again, so the start (90, 90) and facing 0 left by the map before must
  // give way to the defaults.
  ASSERT_TRUE(a.ReadPlacementsFrom(Map({})));
  EXPECT_EQ(a.startX, 0);
  EXPECT_EQ(a.startY, 0);
  EXPECT_EQ(a.startFacing, 1);
  EXPECT_EQ(a.characterCount + a.itemCount + a.gimmickCount, 0);
}

TEST(AreaPlacements, OverfullTablesAndLongNamesAreCut) {
  std::vector<std::vector<uint8_t>> records;
  for (int i = 0; i < 70; ++i) records.push_back(Record(6100, i, 0, 0, i));
  for (int i = 0; i < 70; ++i) records.push_back(Record(500, i, 0, 0, i));
  for (int i = 0; i < 130; ++i) records.push_back(Record(2010, i, 0, 0, i));
  // The name begins at offset 208. With the rest of the record filled, a copy that relied on a
  // terminator would run on into the next record; the reader has to stop at 33 characters and end
  // the string itself.
  std::memset(records[0].data() + 208, 'n', 1228 - 208);  // no terminator at all
  Area a;
  ASSERT_TRUE(a.ReadPlacementsFrom(Map(records)));
  EXPECT_EQ(a.characterCount, 64);
  EXPECT_EQ(a.gimmickCount, 64);
  EXPECT_EQ(a.itemCount, 128);
  // Each id is the record's index within its family, so id 63 in slot 63 shows that the surplus at
  // the end was dropped and nothing was overwritten.
  EXPECT_EQ(a.characters[63].id, 63) << "the first 64 are kept";
  EXPECT_EQ(a.items[127].id, 127);
  EXPECT_EQ(std::strlen(a.characters[0].name), 33u);
}

TEST(AreaPlacements, BrokenMapsAreRefusedAsMissing) {
  const auto good = Map({Record(6100, 1, 1)});
  auto withHeader = [&](size_t at, uint32_t v) {
    auto b = good;
    PutU32(b, at, v);
    return b;
  };
  auto cut = good;
  cut.resize(cut.size() - 1);
  auto longer = good;
  longer.push_back(0);
  // The length must match the header exactly, so one byte either way is refused. The last two
  // cases aim at the size arithmetic: 0x40000000 columns of 48 bytes (3 rows, 2 layers, 8 bytes)
  // is a multiple of 2^32, which 32-bit arithmetic would turn into 0 bytes of cells.
  const std::pair<const char*, std::vector<uint8_t>> cases[] = {
      {"empty", {}},
      {"shorter than a header", std::vector<uint8_t>(19, 0)},
      {"one byte short", cut},
      {"one byte too many", longer},
      {"one layer", withHeader(8, 1)},
      {"no columns", withHeader(0, 0)},
      {"321 rows", withHeader(4, 321)},
      {"a placement count that wraps the size", withHeader(12, 0xFFFFFFFFu)},
      {"huge columns", withHeader(0, 0x40000000u)},
  };
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    // Emptied for each case, so that the message found below comes from this refusal and not from
    // the one before.
    gg.g_FatalMessage.clear();
    Area a;
    std::string error;
    EXPECT_FALSE(a.ReadPlacementsFrom(bytes, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(gg.g_FatalMessage, texts::fatal::MISSING_FILE);
  }
  gg.g_FatalMessage.clear();
  Area missing;
  missing.mapResourceId = 0;
  EXPECT_FALSE(missing.ReadPlacements());
  EXPECT_EQ(gg.g_FatalMessage, texts::fatal::MISSING_FILE);
  gg.g_FatalMessage.clear();
  missing.mapResourceId = 9999;
  EXPECT_FALSE(missing.ReadPlacements());
  // The message is global, and the next test expects to find it empty after reading good maps.
  gg.g_FatalMessage.clear();
}

TEST(AreaPlacements, EveryDefaultMapReads) {
  for (const catalogue::AreaRow& row : catalogue::kAreas) {
    SCOPED_TRACE(row.mapId);
    Area a;
    a.mapResourceId = static_cast<uint16_t>(row.mapId);
    std::string error;
    fmt::MapResource map;
    ASSERT_TRUE(a.ReadMapResource(map, true, &error)) << error;
    EXPECT_EQ(map.cells.size(), static_cast<size_t>(map.cols) * map.rows * 2);
    ASSERT_TRUE(a.ReadPlacements());
    EXPECT_EQ(a.cols, static_cast<int32_t>(map.cols));
  }
  EXPECT_TRUE(gg.g_FatalMessage.empty());
}

}  // namespace
