// Actor orders: standing orders that write an actor's command words each step, as the player's
// input would, until the actor has got where it was sent.
#include <cstdlib>

#include "platform/midi_track.h"
#include "scene/events/event_runner.h"
#include "core/game_globals.h"
#include "world/entity.h"

namespace {

constexpr int32_t kArrival = 160;  // 16 pixels on each axis, on the box corner

// Null for an entity that is no actor, so SetMove and SetVertical do nothing to it; the isActor
// test is also what makes the cast valid.
CommandWords* Commands(Entity* e) { return e->isActor ? &static_cast<Actor*>(e)->commands : nullptr; }

void SetMove(Entity* e, int32_t value) {
  if (CommandWords* c = Commands(e)) c->move = value;
}

void SetVertical(Entity* e, int32_t value) {
  if (CommandWords* c = Commands(e)) c->vertical = value;
}

}  // namespace

void EventRunner::QueueActorMove(ActorCommand command, Entity* actor, int32_t x, int32_t y, int32_t facing,
                                 Entity* reference) {
  // The old order is freed before a slot is looked for, so an actor holds one order at most, and
  // one that already had an order finds room even in a full table.
  for (ActorCommandSlot& slot : playing_.actorCommands)
    if (slot.command != ActorCommand::kNone && slot.actor == actor) slot.command = ActorCommand::kNone;
  for (ActorCommandSlot& slot : playing_.actorCommands) {
    if (slot.command != ActorCommand::kNone) continue;
    slot = ActorCommandSlot{actor, command, facing, x, y, 0, reference};
    break;
  }
  playing_.waitState = WaitState::kActors;
}

void EventRunner::MoveActorWithin(ActorCommand command, Entity& actor, int32_t x, int32_t y, int32_t facing,
                                  int32_t maxSteps) {
  QueueActorMove(command, &actor, x, y, facing, nullptr);
  // Looked up again each time, because the order frees its slot from inside RunFrames when it is
  // done.
  auto order = [&]() -> ActorCommandSlot* {
    for (ActorCommandSlot& s : playing_.actorCommands)
      if (s.command != ActorCommand::kNone && s.actor == &actor) return &s;
    return nullptr;
  };
  for (int32_t step = 0; step < maxSteps && order(); ++step) {
    // While a scene is being skipped RunFrames returns at once, so the rounds run out without a
    // step and the actor is put at its place below.
    WaitFrames(kFramesPerWorldStep);
    RunFrames();
  }
  if (ActorCommandSlot* s = order()) {
    s->command = ActorCommand::kNone;
    // The last step's command words and speed would otherwise carry the actor on from the place it
    // is put at.
    actor.ClearCommands();
    actor.vx = actor.vy = 0;
    actor.Relocate(x, y, facing, 0);
  }
}

void EventRunner::QueueActorCommand(ActorCommand command, Entity* actor) {
  QueueActorMove(command, actor, 0, 0, 0, nullptr);
}

void EventRunner::StepActorCommand(ActorCommandSlot* slot) {
  Entity* a = slot->actor;
  // An actor that left the world (a spirit sent away, a character removed) can carry out no
  // order: waiting on it would hold the scene for ever. Waiting for it to be gone is done.
  if (!a || !a->active) {
    slot->command = ActorCommand::kNone;
    return;
  }
  switch (slot->command) {
    case ActorCommand::kWaitLanded:
      if (!a->airborne && !a->asleep) slot->command = ActorCommand::kNone;
      return;
    case ActorCommand::kStop:
      if (a->vx != 0) SetMove(a, cmd::kNone);
      else slot->command = ActorCommand::kNone;
      return;
    case ActorCommand::kWaitIdle:
      if (a->state == 0) slot->command = ActorCommand::kNone;
      return;
    case ActorCommand::kWaitGone:
      if (!a->active) slot->command = ActorCommand::kNone;
      return;
    // This order does not end by itself while the actor is in the world. Pace 0 walks, 1 runs, and
    // 2 gives no move command, so that an actor still faster than 200 slows down before it walks
    // again.
    case ActorCommand::kTitleWalk: {
      const MidiTrack* tune = gg.g_CurrentBgm;
      const bool directMusic = gg.g_SystemSettings[core::SystemSettings::kMusic] == 1;
      int32_t pace = 0;
      if (directMusic) {
        bool run = !tune;
        if (tune && tune->backEnd == 0) {
          const int32_t t = tune->GetSeek();
          run = (t >= 28000 && t < 52000) || (t >= 76000 && t < 100000);
        }
        pace = run ? 1 : (a->vx > 200 ? 2 : 0);
      }
      slot->progress = pace;
      SetMove(a, pace == 0 ? cmd::kRight : pace == 1 ? cmd::kRunRight : cmd::kNone);
      // Sends the walker back by a fixed distance, so x stays bounded: 60010 becomes 8810.
      if (a->x > 60000) a->x -= 51200;
      return;
    }
    case ActorCommand::kWalkTo:
    case ActorCommand::kFlyTo:
    case ActorCommand::kFlyToAndStop:
    case ActorCommand::kRunTo:
    case ActorCommand::kWalkToNear: break;
    default: slot->command = ActorCommand::kNone; return;
  }

  int32_t tx = slot->x, ty = slot->y;
  if (slot->command == ActorCommand::kWalkToNear) {
    const Entity* ref = slot->reference ? slot->reference : a;
    // The offset is mirrored with the reference's facing and worked out anew each step, so the
    // target moves with it. With an x offset of -640 and the reference at 10000, the target is
    // 9360 when it faces right and 10640 when it faces left.
    tx = ref->facing == 1 ? ref->x + slot->x : ref->x - slot->x;
    ty = ref->y + slot->y;
  }
  const bool running = slot->command == ActorCommand::kRunTo;
  const bool flies = slot->command == ActorCommand::kFlyTo || slot->command == ActorCommand::kFlyToAndStop ||
                     slot->command == ActorCommand::kWalkToNear;
  // Walk and run orders do not steer the height, yet they too end only when it fits: sent to a
  // place 160 or more above or below, the actor keeps its order.
  const bool atHeight = std::abs(a->y - ty) < kArrival;
  if (flies) {
    if (atHeight) {
      SetVertical(a, cmd::kNone);
      if (slot->command == ActorCommand::kFlyToAndStop) a->vy = 0;
    } else {
      SetVertical(a, a->y < ty ? cmd::kDown : cmd::kUp);
    }
  }
  if (std::abs(a->x - tx) < kArrival) {
    // A walker is turned here, so the facing test below holds at once. A runner keeps its own
    // facing and, if that is the wrong one, is given a walk command towards the wanted side
    // instead of ending.
    if (!running) {
      a->vx = 0;
      a->facing = slot->facing;
    }
    if (a->facing == slot->facing) {
      SetMove(a, cmd::kNone);
      if (atHeight) {
        SetVertical(a, cmd::kNone);
        slot->command = ActorCommand::kNone;
      }
    } else {
      SetMove(a, slot->facing == 0 ? cmd::kLeft : cmd::kRight);
    }
  } else if (a->x < tx) {
    SetMove(a, running ? cmd::kRunRight : cmd::kRight);
  } else {
    SetMove(a, running ? cmd::kRunLeft : cmd::kLeft);
  }
}
