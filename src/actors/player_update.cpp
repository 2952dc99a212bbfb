// The heroine's step: timers, blink, liquids, her light, the state machine, hazards and pits,
// idling, then movement, magic, items and the animation.
#include <cstdlib>

#include "actors/companion.h"
#include "actors/player_anims.h"
#include "actors/player_internal.h"
#include "core/blend_storage.h"
#include "world/area.h"
#include "world/effect.h"

namespace hero {

// Immersion goes by steps: 0 dry, 1 only the bottom edge in liquid, 2 the top edge too. A call
// moves it one step at most, so a heroine dropped in deep still passes through 1 and gets her
// splash.
void Liquid(Player& p) {
  auto isLiquid = [](int32_t t) { return t == 1 || t == 2; };
  const int32_t bottom = p.y + p.height - 1;
  switch (p.immersion) {
    case 0:
      if (const int32_t l = LiquidAt(p.x, bottom); isLiquid(l)) {
        p.PlaySplash(l);
        p.immersion = 1;
        p.liquidKind = l;
      }
      break;
    case 1:
      if (const int32_t l = LiquidAt(p.x, p.y); isLiquid(l)) {
        p.immersion = 2;
        p.liquidKind = l;
      } else if (!isLiquid(LiquidAt(p.x, bottom))) {
        // The splash must come before liquidKind is cleared, as it needs the kind she is leaving.
        p.PlaySplash(p.liquidKind);
        p.immersion = 0;
        p.liquidKind = 0;
      }
      break;
    default:
      // The longer since the last bubble, the likelier the next: bubbleTimer rises by one each
      // step and is the bar the random draw must fall below.
      if (Rand(5000) < p.bubbleTimer) {
        p.bubbleTimer = 0;
        SpawnEffect(BubbleIn(p.liquidKind), p.x + p.width / 2, p.y, p.facing, 0);
      } else {
        ++p.bubbleTimer;
      }
      if (!isLiquid(LiquidAt(p.x, p.y))) p.immersion = 1;
      break;
  }
}

void LightStep(Player& p) {
  if (!p.progress) return;
  core::SpiritSlot& light = p.progress->spirits[1];
  // Magic drains by 10 a step in all nonzero states, the fading one included, but not while
  // noDamage is set. Running out of magic does not end the light here.
  if (light.state != 0 && p.noDamage == 0 && p.progress->mp > 0) p.progress->mp = std::max(p.progress->mp - 10, 0);
  switch (light.state) {
    case 1:
      light.gauge += 10;
      // From a gauge of 0 the light takes 100 steps of 10 to reach 1000; fading in state 3 takes
      // as long. State 2 holds until the slot's companion is no longer out.
      if (light.gauge >= 1000) {
        light.state = 2;
        light.gauge = 1000;
      }
      break;
    case 2:
      if (light.companionOut == 0) {
        light.state = 3;
        light.gauge = 1000;
      }
      break;
    case 3:
      light.gauge -= 10;
      if (light.gauge <= 0) light.state = light.gauge = 0;
      break;
    default: break;
  }
}

namespace {

void Blink(Player& p) {
  if (p.defaultDrawMode == 0) return;
  if (p.blinkMode == 0) {
    p.drawMode = p.defaultDrawMode;
    p.blendTable = p.defaultBlendTable;
    return;
  }
  const uint32_t now = gg.g_FrameTime;
  // The subtraction is unsigned, so the interval stays right when the clock wraps. A blinkTime of
  // 0 counts as not yet started and flips the phase at once.
  if (p.blinkTime == 0 || now - p.blinkTime > 10) {
    p.blinkTime = now;
    p.blinkPhase ^= 1;
  }
  if (p.blinkPhase == 0) {
    p.drawMode = p.defaultDrawMode;
    p.blendTable = p.defaultBlendTable;
  } else if (p.blinkMode == 1) {
    p.drawMode = 0;
  } else {
    p.drawMode = 2;
    p.blendTable = g_BlendTables[BLEND_RED];
  }
}

void LeavePlatform(Player& p) {
  Entity* plat = p.ridingOn;
  if (!plat) return;
  int32_t allowed = 0;
  if (plat->SweepBoxY(p.x, p.y, p.x + p.width - 1, p.y + p.height - 1, 1, &allowed) == 0) return;
  p.vx += plat->vx * plat->carryPercent / 100;
  // Negative vy is upward, so she keeps a platform's rise but never its fall: at 50 percent, a
  // platform vy of -200 adds -100 and one of 200 adds 0.
  p.vy += std::min(0, plat->vy * plat->carryPercent / 100);
  p.ridingOn = nullptr;
}

void LiquidDamage(Player& p) {
  if (!p.progress || p.progress->spirits[1].state != 0) return;  // the light keeps liquids off
  if (p.immersion == 0 || p.noDamage || p.hurtTimer[0] > 0 || p.State() != HeroineState::kNormal) return;
  int32_t damage = 0;
  // Kind 1 costs 1 point and only when she is fully under; kind 2 costs 2 at any depth.
  if (p.liquidKind == 1 && p.immersion == 2) damage = 1;
  else if (p.liquidKind == 2) damage = 2;
  if (!damage) return;
  Sound(p, kSoundHurt);
  p.idleTimer = p.slideTimer = p.runMeter = 0;
  HurtReaction(p, p.LoseHp(static_cast<int16_t>(damage)) != 0);
}

void Idling(Player& p, const StepContext& ctx) {
  if (!ctx.idleEligible) {
    p.idleTimer = 0;
    return;
  }
  if (p.State() != HeroineState::kNormal) return;
  // The timer runs from 1 to 800 and then wraps to 0, so a long wait plays the 400 and 800 idles
  // again each round.
  if (p.idleTimer <= 800) ++p.idleTimer;
  if (p.idleTimer > 800) p.idleTimer = 0;
  HeroineState next = HeroineState::kNormal;
  if (p.idleTimer > 5) {
    if (p.slideTimer > 0) {
      // Clearing runMeter here also makes the run test below fail, so the idle after a slide wins
      // when both are due.
      p.slideTimer = p.runMeter = 0;
      next = HeroineState::kIdleAfterSlide;
    }
    if (p.runMeter >= 2000) {
      p.slideTimer = p.runMeter = 0;
      next = HeroineState::kIdleAfterRun;
    }
  }
  if (p.idleTimer == 400) next = HeroineState::kIdleWhileStanding;
  if (p.idleTimer == 800) next = HeroineState::kIdleLongWait;
  if (next != HeroineState::kNormal) p.SetAction(next);
}

}  // namespace
}  // namespace hero

