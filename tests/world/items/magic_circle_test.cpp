/*
 * A magic circle is stepped by hand to pin when its counter runs, wraps and restarts.
 */
#include <gtest/gtest.h>

#include "world/magic_circle.h"

namespace {

TEST(MagicCircleTest, CounterRunsRoundWhileRequestedAndRestartsWhenShownAgain) {
  MagicCircle c;
  c.Init(nullptr, 1);
  EXPECT_EQ(c.style, 1);
  EXPECT_EQ(c.visible, 0);
  c.Update(0, 40, 1);  // not requested: only size and sparkle are kept
  EXPECT_EQ(c.visible, 0);
  EXPECT_EQ(c.size, 40);
  for (int32_t step = 0; step < 500; ++step) {
    c.Update(1, step % 101, 0);
    // The first requested step leaves the counter at 0, so 500 steps cover 0 to 499, whatever the
    // size.
    ASSERT_EQ(c.counter, step) << step;
  }
  c.Update(1, 100, 1);
  EXPECT_EQ(c.counter, 0);  // 499 is followed by 0
  c.Update(1, 100, 1);
  EXPECT_EQ(c.counter, 1);
  // A single step without a request hides the circle, and the next request starts from 0.
  c.Update(0, 20, 0);
  EXPECT_EQ(c.visible, 0);
  EXPECT_EQ(c.size, 20);
  c.Update(1, 100, 1);
  EXPECT_EQ(c.visible, 1);
  EXPECT_EQ(c.counter, 0);
}

TEST(MagicCircleTest, MissingRecordIsNoOp) {
  EXPECT_EQ(UpdateMagicCircle(nullptr, 1, 100, 1), 0);
  MagicCircle c;
  EXPECT_EQ(UpdateMagicCircle(&c, 1, 70, 1), 1);
  EXPECT_EQ(c.size, 70);
}

}  // namespace
