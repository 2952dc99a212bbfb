// The heroine's links to her neighbours. Effects, shots, voices, the magic circle, contact damage
// and items go straight to their own families; where a neighbour's operation is not part of the
// game yet (scenes, the characters' hit rules), the smallest behaviour that keeps play going
// stands in for it here, in one place.
#include "actors/heroine_links.h"

#include "render/costume_colours.h"

#include "actors/magic_circle.h"
#include "shell/game_globals.h"
#include "world/area.h"
#include "world/effect.h"
#include "world/entity_list.h"
#include "world/entity_pools.h"
#include "world/item.h"
#include "world/shot.h"

namespace hero {

uint32_t g_AreaGeneration = 0;
Hooks g_Hooks;

Effect* SpawnOwnedEffect(Entity& owner, int32_t kind, int32_t x, int32_t y, int32_t facing, int32_t direction,
                         int32_t follow) {
  return owner.SpawnOwnedEffect(kind, x, y, facing, direction, follow);
}

Effect* SpawnEffect(int32_t kind, int32_t x, int32_t y, int32_t facing, int32_t direction) {
  return ::SpawnEffect(kind, x, y, facing, direction);
}

Effect* AttachEffect(Entity& to, int32_t kind) { return to.AttachEffect(kind); }

Effect* SpawnAfterimage(Entity& of, int32_t fadeAfter, int32_t lifetime) {
  return of.SpawnAfterimage(fadeAfter, lifetime);
}

Shot* SpawnShot(int32_t kind, int32_t facing, int32_t heading, int32_t x, int32_t y, int32_t variant, int32_t centreX,
                int32_t side) {
  return ::SpawnShot(kind, facing, heading, x, y, variant, centreX, side);
}

int32_t PlayVoice(Entity& speaker, VoiceBank* bank, int32_t group, int32_t volume, int32_t pitch) {
  if (g_Hooks.voice) g_Hooks.voice(speaker, group);
  return speaker.PlayVoice(bank, group, volume, pitch);
}

void StepMagicCircle(MagicCircle* c, int32_t request, int32_t size, int32_t sparkle) {
  UpdateMagicCircle(c, request, size, sparkle);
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
  return attacker.DamageArea(static_cast<int16_t>(damage), marginX, marginY, attacker.side);
}

int32_t OnPickup(Entity& item) {
  // Only items are listed for touching; anything else there has nothing to give.
  for (Item* i : gg.g_ItemPool)
    if (i == &item) return i->OnPickup();
  return 1;
}

void ResetGimmicks(Area* area) {
  if (!area) return;
  area->frameCounter = 0;
  area->wave = 0;
}

void PlaySplash(Entity& e, int32_t liquidKind) {
  e.PlaySoundNear(gg.g_SoundSlots[62], 0, 2000, 0);
  e.SpawnOwnedEffect(liquidKind == 1 ? 8030 : 8031, e.x, ((e.y + e.height - 480) / 320) * 320 + 160, e.facing, 0, 0);
}

int32_t LiquidAt(int32_t px, int32_t py) {
  return gg.g_CurrentArea ? gg.g_CurrentArea->LiquidTypeAt(px, py) : 0;
}

}  // namespace hero

namespace hero {
SpriteSheet* HeroineSheet() { return g_PlayerSheet; }
SpriteSheet* CompanionSheet() { return gg.g_CompanionSheet; }
}  // namespace hero
