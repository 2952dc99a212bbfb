// Conversations on the villages' default maps: the runaway cart's gnome, whose cart comes to rest
// so that the camera can reach him, and the sealed cave, where the voice at the altar makes the
// map's own sealing stone breakable.
#include "default_map_fixture.h"
#include "scripts/story_flags.h"

#include <algorithm>
#include <cstdlib>

#include "actors/actor_pools.h"
#include "actors/character.h"
#include "scene/shop/inn.h"
#include "scene/events/scene_kinds.h"
#include "scene/window_display.h"
#include "shell/player_commands.h"
#include "core/sheet_resources.h"
#include "texts/gnome_village.h"
#include "texts/sealed_cave.h"
#include "world/entity_list.h"
#include "world/gimmick.h"
#include "world/gimmick_kinds.h"
#include "world/item.h"

namespace {

// About a second of play steps.
constexpr int32_t kOneSecond = 110;

Gimmick* FindCart() {
  for (Gimmick* g : gg.g_GimmickPool)
    if (g && g->active && g->kind == gimmicks::kRailCart) return g;
  return nullptr;
}

TEST_F(DefaultMapTalkTest, TheRunawayCartComesToRestAndItsGnomeCanBeTalkedTo) {
  Enter(40310);
  Gimmick* cart = FindCart();
  ASSERT_NE(cart, nullptr);
  Run(kOneSecond);
  const int32_t restX = cart->x, restY = cart->y;
  Run(3 * kOneSecond);
  EXPECT_EQ(cart->x, restX) << "the cart stays where it stopped";
  EXPECT_EQ(cart->y, restY);
  Entity* gnome = FindEntityById(40316);
  ASSERT_NE(gnome, nullptr);
  EXPECT_NEAR(gnome->x + gnome->width / 2, cart->x + cart->width / 2, cart->width) << "he rides it";

  const int32_t before = steps;
  EXPECT_EQ(Examine(40316), 0);
  EXPECT_LT(steps - before, 2000) << "the camera reached him";
  EXPECT_EQ(said, std::vector<std::string>{texts::gnome_village::CANNOT_STOP});
}

TEST_F(DefaultMapTalkTest, TheVoiceAtTheAltarMakesTheCavesOwnStoneBreakable) {
  Enter(40406);
  Run(kOneSecond);
  Character* stone = AsCharacter(FindEntityById(40411));
  ASSERT_NE(stone, nullptr);
  EXPECT_EQ(stone->side, 0);
  EXPECT_FALSE(gg.g_Combatants->Contains(stone)) << "nothing can hurt it yet";
  EXPECT_EQ(Examine(40410), 0);
  EXPECT_EQ(runner->GetFlag(flags::kSealedCave), 0) << "the altar first: only her remark";
  EXPECT_EQ(Examine(40412), 0);
  EXPECT_EQ(runner->GetFlag(flags::kSealedCave), 1);
  EXPECT_EQ(Examine(40410), 0);
  EXPECT_EQ(runner->GetFlag(flags::kSealedCave), 2);
  EXPECT_EQ(said.back(), texts::sealed_cave::STAMP_ON_IT);
  EXPECT_EQ(stone->side, 2);
  // Near it, awake, it is among the combatants.
  heroine->x = stone->x - 1600;
  Run(kOneSecond);
  EXPECT_TRUE(gg.g_Combatants->Contains(stone)) << "the heroine can hurt it now";
}

// The elder's hall is big enough for his meeting: the camera reaches his seat, the meeting ends
// and the gate's flag is raised.
TEST_F(DefaultMapTalkTest, TheEldersMeetingInHisHall) {
  Enter(40307);
  Run(kOneSecond);
  EXPECT_EQ(Examine(40313), 0);
  EXPECT_EQ(runner->GetFlag(flags::kGnomeGate), 1);
  EXPECT_EQ(camera.targetX, 25800);
  EXPECT_EQ(camera.targetY, 1280);
  EXPECT_EQ(said.size(), 16u);
}

// The goblins' welcome puts the innkeeper behind his counter standing on the inn's raised floor,
// where he stays: neither hanging above it nor dropping.
TEST_F(DefaultMapTalkTest, TheGoblinsInnkeeperStandsOnHisFloorAfterTheWelcome) {
  Enter(50502);
  Run(kOneSecond);
  Entity* keeper = FindEntityById(50503);
  ASSERT_NE(keeper, nullptr);
  const int32_t placedFloor = keeper->y + keeper->height;
  EXPECT_EQ(runner->PlayScene(SceneKind::kAreaEntry, nullptr), ResultCode::kNone);
  EXPECT_EQ(keeper->x, 13660);
  EXPECT_EQ(keeper->y + keeper->height, placedFloor) << "the floor the map stands him on";
  Run(kOneSecond);
  EXPECT_EQ(keeper->x, 13660);
  EXPECT_EQ(keeper->y + keeper->height, placedFloor);
}

// The map's people stand where the game stands them only with their sprite sheets loaded: a
// box narrower than its sprite cell lies centred in the cell whose corner the map places.
class DefaultMapsAsDrawn : public WithWindowDisplay<DefaultMapTalkTest> {
 protected:
  void SetUp() override {
    WithWindowDisplay::SetUp();
    CreateSheetResources();
  }
  void TearDown() override {
    FreeSheetResources();  // while the display that owns the loaded sheets is still there
    WithWindowDisplay::TearDown();
  }
  void OnWorldStep() override {
    DefaultMapTalkTest::OnWorldStep();
    if (heroine) leftmost = std::min(leftmost, heroine->x);
  }
  int32_t leftmost = 1 << 30;
};

// Every inn of the villages: from the customer's spot left of the counter the heroine reaches the
// keeper with the examine key and is not at the counter; she walks to her bed on that floor,
// sleeps and comes back with full hearts and one gold coin less.
TEST_F(DefaultMapsAsDrawn, EachInnsNightFromItsCustomersSpot) {
  struct InnPlace {
    int32_t areaId, keeperId, spotCol;
    int32_t keeperX;  // where the area's entry puts him, 0 where he stays as placed
    int32_t bedX;     // where she sleeps: the night's place + 400
  };
  const InnPlace inns[] = {{30205, 2501, 14, 0, 2000},
                           {40305, 40307, 14, 0, 3920},
                           {50303, 50333, 14, 0, 3280},
                           {50502, 50503, 41, 13660, 9360}};
  for (const InnPlace& inn : inns) {
    SCOPED_TRACE(inn.areaId);
    if (loaded) loaded->Unload();
    FreeEntityPools();
    CreateEntityPools();
    Enter(inn.areaId);
    runner->SetFlag(flags::kEarthSpiritAtInn, 1, 0);  // the lake inn's tempura has been told
    Run(kOneSecond);
    Entity* keeper = FindEntityById(inn.keeperId);
    ASSERT_NE(keeper, nullptr);
    if (inn.keeperX) keeper->x = inn.keeperX;
    heroine->x = inn.spotCol * 320 + 160 - heroine->width / 2;
    heroine->y = keeper->y + keeper->height - heroine->height - 320;
    heroine->vx = heroine->vy = 0;
    heroine->facing = 1;
    // She lands on the floor left of the counter.
    Run(kOneSecond);
    ASSERT_EQ(heroine->y + heroine->height, keeper->y + keeper->height) << "her floor is his";
    ASSERT_EQ(::Inn(*runner, keeper).CheckCounterPosition(), ResultCode::kNotAtCounter);
    const int32_t spotX = heroine->x;
    gg.g_Progress.money = 150;
    gg.g_Progress.hp = 1;
    answers = {1};
    leftmost = 1 << 30;
    // The examine key, as the play loop hands it on: she reaches him from here.
    said.clear();
    ASSERT_EQ(play::TryExamine(*heroine, *keeper), 1) << "the keeper within the examine band";
    EXPECT_TRUE(answers.empty()) << "she was asked to stay";
    EXPECT_EQ(gg.g_Progress.money, 50);
    EXPECT_EQ(gg.g_Progress.hp, gg.g_Progress.hpMax);
    EXPECT_LT(std::abs(leftmost - inn.bedX), 200) << "she went to her bed";
    EXPECT_NEAR(heroine->x, spotX, 200) << "back at the counter";
  }
}

}  // namespace

