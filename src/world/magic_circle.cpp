/*
 * Steps a circle that is either hidden or shown, and Init leaves it hidden so that the next
 * request starts the counter afresh.
 */
#include "world/magic_circle.h"

namespace {
constexpr int32_t kCounterMax = 499;
}  // namespace

void MagicCircle::Init(Entity* newOwner, int32_t newStyle) {
  owner = newOwner;
  style = newStyle;
  size = counter = sparkle = visible = 0;
}

void MagicCircle::Update(int32_t request, int32_t newSize, int32_t newSparkle) {
  if (!visible) {
    if (request) {
      counter = 0;
      visible = 1;
    }
  } else if (!request) {
    visible = 0;
  } else if (++counter > kCounterMax) {
    counter = 0;
  }
  size = newSize;
  sparkle = newSparkle;
}

int32_t UpdateMagicCircle(MagicCircle* circle, int32_t request, int32_t size, int32_t sparkle) {
  if (!circle) return 0;
  circle->Update(request, size, sparkle);
  return 1;
}
