/*
 * Small shared steps for the town's conversations, built on the talk calls and the runner's
 * command queue. Marks either run alongside a line or get the screen to themselves.
 */
#include "scripts/town/town_lines.h"

#include "actors/player.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_runner.h"
#include "scripts/talk_lines.h"
#include "world/effect.h"
#include "world/entity.h"
#include "world/entity_pools.h"

namespace town {

void Lines(EventRunner& runner, Entity* speaker, std::initializer_list<const char*> texts) {
  for (const char* text : texts) talk::Say(runner, speaker, text);
}

void MarkOverNextLine(EventRunner& runner, Entity* speaker, talk::Mark mark) {
  // The wait is queued but not run here, so it runs along with the next line. Without an effect
  // nothing is queued.
  if (Effect* e = talk::HoldMark(speaker, mark)) runner.QueueActorCommand(ActorCommand::kWaitGone, e);
}

void HeroineSaysMarked(EventRunner& runner, talk::Mark mark, const char* text) {
  MarkOverNextLine(runner, GetPlayer(), mark);
  talk::HeroineSays(runner, text);
}

void MarkAfterWindow(EventRunner& runner, Entity* entity, talk::Mark mark) {
  runner.ShowMessageWindow(nullptr);
  talk::PlayMark(runner, entity, mark);
}

void WalkHeroineTo(EventRunner& runner, int32_t x, int32_t y, int32_t facing) {
  if (Player* heroine = GetPlayer()) runner.MoveActorWithin(ActorCommand::kWalkTo, *heroine, x, y, facing, kWalkSteps);
}

void RaiseCounter(EventRunner& runner, FlagId flag, int32_t limit, bool wraps) {
  int32_t value = runner.GetFlag(flag);
  // With limit 3 a wrapping counter goes 0, 1, 2, 0, as 3 is never stored; without wrapping it
  // stops at 3.
  if (value < limit) ++value;
  if (wraps && value >= limit) value = 0;
  runner.SetFlag(flag, value, 0);
}

}  // namespace town
