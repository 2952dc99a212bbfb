// One logic step of an effect: its animation, then the kind's own motion and how it ends.
#include "core/blend_storage.h"
#include "core/game_globals.h"
#include "core/sound_slots.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/effect.h"

namespace {

// In the glow kinds age is the strength, not a step count. The shared increment at the end of the
// step adds to these rates: a shadow glow gains 11 a step, a light glow 6, and both lose 9 on the
// way down.
constexpr int32_t kGlowFull = 1000;
constexpr int32_t kGlowFall = 10;
constexpr int32_t kRecoveringState = 35;

// Positions are in tenths of a pixel, so a margin of 640 widens the view by 64 pixels on each
// side. A box that just touches the widened edge counts as outside.
bool OverlapsView(const Entity& e, int32_t margin) {
  const Camera& v = ActiveCamera();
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
  // With a limit of 120 the speed climbs by 3 to 123, turns, and falls to -123 before it turns
  // again. Both turning points lie one step past the limit.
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
  // This runs before the kind's own code, so an effect that waits for animDone ends in the same
  // step its sequence does. Only a holdLast sequence sets animDone; a looping one would keep such
  // an effect alive.
  if (anim) StepAnimation();
  auto remove = [this] { Deactivate(); };
  switch (Kind()) {
    case EffectKind::kSmoke:
    case EffectKind::kWaterSplash:
    case EffectKind::kOtherLiquidSplash:
    case EffectKind::kSmallTrail:
    case EffectKind::kLargeTrail:
    case EffectKind::kCoinSparkle:
    case EffectKind::kFlamePuff:
      if (animDone) remove();
      break;
    case EffectKind::kRisingSmoke:
      y -= 10;
      if (animDone) remove();
      break;
    case EffectKind::kWaterBubble:
    case EffectKind::kOtherLiquidBubble: {
      // Decided before the timer and position change. A timer of 1 still passes here and drops to
      // 0, so the bubble goes in the next step, or sooner if a top corner leaves the liquid.
      const bool keep = TopInLiquid(*this, Kind() == EffectKind::kWaterBubble ? 1 : 2) && timer > 0;
      // The rise of the last step still happens: the record is free, so nothing sees it.
      timer -= 1;
      x += vx / 10;
      y -= 5;
      Wobble(*this, 120);
      if (!keep) remove();
      break;
    }
    case EffectKind::kExplosion:
      // The speed grows before the move, and the division drops the remainder: from vy 0 the first
      // three steps move y by 2, 5 and 7.
      vy += 25;
      x += vx / 10;
      y += vy / 10;
      if (age > 40) remove();
      break;
    case EffectKind::kKnockedOut:
      x += vx / 10;
      y += vy / 10;
      vy += 5;
      // Drag of 1 a step towards zero; the test for zero keeps a stopped body from creeping
      // sideways.
      vx += vx > 0 ? -1 : vx < 0 ? 1 : 0;
      if (!OverlapsView(*this, 640)) remove();
      break;
    case EffectKind::kAfterimage:
      if (age > fadeAfter) {
        drawMode = 2;
        blendTable = g_BlendTables[2];
      }
      if (age > lifetime) remove();
      break;
    case EffectKind::kSparkle:
    case EffectKind::kCastParticle:
      y += vy / 10;
      if (animDone) remove();
      break;
    case EffectKind::kDebris:
      vy += 10;
      x += vx / 10;
      y += vy / 10;
      if (age > 80) remove();
      break;
    case EffectKind::kMeteorSparkle:
      offsetY -= 10;
      // The place is rebuilt from the camera each step, so the sparkle keeps its column on the
      // screen and rises there while the view scrolls.
      x = ActiveCamera().viewX + offsetX;
      y = ActiveCamera().viewY + offsetY;
      if (!OverlapsView(*this, 0) || --timer <= 0) remove();
      break;
    case EffectKind::kCartSpark:
      vy += 10;
      y += vy / 10;
      if (age > 10) remove();
      break;
    case EffectKind::kShadowGlow:
    case EffectKind::kLightGlow: {
      const int32_t rate = Kind() == EffectKind::kShadowGlow ? 10 : 5;
      if (phase == 0) {
        PlaySoundNear(Slot(kSoundGlowHum), 0, 2000, 0);
        phase = 1;
      }
      // Not an else of the phase 0 test: the step that starts the hum also adds the first
      // strength.
      if (phase == 1) {
        age += rate;
        if (age >= kGlowFull) {
          age = kGlowFull;
          phase = 2;
          if (owner) {
            // Done once, at full strength, because phase has already moved on to 2. The state is
            // set together with a zeroed subState and stateTimer, as SetAction does.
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
    case EffectKind::kSweat:
      if (age > 128) {
        remove();
        break;
      }
      [[fallthrough]];
    case EffectKind::kSweatStays:
      if (age == 0) PlaySoundNear(Slot(kSoundPuff), -300, 2000, 0);
      // Ages 9 to 119 add 2 each, 222 in all, before FollowOwner runs.
      if (8 < age && age < 120) followY += 2;
      FollowOwner();
      break;
    case EffectKind::kSilentSweat:
      if (age > 160) {
        remove();
        break;
      }
      if (8 < age && age < 120) followY += 2;
      FollowOwner();
      break;
    case EffectKind::kIdea:
      // Blinks in blocks of 16 steps: drawn at ages 0 to 15 and 32 to 47, hidden in between and
      // after. The crackle comes at ages 0 and 32.
      if ((age / 16) % 2 == 0) {
        drawMode = 1;
        if (age % 16 == 0) PlaySoundNear(Slot(kSoundCrackle), 0, 2000, 0);
      } else {
        drawMode = 0;
      }
      if (age >= 63) remove();
      break;
    case EffectKind::kSurprise:
      if (age == 0) PlaySoundNear(Slot(kSoundTwinkle), 0, 2000, 0);
      // Sixteen steps of 20 lift it 32 pixels; it then hangs still until age 49.
      if (age < 16) y -= 20;
      if (age > 48) remove();
      break;
    case EffectKind::kFlyingDrops:
    case EffectKind::kPuffs:
    case EffectKind::kPuzzled: FollowOwner(); break;
    case EffectKind::kHeart:
    case EffectKind::kSong:
      if (age > 80) {
        remove();
        break;
      }
      x += vx / 10;
      y -= 5;
      Wobble(*this, 80);
      break;
    case EffectKind::kGustLeaf:
      x -= 30;
      y += 10;
      if (age > 400) remove();
      break;
    default: break;  // the marker glow and the torch flame: their owners end them
  }
  // Also in the step of removal (the glow kinds count it into their strength).
  age += 1;
}
