// Turning an overlap into damage: the heroine's own hurt reaction (knock-back, safe time or
// knock-out) and every other combatant's hit through the characters' damage rules.
#include "actors/boss_part.h"
#include "actors/character.h"
#include "actors/companion.h"
#include "world/magic_circle.h"
#include "actors/player.h"
#include "core/game_globals.h"
#include "core/sound_slots.h"
#include "world/anim_sequence.h"
#include "world/effect.h"
#include "world/entity_list.h"

namespace {

constexpr int32_t kHeroineKind = 6010;
constexpr int32_t kHurtSound = 54;
constexpr int32_t kKnockOutSound = 56;
constexpr int32_t kHurtVoice = 1;
constexpr int32_t kKnockOutVoice = 2;
constexpr int32_t kSafeSteps = 320;
constexpr int32_t kCompanionRecalled = 20;
constexpr int32_t kKnockedOutState = 1;
constexpr AnimSeq kKnockOutSeq{{48, 49}, 2, 30, 1, 0};

SoundList* Slot(int32_t n) { return SoundSlot(gg.g_SoundSlots, n); }

bool IsCharacter(const Entity* e) {
  for (const Character* c : gg.g_CharacterPool)
    if (c == e) return true;
  for (const BossPart* p : gg.g_BossPartPool)
    if (static_cast<const Entity*>(p) == e) return true;
  return false;
}

void StartAnim(Entity& e, const AnimSeq* seq) {
  if (e.anim == seq) return;
  e.anim = seq;
  e.animFrame = 0;
  e.animTicks = seq->ticksPerFrame;
  e.animDone = 0;
}

void HurtHeroine(Player& p, int16_t damage) {
  p.PlaySoundNear(Slot(kHurtSound), 0, 2000, 0);
  p.runMeter = p.idleTimer = p.slideTimer = 0;
  if (p.LoseHp(damage)) {
    if (p.progress)
      for (int slot = 0; slot < shell::kUsedSpiritSlots; ++slot)
        if (p.progress->spirits[slot].companionOut && p.companions[slot]) {
          Companion* c = p.companions[slot];
          c->state = kCompanionRecalled;
          c->subState = 0;
          c->stateTimer = 0;
        }
    if (Effect* e = p.SpawnOwnedEffect(8032, 0, 0, 0, 0, 1)) {
      e->vy = -320;
      e->vx = p.facing == 1 ? -150 : 150;
    }
    UpdateMagicCircle(p.magicCircle, 0, 0, 0);
    p.magicState = 0;
    p.state = kKnockedOutState;
    p.subState = 0;
    p.stateTimer = 0;
    p.vy = -300;
    p.vx = p.facing == 1 ? -200 : 200;
    p.PlayVoice(gg.g_PlayerVoices, kKnockOutVoice, -300, 0);
    p.PlaySoundNear(Slot(kKnockOutSound), -500, 2000, 1000);
    StartAnim(p, &kKnockOutSeq);
    return;
  }
  // Thrown away from where she looks.
  p.vx = p.facing == 0 ? 200 : -200;
  p.vy = -500;
  p.PlayVoice(gg.g_PlayerVoices, kHurtVoice, -300, 0);
  p.hurtTimer[0] = kSafeSteps;
}

}  // namespace

int32_t Entity::DamageArea(int16_t damage, int32_t marginX, int32_t marginY, int32_t exceptSide) {
  EntityList* combatants = gg.g_Combatants;
  if (!combatants) return 0;
  for (Entity* c : *combatants) {
    if (!c || c == this || c->side == 0 || c->side == exceptSide) continue;
    const bool overlap = y - marginY <= c->y + c->height - 1 && y + height + marginY - 1 >= c->y &&
                         x - marginX <= c->x + c->width - 1 && x + width + marginX - 1 >= c->x;
    if (!overlap) continue;
    if (damage == 0) return 1;  // a pure overlap test also reports the immune and the dying
    if (c->kind == kHeroineKind && c == gg.g_Player) {
      Player& p = *gg.g_Player;
      if (p.noDamage || p.hurtTimer[0] > 0 || p.state != 0) continue;
      HurtHeroine(p, damage);
      return 1;
    }
    if (IsCharacter(c)) {
      Character& ch = *static_cast<Character*>(c);
      if (ch.noDamage || ch.hurtTimer[1] > 0 || (ch.defeatState != 0 && ch.state == ch.defeatState)) continue;
      if (ch.parent && !ch.parent->CanBeHit(1)) continue;
      ch.TakeDamage(damage, 1);  // hit kind 1: contact
      return 1;
    }
    // Other actors in the fight (the spirits) have no hit rules of their own: the first hit
    // that finds them counts and takes nothing.
    if (c->isActor) {
      const Actor& a = *static_cast<const Actor*>(c);
      if (a.noDamage || a.hurtTimer[1] > 0) continue;
    }
    return 1;
  }
  return 0;
}
