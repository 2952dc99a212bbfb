/*
 * Lets world code reach the heroine, characters and companions through the WorldActors interface
 * without knowing their classes. The one object behind it keeps no state: each answer looks up the
 * current player or walks the global pools. Contact hits are sorted by target, with the heroine
 * handled here and characters passed on to their own damage code. The deactivating calls release
 * what an actor holds before the actor itself is deactivated.
 */
#include "actors/world_answers.h"

#include "actors/boss_part.h"
#include "actors/character.h"
#include "actors/companion.h"
#include "actors/player.h"
#include "actors/player_anims.h"
#include "core/game_globals.h"
#include "core/sound_slots.h"
#include "core/voice_bank.h"
#include "core/voice_tables.h"
#include "world/anim_sequence.h"
#include "world/effect.h"
#include "world/entity_pools.h"
#include "world/gimmick_kinds.h"
#include "world/magic_circle.h"
#include "world/placements.h"

namespace {

// Loaded into hurtTimer[0] after a hit she survives. Player::Update counts it down by one a step,
// and contact cannot hurt her again until it is 0.
constexpr int32_t kSafeSteps = 320;
constexpr int32_t kCompanionRecalled = 20;
constexpr AnimSeq kKnockOutSeq{{48, 49}, 2, 30, 1, 0};

SoundList* Slot(int32_t n) { return SoundSlot(gg.g_SoundSlots, n); }

// Compares addresses only and never reads through e, so any entity may be asked about.
bool IsCharacter(const Entity* e) {
  for (const Character* c : gg.g_CharacterPool)
    if (c == e) return true;
  for (const BossPart* p : gg.g_BossPartPool)
    if (static_cast<const Entity*>(p) == e) return true;
  return false;
}

void HurtHeroine(Player& p, int16_t damage) {
  p.PlaySoundNear(Slot(kSoundHurt), 0, 2000, 0);
  p.runMeter = p.idleTimer = p.slideTimer = 0;
  // A nonzero result from LoseHp means she is knocked out; that branch returns early and sets no
  // hurtTimer, because leaving kNormal already makes HitByContact refuse further hits.
  if (p.LoseHp(damage)) {
    if (p.progress)
      for (int slot = 0; slot < core::kUsedSpiritSlots; ++slot)
        if (p.progress->spirits[slot].companionOut && p.companions[slot]) {
          Companion* c = p.companions[slot];
          // Companions are not deactivated here: they are switched to the recalled state with
          // fresh counters, and their own step takes it from there.
          c->state = kCompanionRecalled;
          c->subState = 0;
          c->stateTimer = 0;
        }
    if (Effect* e = p.SpawnOwnedEffect(EffectKind::kKnockedOut, 0, 0, 0, 0, 1)) {
      e->vy = -320;
      e->vx = p.facing == 1 ? -150 : 150;
    }
    // Her magic is ended together with the change of state, so no cast carries on through the
    // knock-out.
    UpdateMagicCircle(p.magicCircle, 0, 0, 0);
    p.magicState = 0;
    p.state = static_cast<int32_t>(HeroineState::kKnockedOut);
    p.subState = 0;
    p.stateTimer = 0;
    p.vy = -300;
    p.vx = p.facing == 1 ? -200 : 200;
    p.PlayVoice(gg.g_PlayerVoices, kHeroineVoiceKnockOut, -300, 0);
    p.PlaySoundNear(Slot(kSoundKnockOut), -500, 2000, 1000);
    hero::SetAnim(p, kKnockOutSeq);
    return;
  }
  // Thrown away from where she looks.
  p.vx = p.facing == 0 ? 200 : -200;
  p.vy = -500;
  p.PlayVoice(gg.g_PlayerVoices, kHeroineVoiceHurt, -300, 0);
  p.hurtTimer[0] = kSafeSteps;
}

// The array is taken by reference so that its size is deduced and the loop covers the whole pool;
// null and inactive entries are skipped.
template <class T, size_t N>
void DeactivateAll(T* (&pool)[N]) {
  for (T* e : pool)
    if (e && e->active) e->Deactivate();
}

void FreeVoiceBank(Actor& a) {
  if (a.voiceBank) a.voiceBank->Destroy(1);
  // Clearing the pointer makes a second call do nothing and keeps a reused record from holding a
  // destroyed bank.
  a.voiceBank = nullptr;
}

class Answers : public WorldActors {
 public:
  Entity* Heroine() override { return GetPlayer(); }
  core::ProgressRecord* HeroineProgress() override {
    Player* heroine = GetPlayer();
    return heroine ? heroine->progress : nullptr;
  }
  bool GiveCoins(int32_t amount) override {
    Player* heroine = GetPlayer();
    if (!heroine || !heroine->progress) return false;
    heroine->AddCoins(amount, 1);  // the value, 100 points and some magic
    return true;
  }
  bool Crouching(const Entity& heroine) override {
    // When there is no player, GetPlayer gives null, which no entity's address equals, so the
    // second half is not evaluated.
    return &heroine == GetPlayer() && GetPlayer()->motion == gimmicks::kHeroineCrouched;
  }
  void HoldJump(Entity& heroine, int16_t steps) override {
    if (&heroine == GetPlayer()) GetPlayer()->jumpHold = steps;
  }

