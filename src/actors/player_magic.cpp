// The heroine's magic: the charge, the fizzle, commanding an idle spirit with a tap, summoning a
// spirit with a full charge and casting the out spirit's spell.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "actors/companion.h"
#include "world/magic_circle.h"
#include "actors/player_anims.h"
#include "actors/player_internal.h"
#include "actors/spirits.h"
#include "actors/spirit_world.h"
#include "world/effect.h"
#include "world/math_helper.h"
#include "world/shot.h"

namespace hero {

namespace {

// Steps the heroine's magic as a state machine on magicState. Holding the magic command leads from
// the wind-up (1) to charging (2), and ChargeStep turns the release into a fizzle (3) or a cast
// (4), which goes on through a hold (5) and a closing animation (6). Both paths end in state 7,
// which drains the gauge before state 0 returns. castMode carries the choice made at release: 1
// commands a spirit, 2 casts a spell, 3 summons. castTimer runs on from state 4 into 5, so a
// spell's timing spans both.
constexpr int32_t kFullCharge = 10000;
constexpr int32_t kTapCharge = 125;

// A point on the half circle around her hands; angle in whole degrees.
void ArcOffset(const Player& p, int32_t degrees, int32_t& ox, int32_t& oy) {
  MathHelper::PolarToPoint(190, degrees, 1, 100, 200, &ox, &oy);
  // The offset is worked out for facing 1 and mirrored for facing 0.
  if (p.facing == 0) ox = -ox;
}

// Gives -1 without a progress record or for a slot out of range, so callers test the sign before
// using it as an index.
int32_t Selected(const Player& p) {
  const int32_t s = p.progress ? p.progress->selectedSpirit : -1;
  return s >= 0 && s < core::kUsedSpiritSlots ? s : -1;
}

bool SelectedOut(const Player& p) {
  const int32_t s = Selected(p);
  return s >= 0 && SpiritOut(p, s);
}

// Reads p.progress unchecked while the command is held; UpdateMagic has already returned when
// there is none.
void ChargeStep(Player& p) {
  if (p.ticks % 8 == 0) {
    const int32_t ox = p.facing == 0 ? -100 : 100;
    if (Effect* e = p.SpawnOwnedEffect(EffectKind::kCastParticle, p.x + (p.hotspotX + 32) * 10 - Rand(160) + ox,
                                       p.y + p.hotspotY * 10 - Rand(160) + 10, p.facing, 0, 0))
      e->vy = 40;
  }
  // chargeStage remembers which sounds have been played, so each threshold sounds once per charge.
  if (p.chargeStage == 0 && p.charge >= kTapCharge) {
    p.chargeStage = 1;
    Sound(p, kSoundChargeStage1);
  }
  const bool out = SelectedOut(p);
  if (p.commands.magic != cmd::kMagic) {
    if (p.charge < kFullCharge) {
      // The fizzle is the fallback: a tap stays in state 3 unless one of the CommandSpirit calls
      // finds a following spirit and moves it to 4.
      p.magicState = 3;
      if (p.charge < kTapCharge) {
        // Each command overrides the one before: earth over fire over water.
        p.CommandSpirit(1, 0);
        p.CommandSpirit(2, 6000);
        p.CommandSpirit(3, 3000);
      }
    } else {
      // Clearing the direction makes a full-charge cast use the level animations; a tap keeps the
      // aim taken during the wind-up.
      p.castDirection = cmd::kNone;
      p.castSlot = static_cast<int16_t>(std::max(Selected(p), 0));
      p.castMode = out ? 2 : 3;
      p.magicState = 4;
    }
    return;
  }
  if (p.chargeStage < 2 && p.charge > 2000) {
    p.chargeStage = 2;
    Sound(p, kSoundChargeStage2);
    if (!out && VoicesOn() && Selected(p) >= 0) Voice(p, kHeroineVoiceCall + Selected(p));
  }
  if (p.chargeStage < 3 && p.charge > 6000) {
    p.chargeStage = 3;
    if (!out) Voice(p, kHeroineVoiceFullCharge);
  }
  const int32_t rate = out ? p.progress->spellChargeRate : p.progress->summonChargeRate;
  // Added in 64 bits and clamped: no rate, however large, may wrap the sum or the 16-bit gauge.
  p.charge = static_cast<int16_t>(std::clamp<int64_t>(int64_t{p.charge} + rate, 0, kFullCharge));
}

void Cast(Player& p, StepContext& ctx) {
  if (p.anim == &kCast && !p.animDone) {
    const int32_t total = kCast.frameCount * kCast.ticksPerFrame;
    // animTicks counts down within a frame. With 5 ticks per frame, frame 2 with 3 ticks left
    // gives 2 * 5 + (5 - 3) = 12 ticks elapsed.
    const int32_t remaining = std::max(0, total - (p.animFrame * kCast.ticksPerFrame + (kCast.ticksPerFrame - p.animTicks)));
    p.EmitCastParticle(remaining, total, 2, 40, 10);
  }
  const bool atFrame1 = p.animFrame == 1 && p.animTicks == 0;
  switch (p.castMode) {
    case 1:
      if (atFrame1) {
        Sound(p, kSoundSpiritCommand);
        // The spirit is looked up again because it may have gone since the release; MP is paid
        // only if it is still there.
        if (Companion* c = SpiritOut(p, p.commandSlot) ? p.GetCompanion(p.commandSlot) : nullptr) {
          p.PayMp(p.commandCost);
          c->commands.aim = p.commands.aim;
          c->SetAction(CompanionAction::kAct);
        }
      }
      break;
    case 2: p.CastSpell(p.castSlot, p.castTimer); break;
    case 3:
      if (atFrame1) p.SummonSpirit(p.castSlot);
      break;
    default: break;
  }
  (void)ctx;
  // Either cast animation may be playing, depending on castDirection. castTimer still advances on
  // this step, so state 5 carries on with the next value and none is seen twice.
  if (p.animDone && (p.anim == &kCast || p.anim == &kCastUp)) p.magicState = 5;
  ++p.castTimer;
}

}  // namespace

}  // namespace hero

