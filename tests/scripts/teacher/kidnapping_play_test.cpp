// Feeding the cat in the real play loop: the kidnapping plays inside a play step, takes the
// heroine out of the world while the rest of that step still runs, and the loop then goes on to
// the street, where the story moves on. Run in the sanitizer build, nothing may read her through
// a stale record.
#include "shell/play/play_world_fixture.h"

#include "actors/character.h"
#include "scene/events/scene_kinds.h"
#include "scripts/story_flags.h"

namespace {

class KidnappingPlayTest : public PlayWorldTest {};

TEST_F(KidnappingPlayTest, TheStreetIsEnteredAfterTheNews) {
  gg.g_Progress.areaId = 900101;
  runner.ClearFlags(1);
  runner.SetFlag(flags::kTeacherAway, 1, 0);
  std::vector<sys::ScriptedInput> reading;
  for (uint32_t t = 300; t < 100000; t += 150) Tap(reading, t, sys::key::kReturn);
  Script(reading);
  bool examined = false;
  int32_t streetFlag = -1;
  onPlayStep = [&](const PlayStep&) {
    const int32_t area = gg.g_CurrentArea ? gg.g_CurrentArea->areaId : 0;
    if (area == 900101 && !examined) {
      examined = true;
      Character* cat = SpawnCharacter(1102, chars::Kind::kCat, 0, 4000, kFloorRow * 320, 0, nullptr, 1);
      ASSERT_NE(cat, nullptr);
      runner.PlayScene(SceneKind::kTalk, cat);  // as examining it in play would
    } else if (area == 900100 && gg.g_TransitionRequest.kind == 0) {
      streetFlag = runner.GetFlag(flags::kTeacherAway);
      // Back to the title through the teacher's door, which the street still opens to her: the
      // test has seen enough.
      gg.RequestTransition(1, 0, 0, 9);
    }
  };
  EXPECT_EQ(play::RunAreaPlay(game), 106);
  EXPECT_TRUE(examined);
  EXPECT_EQ(streetFlag, 3) << "the street has seen it";
  ASSERT_GE(entered.size(), 2u);
  EXPECT_EQ(entered[0], 900101);
  EXPECT_EQ(entered[1], 900100);
  ASSERT_NE(GetPlayer(), nullptr);
  EXPECT_TRUE(GetPlayer()->active) << "made again on the street";
}

}  // namespace