// The order matters: timers and liquids come first because the state machine and the damage checks
// read them, and movement comes before the animation is chosen. The area generation is noted at
// the start, and the step ends as soon as WorldChanged reports a change against it.
void Player::Update() {
  using namespace hero;
  StepContext ctx;
  ctx.generation = gg.g_AreaGeneration;
  ctx.idleEligible = commands.move == cmd::kNone && commands.crouch == cmd::kNone && commands.jump == cmd::kNone && commands.magic == cmd::kNone && !airborne &&
                     noDamage == 0 && std::abs(vx) <= 9 && magicState == 0;
  ctx.chargeFloat = magicState >= 2 && magicState <= 6 && charge > 2500;
  ticks = ticks >= 65536 ? 0 : ticks + 1;
  if (jumpHold) {
    --jumpHold;
    // The hold ends early once she no longer rises.
    if (vy >= 0) jumpHold = 0;
  }
  if (progress) {
    // In 64 bits: the shown and the real magic may lie at the two ends of the 32-bit range.
    const int64_t mp = progress->mp;
    if (std::abs(shownMp - mp) < 250) {
      shownMp = static_cast<int32_t>(mp);
    } else {
      // The shown magic moves 250 a step and snaps when closer than that: from 1000 towards 1600
      // it shows 1250, 1500, then 1600.
      const int64_t step = int64_t{shownMp} + (mp > shownMp ? 250 : -250);
      shownMp = static_cast<int32_t>(std::min<int64_t>(step, progress->mpMax));
    }
  }
  LeavePlatform(*this);
  for (int32_t& t : hurtTimer)
    if (t > 0) --t;
  // The timers were counted down just above, so the red blink stops in the very step in which the
  // last one reaches 0.
  blinkMode = hurtTimer[0] == 0 && hurtTimer[1] == 0 ? 0 : 2;
  Blink(*this);
  Liquid(*this);
  LightStep(*this);

  if (RunState(*this, ctx)) return;

  const int32_t right = x + width - 1, bottom = y + height - 1;
  const int32_t corners[4][2] = {{x, y}, {right, y}, {x, bottom}, {right, bottom}};
  for (const auto& c : corners)
    if (LiquidAt(c[0], c[1]) == 3) TouchHazard(1);

  if (gg.g_CurrentArea && y + height / 2 >= gg.g_CurrentArea->height) {
    Voice(*this, kHeroineVoicePitFall);
    PlaySoundNear(Snd(kSoundKnockOut), -500, 2000, 1000);
    SetAction(HeroineState::kFallingInPit);
  }
  LiquidDamage(*this);
  // The liquid may just have knocked her out; idling and movement must not run over that state.
  if (State() == HeroineState::kKnockedOut) return;
  if (noDamage == 1) slideTimer = runMeter = 0;
  Idling(*this, ctx);

  VerticalMotion(*this, ctx);
  if (WorldChanged(*this, ctx.generation)) return;  // a stomp can defeat into a scene
  HorizontalMotion(*this, ctx);

  UpdateMagic();
  if (WorldChanged(*this, ctx.generation)) return;
  FindTouchedItem();
  if (WorldChanged(*this, ctx.generation)) return;
  if (!ctx.idlePlaying) SelectAnimation();
  if (anim) StepAnimation();
}
