// Losing hit points, hazard cells, the camera's aim at the heroine and touching items.
#include <cstdlib>

#include "actors/companion.h"
#include "world/magic_circle.h"
#include "actors/player_anims.h"
#include "actors/player_internal.h"
#include "core/sound_list.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/effect.h"
#include "world/entity_list.h"
#include "world/item.h"
#include "platform/wave_sound.h"

namespace hero {

// Turns hits and contacts into changes of the heroine's state, and aims the camera at her. A
// hazard hit passes TouchHazard's guards, takes the hit points and ends in HurtReaction, which
// either knocks her back or knocks her out. Companions are alarmed only when her hit points run
// out. The camera and item code keep their progress between calls in her look fields and
// touchedItem.
void StopCurrent(int32_t slot) {
  if (SoundList* l = Snd(slot))
    if (WaveSound* w = l->Next()) w->Stop();
}

// The saved flag alone is not enough: it stays set when a full pool kept the companion from coming
// out, so the live record is tested too.
bool SpiritOut(const Player& p, int32_t slot) {
  return p.progress && p.progress->spirits[slot].companionOut && p.GetCompanion(slot);
}

void AlarmCompanions(Player& p) {
  for (int slot = 0; slot < core::kUsedSpiritSlots; ++slot)
    if (SpiritOut(p, slot)) p.GetCompanion(slot)->SetAction(CompanionAction::kAlarmed);
}

void HurtReaction(Player& p, bool knockedOut) {
  // Facing 0 is left, and the throw goes the opposite way: facing left gives vx 200, to the right.
  // Negative vy is upwards.
  const bool left = p.facing == 0;
  if (!knockedOut) {
    p.vx = left ? 200 : -200;
    p.vy = -500;
    Voice(p, kHeroineVoiceHurt);
    // While this runs, TouchHazard refuses further hits. The knock-out path leaves it alone,
    // because the changed state refuses them there.
    p.hurtTimer[0] = 320;
    return;
  }
  AlarmCompanions(p);
  if (Effect* e = p.SpawnOwnedEffect(EffectKind::kKnockedOut, 0, 0, 0, 0, 1)) {
    e->vy = -320;
    e->vx = left ? 150 : -150;
  }
  p.magicState = 0;
  UpdateMagicCircle(p.magicCircle, 0, 0, 0);
  p.SetAction(HeroineState::kKnockedOut);
  p.vy = -300;
  p.vx = left ? 200 : -200;
  Voice(p, kHeroineVoiceKnockOut);
  p.PlaySoundNear(Snd(kSoundKnockOut), -500, 2000, 1000);
  SetAnim(p, kKnockHit);
}

}  // namespace hero

int32_t Player::LoseHp(int16_t damage) {
  if (!Actor::LoseHp(damage)) return 0;
  hero::AlarmCompanions(*this);
  return 1;
}

int32_t Player::TouchHazard(int32_t damage) {
  if (noDamage || hurtTimer[0] > 0 || State() != HeroineState::kNormal) return 0;
  hero::Sound(*this, kSoundHurt);
  idleTimer = slideTimer = runMeter = 0;
  // Calls the base version on purpose: HurtReaction alarms the companions itself, and
  // Player::LoseHp would do it a second time.
  const bool out = Actor::LoseHp(static_cast<int16_t>(damage)) != 0;
  hero::HurtReaction(*this, out);
  return 1;
}

void Player::UpdateCamera() {
  Camera* cam = gg.g_Camera;
  if (!cam || State() == HeroineState::kFallingInPit) return;
  int32_t tx, ty, stepY, marginX = 0, marginY = 0;
  if (bossFraming && gg.g_Boss) {
    const Entity& boss = reinterpret_cast<const Entity&>(*gg.g_Boss);
    tx = (boss.x + x) / 2 - cam->viewWidth / 2;
    ty = (boss.y + y) / 2 - cam->viewHeight / 2;
    stepY = 50;
    marginX = 960;
    marginY = 640;
  } else {
    if (facing == lookFacing) {
      if (lookRamp < 160) lookRamp += 2;
    } else {
      // A turn restarts the ramp but keeps lookOffset, so the view holds its old lead until the
      // ramp passes 50 again.
      lookRamp = 0;
      lookFacing = facing;
    }
    if (lookRamp > 50) {
      // The lead speeds up with the ramp: 52 to 58 give a step of 0, 60 gives 1 and 160 gives 11.
      // The limit is tested before adding, so lookOffset can end slightly past 1000.
      const int16_t step = static_cast<int16_t>((lookRamp - 50) / 10);
      if (facing == 0) {
        if (lookOffset > -1000) lookOffset -= step;
      } else if (lookOffset < 1000) {
        lookOffset += step;
      }
    }
    const int32_t look = commands.look;
    const int32_t shift = look == cmd::kUp ? -2400 : look == cmd::kDown ? 2400 : 0;
    stepY = look == cmd::kNone ? (airborne && vy < 0 ? 4 : 20) : 0;
    // A full lookOffset of 1000 moves the aim 1600 units ahead of her.
    tx = x - cam->viewWidth / 2 + 10 * ((lookOffset * 160) / 1000);
    ty = y + height - cam->viewHeight / 2 + shift;
  }
  cam->SetTarget(tx, ty, 50, stepY, 1);
  cam->KeepRectInView(x - marginX, y - marginY, x + width - 1 + marginX, y + height - 1 + marginY);
}

void Player::FindTouchedItem() {
  if (noDamage || !gg.g_TouchItems) return;
  const uint32_t generation = gg.g_AreaGeneration;
  bool any = false;
  for (Entity* e : *gg.g_TouchItems) {
    if (!e || e == this) continue;
    if (!(y <= e->y + e->height - 1 && e->y <= y + height - 1 && x <= e->x + e->width - 1 &&
          e->x <= x + width - 1))
      continue;
    any = true;
    // An item already accepted is not offered again while she stays on it; a refused one is not
    // remembered, so it is tried again on the next call.
    if (e == touchedItem) continue;
    if (static_cast<Item*>(e)->OnPickup()) touchedItem = e;
    // A pick-up can play a scene that changes the world under this walk.
    if (hero::WorldChanged(*this, generation)) return;
  }
  if (!any) touchedItem = nullptr;
}