namespace {

// The labyrinth's key on the default maps: taken in its first halls, it opens the locked door of
// the long corridor (an area of the same group), and the coins behind it are hers.
TEST_F(DefaultMapTalkTest, TheFirstHallsKeyOpensTheCorridorsLockedDoor) {
  Enter(50400);
  Item* key = nullptr;
  for (Item* i : gg.g_ItemPool)
    if (i && i->active && i->kind == 2051) key = i;
  ASSERT_NE(key, nullptr);
  AreaGroup* keyGroup = loaded->group;
  ASSERT_NE(keyGroup, nullptr);
  const int32_t keys = keyGroup->counter;
  key->OnPickup();
  EXPECT_EQ(keyGroup->counter, keys + 1);
  loaded->Unload();
  Enter(50401);
  ASSERT_EQ(loaded->group, keyGroup) << "the corridor is of the key's group";
  ASSERT_NE(FindEntityById(8030), nullptr);
  EXPECT_EQ(Examine(8030), 0);
  EXPECT_EQ(keyGroup->counter, keys) << "the key is used";
  EXPECT_EQ(FindEntityById(8030), nullptr) << "the door is out of the world";
  const int32_t money = gg.g_Progress.money;
  EXPECT_EQ(Examine(8018), 0);
  EXPECT_EQ(gg.g_Progress.money, money + 200) << "two gold coins";
  EXPECT_EQ(Examine(8018), 0);
  EXPECT_EQ(gg.g_Progress.money, money + 200) << "the chest is empty now";
}

}  // namespace