// Returns 1 when the action may go ahead. Any MP above zero is enough: with 3000 left, a cost of
// 6000 leaves 0 and still returns 1.
int32_t Player::PayMp(int32_t amount) {
  if (noDamage) return 1;
  if (!progress || progress->mp == 0) return 0;
  progress->mp = std::max(progress->mp - amount, 0);
  return 1;
}

void Player::CommandSpirit(int32_t slot, int32_t cost) {
  // A spirit busy with something else is passed over, which leaves an earlier choice of slot and
  // cost standing.
  if (!hero::SpiritOut(*this, slot) || GetCompanion(slot)->state != CompanionAction::kFollow) return;
  commandSlot = slot;
  castMode = 1;
  commandCost = cost;
  magicState = 4;
}

void Player::EmitCastParticle(int32_t remaining, int32_t total, int32_t every, int32_t spread, int32_t riseSpeed) {
  if (every <= 0 || total <= 0 || ticks % every != 0) return;
  // Sweeps from 0 to 180 degrees as remaining falls to 0. With total 40 and remaining 10 it is
  // (18000 - 4500) / 100 = 135.
  const int32_t degrees = (18000 - remaining * 18000 / total) / 100;
  int32_t ox = 0, oy = 0;
  hero::ArcOffset(*this, degrees, ox, oy);
  if (Effect* e = SpawnOwnedEffect(EffectKind::kCastParticle,
                                   x + (hotspotX + 24) * 10 - hero::Rand(spread) + spread / 2 + ox,
                                   y + (hotspotY - 8) * 10 - hero::Rand(spread) + spread / 2 + oy, facing, 0, 0))
    e->vy = riseSpeed;
}

Companion* Player::SummonSpirit(int16_t slot) {
  // Whatever spirit the slot holds comes out, its own or another's; a kind that is no spirit has
  // nothing to set up, and without a companion record free nothing is paid, set or played.
  if (!progress || !hero::SlotHoldsASpirit(slot)) return nullptr;
  if (!noDamage && progress->mp == 0) return nullptr;
  const int32_t px = facing == 1 ? x + 320 : x - 320;
  Companion* c = hero::SetUpCompanion(progress->spirits[slot].kind, px, y - 3200, facing, this);
  if (!c) return nullptr;
  // The price is taken after the companion has been set up, and a smaller balance is emptied
  // rather than refused.
  if (!noDamage) progress->mp = std::max(progress->mp - 10000, 0);
  c->SetAction(CompanionAction::kArrive);
  companions[slot] = c;
  progress->spirits[slot].companionOut = 1;
  hero::Voice(*this, kHeroineVoiceSpiritArrives);
  return c;
}

