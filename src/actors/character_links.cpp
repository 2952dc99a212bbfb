// The characters' links to their neighbours.
#include "actors/character_links.h"

#include "actors/boss_part.h"
#include "actors/character.h"
#include "actors/heroine_links.h"
#include "shell/game_globals.h"
#include "scene/event_runner.h"
#include "shell/play_loop_hooks.h"
#include "world/area.h"
#include "world/entity_list.h"

namespace chars {

// Carries the characters' requests to their neighbours and settles who can be hurt. Shots, effects
// and voices pass straight on to the heroine's functions, while scenes go to the event runner
// unless a hook takes them. For contact damage, DamageArea finds an overlapping combatant, asks
// CanBeHit and then calls Hit, which sends pool characters to their own TakeDamage and everyone
// else to the hook or the heroine. JoinWorld lays the opposite path, from the heroine's attacks to
// characters, and runs during static initialisation.
Hooks g_Hooks;

Shot* SpawnShot(int32_t kind, int32_t facing, int32_t heading, int32_t x, int32_t y, int32_t variant, int32_t centreX,
                int32_t side) {
  return hero::SpawnShot(kind, facing, heading, x, y, variant, centreX, side);
}

Effect* SpawnOwnedEffect(Entity& owner, int32_t kind, int32_t x, int32_t y, int32_t facing, int32_t direction,
                         int32_t follow) {
  return hero::SpawnOwnedEffect(owner, kind, x, y, facing, direction, follow);
}

Effect* SpawnAfterimage(Entity& of, int32_t fadeAfter, int32_t lifetime) {
  return hero::SpawnAfterimage(of, fadeAfter, lifetime);
}

int32_t PlayVoice(Entity& speaker, VoiceBank* bank, int32_t group, int32_t volume, int32_t pitch) {
  return hero::PlayVoice(speaker, bank, group, volume, pitch);
}

int32_t PlayScene(int32_t kind, Entity* argument) {
  if (g_Hooks.playScene) return g_Hooks.playScene(kind, argument);
  if (gg.g_EventRunner) return gg.g_EventRunner->PlayScene(kind, argument);
  return 0;
}

bool ReservedForScene(const Entity* e) { return gg.g_EventRunner && gg.g_EventRunner->IsReservedForScene(e); }

void JoinWorld() {
  // The heroine's stomps and dashes land on characters through their own damage.
  if (!hero::g_Hooks.takeDamage)
    hero::g_Hooks.takeDamage = [](Entity& target, int32_t damage, int32_t hitKind) {
      // Pool characters pass CanBeHit first, because TakeDamage is reached here without going
      // through DamageArea's own test.
      if (Character* c = AsCharacter(&target)) {
        if (CanBeHit(*c, hitKind)) c->TakeDamage(static_cast<int16_t>(damage), hitKind);
      } else if (target.isActor) {
        // An actor outside both pools loses the points directly: neither CanBeHit nor the hit kind
        // plays a part.
        static_cast<Actor&>(target).LoseHp(static_cast<int16_t>(damage));
      }
    };
}

int32_t LiquidAt(int32_t px, int32_t py) {
  const Area* area = gg.g_CurrentArea;
  return area ? area->LiquidTypeAt(px, py) : 0;
}

// Finds the record by comparing addresses with both pools, so e itself is never read and an entity
// from elsewhere simply gives null.
Character* AsCharacter(Entity* e) {
  if (!e) return nullptr;
  for (Character* c : gg.g_CharacterPool)
    if (c == e) return c;
  for (BossPart* p : gg.g_BossPartPool)
    if (p == e) return p;
  return nullptr;
}

bool CanBeHit(Entity& target, int32_t hitKind) {
  Character* c = AsCharacter(&target);
  if (!c) return hero::CanBeHit(target, hitKind);
  // A parent chain is at most a part and its boss; the bound keeps a bad link from looping.
  for (int depth = 0; c && depth < 4; ++depth, c = c->parent) {
    if (c->noDamage) return false;
    if (hitKind == 0 && c->stompProof) return false;
    // The lowest bit of the hit kind picks the timer, so kinds 0 and 1 wait on separate ones.
    if (c->hurtTimer[hitKind & 1] > 0) return false;
    // A defeatState of 0 switches this test off; otherwise a character whose state is 0 would
    // count as dying.
    if (c->defeatState != 0 && c->state == c->defeatState) return false;
    if (!c->active) return false;
  }
  return true;
}

void Hit(Entity& target, int32_t damage, int32_t hitKind) {
  // Hit makes no CanBeHit test of its own, so a caller that cares must ask first, as DamageArea
  // does.
  if (Character* c = AsCharacter(&target)) {
    c->TakeDamage(static_cast<int16_t>(damage), hitKind);
    return;
  }
  if (g_Hooks.hitOther) {
    g_Hooks.hitOther(target, damage, hitKind);
    return;
  }
  hero::TakeDamage(target, damage, hitKind);
}

namespace {
// The play loop and the scene director reach the characters through the world's call table.
const bool g_joined = (JoinWorld(), true);
}  // namespace

int32_t DamageArea(Entity& attacker, int32_t damage, int32_t marginX, int32_t marginY, int32_t exceptSide) {
  if (!gg.g_Combatants) return 0;
  const int32_t x1 = attacker.x - marginX, x2 = attacker.x + attacker.width - 1 + marginX;
  const int32_t y1 = attacker.y - marginY, y2 = attacker.y + attacker.height - 1 + marginY;
  for (Entity* e : *gg.g_Combatants) {
    if (!e || e == &attacker || !e->active || e->side == exceptSide || e->side == 0) continue;
    if (e->x > x2 || e->x + e->width - 1 < x1 || e->y > y2 || e->y + e->height - 1 < y1) continue;
    // Zero damage makes the call a pure overlap probe: it answers 1 before CanBeHit is asked and
    // hurts nobody.
    if (damage == 0) return 1;
    // A target that cannot be hit now is passed over, so one later in the list can still take the
    // damage.
    if (!CanBeHit(*e, 1)) continue;
    Hit(*e, damage, 1);
    return 1;
  }
  return 0;
}

}  // namespace chars
