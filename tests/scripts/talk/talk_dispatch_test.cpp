// Ids that no talk script knows: the companions are sent back beside the heroine, and nothing
// else happens, not one frame, so that the examine key can go on to the exits.
#include "actors/companion.h"
#include "scene/events/actor_command_slot.h"
#include "talk_fixture.h"

namespace {

TEST_F(TalkTest, IdsWithoutAScriptReturnNotHandledAfterOnlyTheRegroup) {
  // Around the rows of the table, the ids of other places' people not yet told, and ids in the
  // middle of nowhere.
  const int32_t ids[] = {0,     1,     2001,  2013,  2100,  2105,  2209,  2405,  2504,  2704,  8000,
                         8005,  8009,  8012,  8013,  8014,  8019,  8020,  8029,  8031,  8039,  8044,
                         8050,  8052,  8054,  8080,  8082,  40200, 40203, 40300, 40318, 40411, 40413,
                         40414, 50500, 50505, 50507, -8001, 999999};
  heroine->AddSpirit(core::kWindSpirit);
  Companion* wind = nullptr;
  heroine->SummonCompanion(core::kWindSpirit, &wind, heroine->x - 640, heroine->y, 1);
  ASSERT_NE(wind, nullptr);
  heroine->companions[0] = wind;  // as a summoning spell keeps it
  gg.g_Progress.spirits[0].companionOut = 1;
  ASSERT_EQ(heroine->GetCompanion(0), wind);
  for (int32_t id : ids) {
    SCOPED_TRACE(id);
    Gimmick* g = Place(id, 541, nullptr);
    ASSERT_NE(g, nullptr);
    const int32_t before = steps;
    EXPECT_EQ(Examine(g), ToInt(ResultCode::kTalkNotHandled));
    EXPECT_EQ(steps, before) << "no frame runs for an id without a script";
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(runner->Windows().shownMessage, nullptr);
    {
      bool ordered = false;
      for (const ActorCommandSlot& s : runner->Playing().actorCommands)
        ordered |= s.command == ActorCommand::kWalkToNear && s.actor == wind;
      EXPECT_TRUE(ordered) << "the companion's order waits in its slot";
    }
    g->Deactivate();
  }
  EXPECT_EQ(Examine(nullptr), ToInt(ResultCode::kTalkNotHandled));
}

}  // namespace
