// One logic step of an effect: its animation, then the kind's own motion and how it ends.
#include "core/blend_storage.h"
#include "core/game_globals.h"
#include "core/sound_slots.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/effect.h"

namespace {

constexpr int32_t kGlowFull = 1000;
constexpr int32_t kGlowFall = 10;
constexpr int32_t kRecoveringState = 35;

const Camera& View() {
  static const Camera fallback;
  return gg.g_Camera ? *gg.g_Camera : fallback;
}

bool OverlapsView(const Entity& e, int32_t margin) {
  const Camera& v = View();
  return e.x + e.width > v.viewX - margin && e.x < v.viewX + v.viewWidth + margin &&
         e.y + e.height > v.viewY - margin && e.y < v.viewY + v.viewHeight + margin;
}

// Both top corners in liquid of that kind.
bool TopInLiquid(const Entity& e, int32_t liquid) {
  const Area* a = gg.g_CurrentArea;
  if (!a) return false;
  return a->LiquidTypeAt(e.x, e.y) == liquid && a->LiquidTypeAt(e.x + e.width - 1, e.y) == liquid;
}

// The side-to-side drift of bubbles and the rising marks.
void Wobble(Entity& e, int32_t limit) {
  if (e.subState == 0) {
    e.vx += 3;
    if (e.vx > limit) e.subState = 1;
  } else {
    e.vx -= 3;
    if (e.vx < -limit) e.subState = 0;
  }
}

SoundList* Slot(int32_t n) { return SoundSlot(gg.g_SoundSlots, n); }

}  // namespace

void Effect::Update() {
  if (anim) StepAnimation();
  auto remove = [this] { Deactivate(); };
  switch (kind) {
    case 8010:
    case 8030:
    case 8031:
    case 8035:
    case 8036:
    case 8051:
    case 8054:
      if (animDone) remove();
      break;
    case 8011:
      y -= 10;
      if (animDone) remove();
      break;
    case 8012:
    case 8013: {
      const bool keep = TopInLiquid(*this, kind == 8012 ? 1 : 2) && timer > 0;
      // The rise of the last step still happens: the record is free, so nothing sees it.
      timer -= 1;
      x += vx / 10;
      y -= 5;
      Wobble(*this, 120);
      if (!keep) remove();
      break;
    }
    case 8020:
      vy += 25;
      x += vx / 10;
      y += vy / 10;
      if (age > 40) remove();
      break;
    case 8032:
      x += vx / 10;
      y += vy / 10;
      vy += 5;
      vx += vx > 0 ? -1 : vx < 0 ? 1 : 0;
      if (!OverlapsView(*this, 640)) remove();
      break;
    case 8034:
      if (age > fadeAfter) {
        drawMode = 2;
        blendTable = g_BlendTables[2];
      }
      if (age > lifetime) remove();
      break;
    case 8050:
    case 8053:
      y += vy / 10;
      if (animDone) remove();
      break;
    case 8052:
      vy += 10;
      x += vx / 10;
      y += vy / 10;
      if (age > 80) remove();
      break;
    case 8055:
      offsetY -= 10;
      x = View().viewX + offsetX;
      y = View().viewY + offsetY;
      if (!OverlapsView(*this, 0) || --timer <= 0) remove();
      break;
    case 8056:
      vy += 10;
      y += vy / 10;
      if (age > 10) remove();
      break;
    case 8057:
    case 8058: {
      const int32_t rate = kind == 8057 ? 10 : 5;
      if (phase == 0) {
        PlaySoundNear(Slot(kSoundGlowHum), 0, 2000, 0);
        phase = 1;
      }
      if (phase == 1) {
        age += rate;
        if (age >= kGlowFull) {
          age = kGlowFull;
          phase = 2;
          if (owner) {
            owner->state = kRecoveringState;
            owner->subState = 0;
            owner->stateTimer = 0;
          }
        }
      } else if (phase == 2) {
        age -= kGlowFall;
        if (age <= 0) {
          age = 0;
          remove();
        }
      }
      break;
    }
    case 8060:
      if (age > 128) {
        remove();
        break;
      }
      [[fallthrough]];
    case 8066:
      if (age == 0) PlaySoundNear(Slot(3), -300, 2000, 0);
      if (8 < age && age < 120) followY += 2;
      FollowOwner();
      break;
    case 8069:
      if (age > 160) {
        remove();
        break;
      }
      if (8 < age && age < 120) followY += 2;
      FollowOwner();
      break;
    case 8061:
      if ((age / 16) % 2 == 0) {
        drawMode = 1;
        if (age % 16 == 0) PlaySoundNear(Slot(4), 0, 2000, 0);
      } else {
        drawMode = 0;
      }
      if (age >= 63) remove();
      break;
    case 8062:
      if (age == 0) PlaySoundNear(Slot(2), 0, 2000, 0);
      if (age < 16) y -= 20;
      if (age > 48) remove();
      break;
    case 8063:
    case 8064:
    case 8065: FollowOwner(); break;
    case 8067:
    case 8068:
      if (age > 80) {
        remove();
        break;
      }
      x += vx / 10;
      y -= 5;
      Wobble(*this, 80);
      break;
    case 8080:
      x -= 30;
      y += 10;
      if (age > 400) remove();
      break;
    default: break;  // 8033, 8040: their owners end them
  }
  // Also in the step of removal (the glow kinds count it into their strength).
  age += 1;
}
