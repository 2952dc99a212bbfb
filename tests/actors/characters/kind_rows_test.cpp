// The behaviour a kind's row names, held for every enemy and object of the stages: what its
// decision starts, its action step carries out and ends.
#include <algorithm>
#include <string>

#include "actors/character_kinds.h"
#include "characters_fixture.h"

namespace chars_test {
namespace {

// Where the heroine stands, from the character's left edge and the floor; on its back (or its
// shell's) for the first steps, then as far off as she stood.
struct Spot {
  const char* what;
  int32_t dx, raise;
  int ridesFor = 0;
};
constexpr Spot kSpots[] = {{"close ahead", 1200, 0},  {"ahead", 2400, 0},         {"far ahead", 3600, 0},
                           {"above", 800, 1600},      {"high above", 400, 2600},  {"below", 1600, -400},
                           {"behind", -1800, 0},      {"on its back", 30000, 0, 200}};

constexpr int kSteps = 3000;
// Longer than any action of the stages lasts with nobody in its way.
constexpr int kLongestAction = 1500;

// A kind whose row names an action step of its own and that starts none of it wherever she
// stands would show that its decision and its action do not meet; an action that never ends
// leaves the kind deciding nothing for good.
TEST_F(CharacterTest, EveryStageKindStartsItsActionsAndEndsThem) {
  for (const chars::Body& body : chars::kBodies) {
    const chars::KindDef* row = chars::FindKind(Id(body.kind));
    ASSERT_NE(row, nullptr) << Id(body.kind);
    // The bosses have rooms and tests of their own; the kinds without a decision are moved by
    // the scripts or by nothing.
    if (!chars::IsStageKind(Id(body.kind)) || (row->flags & chars::kBoss) || !row->decide) continue;
    bool acted = false;
    for (const Spot& spot : kSpots) {
      SCOPED_TRACE(std::to_string(Id(body.kind)) + " with the heroine " + spot.what);
      Tear();
      Build(2);
      Character* c = Stand(body.kind, 6400, 1);
      ASSERT_NE(c, nullptr);
      PutHeroine(6400 + spot.dx, kFloorY - spot.raise);
      int32_t held = 0, longest = 0;
      for (int i = 0; i < kSteps && c->active; ++i) {
        p->ridingOn = i < spot.ridesFor ? (c->parts[0] ? c->parts[0] : c) : nullptr;
        const int32_t before = c->state;
        c->UpdateAi();
        acted = acted || c->state != Action::kNormal;  // an action may end in the step it starts
        c->Update();
        held = c->state != Action::kNormal && c->state == before ? held + 1 : 0;
        longest = std::max(longest, held);
      }
      EXPECT_LT(longest, kLongestAction) << "stuck in state " << c->state;
    }
    if (row->action) {
      EXPECT_TRUE(acted) << Id(body.kind) << " never starts an action of its own";
    }
  }
}

}  // namespace
}  // namespace chars_test
