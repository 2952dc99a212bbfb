// Turning an overlap into damage: the heroine's own hurt reaction (knock-back, safe time or
// knock-out) and every other combatant's hit through the characters' damage rules, both the
// actors' (actors/world_answers.cpp).
#include "core/game_globals.h"
#include "world/entity.h"
#include "world/entity_list.h"
#include "world/world_actors.h"

int32_t Entity::DamageArea(int16_t damage, int32_t marginX, int32_t marginY, int32_t exceptSide) {
  EntityList* combatants = gg.g_Combatants;
  if (!combatants) return 0;
  for (Entity* c : *combatants) {
    if (!c || c == this || c->side == 0 || c->side == exceptSide) continue;
    const bool overlap = y - marginY <= c->y + c->height - 1 && y + height + marginY - 1 >= c->y &&
                         x - marginX <= c->x + c->width - 1 && x + width + marginX - 1 >= c->x;
    if (!overlap) continue;
    if (damage == 0) return 1;  // a pure overlap test also reports the immune and the dying
    // The heroine's hurt reaction and the characters' damage rules are the actors' own.
    const ContactHit hit = Actors().HitByContact(*c, damage);
    if (hit == ContactHit::kImmune) continue;
    if (hit == ContactHit::kTaken) return 1;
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
