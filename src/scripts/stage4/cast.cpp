/*
 * Gives scene scripts their shared steps: calling a spirit, setting up three goblins, changing the
 * tune and moving actors. Order only queues a move in the runner's command slots, so a script
 * gives its orders and then calls WaitForOrders when the scene must not go on before they end.
 * That call runs the frames and leaves the slots empty for the next orders.
 */
#include "scripts/stage4/cast.h"

#include "actors/character.h"
#include "actors/companion.h"
#include "actors/player.h"
#include "platform/midi_track.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_runner.h"
#include "scripts/scene_steps.h"
#include "core/bgm.h"
#include "core/game_globals.h"
#include "texts/goblins.h"
#include "world/effect.h"
#include "world/entity.h"
#include "world/entity_pools.h"

namespace cast {

namespace {
constexpr int32_t kGoblinColour = 0x008000;
constexpr int32_t kGoblinVoices[3] = {1000, 5000, 3000};
const char* const kGoblinPlates[3] = {texts::goblins::GOBLIN_1, texts::goblins::GOBLIN_2,
                                      texts::goblins::GOBLIN_3};

bool Busy(const EventRunner& runner) {
  for (const ActorCommandSlot& s : runner.Playing().actorCommands)
    if (s.command != ActorCommand::kNone) return true;
  return false;
}
}  // namespace

story::CalledSpirit CallSpiritAndWait(EventRunner& runner, int32_t kind, int32_t ahead, int32_t above,
                                      story::Facing facing) {
  // Heights grow downwards, so 240 above her becomes an offset of -240. When no spirit comes there
  // is no wait, and the caller gets the null spirit.
  const story::CalledSpirit called = story::SummonSpirit(runner, kind, ahead, -above, facing);
  if (called.spirit) WaitForOrders(runner);
  return called;
}

void NameGoblin(Entity* goblin, int which) {
  if (!goblin || which < 0 || which > 2) return;
  goblin->SetTalkInfo(kGoblinPlates[which], kGoblinColour, kGoblinVoices[which], goblin->markerX, goblin->markerY);
}

Goblins FindGoblins(int32_t first, int32_t second, int32_t third) {
  Goblins goblins{AsCharacter(FindEntityById(first)), AsCharacter(FindEntityById(second)),
                  AsCharacter(FindEntityById(third))};
  for (int i = 0; i < 3; ++i) NameGoblin(goblins[i], i);
  return goblins;
}

void StartTune(int32_t slot) {
  // Stops the old tune before the checks, so the silent demo and an empty slot end in silence.
  PlayMusic(nullptr, 1);
  if (gg.g_GameMode == kGameModeSilentDemo) return;
  MidiTrack* tune = gg.g_MusicSlots[slot];
  if (!tune) return;
  LoadMusic(tune);
  PlayMusic(tune, 1);
}

void EndTune(int32_t slot) {
  PlayMusic(nullptr, 0);
  if (MidiTrack* tune = gg.g_MusicSlots[slot]) UnloadMusic(tune);
}


void Face(Entity* actor, int32_t facing) {
  if (actor) actor->facing = facing;
}




void Order(EventRunner& runner, ActorCommand command, Entity* actor, int32_t x, int32_t y, int32_t facing) {
  if (!actor || !actor->active) return;
  // Adjusts x and y before they are queued, so a late actor is also relocated inside the room.
  steps::KeepInRoom(*actor, x, y);
  runner.QueueActorMove(command, actor, x, y, facing, nullptr);
}

void WaitForOrders(EventRunner& runner, int32_t maxSteps) {
  // Step by step, so that an actor that cannot make its move does not hold the scene for ever.
  // A wait of n frames ends on the n-th step before that step moves anything: two frames is one
  // step of the world.
  for (int32_t step = 0; step < maxSteps && Busy(runner); ++step) {
    runner.WaitFrames(EventRunner::kFramesPerWorldStep);
    runner.RunFrames();
  }
  // Settles what is left after maxSteps. Walks and runs of active actors end at their ordered
  // place; other commands, such as a wait for landing, are simply dropped. A slot left set would
  // keep Busy true and hold up the next wait too.
  for (ActorCommandSlot& s : runner.Playing().actorCommands) {
    if (s.command == ActorCommand::kNone) continue;
    Entity* a = s.actor;
    if (a && a->active && (s.command == ActorCommand::kWalkTo || s.command == ActorCommand::kRunTo)) {
      a->ClearCommands();
      a->vx = a->vy = 0;
      a->Relocate(s.x, s.y, s.facing, 0);
    }
    s.command = ActorCommand::kNone;
  }
}

}  // namespace cast
