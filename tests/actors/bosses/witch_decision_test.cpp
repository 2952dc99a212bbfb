// The rival witch's choice of action: the order of her tests, the allies' limit, her phase clock.
#include "actors/characters/characters_fixture.h"

namespace chars_test {
namespace {

struct ChoiceCase {
  const char* name;
  int32_t front;  // f: the heroine this far in front of her
  int32_t allies;  // imps and ghosts already out
  int32_t airborne;
  int32_t reserve;
  int32_t phase;
  int32_t hit;
  int32_t expectState, expectCooldown;
};

class WitchChoice : public CharacterTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(WitchChoice, PicksTheLastMatchingTestOfItsList) {
  const ChoiceCase& t = GetParam();
  Character* witch = Stand(Kind::kRivalWitch, 3200, 1);
  ASSERT_NE(witch, nullptr);
  for (int i = 0; i < t.allies; ++i)
    ASSERT_NE(SpawnCharacter(0, i % 2 ? Kind::kGhost : Kind::kImp, 0, 16000 + 800 * i, kFloorY, 0, nullptr, true),
              nullptr);
  PutHeroine(witch->x + t.front, kFloorY);
  witch->airborne = t.airborne;
  witch->magicReserve = t.reserve;
  witch->aiPhase = t.phase;
  witch->cooldown = 0;
  witch->lastHitKind = t.hit ? 1 : -1;
  witch->UpdateAi();
  EXPECT_EQ(witch->state, t.expectState);
  EXPECT_EQ(witch->cooldown, t.expectCooldown);
  EXPECT_EQ(witch->lastHitKind, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Tests, WitchChoice,
    ::testing::Values(
        ChoiceCase{"summon_two_on_the_ground", 3000, 0, 0, 10000, 0, 0, 41, 1},
        ChoiceCase{"summon_four_in_the_air", 3000, 3, 1, 10000, 0, 0, 40, 1},
        // Four out: no summon, the spiral instead.
        ChoiceCase{"no_summon_with_four_out", 3000, 4, 0, 10000, 0, 0, 42, 1},
        ChoiceCase{"no_summon_with_five_out", 3000, 5, 1, 10000, 0, 0, 42, 1},
        ChoiceCase{"spiral_close", 1000, 0, 0, 10000, 0, 0, 42, 1},
        ChoiceCase{"reserve_not_full_fans", 4000, 0, 0, 9999, 0, 0, 48, 300},
        ChoiceCase{"homing_pair", 2000, 0, 0, 9999, 0, 0, 47, 150},
        // The bombing run sets no cooldown, so the homing pair after it in the list replaces it.
        ChoiceCase{"homing_replaces_bombing", 2000, 0, 1, 9999, 1, 0, 47, 150},
        ChoiceCase{"bombing_in_the_air_phase", -1000, 0, 1, 9999, 1, 0, 46, 0},
        ChoiceCase{"dash_right", 500, 0, 0, 9999, 0, 0, 44, 0},
        // The advance needs no cooldown: far enough it replaces a summon already chosen.
        ChoiceCase{"advance_replaces_summon", 6000, 0, 0, 10000, 0, 0, 45, 1},
        ChoiceCase{"hit_flinches_over_all", 3000, 0, 0, 10000, 0, 1, 51, 1}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(CharacterTest, WitchPhaseClockRisesAfter3000StepsAndDescendsAfter2000More) {
  Character* witch = Stand(Kind::kRivalWitch, 3200, 1);
  ASSERT_NE(witch, nullptr);
  witch->facing = 0;
  PutHeroine(25000, kFloorY);  // far behind her, out of every test's range and of turning
  int32_t rise = -1, descend = -1;
  for (int32_t step = 1; step <= 5200; ++step) {
    witch->state = 0;
    witch->magicReserve = 0;
    witch->UpdateAi();
    if (witch->state == 38 && rise < 0) rise = step;
    if (witch->state == 39 && descend < 0) descend = step;
  }
  EXPECT_EQ(rise, 3001);
  EXPECT_EQ(descend, 3001 + 2001);
}

}  // namespace
}  // namespace chars_test
