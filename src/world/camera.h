// The view onto the current area: a 6400 x 4800 rectangle (tenths of a pixel) whose top-left
// corner moves toward a target at a limited speed, optionally kept inside the map and inside a
// framing rectangle, plus a shake offset that the renderer adds.
#pragma once
#include <cstdint>

class Camera {
 public:
  static constexpr int32_t kViewWidth = 6400;
  static constexpr int32_t kViewHeight = 4800;

  // View at (0, 0) on a map no larger than the view, no shake.
  Camera();

  // Heads for (x, y) at most stepX, stepY per update; ends any framing. With clamp the target and
  // later the view are kept within 0 .. the scroll limits.
  void SetTarget(int32_t x, int32_t y, int32_t stepX, int32_t stepY, int32_t clamp);
  // SetTarget without movement steps, and the view is placed on the (clamped) target at once.
  void JumpTo(int32_t x, int32_t y, int32_t clamp);
  // Keeps the view's corner in [right - width, left] x [bottom - height, top] so the rectangle
  // stays on screen (when it is larger than the view, its left and top edges win).
  void KeepRectInView(int32_t left, int32_t top, int32_t right, int32_t bottom);
  // The largest view corner for an area of that size; negative on a map smaller than the view.
  void SetScrollLimits(int32_t width, int32_t height);
  void SetShake(int32_t minX, int32_t maxX, int32_t minY, int32_t maxY, int32_t swings, int32_t speedX,
                int32_t speedY);
  // One step of the view toward its target, then the framing and map limits.
  void Update();
  // One step of the shake (quakes and scenes): each axis with a range swings between its limits;
  // both axes count down the one swing counter, and the offsets return to 0 when it runs out
  // (also when one step takes it below 0).
  void StepShake();

  int32_t clampToMap = 0;
  int32_t stepX = 0, stepY = 0;
  int32_t shakeMinX = 0, shakeMaxX = 0, shakeMinY = 0, shakeMaxY = 0;
  int32_t shakeSpeedX = 0, shakeSpeedY = 0;
  int32_t shakeDirX = 0, shakeDirY = 0;  // 0 toward the minimum, 1 toward the maximum
  int32_t framing = 0;
  int32_t frameMinX = 0, frameMinY = 0, frameMaxX = 0, frameMaxY = 0;
  int32_t maxScrollX = 0, maxScrollY = 0;
  int32_t targetX = 0, targetY = 0;
  int32_t viewX = 0, viewY = 0;
  int32_t viewWidth = kViewWidth, viewHeight = kViewHeight;
  int32_t shakeOffsetX = 0, shakeOffsetY = 0;
  int32_t shakeSwings = 0;  // half-swings left; 0 (or less) no shake
};

// The game's camera; before there is one (tools, tests) a camera as it starts, on the map's first
// screen.
const Camera& ActiveCamera();
