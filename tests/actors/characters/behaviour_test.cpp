// Stage behaviour: patrols and probes on small rooms, and each attack's timing and shots.
#include "characters_fixture.h"

namespace chars_test {
namespace {

TEST_F(CharacterTest, SetWalkCommandForwardReverseAndRun) {
  Character* c = Stand(6210, 6400, 0);
  const struct {
    int32_t facing, turn, run, command;
  } cases[] = {{0, 0, 0, 1}, {0, 1, 0, 2}, {1, 0, 0, 2}, {1, 1, 0, 1}, {0, 0, 1, 3}, {1, 1, 1, 3}};
  for (const auto& t : cases) {
    c->facing = t.facing;
    c->SetWalkCommand(t.turn, t.run);
    EXPECT_EQ(c->commands[0], t.command);
  }
}

}  // namespace
}  // namespace chars_test
