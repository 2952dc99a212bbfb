// Hits, defeat with its score, and the long dying of a boss.
#include "actors/boss_part.h"
#include "actors/character.h"
#include "actors/character_internal.h"
#include "actors/companion.h"
#include "actors/player.h"
#include "core/scene_requests.h"
#include "core/game_globals.h"
#include "core/random.h"
#include "core/voice_bank.h"
#include "core/voice_tables.h"
#include "world/effect.h"
#include "world/entity_list.h"
#include "world/entity_pools.h"
#include "world/gimmick.h"

namespace {

// Bursts come on multiples of 20, so a count from 0 to 321 gives sixteen of them, the last at 320,
// one step before the body goes.
constexpr int32_t kDyingSteps = 321;

void FreeVoices(Character& c) {
  if (c.voiceBank) {
    c.voiceBank->Destroy(1);
    c.voiceBank = nullptr;
  }
}

// The corner is a random point of the box less 160, which centres the 320 square on that point.
void BurstOverSquareIn(const Entity& e) {
  const int32_t px = e.x + RandomBelow(e.width) - 160;
  const int32_t py = e.y + RandomBelow(e.height) - 160;
  SpawnExplosionBurst(px, py, 320, 320);
}

}  // namespace

void SpawnExplosionBurst(int32_t x, int32_t y, int32_t width, int32_t height) {
  int32_t n = (width / kCellSize) * (height / kCellSize);
  // With n held to 2 to 6, a burst has 2n + 1 explosions: one at angle 0 and n to each side. For n
  // = 4 the whole-number step is 7, so the angles run 700, 1400, 2100 and 2800 both ways.
  n = n < 2 ? 2 : n > 6 ? 6 : n;
  const int32_t step = 30 / n;
  auto one = [&](int32_t angle) {
    const int32_t px = x + RandomBelow(width - 160) - 80;
    const int32_t py = y + RandomBelow(height - 160) - 80;
    SpawnEffect(EffectKind::kExplosion, px, py, 0, angle);
  };
  one(0);
  for (int32_t i = 1; i <= n; ++i) {
    one(i * step * 100);
    one(-(i * step * 100));
  }
}

Character* AsCharacter(Entity* e) {
  if (!e) return nullptr;
  // Pointers are compared and e itself is not read, so any address may be asked about. An empty
  // pool slot cannot match, since null has been turned away above.
  for (Character* c : gg.g_CharacterPool)
    if (c == e) return c;
  for (BossPart* p : gg.g_BossPartPool)
    if (p == e) return p;
  return nullptr;
}

int32_t Character::CanBeHit(int32_t hitKind) const {
  const int32_t k = hitKind == 0 ? 0 : 1;
  const Character* c = AsCharacter(const_cast<Character*>(this));
  // A character outside both pools is judged by its own flag and timer alone, without the walk up
  // its parents.
  if (!c) return noDamage == 0 && hurtTimer[k] <= 0;
  // A chain of parents is a part and its boss; the bound keeps a mistaken cycle from looping.
  for (int depth = 0; c && depth < 8; ++depth, c = c->parent) {
    if (c->noDamage) return 0;
    if (k == 0 && c->stompProof) return 0;
    if (c->hurtTimer[k] > 0) return 0;
    if (c->defeatState != 0 && c->state == c->defeatState) return 0;
  }
  return 1;
}

int32_t Character::TakeDamage(int16_t damage, int32_t hitKind) {
  hurtTimer[hitKind == 0 ? 0 : 1] = hitKind == 0 ? 40 : 80;
  lastHitKind = hitKind;
  if (hurtSound) PlaySoundNear(hurtSound, 0, 2000, hurtPitch);
  // A part has its hit points taken from its parent, while the hurt timer and lastHitKind above
  // stay with the part that was struck.
  Character* loser = parent ? parent : this;
  if (loser->LoseHp(damage) || *loser->hp < 1) {
    *loser->hp = 0;
    // Nothing of this object is used after the call: Defeat may have released this part with its
    // boss, or started a scene.
    loser->Defeat();
    return 0;
  }
  chars::PlayNear(*this, kSoundEnemyHit, 0);
  SpawnExplosionBurst(x, y, width, height);
  return 0;
}

void Character::Defeat() {
  // Once is enough: a dying boss or a slot already free must not score or restart again.
  if (!active || (defeatState != 0 && state == defeatState)) return;
  if (Player* player = GetPlayer()) player->AddScore(score);

  if (kind == chars::Kind::kRivalWitch) {
    PlayVoice(voiceBank, kWitchVoiceDefeated, -300, 0);
    if (gg.g_EntitiesById)
      for (Entity* e : *gg.g_EntitiesById)
        if (e && e->kind == core::kDarkSpirit) {
          e->SetAction(Id(CompanionAction::kAlarmed));
          break;
        }
    FreeAuxRecord();
    chars::SetAnim(*this, chars::Anim::kWitchDown);
  }
  // With a defeatState the character stays active and UpdateDying does the clearing up; without
  // one it is cleared up here at once.
  if (defeatState != 0) {
    SetAction(defeatState);
    return;
  }
  chars::PlayNear(*this, kSoundEnemyHit, 0);
  SpawnExplosionBurst(x, y, width, height);
  FreeAuxRecord();
  FreeVoices(*this);
  ReleaseParts();
  Deactivate();
  // This comes last because a touch scene can replace the world, so the slot must already be
  // cleared by then.
  if (id != 0) PlayTouchScene(this);
}

void Character::Remove() {
  FreeAuxRecord();
  FreeVoices(*this);
  ReleaseParts();
  Deactivate();
}

int32_t Character::UpdateDying() {
  if (subState == 0) {
    // Marked first, so that another dying boss defeated below cannot defeat this one again.
    subState = 1;
    const uint32_t generation = gg.g_AreaGeneration;
    for (Character* other : gg.g_CharacterPool) {
      if (!other || other == this || !other->active || other->side != 2) continue;
      other->Defeat();
      if (!active || gg.g_AreaGeneration != generation) return 0;  // a touch scene changed the world
    }
  }
  ++stateTimer;
  blinkMode = 1;
  if (stateTimer % 20 == 0) {
    chars::PlayNear(*this, kSoundExplosion, 0);
    BurstOverSquareIn(*this);
  }
  if (hasParts) {
    for (BossPart* p : parts)
      if (p) p->blinkMode = blinkMode;
    // One part slot has its turn each step, and an empty slot lets that step pass without a burst.
    if (BossPart* p = parts[stateTimer % kPartSlots]) BurstOverSquareIn(*p);
  }
  if (stateTimer >= kDyingSteps) {
    FreeAuxRecord();
    FreeVoices(*this);
    ReleaseParts();
    Deactivate();
    DeactivateRailCarts();
    return 1;
  }
  return 0;
}
