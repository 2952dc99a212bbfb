// The flame jets: a long pause, then a volley of flames one above (or below) the other.
#include <algorithm>

#include "world/gimmick.h"
#include "world/gimmick_kinds.h"
#include "world/shot.h"

using namespace gimmicks;

namespace {
constexpr int32_t kPause = 400;
constexpr int32_t kFlameEvery = 10;
constexpr int32_t kShortestVolley = 80;
}  // namespace

void Gimmick::UpdateFlameJet(int32_t mouthY, int32_t stepY) {
  if (phase == 0) {
    // p1 shortens the first pause, so that neighbouring jets can fire out of step.
    counter = p1;
    phase = 1;
  }
  if (phase == 1) {
    if (counter > kPause) {
      counter = 0;
      phase = 2;
    }
  } else if (phase == 2 || phase == 3) {
    if (phase == 2) {
      if (asleep) {
        phase = 3;
      } else if (counter % kFlameEvery == 0 && counter / kFlameEvery >= 1 && counter / kFlameEvery <= p2) {
        const int32_t n = counter / kFlameEvery;
        // The flame's lifetime; the later flames of a long volley would get none (or wrap round
        // to minutes), so the volley ends before them.
        const int32_t lifetime = (150 - counter) * 2;
        if (lifetime <= 0 ||
            !SpawnShot(ShotKind::kFlame, 0, 0, x + width / 2, y + mouthY + n * stepY, lifetime, 1, 2))
          phase = 3;
      }
    }
    if (counter > std::max(kFlameEvery * p2, kShortestVolley)) {
      counter = 0;
      phase = 1;
    }
  }
  ++counter;
}
