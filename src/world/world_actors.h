// What the world asks of the actors standing in it. The heroine, the characters with their parts
// and the companions are classes of the actors' floor, above the world: the world holds their
// pools but knows them only as entities, and asks the actors for what only their own rules
// decide. The actors answer once their pools are made (actors/actor_pools.h); before that there
// is nobody to place, hurt or wake, and every answer does nothing.
#pragma once
#include <cstdint>

class Entity;
struct CharacterPlacement;
namespace core {
struct ProgressRecord;
}

// How an actor took a hit of contact damage.
enum class ContactHit {
  kNotActor,  // neither the heroine nor a character: the world's own rule applies
  kImmune,    // an actor that cannot be hurt now (safe time, dying, its parent shielded): look on
  kTaken,     // the hit landed and its reaction began
};

class WorldActors {
 public:
  virtual ~WorldActors() = default;

  // The heroine as an entity, null while there is none; and her progress record, null while she
  // carries none of her own.
  virtual Entity* Heroine() { return nullptr; }
  virtual core::ProgressRecord* HeroineProgress() { return nullptr; }
  // Coins she picked up, with their points and magic; false when there is no heroine with a
  // progress record to take them.
  virtual bool GiveCoins(int32_t /*amount*/) { return false; }
  // Whether she crouches now (a rail cart's rider takes the other branch).
  virtual bool Crouching(const Entity& /*heroine*/) { return false; }
  // A spring threw her: a released jump key must not cut the launch short for that many steps.
  virtual void HoldJump(Entity& /*heroine*/, int16_t /*steps*/) {}

  // The character pool's slot as an entity, null when the slot has no record.
  virtual Entity* CharacterAt(int32_t /*slot*/) { return nullptr; }
  // Sets up the first free character slot from a map placement; false when the pool is full.
  virtual bool PlaceCharacter(const CharacterPlacement& /*placement*/) { return false; }
  // The awake rule over the active characters; a boss's parts wake and sleep with it.
  virtual void WakeAndSleepCharacters() {}
  // A combatant overlapping a hit of contact damage: the heroine's hurt reaction or a
  // character's damage rules.
  virtual ContactHit HitByContact(Entity& /*target*/, int16_t /*damage*/) { return ContactHit::kNotActor; }

  // Leaving the area: the boss parts and characters (their links, voices and records freed), the
  // companions, and the heroine taken out of the world, each when the area's unload reaches it.
  virtual void DeactivateCharacters() {}
  virtual void DeactivateCompanions() {}
  virtual void DeactivateHeroine() {}
};

// Never null: the actors' answers, or the do-nothing ones while none are installed.
WorldActors& Actors();
// Installs the actors' answers (null puts the do-nothing ones back).
void SetWorldActors(WorldActors* actors);
