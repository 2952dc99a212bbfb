#include "scripts/town/town_lines.h"

#include "actors/player.h"
#include "scene/actor_command_slot.h"
#include "scene/event_runner.h"
#include "scripts/talk_lines.h"
#include "world/effect.h"
#include "world/entity.h"
#include "world/entity_pools.h"

namespace town {

void Lines(EventRunner& runner, Entity* speaker, std::initializer_list<const char*> texts) {
  for (const char* text : texts) talk::Say(runner, speaker, text);
}

void MarkOverNextLine(EventRunner& runner, Entity* speaker, int32_t mark) {
  if (Effect* e = talk::HoldMark(speaker, mark)) runner.QueueActorCommand(CMD_WAIT_GONE, e);
}

void HeroineSaysMarked(EventRunner& runner, int32_t mark, const char* text) {
  MarkOverNextLine(runner, GetPlayer(), mark);
  talk::HeroineSays(runner, text);
}

void MarkAfterWindow(EventRunner& runner, Entity* entity, int32_t mark) {
  runner.ShowMessageWindow(nullptr);
  talk::PlayMark(runner, entity, mark);
}

void WalkHeroineTo(EventRunner& runner, int32_t x, int32_t y, int32_t facing) {
  Player* heroine = GetPlayer();
  if (!heroine) return;
  runner.QueueActorMove(CMD_WALK_TO, heroine, x, y, facing, nullptr);
  auto walking = [&] {
    for (const ActorCommandSlot& s : runner.actorCommands)
      if (s.command != 0 && s.actor == heroine) return true;
    return false;
  };
  // A wait of n steps ends as its n-th step begins, before the world and the orders move: each
  // wait of two lets one step of both run.
  for (int32_t step = 0; step < kWalkSteps && walking(); ++step) {
    runner.WaitFrames(2);
    runner.RunFrames();
  }
  if (!walking()) return;
  for (ActorCommandSlot& s : runner.actorCommands)
    if (s.actor == heroine) s.command = 0;
  heroine->ClearCommands();
  heroine->vx = heroine->vy = 0;
  heroine->Relocate(x, y, facing, 0);
}

void RaiseCounter(EventRunner& runner, int32_t flag, int32_t limit, bool wraps) {
  int32_t value = runner.GetFlag(flag);
  if (value < limit) ++value;
  if (wraps && value >= limit) value = 0;
  runner.SetFlag(flag, value, 0);
}

}  // namespace town
