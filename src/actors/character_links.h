// The characters' calls into neighbouring families (shots, effects, voices, the scene director,
// the heroine's damage). They go through this one place so that the character code reads the
// same however the neighbour is reached, and so that tests can watch a neighbour.
#pragma once
#include <cstdint>

class Entity;
class Effect;
class Shot;
class VoiceBank;
class Character;

namespace chars {

Shot* SpawnShot(int32_t kind, int32_t facing, int32_t heading, int32_t x, int32_t y, int32_t variant, int32_t centreX,
                int32_t side);
Effect* SpawnOwnedEffect(Entity& owner, int32_t kind, int32_t x, int32_t y, int32_t facing, int32_t direction,
                         int32_t follow);
Effect* SpawnAfterimage(Entity& of, int32_t fadeAfter, int32_t lifetime);
int32_t PlayVoice(Entity& speaker, VoiceBank* bank, int32_t group, int32_t volume, int32_t pitch);
// The scene director's entry point; the scene's result.
int32_t PlayScene(int32_t kind, Entity* argument);
// True while a queued scene still needs this record: its slot must not be handed out.
bool ReservedForScene(const Entity* e);
// Puts the characters' update and stage behaviour into the world's call table, and their damage
// under the heroine's stomps (done once at start-up).
void JoinWorld();
// The liquid type 0-3 of the current area at a point; 0 without an area.
int32_t LiquidAt(int32_t px, int32_t py);
// The character record of an entity of the character or boss-part pool, else null.
Character* AsCharacter(Entity* e);
// Whether a hit of that kind can land now (no damage flag, stomp-proof, hurt timer, dying, a
// parent that cannot be hit).
bool CanBeHit(Entity& target, int32_t hitKind);
// One hit on any combatant: characters take it themselves, the heroine through her own damage.
void Hit(Entity& target, int32_t damage, int32_t hitKind);
// Contact damage: the first combatant of a side other than exceptSide that overlaps the box
// widened by the margins (negative margins shrink it) and can be hit takes the damage; at most
// one per call. 1 when one was hit.
int32_t DamageArea(Entity& attacker, int32_t damage, int32_t marginX, int32_t marginY, int32_t exceptSide);

// Watches for tests: null means the game's own behaviour.
struct Hooks {
  int32_t (*playScene)(int32_t kind, Entity* argument) = nullptr;
  void (*hitOther)(Entity& target, int32_t damage, int32_t hitKind) = nullptr;
};
extern Hooks g_Hooks;

}  // namespace chars
