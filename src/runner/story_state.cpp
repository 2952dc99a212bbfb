// --state: the story keys, read from the running game when the state is written.
#include "actors/boss_part.h"
#include "actors/character.h"
#include "actors/companion.h"
#include "actors/player.h"
#include "actors/spirits.h"
#include "runner/pool_count.h"
#include "runner/state_json.h"
#include "runner/story_driver.h"
#include "scene/events/event_runner.h"
#include "core/game_globals.h"
#include "world/effect.h"
#include "world/entity_pools.h"
#include "world/gimmick.h"
#include "world/item.h"
#include "world/shot.h"

namespace runner {
namespace {

// Whether the heroine stands on the boss or on one of its parts.
bool CarriesHer(const Character& boss) {
  const Player* p = GetPlayer();
  if (!p || !p->ridingOn) return false;
  if (p->ridingOn == &boss) return true;
  for (const BossPart* part : boss.parts)
    if (part && p->ridingOn == part) return true;
  return false;
}

void WriteStory(JsonWriter& json) {
  json.Key("active");
  json.BeginObject();
  json.Int("characters", ActiveIn(gg.g_CharacterPool));
  json.Int("items", ActiveIn(gg.g_ItemPool));
  json.Int("gimmicks", ActiveIn(gg.g_GimmickPool));
  json.Int("shots", ActiveIn(gg.g_ShotPool));
  json.Int("effects", ActiveIn(gg.g_EffectPool));
  json.Int("companions", ActiveIn(gg.g_CompanionPool));
  json.EndObject();

  json.Key("flags");
  json.BeginObject();
  if (const EventRunner* r = gg.g_EventRunner)
    for (int32_t id = 0; id < kEventFlagCount; ++id)
      if (const int32_t v = r->GetFlag(static_cast<FlagId>(id)); v != 0) json.Int(std::to_string(id), v);
  json.EndObject();

  json.Key("spirits");
  json.BeginArray();
  for (int32_t slot = 0; slot < core::kUsedSpiritSlots; ++slot) {
    json.BeginObject();
    json.Int("kind", gg.g_Progress.spirits[slot].kind);
    json.Int("pact", hero::SlotHoldsItsSpirit(slot) ? 1 : 0);
    json.EndObject();
  }
  json.EndArray();

  json.Key("inventory");
  json.BeginArray();
  for (int32_t id : gg.g_Progress.inventory)
    if (id != 0) json.Int(id);
  json.EndArray();

  json.Key("boss");
  if (const Character* boss = gg.g_Boss) {
    json.BeginObject();
    json.Int("kind", boss->kind);
    json.Int("hp", boss->hp ? *boss->hp : 0);
    json.Int("x", boss->x);
    json.Int("y", boss->y);
    json.Int("facing", boss->facing);
    // How far right of the heroine it is, centre to centre, and how far on either side: what a
    // route times its jumps by.
    if (const Player* p = GetPlayer()) {
      const int32_t dx = (boss->x + boss->width / 2) - (p->x + p->width / 2);
      json.Int("dx", dx);
      json.Int("far", dx < 0 ? -dx : dx);
      json.Int("toward", (dx > 0) == (boss->facing == 0) ? 1 : 0);  // facing her
      // How far below her feet its top is (negative: above them), for a route to come down on it.
      json.Int("below", boss->y - (p->y + p->height));
    }
    // The move it is making (0 between moves): the bosses go through their moves in a fixed
    // order, which a route waits on.
    json.Int("action", boss->state);
    // Whether it is off the floor: when a stomp can land.
    json.Int("airborne", boss->airborne);
    // Its speed across (negative: leftward): which way a driving boss is going.
    json.Int("vx", boss->vx);
    // Whether she stands on it or on one of its parts (a body that carries her): a route tells
    // being carried from standing on the floor by it, not by her height.
    json.Int("carrying", CarriesHer(*boss) ? 1 : 0);
    // Where it can be hit: the first part that fights for it (the tank's cannon), else the boss
    // itself; how far right of her centre that is, and how far below her feet its top is.
    if (const Player* p = GetPlayer()) {
      const Entity* weak = boss;
      for (const BossPart* part : boss->parts)
        if (part && part->active && part->side != 0) {
          weak = part;
          break;
        }
      json.Int("weak", (weak->x + weak->width / 2) - (p->x + p->width / 2));
      json.Int("weakBelow", weak->y - (p->y + p->height));
    }
    json.EndObject();
  } else {
    json.Null();
  }
  // The spirit slot the spirit key has chosen (-1 none): what a route calls out and sends.
  json.Int("selected", gg.g_Progress.selectedSpirit);
}

}  // namespace

void RegisterStoryState() { RegisterStateWriter(WriteStory); }

}  // namespace runner
