#include <gtest/gtest.h>

#include <memory>

#include "scene/events/event_runner.h"

namespace {

// One game's worth of flag traffic: what a retry brings back depends on the keep argument.
TEST(EventFlagsTest, KeptValuesSurviveARetryAndNewGamesForgetThem) {
  auto runner = std::make_unique<EventRunner>();
  runner->ClearFlags(1);
  runner->SetFlag(FlagId{10}, 2, 1);    // kept progress
  runner->SetFlag(FlagId{11}, 5, 0);    // not kept
  runner->SetFlag(FlagId{12}, 7, 1);
  runner->SetFlag(FlagId{12}, 9, 0);    // a later unkept write leaves the older kept value
  runner->SetFlag(FlagId{511}, 3, 1);

  // Retry: the retry point's flags are loaded (here: all cleared), then the kept values return.
  runner->ClearFlags(0);
  for (int id : {10, 11, 12, 511}) EXPECT_EQ(runner->GetFlag(FlagId{id}), 0) << id;
  runner->ApplyKeptFlags();
  struct { int32_t id, value; } afterRetry[] = {{10, 2}, {11, 0}, {12, 7}, {511, 3}, {0, 0}};
  for (const auto& c : afterRetry) EXPECT_EQ(runner->GetFlag(FlagId{c.id}), c.value) << c.id;

  // A new game clears the kept values too.
  runner->ClearFlags(1);
  runner->ApplyKeptFlags();
  for (int id : {10, 12, 511}) EXPECT_EQ(runner->GetFlag(FlagId{id}), 0) << id;
}

TEST(EventFlagsTest, OpenNeverUndoesProgressAndBadIdsAreHarmless) {
  EventRunner runner;
  runner.ClearFlags(1);
  struct { int32_t before, afterOpen; } cases[] = {{0, 1}, {1, 1}, {2, 2}, {7, 7}, {-1, -1}};
  for (const auto& c : cases) {
    runner.SetFlag(FlagId{40}, c.before, 0);
    runner.MarkFlagOpen(FlagId{40});
    EXPECT_EQ(runner.GetFlag(FlagId{40}), c.afterOpen) << c.before;
    runner.MarkFlagDone(FlagId{40});
    EXPECT_EQ(runner.GetFlag(FlagId{40}), 2);
  }
  // Ids outside 0-511 neither write beside the table nor read from it.
  for (int32_t id : {-1, kEventFlagCount, 100000}) {
    runner.SetFlag(FlagId{id}, 99, 1);
    runner.MarkFlagOpen(FlagId{id});
    runner.MarkFlagDone(FlagId{id});
    EXPECT_EQ(runner.GetFlag(FlagId{id}), 0) << id;
  }
  EXPECT_EQ(runner.GetFlag(FlagId{kEventFlagCount - 1}), 0);
  EXPECT_EQ(runner.Flags().kept[0].valid, 0);
  EXPECT_EQ(runner.Playing().skippable, 0);  // the field after the kept values is untouched
}

}  // namespace
