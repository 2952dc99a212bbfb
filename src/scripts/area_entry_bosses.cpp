// The boss rooms: on every entry the boss is set up in silence and the room comes into view;
// the first time, the boss and the heroine meet in a conversation; then the boss tune starts and
// the camera frames the heroine and the boss together until the boss is gone.
#include <algorithm>
#include <cstdint>

#include "actors/character.h"
#include "actors/player.h"
#include "scene/actor_command_slot.h"
#include "scene/event_runner.h"
#include "scripts/area_entry_internal.h"
#include "shell/bgm.h"
#include "shell/game.h"
#include "shell/game_globals.h"
#include "shell/sound_list.h"
#include "shell/sound_slots.h"
#include "world/area.h"
#include "world/collision.h"
#include "world/map_grid.h"
#include "world/entity.h"
#include "world/entity_pools.h"

namespace {

enum : int32_t { kKingSlimeMet = 203, kGhostFishMet = 220, kSalamanderMet = 241, kTankMet = 266 };

constexpr int32_t kHeavyLandingSound = 11;
constexpr int32_t kHealItem = 2040, kMagicItem = 2041;
constexpr int32_t kSalamanderFighting = 29;
// The tank's box top when its bottom is on the track line of row 12 (the cell's middle).
constexpr int32_t kTankTop = 12 * 320 + 160 - 960;

// The items that rise out of the lava as the Salamander weakens: where, and at what share of its
// hit points.
struct Trigger {
  int32_t item, x, y, hpPercent;
};
constexpr Trigger kSalamanderTriggers[] = {
    {kMagicItem, 5600, 1920, 90},
    {kMagicItem, 6400, 1920, 70},
    {kHealItem, 3200, 1920, 50},
    {kMagicItem, 4800, 1920, 30},
};

}  // namespace

namespace entry {

void KeepInRoom(const Entity& actor, int32_t& x, int32_t& y) {
  const Area* room = gg.g_CurrentArea;
  if (!room) return;
  x = std::clamp(x, 0, std::max(0, room->width - actor.width));
  y = std::clamp(y, 0, std::max(0, room->height - actor.height - kFloorCell));
  // Nor with its feet in a floor thicker than one cell: an actor the map stops stands on the
  // first cell under its middle that stops it, or it could neither fall nor walk.
  if (!actor.hitsMap) return;
  const int32_t column = (x + actor.width / 2) / kFloorCell;
  for (int32_t row = y / kFloorCell; row * kFloorCell < y + actor.height; ++row) {
    const MapCell* cell = GridCell(column, row, 0);
    if (cell && collision::BlockStops(actor.mapClass, cell->block, true)) {
      y = std::max(0, row * kFloorCell - actor.height);
      return;
    }
  }
}

void MoveInto(EventRunner& runner, int32_t command, Entity& actor, int32_t x, int32_t y, int32_t facing) {
  KeepInRoom(actor, x, y);
  runner.QueueActorMove(command, &actor, x, y, facing, nullptr);
  auto slot = [&]() -> ActorCommandSlot* {
    for (ActorCommandSlot& s : runner.actorCommands)
      if (s.command != 0 && s.actor == &actor) return &s;
    return nullptr;
  };
  // Step by step, so that an actor that cannot make the move does not hold the scene for ever.
  for (int32_t step = 0; step < kMoveIntoSteps && slot(); ++step) {
    runner.WaitFrames(1);
    runner.RunFrames();
  }
  if (ActorCommandSlot* s = slot()) {
    s->command = 0;
    actor.ClearCommands();
    actor.vx = actor.vy = 0;
    actor.Relocate(x, y, facing, 0);
  }
}

}  // namespace entry

Character* EventRunner::SetUpBoss(int32_t kind, int32_t x, int32_t y) {
  PlayMusic(nullptr, 0);
  // A room whose map already places its boss uses that one: a second would fight beside it.
  Character* boss = nullptr;
  for (Character* c : gg.g_CharacterPool)
    if (c && c->active && c->kind == kind) {
      boss = c;
      break;
    }
  if (!boss) boss = SpawnCharacter(5001, kind, 0, x, y, 0, nullptr, 0);
  if (boss) {
    // Rooms smaller than the place asked for keep the boss inside them.
    entry::KeepInRoom(*boss, x, y);
    boss->Relocate(x, y, 0, 0);
  }
  if (boss) {
    boss->ClearCommands();
    // Unhurt while the entry plays; the scene director lifts it when the scene ends.
    boss->noDamage = 1;
    gg.g_Boss = boss;
  }
  FadeInArea(0);
  return boss;
}

void EventRunner::EnterBossRoom(int32_t areaId) {
  switch (areaId) {
    case 10301: {
      // The King Slime drops in from the top of the room and lands with a thud that makes her
      // jump and shakes the view.
      SoundList* thud = SoundSlot(gg.g_SoundSlots, kHeavyLandingSound);
      if (thud) thud->EnsureLoaded();
      Character* slime = SetUpBoss(6810, 4800, 0);
      if (slime) {
        QueueActorCommand(CMD_WAIT_LANDED, slime);
        RunFrames();
        if (thud) slime->PlaySoundNear(thud, 0, 2000, 0);
      }
      if (Player* heroine = GetPlayer()) heroine->vy = -800;
      ShakeCamera(0, 0, -160, 160, 16, 0, 80);
      RunFrames();
      if (GetFlag(kKingSlimeMet) == 0) {
        RunKingSlimeMeetingScene();
        SetFlag(kKingSlimeMet, 1, 1);
      }
      break;
    }
    case 20401:
      SetUpBoss(6820, 4800, 5200);
      if (GetFlag(kGhostFishMet) == 0) {
        RunGhostFishMeetingScene();
        SetFlag(kGhostFishMet, 1, 1);
      }
      break;
    case 30501: {
      // Below the view, in the lava, until it comes up to fight.
      Character* salamander = SetUpBoss(6830, 6400, 10000);
      if (g_Game)
        for (const Trigger& t : kSalamanderTriggers) g_Game->AddBossTrigger(t.item, t.x, t.y, t.hpPercent);
      if (GetFlag(kSalamanderMet) == 0) {
        RunSalamanderMeetingScene();
        SetFlag(kSalamanderMet, 1, 1);
      } else if (salamander) {
        entry::MoveInto(*this, CMD_FLY_TO, *salamander, 3000, 5600, 0);
      }
      if (salamander) {
        salamander->state = kSalamanderFighting;
        salamander->subState = 0;
        salamander->stateTimer = 0;
      }
      break;
    }
    case 40601:
      // The first time the tank rolls in from further right while the goblins show it off. It
      // stands with its bottom on the track that runs above the room's floor.
      if (GetFlag(kTankMet) == 0) {
        hudHidden = 1;
        SetUpBoss(6840, 9600, kTankTop);
        RunGoblinTankMeetingScene();
        SetFlag(kTankMet, 1, 1);
      } else {
        SetUpBoss(6840, 8120, kTankTop);
      }
      break;
    default: return;
  }
  StartRequestedBgm();
  if (Player* heroine = GetPlayer()) heroine->bossFraming = 1;
}
