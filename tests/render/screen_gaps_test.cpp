// The gaps a list of covered boxes leaves on a screen: every pixel outside all the boxes painted
// exactly once, none inside one, whatever the boxes do (overlap, touch, nest, reach off the
// screen, come in any order).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "render/screen_gaps.h"

namespace {

using tiles::Box;

// Draws boxes and gaps onto two pixel grids and compares them; the list is taken by value, so the
// caller's boxes stay as they were.
void ExpectGapsPaintedOnce(std::vector<Box> boxes, int32_t width, int32_t height) {
  std::vector<int32_t> painted(static_cast<size_t>(width) * height, 0);
  std::vector<bool> inside(painted.size(), false);
  // Right and bottom are exclusive and clipped to the screen: {-10, -10, 5, 5} marks x and y 0 to
  // 4, while an inverted box such as {12, 30, 11, 35} marks nothing.
  for (const Box& b : boxes)
    for (int32_t y = std::max(b.top, 0); y < std::min(b.bottom, height); ++y)
      for (int32_t x = std::max(b.left, 0); x < std::min(b.right, width); ++x) inside[static_cast<size_t>(y) * width + x] = true;
  // A failed ASSERT leaves only this lambda, before a bad gap can index outside painted; later
  // gaps are still visited.
  tiles::ForEachGap(boxes.data(), static_cast<int32_t>(boxes.size()), width, height, [&](const Box& gap) {
    ASSERT_FALSE(tiles::IsEmpty(gap));
    ASSERT_TRUE(gap.left >= 0 && gap.top >= 0 && gap.right <= width && gap.bottom <= height);
    for (int32_t y = gap.top; y < gap.bottom; ++y)
      for (int32_t x = gap.left; x < gap.right; ++x) ++painted[static_cast<size_t>(y) * width + x];
  });
  // A 0 outside the boxes is a missed pixel, a 2 means overlapping gaps.
  for (size_t i = 0; i < painted.size(); ++i)
    ASSERT_EQ(painted[i], inside[i] ? 0 : 1) << "pixel " << i % width << "," << i / width;
}

TEST(ScreenGaps, EveryPixelOutsideTheBoxesOnceAndNoneInside) {
  const struct {
    const char* what;
    std::vector<Box> boxes;
  } cases[] = {
      {"no box", {}},
      {"the whole screen", {{0, 0, 64, 48}}},
      {"off every edge", {{-10, -10, 5, 5}, {60, 40, 80, 90}, {-5, 20, 70, 22}}},
      {"wholly off the screen", {{70, 0, 90, 10}, {0, -20, 10, -1}}},
      {"overlapping and nested", {{5, 5, 30, 30}, {10, 10, 20, 20}, {25, 0, 40, 12}, {0, 25, 64, 26}}},
      {"side by side, touching", {{0, 8, 16, 16}, {16, 8, 32, 16}, {32, 0, 48, 48}}},
      {"out of order, empty ones", {{10, 40, 20, 45}, {3, 3, 3, 9}, {0, 0, 8, 8}, {12, 30, 11, 35}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The helper's fatal failures return only from the helper; this wrapper makes them end the
    // test.
    ASSERT_NO_FATAL_FAILURE(ExpectGapsPaintedOnce(c.boxes, 64, 48));
  }
  // The fixed seed repeats the same boxes on every run.
  std::mt19937 random(7);
  for (int32_t round = 0; round < 50; ++round) {
    SCOPED_TRACE("random round " + std::to_string(round));
    std::vector<Box> boxes;
    for (int32_t i = static_cast<int32_t>(random() % 40); i > 0; --i) {
      // Corners fall at x -10 to 79 and y -10 to 59, so boxes can cross or miss each screen edge.
      const int32_t x = static_cast<int32_t>(random() % 90) - 10, y = static_cast<int32_t>(random() % 70) - 10;
      boxes.push_back({x, y, x + static_cast<int32_t>(random() % 40), y + static_cast<int32_t>(random() % 30)});
    }
    ASSERT_NO_FATAL_FAILURE(ExpectGapsPaintedOnce(boxes, 64, 48));
  }
}

}  // namespace
