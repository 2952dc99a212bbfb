#include "world/camera.h"

#include <algorithm>
#include <cstdlib>

#include "core/game_globals.h"

namespace {

// min(hi, max(lo, v)): when the range is empty the maximum wins, which is what keeps a framed
// rectangle's left edge on screen and puts a small map at its negative maximum.
int32_t LimitTo(int32_t v, int32_t lo, int32_t hi) { return std::min(hi, std::max(lo, v)); }

int32_t StepToward(int32_t from, int32_t to, int32_t step) {
  const int64_t d = std::llabs(static_cast<int64_t>(from) - to);
  if (step < d) return from < to ? from + step : from - step;
  return to;
}

// One axis of the shake; true when it completed a half-swing.
bool SwingAxis(int32_t& offset, int32_t& dir, int32_t lo, int32_t hi, int32_t speed) {
  if (lo == hi) return false;
  if (dir == 0) {
    offset -= speed;
    if (offset <= lo) {
      offset = lo;
      dir = 1;
      return true;
    }
  } else {
    offset += speed;
    if (offset >= hi) {
      offset = hi;
      dir = 0;
      return true;
    }
  }
  return false;
}

}  // namespace

Camera::Camera() {
  JumpTo(0, 0, 1);
  SetShake(0, 0, 0, 0, 0, 0, 0);
}

void Camera::SetTarget(int32_t x, int32_t y, int32_t newStepX, int32_t newStepY, int32_t clamp) {
  targetX = x;
  targetY = y;
  stepX = newStepX;
  stepY = newStepY;
  framing = 0;
  clampToMap = clamp;
  if (clamp) {
    targetX = std::min(maxScrollX, std::max(0, x));
    targetY = std::min(maxScrollY, std::max(0, y));
  }
}

void Camera::JumpTo(int32_t x, int32_t y, int32_t clamp) {
  SetTarget(x, y, 0, 0, clamp);
  viewX = targetX;
  viewY = targetY;
}

void Camera::KeepRectInView(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  framing = 1;
  frameMinX = right - viewWidth;
  frameMinY = bottom - viewHeight;
  frameMaxX = left;
  frameMaxY = top;
}

void Camera::SetScrollLimits(int32_t width, int32_t height) {
  maxScrollX = width - viewWidth;
  maxScrollY = height - viewHeight;
}

void Camera::SetShake(int32_t minX, int32_t maxX, int32_t minY, int32_t maxY, int32_t swings, int32_t speedX,
                      int32_t speedY) {
  shakeMinX = minX;
  shakeMaxX = maxX;
  shakeMinY = minY;
  shakeMaxY = maxY;
  shakeSwings = swings;
  shakeSpeedX = speedX;
  shakeSpeedY = speedY;
  shakeDirX = 0;
  shakeDirY = 0;
  shakeOffsetX = 0;
  shakeOffsetY = 0;
}

void Camera::Update() {
  viewX = StepToward(viewX, targetX, stepX);
  viewY = StepToward(viewY, targetY, stepY);
  if (framing) {
    viewX = LimitTo(viewX, frameMinX, frameMaxX);
    viewY = LimitTo(viewY, frameMinY, frameMaxY);
  }
  if (clampToMap) {
    viewX = LimitTo(viewX, 0, maxScrollX);
    viewY = LimitTo(viewY, 0, maxScrollY);
  }
}

void Camera::StepShake() {
  // Both axes count down the one counter, so a step can take it from 1 past 0; a shake that
  // only stopped on exactly 0 would then never end.
  if (shakeSwings <= 0) return;
  if (SwingAxis(shakeOffsetX, shakeDirX, shakeMinX, shakeMaxX, shakeSpeedX)) --shakeSwings;
  if (SwingAxis(shakeOffsetY, shakeDirY, shakeMinY, shakeMaxY, shakeSpeedY)) --shakeSwings;
  if (shakeSwings <= 0) {
    shakeSwings = 0;
    shakeOffsetX = 0;
    shakeOffsetY = 0;
  }
}

const Camera& ActiveCamera() {
  static const Camera fallback;
  return gg.g_Camera ? *gg.g_Camera : fallback;
}
