// Conversations on the villages' default maps: the runaway cart's gnome, whose cart comes to rest
// so that the camera can reach him, and the sealed cave, where the voice at the altar makes the
// map's own sealing stone breakable.
#include "default_map_fixture.h"

#include "actors/character.h"
#include "texts/gnome_village.h"
#include "texts/sealed_cave.h"
#include "world/entity_list.h"
#include "world/gimmick.h"
#include "world/gimmick_kinds.h"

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
  EXPECT_EQ(runner->GetFlag(265), 0) << "the altar first: only her remark";
  EXPECT_EQ(Examine(40412), 0);
  EXPECT_EQ(runner->GetFlag(265), 1);
  EXPECT_EQ(Examine(40410), 0);
  EXPECT_EQ(runner->GetFlag(265), 2);
  EXPECT_EQ(said.back(), texts::sealed_cave::STAMP_ON_IT);
  EXPECT_EQ(stone->side, 2);
  // Near it, awake, it is among the combatants.
  heroine->x = stone->x - 1600;
  Run(kOneSecond);
  EXPECT_TRUE(gg.g_Combatants->Contains(stone)) << "the heroine can hurt it now";
}

}  // namespace
