// The talk tables against each other and against the real maps: a talk id has one conversation
// (two tables answering one id would let the earlier table hide the later one for good), and
// every id a table answers is placed on some map, so that no conversation is written for
// somebody nobody can meet.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/formats/map_format.h"
#include "platform/sys/resources.h"
#include "core/catalogue_table.h"
#include "scripts/talk_ids.h"

namespace {

// Every placement id of every area's map.
std::set<int32_t> PlacedIds() {
  std::set<int32_t> ids;
  for (const catalogue::AreaRow& row : catalogue::kAreas) {
    sys::ResourceView v;
    if (!sys::FindResource("DATA", static_cast<uint32_t>(row.mapId), v)) {
      ADD_FAILURE() << "no map for area " << row.areaId;
      continue;
    }
    fmt::MapResource m;
    if (!fmt::ReadMap({v.data, v.size}, m)) {
      ADD_FAILURE() << "the map of area " << row.areaId << " does not read";
      continue;
    }
    for (const fmt::MapPlacement& p : m.placements)
      if (p.id != 0) ids.insert(p.id);
  }
  return ids;
}

TEST(TalkIds, EachIdHasOneConversationAcrossTheTables) {
  std::map<int32_t, std::string> owner;
  size_t rows = 0;
  for (const TalkTable& table : TalkTables())
    for (const TalkRow& row : table.rows) {
      ++rows;
      const auto [it, fresh] = owner.emplace(row.talkId, table.name);
      EXPECT_TRUE(fresh) << "talk id " << row.talkId << " in " << table.name << " and in " << it->second;
    }
  EXPECT_GT(rows, 100u) << "every table is listed";
}

TEST(TalkIds, EveryIdStandsOnAMap) {
  const std::set<int32_t> placed = PlacedIds();
  ASSERT_FALSE(placed.empty());
  for (const TalkTable& table : TalkTables())
    for (const TalkRow& row : table.rows)
      EXPECT_TRUE(placed.count(row.talkId)) << "talk id " << row.talkId << " of the " << table.name
                                            << " table is on no map";
}

// The lookups the examine key uses answer exactly the ids of the tables.
TEST(TalkIds, TheLookupsAnswerTheTablesIds) {
  for (const TalkTable& table : TalkTables())
    for (const TalkRow& row : table.rows) EXPECT_TRUE(HasConversation(row.talkId)) << row.talkId;
  for (const TalkRow& row : HomeTownTalkRows()) EXPECT_TRUE(HasHomeTownConversation(row.talkId)) << row.talkId;
  for (const TalkRow& row : LakeVillageTalkRows()) EXPECT_TRUE(HasLakeVillageConversation(row.talkId)) << row.talkId;
  EXPECT_FALSE(HasConversation(0));
  EXPECT_FALSE(HasConversation(-1));
}

}  // namespace