  Entity* CharacterAt(int32_t slot) override {
    return slot >= 0 && slot < kCharacterPoolSize ? gg.g_CharacterPool[slot] : nullptr;
  }
  bool PlaceCharacter(const CharacterPlacement& p) override {
    // The pool is fixed: with no free record the placement is refused and nothing is changed.
    Character* c = FirstFreeSlot(gg.g_CharacterPool);
    if (!c) return false;
    c->Init({.id = p.id,
             .kind = chars::KindOf(p.kind),
             .variant = p.param,
             .x = p.x,
             .y = p.y,
             .facing = p.flag,
             .name = p.name,
             .byHotspot = true,
             .zone = {p.boxLeft, p.boxTop, p.boxRight, p.boxBottom},
             .param1 = p.p1,
             .param2 = p.p2,
             .group = p.p3,
             .passive = p.p4 != 0});
    return true;
  }
  void WakeAndSleepCharacters() override {
    for (Character* c : gg.g_CharacterPool)
      if (c && c->active) {
        c->UpdateSleepCombatant();
        if (c->hasParts) c->WakeParts();
      }
  }
  ContactHit HitByContact(Entity& target, int16_t damage) override {
    // Both tests are needed for the heroine's path; an entity that fails either goes on to the
    // pool search. She is shielded by hurtTimer[0], characters by hurtTimer[1].
    if (target.kind == chars::Kind::kHeroine && &target == GetPlayer()) {
      Player& p = *GetPlayer();
      if (p.noDamage || p.hurtTimer[0] > 0 || p.State() != HeroineState::kNormal) return ContactHit::kImmune;
      HurtHeroine(p, damage);
      return ContactHit::kTaken;
    }
    if (!IsCharacter(&target)) return ContactHit::kNotActor;
    Character& ch = static_cast<Character&>(target);
    // A defeatState of 0 means none is set, so the comparison with the current state counts only
    // for other values.
    if (ch.noDamage || ch.hurtTimer[1] > 0 || (ch.defeatState != 0 && ch.state == ch.defeatState))
      return ContactHit::kImmune;
    // A character with a parent can be hit only while the parent can.
    if (ch.parent && !ch.parent->CanBeHit(1)) return ContactHit::kImmune;
    ch.TakeDamage(damage, 1);  // hit kind 1: contact
    return ContactHit::kTaken;
  }

  void DeactivateCharacters() override {
    // Parts go first, while the characters still link to them; the links are then cleared so that
    // a reused character does not reach old parts.
    DeactivateAll(gg.g_BossPartPool);
    for (Character* c : gg.g_CharacterPool) {
      if (!c || !c->active) continue;
      c->FreeAuxRecord();
      FreeVoiceBank(*c);
      // Its parts were deactivated above; only the links to them go.
      for (BossPart*& part : c->parts) part = nullptr;
      c->hasParts = 0;
      c->Deactivate();
    }
  }
  void DeactivateCompanions() override { DeactivateAll(gg.g_CompanionPool); }
  void DeactivateHeroine() override {
    if (Player* p = GetPlayer(); p && p->active) {
      p->FreeAuxRecord();
      p->Deactivate();
    }
  }
};

// Has static storage, so the reference handed out below stays valid while the program runs.
Answers g_answers;

}  // namespace

WorldActors& ActorsAnswers() { return g_answers; }
