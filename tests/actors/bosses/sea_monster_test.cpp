// The sea monster: its fixed order of actions, its sweep out of the room and its fan volleys.
#include "actors/characters/characters_fixture.h"

namespace chars_test {
namespace {

using BossTest = CharacterTest;

std::vector<int32_t> ShotHeadings(ShotKind kind) {
  std::vector<int32_t> h;
  for (Shot* s : gg.g_ShotPool)
    if (s->active && s->Kind() == kind) h.push_back(s->motionA);
  return h;
}

TEST_F(BossTest, SeaMonsterRepeatsItsFiveActionsInOrder) {
  Character* fish = SpawnCharacter(0, Kind::kGhostFish, 0, 9600, 3200, 0, nullptr, 0);
  ASSERT_NE(fish, nullptr);
  std::vector<int32_t> order;
  for (int i = 0; i < 11; ++i) {
    fish->UpdateAi();
    order.push_back(fish->state);
    fish->SetAction(Action::kNormal);  // as if the action had run to its end
  }
  const std::vector<int32_t> expected = {25, 26, 25, 27, 25, 25, 26, 25, 27, 25, 25};
  EXPECT_EQ(order, expected) << "sweep, volleys, sweep, high pass, sweep";
  fish->UpdateAi();
  EXPECT_EQ(fish->commands.move, cmd::kNone) << "it never walks by command";
}

TEST_F(BossTest, SeaMonsterSweepLeavesTheRoomAndTurnsRound) {
  Character* fish = SpawnCharacter(0, Kind::kGhostFish, 0, 12800, 3200, 0, nullptr, 0);
  ASSERT_NE(fish, nullptr);
  PutHeroine(1600, kFloorY);
  fish->SetAction(Action::kFishSweep);
  int i = 0;
  for (; i < 3000 && fish->state == 25; ++i) fish->Update();
  ASSERT_EQ(fish->state, Action::kNormal) << "the sweep ends";
  EXPECT_LT(fish->x, -2000) << "past the margin beyond the left edge";
  EXPECT_EQ(fish->facing, 1) << "turned round for the way back";
  EXPECT_LT(std::abs(fish->y - p->y), 640) << "at the heroine's height";
}

TEST_F(BossTest, SeaMonsterVolleysFireFourThreeFourThreeFromAheadOfIt) {
  Character* fish = SpawnCharacter(0, Kind::kGhostFish, 0, 9600, 3200, 1, nullptr, 0);
  ASSERT_NE(fish, nullptr);
  PutHeroine(1600, kFloorY);
  fish->SetAction(Action::kFishVolleys);
  std::vector<int32_t> perVolley;
  int32_t before = 0;
  std::vector<int32_t> firstHeadings;
  for (int i = 0; i < 4000 && fish->state == 26 && fish->subState < 6; ++i) {
    const int32_t sub = fish->subState;
    fish->Update();
    const int32_t now = ActiveShots(ShotKind::kGlowingOrb);
    if (fish->subState != sub && sub >= 2) {
      perVolley.push_back(now - before);
      if (firstHeadings.empty()) firstHeadings = ShotHeadings(ShotKind::kGlowingOrb);
    }
    before = now;
  }
  EXPECT_EQ(perVolley, (std::vector<int32_t>{4, 3, 4, 3}));
  // Facing right after coming back into the room (it came back from the right edge facing left?
  // the volleys follow its facing then): the four headings step by 40 degrees from the base.
  ASSERT_EQ(firstHeadings.size(), 4u);
  const int32_t base = fish->facing == 1 ? 3000 : 21000;
  std::sort(firstHeadings.begin(), firstHeadings.end());
  EXPECT_EQ(firstHeadings, (std::vector<int32_t>{base, base + 4000, base + 8000, base + 12000}));
}

}  // namespace
}  // namespace chars_test
