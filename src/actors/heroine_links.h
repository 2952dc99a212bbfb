// The heroine's and her companions' calls into neighbouring families (effects, shots, voices,
// characters, items, the scene director). Each call goes through one function here so that the
// heroine's code reads the same whichever way the neighbour is reached, and so that tests can
// watch or stand in for a neighbour through the hooks.
#pragma once
#include <cstdint>

class Area;
class Entity;
class MagicCircle;
class VoiceBank;
class Effect;
class Shot;

namespace hero {

// Bumped by every area entry (the heroine is set up again there): code that has just let a
// scene play compares it to see whether the world it was working on still exists.
extern uint32_t g_AreaGeneration;

Effect* SpawnOwnedEffect(Entity& owner, int32_t kind, int32_t x, int32_t y, int32_t facing, int32_t direction,
                         int32_t follow);
Effect* SpawnEffect(int32_t kind, int32_t x, int32_t y, int32_t facing, int32_t direction);
Effect* AttachEffect(Entity& to, int32_t kind);
Effect* SpawnAfterimage(Entity& of, int32_t fadeAfter, int32_t lifetime);
Shot* SpawnShot(int32_t kind, int32_t facing, int32_t heading, int32_t x, int32_t y, int32_t variant, int32_t centreX,
                int32_t side);
// A voice of the bank at the actor's place; 1 when a clip started.
int32_t PlayVoice(Entity& speaker, VoiceBank* bank, int32_t group, int32_t volume, int32_t pitch);
void StepMagicCircle(MagicCircle* circle, int32_t request, int32_t size, int32_t sparkle);
// The scene director's single entry point; the result of a scene.
int32_t PlayScene(int32_t kind, Entity* argument);
// A stomp or a dash hitting a combatant.
bool CanBeHit(Entity& target, int32_t hitKind);
void TakeDamage(Entity& target, int32_t damage, int32_t hitKind);
// Contact damage from the attacker's box widened by the margins to the first combatant of
// another side that can be hit; 1 when something was hit.
int32_t DamageArea(Entity& attacker, int32_t damage, int32_t marginX, int32_t marginY);
// The heroine touching an item; non-zero when the touch was accepted.
int32_t OnPickup(Entity& item);
void ResetGimmicks(Area* area);
void PlaySplash(Entity& e, int32_t liquidKind);
// The liquid type (0-3) of the current area's collision layer at a point; 0 without an area.
int32_t LiquidAt(int32_t px, int32_t py);

// Stand-ins a test (or a neighbour not yet joined) may set for scenes and hits; null means the
// default behaviour. voice only watches: the voice is played all the same.
struct Hooks {
  int32_t (*playScene)(int32_t kind, Entity* argument) = nullptr;
  void (*takeDamage)(Entity& target, int32_t damage, int32_t hitKind) = nullptr;
  void (*voice)(Entity& speaker, int32_t group) = nullptr;
};
extern Hooks g_Hooks;

}  // namespace hero

class SpriteSheet;
namespace hero {
// The heroine's and the spirits' sheets made at start-up (null before: drawn as nothing).
SpriteSheet* HeroineSheet();
SpriteSheet* CompanionSheet();
}  // namespace hero
