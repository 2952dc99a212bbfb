// The heroine's links to her neighbours. Where a neighbour's own operation is not part of the
// game yet, the smallest behaviour that keeps play going stands in for it here, in one place.
#include "actors/heroine_links.h"

#include "actors/magic_circle.h"
#include "shell/game_globals.h"
#include "shell/sound_list.h"
#include "shell/voice_bank.h"
#include "world/area.h"
#include "world/effect.h"
#include "world/entity_list.h"
#include "world/entity_pools.h"
#include "world/shot.h"

namespace hero {

uint32_t g_AreaGeneration = 0;
Hooks g_Hooks;

namespace {

constexpr int32_t kVoicesOff = 1;

}  // namespace

Effect* SpawnOwnedEffect(Entity& owner, int32_t kind, int32_t x, int32_t y, int32_t facing, int32_t direction,
                         int32_t follow) {
  Effect* e = FirstFreeSlot(gg.g_EffectPool);
  if (!e) return nullptr;
  e->Reset();
  e->active = 1;
  e->kind = kind;
  e->x = x;
  e->y = y;
  e->facing = facing;
  e->value = direction;
  e->owner = &owner;
  e->follow = follow;
  e->followX = x;
  e->followY = y;
  e->vx = e->vy = 0;
  return e;
}

Effect* SpawnEffect(int32_t kind, int32_t x, int32_t y, int32_t facing, int32_t direction) {
  Effect* e = FirstFreeSlot(gg.g_EffectPool);
  if (!e) return nullptr;
  e->Reset();
  e->active = 1;
  e->kind = kind;
  e->x = x;
  e->y = y;
  e->facing = facing;
  e->value = direction;
  e->owner = nullptr;
  e->follow = 0;
  e->vx = e->vy = 0;
  return e;
}

Effect* AttachEffect(Entity& to, int32_t kind) {
  Effect* e = SpawnOwnedEffect(to, kind, to.markerX, to.markerY, to.facing, 0, 1);
  to.attached = e;
  return e;
}

Effect* SpawnAfterimage(Entity&, int32_t, int32_t) { return nullptr; }

Shot* SpawnShot(int32_t kind, int32_t facing, int32_t heading, int32_t x, int32_t y, int32_t variant, int32_t centreX,
                int32_t side) {
  Shot* s = FirstFreeSlot(gg.g_ShotPool);
  if (!s) return nullptr;
  s->Reset();
  s->active = 1;
  s->kind = kind;
  s->facing = facing;
  s->value = heading;
  s->x = x;
  s->y = y;
  s->mode = variant;
  s->offsetX = centreX;
  s->side = side;
  return s;
}

int32_t PlayVoice(Entity& speaker, VoiceBank* bank, int32_t group, int32_t volume, int32_t pitch) {
  if (g_Hooks.voice) g_Hooks.voice(speaker, group);
  if (gg.g_SystemSettings[shell::SystemSettings::kVoice] == kVoicesOff || !bank) return 0;
  SoundList* list = nullptr;
  if (!bank->Pick(group, &list)) return 0;
  // Loud voices add 300 to what the caller asks; the normal setting plays it as asked.
  const int32_t base = gg.g_SystemSettings[shell::SystemSettings::kVoice] == 3 ? 300 : 0;
  const int32_t v = base + volume;
  return PlayFromList(list, v < 0 ? v : 0, 0, pitch);
}

void StepMagicCircle(MagicCircle* c, int32_t request, int32_t size, int32_t sparkle) {
  if (!c) return;
  if (!c->visible) {
    if (request) {
      c->counter = 0;
      c->visible = 1;
    }
  } else if (!request) {
    c->visible = 0;
  } else if (++c->counter > 499) {
    c->counter = 0;
  }
  c->size = size;
  c->sparkle = sparkle;
}

int32_t PlayScene(int32_t kind, Entity* argument) {
  if (g_Hooks.playScene) return g_Hooks.playScene(kind, argument);
  return 0;
}

bool CanBeHit(Entity& target, int32_t hitKind) {
  if (!target.isActor) return false;
  const Actor& a = static_cast<const Actor&>(target);
  if (a.noDamage) return false;
  return a.hurtTimer[hitKind & 1] <= 0;
}

void TakeDamage(Entity& target, int32_t damage, int32_t hitKind) {
  if (g_Hooks.takeDamage) {
    g_Hooks.takeDamage(target, damage, hitKind);
    return;
  }
  if (target.isActor) static_cast<Actor&>(target).LoseHp(static_cast<int16_t>(damage));
}

int32_t DamageArea(Entity& attacker, int32_t damage, int32_t marginX, int32_t marginY) {
  if (!gg.g_Combatants) return 0;
  int32_t hit = 0;
  for (Entity* e : *gg.g_Combatants) {
    if (!e || e == &attacker || e->side == attacker.side || e->side == 0) continue;
    if (e->x > attacker.x + attacker.width - 1 + marginX || attacker.x - marginX > e->x + e->width - 1) continue;
    if (e->y > attacker.y + attacker.height - 1 + marginY || attacker.y - marginY > e->y + e->height - 1) continue;
    if (!CanBeHit(*e, 1)) continue;
    TakeDamage(*e, damage, 1);
    hit = 1;
  }
  return hit;
}

int32_t OnPickup(Entity& item) { return g_Hooks.onPickup ? g_Hooks.onPickup(item) : 1; }

void ResetGimmicks(Area* area) {
  if (!area) return;
  area->frameCounter = 0;
  area->wave = 0;
}

void PlaySplash(Entity& e, int32_t liquidKind) {
  e.PlaySoundNear(gg.g_SoundSlots[62], 0, 2000, 0);
  SpawnOwnedEffect(e, liquidKind == 1 ? 8030 : 8031, e.x, ((e.y + e.height - 480) / 320) * 320 + 160, e.facing, 0, 0);
}

int32_t LiquidAt(int32_t px, int32_t py) {
  return gg.g_CurrentArea ? gg.g_CurrentArea->LiquidTypeAt(px, py) : 0;
}

}  // namespace hero

namespace hero {
SpriteSheet* HeroineSheet() { return nullptr; }
SpriteSheet* CompanionSheet() { return nullptr; }
}  // namespace hero