void Player::CastSpell(int16_t slot, int32_t timer) {
  if (!progress || slot < 0 || slot >= core::kUsedSpiritSlots) return;
  // The voice is chosen after the payment, so a spell that uses up the last MP is spoken with the
  // no-magic group instead of its own.
  auto pay = [&](int32_t amount, int32_t voiceGroup) {
    if (!noDamage && progress->mp != 0) progress->mp = std::max(progress->mp - amount, 0);
    hero::Voice(*this, progress->mp <= 0 ? kHeroineVoiceNoMagic : voiceGroup);
  };
  switch (progress->spirits[slot].kind) {
    case core::kWindSpirit:
      // Two volleys, at 0 and 48, for one payment at 0.
      if (timer != 0 && timer != 48) return;
      if (timer == 0) pay(24000, kHeroineVoiceWindSpell);
      // Each pass spawns a pair: the values run -3000, 0, 3000 for the first shot and -21000,
      // -18000, -15000 for the second. A shot that can't be spawned ends the volley.
      for (int i = 0; i < 3; ++i) {
        const int32_t cx = x + width / 2, cy = y + height - 361;
        if (!::SpawnShot(ShotKind::kCrescent, 0, i * 3000 - 3000, cx, cy, 0, 1, side)) return;
        if (!::SpawnShot(ShotKind::kCrescent, 1, (3 * i - 21) * 1000, cx, cy, 0, 1, side)) return;
      }
      break;
    case core::kFireSpirit:
      if (timer != 0) return;
      pay(38000, kHeroineVoiceFireSpell);
      ::SpawnShot(ShotKind::kMeteorShower, 1, 0, 0, 0, 0, 0, side);
      break;
    case core::kWaterSpirit:
      // Four waves for one payment, at 0, 40, 80 and 120, numbered 0 to 3 by timer / 40. Each
      // starts 640 from her centre, on the side she faces away from.
      if (timer % 40 != 0 || timer > 120) return;
      if (timer == 0) pay(24000, kHeroineVoiceWaterSpell);
      ::SpawnShot(ShotKind::kWave, facing, 0, x + width / 2 + (facing == 1 ? -640 : 640), y + height - 361,
                  timer / 40, 1, side);
      break;
    case core::kEarthSpirit:
      if (timer != 0) return;
      pay(24000, kHeroineVoiceEarthSpell);
      if (gg.g_CurrentArea) hero::StartQuake(*gg.g_CurrentArea);
      break;
    default: break;
  }
}

