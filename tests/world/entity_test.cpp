// The common entity operations.
#include <gtest/gtest.h>

#include <cstring>

#include "actors/actor_pools.h"
#include "actors/character.h"
#include "actors/companion.h"
#include "platform/image_data.h"
#include "platform/sprite_sheet.h"
#include "platform/surface.h"
#include "platform/win_types.h"
#include "core/game_globals.h"
#include "placement_points.h"
#include "world/entity_list.h"
#include "world/entity_pools.h"
#include "world/gimmick.h"
#include "world/item.h"

namespace {

// Checks what items, gimmicks, characters and companions share: setup by InitBase, placement by
// hot spot, talk data, and joining and leaving the entity lists. The fixture creates the pools
// before each test and frees them afterwards, so a pool slot and its changes last for one test
// only. Tests of geometry and names use an Item on the stack; those about lists, riders and
// children take pool slots and call InitBase, then SetKind, which registers the entity.
class EntityTest : public ::testing::Test {
 protected:
  void SetUp() override { CreateEntityPools(); }
  void TearDown() override { FreeEntityPools(); }
};

// Boxes are in tenths of a pixel and hot spots in pixels: 240 x 480 is 24 x 48. Alignment 0 gives
// the middle of the bottom edge (12, 48), 1 the centre (12, 24) and 2 the top left corner.
TEST_F(EntityTest, InitBaseWithoutASheet) {
  // Cell size 0: the hot spot follows from the box alone, positive.
  struct Case {
    int32_t align, hotX, hotY;
  };
  for (const Case c : {Case{0, 12, 48}, Case{1, 12, 24}, Case{2, 0, 0}}) {
    SCOPED_TRACE(c.align);
    Item e;
    // Set beforehand to show that InitBase clears it. No state address is passed in, so stateRef
    // has to fall back to the entity's own field.
    e.ownState = 1;
    e.InitBase({.id = 5, .width = 240, .height = 480, .align = c.align, .drawMode = 1, .baseFrame = 3,
                .rightFrameOffset = 4});
    EXPECT_EQ(e.hotspotX, c.hotX);
    EXPECT_EQ(e.hotspotY, c.hotY);
    EXPECT_EQ(e.stateRef, &e.ownState);
    EXPECT_EQ(e.ownState, 0u);
    EXPECT_EQ(e.active, 1);
    EXPECT_EQ(e.asleep, 1);
    EXPECT_EQ(e.mode, 2);
    EXPECT_EQ(e.layer, 2);
    EXPECT_EQ(e.hitsMap, 1);
    EXPECT_EQ(e.standardWidth, 240);
    EXPECT_EQ(e.standardHeight, 480);
  }
}

// The items' sheet has nothing in its first cells (the coins begin at cell 16), and a cut sheet
// keeps no surface for an empty cell: the hot spot still comes from the 32-pixel cells, so that a
// coin's box is centred in its picture and a heart's stands on its picture's bottom edge.
TEST_F(EntityTest, TheHotSpotComesFromTheSheetsCellsWhenItsFirstCellIsEmpty) {
  ImageData image;
  ASSERT_EQ(image.Init(64, 32, 8), 1);
  // Column 32 + 16 = 48 lies in the second 32-pixel cell, so the first one stays empty.
  for (int32_t y = 8; y < 24; ++y) image.pixels[static_cast<size_t>(y) * image.stride + 32 + 16] = 5;  // cell 1 only
  SpriteSheet sheet;
  ASSERT_EQ(sheet.InitFromImage(nullptr, &image, 32, 32, CAPS_MEMORY_SURFACE, 0, 1, 1), DX_OK);
  ASSERT_TRUE(sheet.Cell(0)->IsEmpty());
  struct Case {
    const char* what;
    int32_t width, height, align;
    int32_t boxLeft, boxTop;  // within the picture's cell, tenths
  };
  // The cell is 320 tenths each way. The centred coin leaves (320 - 240) / 2 = 40 on the left and
  // at the top; the heart leaves (320 - 120) / 2 = 100 on the left and 320 - 240 = 80 above, as it
  // stands on the bottom edge.
  for (const Case c : {Case{"coin", 240, 240, 1, 40, 40}, Case{"heart", 120, 240, 0, 100, 80}}) {
    SCOPED_TRACE(c.what);
    Item e;
    e.InitBase({.width = c.width, .height = c.height, .align = c.align, .sheet = &sheet, .drawMode = 1});
    EXPECT_EQ(e.cellWidth, 320);
    EXPECT_EQ(e.cellHeight, 320);
    e.Relocate(3200, 1600, 0, 1);  // the picture's cell at (3200, 1600)
    EXPECT_EQ(e.x - 3200, c.boxLeft);
    EXPECT_EQ(e.y - 1600, c.boxTop);
  }
  // Done after the loop, when the items that were given this sheet are gone.
  sheet.DestroyTree();
}

// The map compiler places a character by the hot spot the game will give it, with a copy of the
// rule (tools/mapc cannot link the game): the two agree for boxes smaller and larger than their
// cells, odd differences (rounded toward zero both ways) and every alignment.
TEST_F(EntityTest, TheMapCompilersHotSpotIsTheGames) {
  struct Cell {
    int32_t width, height;  // pixels
  };
  struct Box {
    int32_t width, height;  // tenths
  };
  // In pixels the boxes run from 1 x 1 to 320 wide. The 25 x 33 box gives odd differences of both
  // signs on a 32 x 32 cell: -7 across and +1 down.
  for (const Cell cell : {Cell{32, 32}, Cell{64, 48}, Cell{96, 128}})
    for (const Box box : {Box{240, 800}, Box{440, 200}, Box{3200, 960}, Box{250, 330}, Box{10, 10}}) {
      ImageData image;
      ASSERT_EQ(image.Init(cell.width, cell.height, 8), 1);
      SpriteSheet sheet;
      ASSERT_EQ(sheet.InitFromImage(nullptr, &image, cell.width, cell.height, CAPS_MEMORY_SURFACE, 0, 1, 1), DX_OK);
      for (int32_t align = 0; align <= 2; ++align) {
        SCOPED_TRACE(testing::Message() << box.width << "x" << box.height << " on " << cell.width << "x"
                                        << cell.height << ", align " << align);
        Item e;
        e.InitBase({.width = box.width, .height = box.height, .align = align, .sheet = &sheet, .drawMode = 1});
        const mapc::Point hot = mapc::HotSpot(box.width, box.height, align, cell.width, cell.height, 0);
        EXPECT_EQ(e.hotspotX, hot.x);
        EXPECT_EQ(e.hotspotY, hot.y);
      }
      // Each pair of cell and box builds its own sheet, so it is destroyed within the loop.
      sheet.DestroyTree();
    }
}

TEST_F(EntityTest, PlacementByHotspot) {
  Item e;
  e.InitBase({.width = 240, .height = 480, .align = 2, .drawMode = 1});
  // Written after InitBase, which works out hot spots of its own and would replace these.
  e.hotspotX = -20;
  e.hotspotY = 5;
  // Ten times the hot spot is taken off the given point: 1000 - (-20 * 10) = 1200 and 2000 - 5 *
  // 10 = 1950. The second call below leaves x at the point itself.
  e.SetPlacement(1000, 2000, 1, 1);
  EXPECT_EQ(e.x, 1200);
  EXPECT_EQ(e.y, 1950);
  EXPECT_EQ(e.facing, 1);
  e.SetPlacement(1000, 2000, 0, 0);
  EXPECT_EQ(e.x, 1000);
}

// The three setters overlap: SetName replaces the name alone, SetTalkName the voice as well but
// not the marker, so markerX keeps the 7 from SetTalkInfo.
TEST_F(EntityTest, TalkInfoVariantsAndLongNames) {
  Item e;
  e.SetTalkInfo("first", 0x00FF00, 3000, 7, 8);
  e.SetName("second");
  EXPECT_STREQ(e.name, "second");
  EXPECT_EQ(e.nameColour, 0x00FF00);
  EXPECT_EQ(e.voice, 3000);
  e.SetTalkName("third", 0x0000FF, 4500);
  EXPECT_EQ(e.markerX, 7);
  EXPECT_EQ(e.voice, 4500);
  const std::string tooLong(80, 'x');
  e.SetName(tooLong.c_str());
  // 31 characters and the terminator are what is left of a name of 80.
  EXPECT_EQ(std::strlen(e.name), 31u);
}

TEST_F(EntityTest, DeactivatingAPlatformHandsOnItsMotion) {
  Gimmick& platform = *gg.g_GimmickPool[0];
  platform.InitBase({.id = 1, .width = 640, .height = 160, .align = 2, .drawMode = 1});
  platform.carryPercent = 50;
  Character& a = *gg.g_CharacterPool[0];
  Character& b = *gg.g_CharacterPool[1];
  for (int32_t platformVy : {-200, 200}) {
    SCOPED_TRACE(platformVy);
    // The round before deactivated the platform, so it is switched on again.
    platform.active = 1;
    platform.vx = 300;
    platform.vy = platformVy;
    for (Character* c : {&a, &b}) {
      c->InitBase({.id = 2, .side = 2, .width = 240, .height = 480, .drawMode = 1});
      c->SetKind(6100);
      c->ridingOn = &platform;
      c->vx = 10;
      c->vy = 20;
    }
    platform.Deactivate();
    for (Character* c : {&a, &b}) {
      EXPECT_EQ(c->ridingOn, nullptr);
      // Half of the platform's 300 is added to the rider's own 10. Vertically only an upward speed
      // is handed on: -200 gives 20 - 100 = -80, while a sinking platform leaves the rider at 20.
      EXPECT_EQ(c->vx, 160);
      EXPECT_EQ(c->vy, platformVy < 0 ? -80 : 20);
      // Takes the rider off the lists before the next round's SetKind registers it again.
      c->Deactivate();
    }
  }
}

TEST_F(EntityTest, ChildrenGoWithTheirParentAndLeaveEveryList) {
  Character& parent = *gg.g_CharacterPool[0];
  Character& child = *gg.g_CharacterPool[1];
  Character& grandchild = *gg.g_CharacterPool[2];
  for (Character* c : {&parent, &child, &grandchild}) {
    c->InitBase({.id = 9, .side = 2, .width = 240, .height = 480, .drawMode = 1});
    c->SetKind(6100);
    c->asleep = 0;
    // SetKind already put them among the entities by id and the riders. Adding them to the other
    // three lists by hand means that each list checked below has something to remove.
    gg.g_SolidEntities->Add(c);
    gg.g_Combatants->Add(c);
    gg.g_TouchItems->Add(c);
  }
  parent.child = &child;
  child.child = &grandchild;
  // Only the top of the chain is deactivated; the grandchild is reached through the child.
  parent.Deactivate();
  for (Character* c : {&parent, &child, &grandchild}) {
    EXPECT_EQ(c->active, 0);
    for (EntityList* l : {gg.g_SolidEntities, gg.g_EntitiesById, gg.g_Combatants, gg.g_Riders, gg.g_TouchItems})
      EXPECT_FALSE(l->Contains(c));
  }
  EXPECT_EQ(parent.child, nullptr);
}

// SetKind adds an entry without looking for an earlier one, so code that walks these lists would
// meet the character twice. Call it once for each activation.
TEST_F(EntityTest, SetKindTwiceRegistersTwice) {
  Character& c = *gg.g_CharacterPool[0];
  c.InitBase({.id = 4, .side = 2, .width = 240, .height = 480, .drawMode = 1});
  c.SetKind(6100);
  c.SetKind(6100);
  int byId = 0, riders = 0;
  for (Entity* e : *gg.g_EntitiesById) byId += e == &c;
  for (Entity* e : *gg.g_Riders) riders += e == &c;
  EXPECT_EQ(byId, 2);
  EXPECT_EQ(riders, 2);
  EXPECT_EQ(c.canRide, 1);
  EXPECT_EQ(c.hitsSolids, 1);
}

TEST_F(EntityTest, SideChangesJoinAndLeaveTheCombatants) {
  Entity* companion = gg.g_CompanionPool[0];
  companion->asleep = 0;
  // Written directly, so that the SetSide(1) below is a real change of side whatever the slot
  // held.
  companion->side = 0;
  companion->SetSide(1);
  EXPECT_TRUE(gg.g_Combatants->Contains(companion));
  companion->SetSide(0);
  EXPECT_FALSE(gg.g_Combatants->Contains(companion));
}

}  // namespace
