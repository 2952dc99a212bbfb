// One world step of a character, in play and in scenes: the command words and action states
// carried out, liquid, blink, hurt timers, contact damage and the parts.
#include "actors/boss_part.h"
#include "actors/character.h"
#include "actors/character_internal.h"
#include "actors/kind_behaviour.h"
#include "core/blend_storage.h"
#include "core/game_globals.h"
#include "core/random.h"
#include "world/area.h"
#include "world/effect_kinds.h"
#include "world/entity_list.h"

using chars::Action;

namespace {

// The whole body must be beyond the margin. There is far more room above, 4800 units against 640
// on the other sides, so something flung high up isn't taken for lost. Without an area nothing
// counts as outside.
bool OutsideArea(const Character& c) {
  const Area* a = gg.g_CurrentArea;
  if (!a) return false;
  return c.x + c.width - 1 < -639 || c.x >= a->width + 640 || c.y + c.height - 1 < -4799 ||
         c.y >= a->height + 640;
}

int32_t Liquid(int32_t px, int32_t py) {
  const int32_t t = gg.g_CurrentArea ? gg.g_CurrentArea->LiquidTypeAt(px, py) : 0;
  return (t == 1 || t == 2) ? t : 0;
}

void StepBlink(Character& c) {
  // A default draw mode of 0 opts out altogether: the draw mode and blend table are left as others
  // set them.
  if (c.defaultDrawMode == 0) return;
  if (c.blinkMode == 0) {
    c.drawMode = c.defaultDrawMode;
    c.blendTable = c.defaultBlendTable;
    return;
  }
  // The phase flips by frame time, not by world steps, and flips at once when blinkTime is still
  // 0.
  if (c.blinkTime == 0 || gg.g_FrameTime - c.blinkTime > 10) {
    c.blinkTime = gg.g_FrameTime;
    c.blinkPhase ^= 1;
  }
  if (c.blinkPhase == 0) {
    c.drawMode = c.defaultDrawMode;
    c.blendTable = c.defaultBlendTable;
  } else if (c.blinkMode == 1) {
    c.drawMode = 0;
  } else {
    c.drawMode = 2;
    c.blendTable = g_BlendTables[BLEND_RED];
  }
}

// Immersion is 0 when dry, 1 with the bottom edge in liquid and 2 with the top edge in as well,
// both sampled at the left side. It changes by one level a step, so even a fast plunge passes
// through 1 and its splash.
void StepLiquid(Character& c) {
  if (c.immersion == 0) {
    if (const int32_t t = Liquid(c.x, c.y + c.height - 1)) {
      c.PlaySplash(t);
      c.immersion = 1;
      c.liquidKind = t;
    }
  } else if (c.immersion == 1) {
    if (const int32_t t = Liquid(c.x, c.y)) {
      c.immersion = 2;
      c.liquidKind = t;
    } else if (!Liquid(c.x, c.y + c.height - 1)) {
      // The sample finds no liquid any more, so the exit splash needs the kind remembered on the
      // way in.
      c.PlaySplash(c.liquidKind);
      c.immersion = c.liquidKind = 0;
    }
  } else {
    const int32_t r = RandomBelow(5000);
    // The chance of a bubble grows with the wait: none right after the last one, about one in ten
    // at a timer of 500.
    if (r < c.bubbleTimer) {
      c.bubbleTimer = 0;
      c.SpawnOwnedEffect(BubbleIn(c.liquidKind), c.x + c.width / 2, c.y, c.facing, 0, 0);
    } else {
      ++c.bubbleTimer;
    }
    if (!Liquid(c.x, c.y)) c.immersion = 1;
  }
}

void StepRecovering(Character& c) {
  if (c.subState == 0) {
    c.SetDrawMode(c.initialDrawMode, c.initialBlendTable, 1);
    const int32_t was = c.side;
    if (was != c.defaultSide) {
      if (was == 0 && c.defaultSide != 0) {
        c.side = c.defaultSide;
        c.asleep = 1;
        c.UpdateSleepCombatant();
      } else {
        c.SetSide(c.defaultSide);
      }
    }
    c.subState = 1;
  }
  if (++c.stateTimer >= 100) c.SetAction(Action::kNormal);
}

// The kind's action step, and its motion when the action step leaves the step to it.
void ActOrMove(Character& c) {
  const chars::KindDef* row = chars::FindKind(c.kind);
  // A kind's own action replaces the shared ones; they run for kinds that have none.
  const bool acted = row && row->action ? row->action(c) : chars::SharedActions(c);
  if (!acted && row && row->motion) row->motion(c);
}

}  // namespace

void Character::Update() {
  if (!active) return;
  // Defeat, actions and damage can deactivate this character or change the area. Every later
  // gone() check compares against this number and ends the step before stale state is used.
  const uint32_t generation = gg.g_AreaGeneration;
  auto gone = [&] { return !active || gg.g_AreaGeneration != generation; };

  if (!alwaysAwake && OutsideArea(*this)) {
    if (side == 2)
      Defeat();
    else
      Remove();
    if (gone()) return;
  }

  ticks = ticks + 1 >= 65536 ? 0 : ticks + 1;
  StepAnimation();

  if (ridingOn) {
    Entity* p = ridingOn;
    // Tests the body shifted one unit down, so standing exactly on top still counts as contact.
    const bool stillOn = x <= p->x + p->width - 1 && p->x <= x + width - 1 && y + 1 <= p->y + p->height - 1 &&
                         p->y <= y + height;
    if (!stillOn || !p->active) {
      // On parting, the rider keeps a share of the platform's speed: vx 300 at 50 percent adds
      // 150. Vertical speed is passed on just from a rising platform.
      vx += p->vx * p->carryPercent / 100;
      const int32_t up = p->vy * p->carryPercent / 100;
      if (p->vy < 0) vy += up;
      ridingOn = nullptr;
    }
  }

  StepBlink(*this);
  StepLiquid(*this);

  if (state == Action::kDying) {
    UpdateDying();
    if (gone()) return;
  } else {
    for (int32_t& t : hurtTimer)
      if (t > 0) --t;
    // StepBlink has already run, so a change made here shows from the next step.
    blinkMode = (hurtTimer[0] == 0 && hurtTimer[1] == 0) ? 0 : 2;
    if (state != Action::kHeld) {
      if (state == Action::kRecovering) StepRecovering(*this);
      ActOrMove(*this);
      if (gone()) return;
      if (side == 2 && kind != chars::Kind::kSealingStone) {
        // Lifting comes before the damage call, which then finds the target at its raised
        // position.
        if (vy >= -200 && vy <= -1 && !stompProof) LiftTarget();
        if (hurtTimer[0] == 0) DamageArea(1, touchMarginX, touchMarginY, side);
        if (gone()) return;
      }
    }
  }
  // Parts come last so that they work from the position the body reached in this step.
  if (hasParts) UpdateParts();
}
