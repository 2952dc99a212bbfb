// The places the scenes of the wind hill, the underground lake and the hot-spring village use,
// in the default maps: room for the King Slime to fall and floor where the heroine meets the
// little wind spirit, the sealing stone and its altar, the village girl and her street, the
// wizard's floor and the torches of the evening, the chief's household, and the exits whose
// scenes play as she leaves.
#include "default_map_fixture.h"

#include "actors/character.h"
#include "actors/character_kinds.h"
#include "world/gimmick.h"
#include "world/item.h"
#include "world/map_grid.h"

namespace {

constexpr int32_t kCell = kCellSize;
// The heroine's box.
constexpr int32_t kHeroineWidth = 280, kHeroineHeight = 560;

class StoryPlacesInMapsTest : public DefaultMapTest {
 protected:
  static bool Solid(int32_t x, int32_t y) {
    const MapCell* c = GridCell(x / kCell, y / kCell, 0);
    return c && c->block == 1;
  }
  // No solid cell in the box.
  static bool Open(int32_t x, int32_t y, int32_t w, int32_t h) {
    for (int32_t cy = y; cy < y + h; cy += kCell / 2)
      for (int32_t cx = x; cx < x + w; cx += kCell / 2)
        if (Solid(cx, cy)) return false;
    return !Solid(x + w - 1, y + h - 1);
  }
  // Floor within a cell under a box whose feet are at y.
  static bool FloorUnder(int32_t x, int32_t feet) {
    return Solid(x, feet) || Solid(x, feet + kCell);
  }
  bool Inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < area->width && y < area->height; }
  static Character* Placed(int32_t id) { return AsCharacter(FindEntityById(id)); }
  static bool Wanders(const Character& c) {
    const chars::TownVariant* v = chars::FindTownVariant(c.kind, c.baseFrame);
    return v && v->wanders;
  }
  static int Exits() {
    int n = 0;
    for (Item* i : gg.g_ItemPool) n += i && i->active && i->kind >= 3011 && i->kind <= 3013;
    return n;
  }
};

TEST_F(StoryPlacesInMapsTest, KingSlimeRoom) {
  Load(10301);
  // The slime falls from the top of the room to the floor, and the little spirit comes down
  // inside the room.
  int32_t floorRow = 0;
  while (floorRow * kCell < area->height && !Solid(4800 + 480, floorRow * kCell)) ++floorRow;
  ASSERT_LT(floorRow * kCell, area->height) << "a floor to land on";
  EXPECT_TRUE(Open(4800, 0, 960, floorRow * kCell));
  EXPECT_TRUE(Inside(4000, 2560));
  EXPECT_TRUE(Open(4000, 2560, 320, 320));
  // She walks over to him and stands at (3200, 5120).
  EXPECT_TRUE(Open(3200, 5120, kHeroineWidth, kHeroineHeight));
  EXPECT_TRUE(FloorUnder(3200 + kHeroineWidth / 2, 5120 + kHeroineHeight));
}

TEST_F(StoryPlacesInMapsTest, AltarOfTheSealingStone) {
  Load(20503);
  Character* stone = Placed(20501);
  ASSERT_NE(stone, nullptr);
  EXPECT_EQ(stone->kind, chars::Kind::kSealingStone);
  EXPECT_TRUE(Inside(13920, 2560));
  EXPECT_TRUE(Open(13920, 2560, stone->width, stone->height)) << "room on the altar";
}

TEST_F(StoryPlacesInMapsTest, VillageStreet) {
  Load(30200);
  Character* girl = Placed(2001);
  ASSERT_NE(girl, nullptr);
  EXPECT_EQ(girl->kind, chars::Kind::kChild);
  EXPECT_FALSE(Wanders(*girl)) << "a girl the scene walks stays where she is put";
  // The floor she stands on runs at her height from x 200 to her place.
  int32_t row = girl->y / kCell;
  while (row * kCell < area->height && !Solid(girl->x + girl->width / 2, row * kCell)) ++row;
  ASSERT_LT(row * kCell, area->height);
  for (int32_t x = 200; x <= girl->x; x += kCell / 2) {
    EXPECT_TRUE(Solid(x, row * kCell)) << x;
    EXPECT_TRUE(Open(x, row * kCell - girl->height, kCell / 2, girl->height)) << x;
  }
  EXPECT_TRUE(FloorUnder(640 + 160, 6240 + 560)) << "floor for the wizard";
  int torches = 0;
  for (Gimmick* g : gg.g_GimmickPool) torches += g && g->active && (g->kind == 600 || g->kind == 601);
  EXPECT_GT(torches, 0) << "torches for the evening";
}

TEST_F(StoryPlacesInMapsTest, ChiefsHousehold) {
  Load(30202);
  Character* chief = Placed(2201);
  Character* girl = Placed(2202);
  Character* villager = Placed(2203);
  ASSERT_NE(chief, nullptr);
  ASSERT_NE(girl, nullptr);
  ASSERT_NE(villager, nullptr);
  EXPECT_EQ(chief->kind, chars::Kind::kAdult);
  EXPECT_STREQ(chief->name, "\x91\xba\x92\xb7");
  EXPECT_EQ(girl->kind, chars::Kind::kChild);
  EXPECT_FALSE(Wanders(*girl)) << "a girl the scene frames stays where she is put";
  EXPECT_EQ(villager->kind, chars::Kind::kAdult);
}

TEST_F(StoryPlacesInMapsTest, RoomsWhoseExitsPlayAScene) {
  for (int32_t id : {30300, 20201, 20602}) {
    SCOPED_TRACE(id);
    Load(id);
    EXPECT_GT(Exits(), 0);
  }
}

}  // namespace
