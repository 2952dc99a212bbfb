// The small services every entity family uses: the awake rule, the animation step and losing
// hit points.
#include <algorithm>

#include "core/game_globals.h"
#include "world/anim_sequence.h"
#include "world/camera.h"
#include "world/entity.h"
#include "world/entity_list.h"

namespace {

constexpr int32_t kAwakeMargin = 4000;

}  // namespace

bool Entity::InAwakeRange() const {
  if (alwaysAwake == 1) return true;
  const Camera& view = ActiveCamera();
  const int32_t dx = x - view.viewX, dy = y - view.viewY;
  return -kAwakeMargin < dx && dx < view.viewWidth + kAwakeMargin && -kAwakeMargin < dy &&
         dy < view.viewHeight + kAwakeMargin;
}

int32_t Entity::UpdateSleepFlag() {
  const int32_t now = InAwakeRange() ? 0 : 1;
  const int32_t changed = now != asleep;
  asleep = now;
  return changed;
}

int32_t Entity::UpdateSleepCombatant() {
  const int32_t changed = UpdateSleepFlag();
  if (!changed) return 0;
  if (asleep) {
    ClearCommands();
    if (side != 0 && gg.g_Combatants) gg.g_Combatants->Remove(this);
  } else if (side != 0 && gg.g_Combatants) {
    gg.g_Combatants->Add(this);
  }
  return 1;
}

void Entity::Relocate(int32_t px, int32_t py, int32_t newFacing, int32_t byHotspot) {
  SetPlacement(px, py, newFacing, byHotspot);
  asleep = InAwakeRange() ? 0 : 1;
}

void Entity::StepAnimation() {
  if (!anim) return;
  if (animTicks > 0) {
    --animTicks;
    return;
  }
  animTicks = anim->ticksPerFrame;
  ++animFrame;
  // At or past the count: a sequence can be started at an index beyond its own length (coins
  // share a start index across sequences of different lengths), and it must still wrap.
  const int32_t count = std::clamp(anim->frameCount, 0, ANIM_SEQ_FRAMES);
  if (animFrame < count) return;
  if (anim->holdLast) {
    animFrame = std::max(count - 1, 0);
    animDone = 1;
  } else {
    animFrame = anim->loopIndex >= 0 && anim->loopIndex < count ? anim->loopIndex : 0;
  }
}

int32_t Actor::LoseHp(int16_t damage) {
  if (!hp) return 0;
  *hp -= damage;
  if (*hp > 0) return 0;
  *hp = 0;
  return 1;
}
