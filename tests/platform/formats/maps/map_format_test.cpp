/*
 * Checks WriteMap, ReadMap and ReadMapHeader against each other and against fixed byte offsets.
 * Most tests build a MapResource, turn it into bytes with Write, alter those bytes where the
 * writer would never produce the case, and read them back. The offsets used throughout are a
 * 20-byte header, then 8 bytes a cell for two layers, then 1228 bytes a placement, so a change of
 * layout breaks the arithmetic here as well as the round trip.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/formats/map_format.h"

namespace {

using fmt::MapPlacement;
using fmt::MapResource;

// For maps that must be writable. A refusal is recorded as a failure but does not stop the test,
// which then goes on with whatever out holds.
std::vector<uint8_t> Write(const MapResource& m) {
  std::vector<uint8_t> out;
  std::string error;
  EXPECT_TRUE(fmt::WriteMap(m, out, &error)) << error;
  return out;
}

// Patches a little-endian word in place, without a range check. Negative values are cast by the
// caller and keep their two's complement bits.
void Put32(std::vector<uint8_t>& b, size_t off, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[off + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Fields other than kind and id keep the defaults of MapPlacement.
MapPlacement Placed(uint32_t kind, int32_t id = 0) {
  MapPlacement p;
  p.kind = kind;
  p.id = id;
  return p;
}

TEST(MapFormat, RoundTripKeepsEveryReadField) {
  MapResource m = MapResource::Empty(40, 30);
  m.Cell(3, 2, 1) = {100, 7};
  m.Cell(39, 29, 0) = {145, fmt::kNoParam};
  MapPlacement exit = Placed(3011, 5);
  exit.x = 16;
  exit.y = 48;
  exit.exitEntrance = 99;
  exit.exitArea = 10100;
  exit.exitExtra = 3;
  exit.exitKind = 2;
  exit.difficulty = 3;
  MapPlacement enemy = Placed(6210, 9);
  enemy.param = 0xBEEF;
  enemy.flag = 1;
  // Different values with mixed signs, so that swapped fields or a lost sign would show.
  enemy.p1 = 1, enemy.p2 = -2, enemy.p3 = 3, enemy.p4 = -4;
  enemy.boxLeft = -10, enemy.boxTop = 20, enemy.boxRight = 300, enemy.boxBottom = 400;
  std::strcpy(enemy.name, "Bob");
  m.placements = {exit, enemy, Placed(fmt::kStartKind)};

  const std::vector<uint8_t> bytes = Write(m);
  // 20 + 2400 cells x 8 + 3 x 1228 = 22904 bytes.
  ASSERT_EQ(bytes.size(), 20u + 40 * 30 * 2 * 8 + 3 * 1228);
  // Cell (3, 2, 1) of a 40 x 30 map is record (1 x 30 + 2) x 40 + 3 = 1283.
  EXPECT_EQ(bytes[20 + 1283 * 8], 100);
  // The param follows the four bytes of the kind within the cell's record.
  EXPECT_EQ(bytes[20 + 1283 * 8 + 4], 7);

  MapResource back;
  std::string error;
  ASSERT_TRUE(fmt::ReadMap(bytes, back, &error)) << error;
  EXPECT_EQ(back.Cell(3, 2, 1).kind, 100u);
  EXPECT_EQ(back.Cell(3, 2, 1).param, 7);
  EXPECT_EQ(back.Cell(39, 29, 0).param, fmt::kNoParam);
  ASSERT_EQ(back.placements.size(), 3u);
  const MapPlacement& e = back.placements[0];
  EXPECT_EQ(e.kind, 3011u);
  EXPECT_EQ(e.id, 5);
  EXPECT_EQ(e.x, 16);
  EXPECT_EQ(e.y, 48);
  EXPECT_EQ(e.exitEntrance, 99);
  EXPECT_EQ(e.exitArea, 10100);
  EXPECT_EQ(e.exitExtra, 3);
  EXPECT_EQ(e.exitKind, 2);
  EXPECT_EQ(e.difficulty, 3);
  const MapPlacement& c = back.placements[1];
  EXPECT_EQ(c.param, 0xBEEF);
  EXPECT_EQ(c.flag, 1u);
  EXPECT_EQ(c.p1, 1);
  EXPECT_EQ(c.p2, -2);
  EXPECT_EQ(c.p3, 3);
  EXPECT_EQ(c.p4, -4);
  EXPECT_EQ(c.boxLeft, -10);
  EXPECT_EQ(c.boxBottom, 400);
  EXPECT_STREQ(c.name, "Bob");
}

TEST(MapFormat, PlacementsOfALargeMapStartAfterItsCells) {
  MapResource m = MapResource::Empty(264, 128);
  m.placements = {Placed(2030)};
  const std::vector<uint8_t> bytes = Write(m);
  const size_t first = 20 + 67584 * 8;  // 264 x 128 x 2 cells
  ASSERT_EQ(bytes.size(), first + 1228);
  // The kind opens the record, low byte first: 2030 is 0x07EE, stored as EE 07.
  EXPECT_EQ(bytes[first], 2030 & 0xFF);
  EXPECT_EQ(bytes[first + 1], 2030 >> 8);
}

TEST(MapFormat, ReaderTakesOnlyTheLowHalfOfTheParamWordAndAFlagAsStored) {
  MapResource m = MapResource::Empty(1, 1);
  m.placements = {Placed(6210)};
  std::vector<uint8_t> bytes = Write(m);
  // Even a 1 x 1 map has two cells, one a layer, so its first placement starts at byte 36.
  const size_t rec = 20 + 2 * 8;
  // The param word is at offset 4 of the record; the upper half, 0xFFFF, must be dropped and leave
  // 0x12.
  Put32(bytes, rec + 4, 0xFFFF0012);
  Put32(bytes, rec + 16, 2);  // only 1 means set; the reader keeps what is stored
  MapResource back;
  ASSERT_TRUE(fmt::ReadMap(bytes, back));
  EXPECT_EQ(back.placements[0].param, 0x12);
  EXPECT_EQ(back.placements[0].flag, 2u);
}

TEST(MapFormat, NameKeepsAtMost33BytesAndATerminator) {
  MapResource m = MapResource::Empty(2, 2);
  m.placements = {Placed(6030)};
  std::vector<uint8_t> bytes = Write(m);
  // Eight cells take 64 bytes, so the record starts at 84 and its name, at offset 208, at 292.
  const size_t name = 20 + 2 * 2 * 2 * 8 + 208;
  std::memset(&bytes[name], 'A', 60);  // no terminator for 60 bytes
  MapResource back;
  ASSERT_TRUE(fmt::ReadMap(bytes, back));
  EXPECT_EQ(std::strlen(back.placements[0].name), 33u);

  // Two-byte characters from byte 1 on: the one that would straddle byte 33 is dropped.
  std::memset(&bytes[name + 1], 0x82, 40);
  ASSERT_TRUE(fmt::ReadMap(bytes, back));
  EXPECT_EQ(std::strlen(back.placements[0].name), 33u);  // 'A' and 16 characters
  // Now the pairs start at byte 0: the 17th would need bytes 32 and 33, and only the first of them
  // fits.
  std::memset(&bytes[name], 0x82, 40);
  ASSERT_TRUE(fmt::ReadMap(bytes, back));
  EXPECT_EQ(std::strlen(back.placements[0].name), 32u);  // 16 characters, the 17th cut off
}

// Broken maps: each mutation of a good 3 x 2 map with one placement must be refused.
TEST(MapFormat, BrokenHeadersAreRefused) {
  MapResource m = MapResource::Empty(3, 2);
  m.placements = {Placed(2030)};
  const std::vector<uint8_t> good = Write(m);
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> mutate;
  };
  // Header words by offset: columns at 0, rows at 4, layers at 8, placement count at 12. The good
  // map is 20 + 12 x 8 + 1228 = 1344 bytes long.
  const Case cases[] = {
      {"empty", [](auto& b) { b.clear(); }},
      {"short header", [](auto& b) { b.resize(19); }},
      {"one layer", [](auto& b) { Put32(b, 8, 1); }},
      {"three layers", [](auto& b) { Put32(b, 8, 3); }},
      {"one byte more", [](auto& b) { b.push_back(0); }},
      {"one byte less", [](auto& b) { b.pop_back(); }},
      {"placement count too high", [](auto& b) { Put32(b, 12, 2); }},
      {"placement count too low", [](auto& b) { Put32(b, 12, 0); }},
      // 2^30 records of 1228 bytes wrap a 32-bit size back to the true one.
      {"placement count wrapping 32 bits", [](auto& b) { Put32(b, 12, 1u + (1u << 30)); }},
      {"zero columns", [](auto& b) { Put32(b, 0, 0); }},
      {"zero rows", [](auto& b) { Put32(b, 4, 0); }},
      {"321 columns", [](auto& b) { Put32(b, 0, 321); }},
      {"321 rows", [](auto& b) { Put32(b, 4, 321); }},
      {"huge columns", [](auto& b) { Put32(b, 0, 0x80000000u); }},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = good;
    c.mutate(bytes);
    MapResource out;
    fmt::MapHeader h;
    std::string error;
    // The header reader has to refuse these by itself, including those where only the total length
    // is wrong, so it must compare the counts with the size of the whole buffer.
    EXPECT_FALSE(fmt::ReadMapHeader(bytes, h, &error)) << c.what;
    EXPECT_FALSE(fmt::ReadMap(bytes, out, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  MapResource out;
  // The unchanged bytes are read, which ties the refusals above to the mutations.
  EXPECT_TRUE(fmt::ReadMap(good, out));
}

// The limits are inclusive; 0 and 321 are refused in BrokenHeadersAreRefused. Each side is tried
// as columns and as rows.
TEST(MapFormat, SidesOf1And320AreAccepted) {
  for (uint32_t side : {1u, 320u}) {
    MapResource back;
    EXPECT_TRUE(fmt::ReadMap(Write(MapResource::Empty(side, 1)), back)) << side;
    EXPECT_TRUE(fmt::ReadMap(Write(MapResource::Empty(1, side)), back)) << side;
  }
}

// Per family: the writer refuses one record over the capacity; a reader given such a file
// (written by hand here) keeps the first ones up to the capacity, in file order.
TEST(MapFormat, PlacementsBeyondAFamilysCapacity) {
  struct Case {
    uint32_t kind;
    int capacity;
  };
  // These kinds lie between the bounds that FamiliesByKind checks for characters, gimmicks and
  // items, in that order.
  for (const Case c : {Case{6210, 64}, Case{600, 64}, Case{2030, 128}}) {
    MapResource m = MapResource::Empty(2, 2);
    // Ids run from 1 to the capacity, so 999 can only be the record added later.
    for (int i = 0; i < c.capacity; ++i) m.placements.push_back(Placed(c.kind, i + 1));
    m.placements.push_back(Placed(7010));  // a kind maps never place: not counted
    std::vector<uint8_t> bytes = Write(m);

    // The bytes were written before this push and still hold a map within the capacity; only m is
    // now one over.
    m.placements.push_back(Placed(c.kind, 999));
    std::vector<uint8_t> refused;
    std::string error;
    EXPECT_FALSE(fmt::WriteMap(m, refused, &error)) << c.kind;
    // The message has to name the capacity that was exceeded.
    EXPECT_NE(error.find(std::to_string(c.capacity)), std::string::npos) << error;

    // Append the extra record by hand and fix the count.
    std::vector<uint8_t> extra(1228, 0);
    // Kind at offset 0 and id at offset 20; the rest of the record stays zero.
    Put32(extra, 0, c.kind);
    Put32(extra, 20, 999);
    bytes.insert(bytes.end(), extra.begin(), extra.end());
    // The family's full set, the 7010 record and the extra one: 66 for a capacity of 64.
    Put32(bytes, 12, static_cast<uint32_t>(c.capacity + 2));
    MapResource back;
    fmt::MapReadInfo info;
    ASSERT_TRUE(fmt::ReadMap(bytes, back, &error, &info)) << error;
    // Only the record over the capacity counts as ignored here, not the 7010 one, although
    // FamilyOf puts that kind in kIgnored.
    EXPECT_EQ(info.ignoredPlacements, 1) << c.kind;
    int kept = 0;
    for (const MapPlacement& p : back.placements) {
      EXPECT_NE(p.id, 999);
      kept += p.kind == c.kind;
    }
    EXPECT_EQ(kept, c.capacity);
  }
}

TEST(MapFormat, FamiliesByKind) {
  using F = fmt::PlacementFamily;
  // Both sides of each border are tried, and 6010, which is a start although it lies inside the
  // character range.
  const std::pair<uint32_t, F> cases[] = {
      {499, F::kIgnored}, {450, F::kIgnored},  {500, F::kGimmick},   {1999, F::kGimmick},
      {2000, F::kItem},   {3013, F::kItem},    {5999, F::kItem},     {6000, F::kCharacter},
      {6010, F::kStart},  {6999, F::kCharacter}, {7000, F::kIgnored}, {7010, F::kIgnored},
  };
  for (auto [kind, family] : cases) EXPECT_EQ(fmt::FamilyOf(kind), family) << kind;
}

TEST(MapFormat, WriterRefusesMapsItCannotStore) {
  MapResource bad = MapResource::Empty(3, 3);
  // A 3 x 3 map needs 18 cells and now has 17.
  bad.cells.pop_back();
  std::vector<uint8_t> out;
  EXPECT_FALSE(fmt::WriteMap(bad, out));
  MapResource wide;
  wide.cols = 321;
  wide.rows = 1;
  // 321 x 1 x 2 cells, so the cell count is right and the width alone is the reason to refuse.
  wide.cells.resize(642);
  EXPECT_FALSE(fmt::WriteMap(wide, out));
  MapResource unnamed = MapResource::Empty(1, 1);
  MapPlacement p = Placed(6030);
  std::memset(p.name, 'x', sizeof p.name);  // no terminator
  unnamed.placements = {p};
  EXPECT_FALSE(fmt::WriteMap(unnamed, out));
  // None of the three refusals may leave bytes in the output.
  EXPECT_TRUE(out.empty());
}

TEST(MapFormat, PositionsThatTenthsCannotHoldMakeTheMapBroken) {
  // The game multiplies every position and box by ten: a value beyond that in either field and
  // either direction is refused by the reader and by the writer; the limit itself is kept.
  struct Case {
    const char* what;
    // A pointer to member, so that one loop can set and check whichever field the case names.
    int32_t MapPlacement::*field;
    int32_t value;
    bool accepted;
  };
  // For instance -300000000 x 10 is below INT32_MIN and would wrap in 32 bits to 1294967296, a
  // position on the other side.
  const Case cases[] = {
      {"x at the limit", &MapPlacement::x, fmt::kMaxPlacementPixels, true},
      {"x past it", &MapPlacement::x, fmt::kMaxPlacementPixels + 1, false},
      {"y far below", &MapPlacement::y, INT32_MIN, false},
      {"y at the negative limit", &MapPlacement::y, -fmt::kMaxPlacementPixels, true},
      {"box left", &MapPlacement::boxLeft, 1677721855, false},
      {"box bottom", &MapPlacement::boxBottom, -300000000, false},
  };
  // Must itself be within the limit, as Write has to accept it, and unlike other bytes of the map,
  // as the search below goes by its pattern.
  constexpr int32_t kMarker = 0x2468ACE;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MapResource m = MapResource::Empty(2, 2);
    m.placements = {Placed(6030, 1)};
    m.placements[0].*c.field = c.value;
    std::vector<uint8_t> out;
    EXPECT_EQ(fmt::WriteMap(m, out), c.accepted);

    // The reader on the value stored in the record: written as a marker, then replaced.
    m.placements[0].*c.field = kMarker;
    std::vector<uint8_t> bytes = Write(m);
    // Finds the field without knowing its offset. The search starts after the header, so 0 means
    // not found; the last match wins. The comparison uses the host's byte order, which must be
    // little-endian like the file's.
    size_t at = 0;
    for (size_t off = fmt::kMapHeaderSize; off + 4 <= bytes.size(); ++off)
      if (std::memcmp(bytes.data() + off, &kMarker, 4) == 0) at = off;
    ASSERT_NE(at, 0u);
    Put32(bytes, at, static_cast<uint32_t>(c.value));
    MapResource read;
    std::string error;
    EXPECT_EQ(fmt::ReadMap(bytes, read, &error), c.accepted) << error;
    if (c.accepted) { EXPECT_EQ(read.placements[0].*c.field, c.value); }
  }
}

}  // namespace
