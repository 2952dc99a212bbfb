// Boss parts: the three links, the delay line, the swing and the release with the owner.
#include "characters_fixture.h"

namespace chars_test {
namespace {

// A line of length 3 hands back the value of two pushes before, since the new one takes a place
// too: the third push returns 200. The offset 5 is added when the second argument is 0 and taken
// away when it is 1, hence 195.
TEST(DelayLine, DelaysByItsLengthAndClampsIt) {
  DelayLine d;
  d.Fill(5, 3, 100);
  EXPECT_EQ(d.Push(200, 0), 105);
  EXPECT_EQ(d.Push(300, 0), 105);
  EXPECT_EQ(d.Push(400, 1), 195);
  DelayLine wide;
  // A length outside 1 to 32 is brought to the nearer limit: 99 becomes 32 and 0 becomes 1, where
  // a push returns the value it was just given.
  wide.Fill(0, 99, 7);
  EXPECT_EQ(wide.length, 32);
  DelayLine none;
  none.Fill(0, 0, 7);
  EXPECT_EQ(none.length, 1);
  EXPECT_EQ(none.Push(9, 0), 9);
}

TEST_F(CharacterTest, OffsetLinkFollowsTheLeaderAndItsFacing) {
  Character* shell = Stand(Kind::kHermitCrab, 6400, 0);
  BossPart* part = shell->parts[0];
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(shell->hasParts, 1);
  EXPECT_TRUE(gg.g_SolidEntities->Contains(part));
  for (int i = 0; i < 3; ++i) shell->Update();
  // The part is centred on the leader's box before its offset is applied; the sideways 160 changes
  // sign with the facing, the 160 upward does not.
  const int32_t cx = shell->x + shell->width / 2 - part->width / 2;
  const int32_t cy = shell->y + shell->height / 2 - part->height / 2;
  EXPECT_EQ(part->x, cx + 160) << "facing left the offset is added";
  EXPECT_EQ(part->y, cy - 160);
  shell->facing = 1;
  part->Update();
  EXPECT_EQ(part->facing, 1);
  EXPECT_EQ(part->x, cx - 160);
}

TEST_F(CharacterTest, DelayedLinkTrailsTheLeadersHeight) {
  Character* fish = SpawnCharacter(0, Kind::kGhostFish, 0, 9600, 3200, 1, nullptr, 0);
  BossPart* body = fish->parts[1];
  ASSERT_NE(body, nullptr);
  const int32_t y0 = body->y;
  fish->UpdateParts();
  EXPECT_EQ(body->y, y0) << "histories start at the set-up place";
  fish->y += 100;
  // Nine updates still return heights stored before the move; the tenth is the first to return the
  // new one.
  for (int i = 0; i < 9; ++i) fish->UpdateParts();
  EXPECT_EQ(body->y, y0);
  fish->UpdateParts();
  EXPECT_EQ(body->y, y0 + 100) << "the height of nine steps before";
  // Turning moves the body to the other side at once.
  const int32_t cx = fish->x + fish->width / 2 - body->width / 2;
  EXPECT_EQ(body->x, cx - 560);
  fish->facing = 0;
  fish->UpdateParts();
  EXPECT_EQ(body->x, cx + 560);
}

TEST_F(CharacterTest, DistanceLinkClosesOnlyTheExcess) {
  Character* sal = SpawnCharacter(0, Kind::kSalamander, 0, 9600, 3200, 1, nullptr, 0);
  BossPart* seg = sal->parts[1];
  ASSERT_NE(seg, nullptr);
  ASSERT_NE(sal->parts[15], nullptr);
  const int32_t cx = sal->x + sal->width / 2 - seg->width / 2;
  const int32_t cy = sal->y + sal->height / 2 - seg->height / 2;
  seg->x = cx + 300;
  seg->y = cy;
  seg->Update();
  EXPECT_EQ(seg->x, cx + 300) << "within the distance it stays";
  // The link allows 400 between centres: at 300 nothing moves, at 401 the segment is drawn in by
  // 1. Its leader is not updated, so the place it is measured from stays put.
  seg->x = cx + 401;
  seg->Update();
  EXPECT_EQ(seg->x, cx + 400);
  EXPECT_EQ(seg->facing, 0);
  seg->x = cx;
  seg->y = cy + 500;
  seg->Update();
  EXPECT_EQ(seg->y, cy + 400);
  EXPECT_EQ(seg->facing, 1) << "pulled straight up";
}

TEST_F(CharacterTest, TankPartsSwingAndTheCannonFiresAVolley) {
  Character* tank = SpawnCharacter(0, Kind::kGoblinTank, 0, 9600, 3200, 0, nullptr, 0);
  BossPart* tile = tank->parts[9];
  BossPart* cannon = tank->parts[17];
  ASSERT_NE(tile, nullptr);
  ASSERT_NE(cannon, nullptr);
  EXPECT_EQ(cannon->parent, tank);
  EXPECT_EQ(cannon->side, 2);
  int32_t swings[16];
  for (int32_t& s : swings) {
    tile->Update();
    s = tile->swing;
  }
  EXPECT_EQ(swings[3], 160);
  EXPECT_EQ(swings[11], -160);
  cannon->SetAction(Action::kMain);
  int steps = 0;
  while (cannon->state == 25 && steps < 1000) {
    cannon->Update();
    ++steps;
  }
  EXPECT_EQ(ActiveShots(ShotKind::kBolt), 32);
  Shot* first = nullptr;
  // The lowest bolt in the pool counts as the first fired, which holds while slots are handed out
  // from the front and no bolt has been freed.
  for (Shot* s : gg.g_ShotPool)
    if (s->active && s->Kind() == ShotKind::kBolt) {
      first = s;
      break;
    }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->value, 0) << "the first bolt flies straight up";
  // Two stretches of 101 steps, eleven for each of the 32 bolts and one more make 555, well inside
  // the loop's limit of 1000.
  EXPECT_EQ(steps, 101 + 101 + 32 * 11 + 1);
}

TEST_F(CharacterTest, WheelsFollowTheTanksSpeed) {
  Character* tank = SpawnCharacter(0, Kind::kGoblinTank, 0, 9600, 3200, 0, nullptr, 0);
  BossPart* wheel = tank->parts[7];
  ASSERT_NE(wheel, nullptr);
  // The speed is written straight into the tank and only the wheel is updated, so the tank cannot
  // change it in between.
  tank->vx = 100;
  wheel->Update();
  const AnimSeq* forward = wheel->anim;
  tank->vx = -100;
  wheel->Update();
  EXPECT_NE(wheel->anim, forward);
  tank->vx = 0;
  wheel->Update();
  EXPECT_EQ(wheel->anim, nullptr);
}

TEST_F(CharacterTest, PartsAreReleasedWithTheBossAndAFullPoolSkipsThem) {
  Character* sal = SpawnCharacter(0, Kind::kSalamander, 0, 9600, 3200, 1, nullptr, 0);
  int32_t used = 0;
  for (BossPart* bp : gg.g_BossPartPool) used += bp->active;
  EXPECT_EQ(used, 15);
  sal->Remove();
  used = 0;
  for (BossPart* bp : gg.g_BossPartPool) used += bp->active;
  EXPECT_EQ(used, 0);

  for (BossPart* bp : gg.g_BossPartPool) bp->active = 1;
  Character* shell = Stand(Kind::kHermitCrab, 6400);
  EXPECT_EQ(shell->active, 1);
  EXPECT_EQ(shell->parts[0], nullptr);
  shell->Update();  // null slots are skipped
  // These slots were marked used by hand and belong to no boss, so no Remove would free them.
  for (BossPart* bp : gg.g_BossPartPool) bp->active = 0;
}

}  // namespace
}  // namespace chars_test