void Player::UpdateMagic() {
  using namespace hero;
  if (!progress) return;
  StepContext ctx;
  // Enters charging directly. Setting stage 1 along with the charge keeps ChargeStep from playing
  // the first stage's sound, and a charge of exactly kTapCharge no longer counts as a tap.
  if (commands.spirit == cmd::kChargeAtFirstStage) {
    commands.spirit = cmd::kNone;
    charge = kTapCharge;
    chargeStage = 1;
    magicState = 2;
    StopCurrent(kSoundChargeStage1);
    StopCurrent(kSoundChargeStage2);
  }
  const int32_t sel = Selected(*this);
  if (sel >= 0 && (progress->mp == 0 || commands.spirit == cmd::kSendAway) && progress->spirits[sel].companionOut == 1) {
    Companion* c = GetCompanion(sel);
    // Running out of MP lets a spirit finish its action and dismisses it once it follows again;
    // the send-away command doesn't wait.
    if (!c || c->state == CompanionAction::kFollow || commands.spirit == cmd::kSendAway) {
      if (commands.spirit == cmd::kSendAway && VoicesOn()) Voice(*this, kHeroineVoiceSendAway);
      commands.spirit = cmd::kNone;
      progress->spirits[sel].companionOut = 0;
      if (c) c->SetAction(CompanionAction::kLeave);
      companions[sel] = nullptr;
    }
  }
  // A fizzle (3) may be interrupted by a new charge, but the drain (7) may not. This comes after
  // the dismissal above, so a spirit just sent away already counts as not out.
  if (commands.magic == cmd::kMagic && (magicState == 0 || magicState == 3) && magicLocked == 0 && sel >= 0) {
    const bool out = SelectedOut(*this);
    // Starting a summon asks for 50000 MP although SummonSpirit takes at most 10000; a spell needs
    // just some MP.
    if ((!out && progress->mp >= 50000 && SlotHoldsASpirit(sel)) || (out && progress->mp > 0)) {
      // Motion 2 is a jump under way and is kept; a crouch, landing or jump wind-up is dropped.
      if (motion != 2) motion = 0;
      magicState = 1;
      castTimer = castMode = 0;
      castSlot = 0;
    }
  }

  switch (magicState) {
    case 1: {
      castDirection = commands.aim;
      if (anim == &kCastWindUp && !animDone && ticks % 2 == 0) {
        const int32_t span = kCastWindUp.frameCount * kCastWindUp.ticksPerFrame;
        const int32_t elapsed = animFrame * kCastWindUp.ticksPerFrame + (kCastWindUp.ticksPerFrame - animTicks);
        int32_t ox = 0, oy = 0;
        // Runs opposite to EmitCastParticle, from 180 degrees down to 0: half of the span elapsed
        // gives 90.
        ArcOffset(*this, (18000 - elapsed * 18000 / span) / 100, ox, oy);
        if (Effect* e = SpawnOwnedEffect(EffectKind::kCastParticle, x + (hotspotX + 27) * 10 - Rand(60) + ox,
                                         y + (hotspotY - 5) * 10 - Rand(60) + oy, facing, 0, 0))
          e->vy = 10;
      }
      if (anim == &kCastWindUp && animDone) {
        magicState = 2;
        // The stage restarts but the charge does not, so what an interrupted fizzle left in the
        // gauge counts towards the new charge.
        chargeStage = 0;
      }
      // Letting go during the wind-up moves to state 2 at once, so the ChargeStep call below
      // handles the release in this same step.
      if (commands.magic != cmd::kMagic && magicState == 1) {
        magicState = 2;
        chargeStage = 0;
      }
      if (magicState == 2) ChargeStep(*this);
      break;
    }
    case 2: ChargeStep(*this); break;
    case 3:
      if (anim == &kFizzle && animDone) {
        StopCurrent(kSoundChargeStage1);
        magicState = 7;
      }
      if (magicState != 7) break;
      [[fallthrough]];
    case 7:
      if (charge == 0) {
        magicState = 0;
      } else {
        // Loses 100 per step, and state 0 follows one step after the gauge is empty: 250 goes to
        // 150, 50, 0, then the state changes.
        charge = static_cast<int16_t>(std::max(charge - 100, 0));
        if (charge < 5000) StopCurrent(kSoundChargeStage2);
      }
      break;
    case 4: Cast(*this, ctx); break;
    case 5:
      EmitCastParticle(0, 100, 4, 160, 40);
      if (castMode == 2) CastSpell(castSlot, castTimer);
      // castTimer includes the steps spent in state 4, so these limits cover cast and hold
      // together. 160 leaves room for the water spell's last wave at 120.
      if (castTimer >= (castMode == 1 ? 64 : 160)) magicState = 6;
      ++castTimer;
      break;
    case 6:
      if (anim == &kCastEnd && animDone) magicState = 7;
      break;
    default: break;
  }

  // The circle grows over the top three quarters of the gauge: 6250 gives 50 and 10000 gives 100.
  // It shrinks again during the drain, because state 7 is not 0.
  if (magicState != 0 && charge > 2500)
    UpdateMagicCircle(magicCircle, 1, (charge - 2500) * 100 / 7500, charge == kFullCharge && magicState == 2 ? 1 : 0);
  else
    UpdateMagicCircle(magicCircle, 0, 0, 0);
}
