// The key lesson: the water spirit comes to the heroine's side and explains keys and doors. A
// heroine without the water spirit (or with no room left in the companion pool for it) hears
// the same lesson from the narration instead.
#include <cstdint>

#include "actors/companion.h"
#include "actors/player.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_runner.h"
#include "scripts/conversation.h"
#include "scripts/scene_steps.h"
#include "scripts/stage5/scenes.h"
#include "scripts/story_spirits.h"
#include "texts/touch.h"
#include "world/entity_pools.h"

namespace {

// In front of the heroine and a little higher, facing her.
constexpr int32_t kAheadX = 640, kAboveY = -80;

}  // namespace

namespace stage5 {

void GiveKeyLesson(EventRunner& runner) {
  using enum talk::Who;
  constexpr talk::Who kSpirit = talk::Who::kFirst;
  Player* heroine = GetPlayer();
  if (!heroine) return;
  heroine->vx = 0;

  Companion* spirit = nullptr;
  const int32_t facingHer = heroine->MirrorByFacing(0);
  const int32_t made = heroine->SummonCompanion(story::kWaterSpirit, &spirit,
                                                heroine->x + heroine->SignByFacing(kAheadX), heroine->y + kAboveY,
                                                facingHer);
  if (spirit && made) {
    // Near a wall the place ahead of her may lie outside the room.
    int32_t x = spirit->x, y = spirit->y;
    steps::KeepInRoom(*spirit, x, y);
    spirit->Relocate(x, y, facingHer, 0);
    spirit->SetAction(CompanionAction::kAppear);
    runner.QueueActorCommand(ActorCommand::kWaitIdle, spirit);
    runner.RunFrames();
  } else if (spirit) {
    runner.QueueActorMove(ActorCommand::kWalkToNear, spirit, kAheadX, kAboveY, facingHer, heroine);
    runner.RunFrames();
    // Out of magic, she may have lost it on its way.
    if (!spirit->active) spirit = nullptr;
  }

  if (!spirit) {
    steps::Line(runner, heroine, texts::touch::KEY_FOUND);
    runner.ShowNotice(texts::touch::KEY_NOTE_OPENS_A_DOOR);
    runner.ShowNotice(texts::touch::KEY_NOTE_HOW_TO_USE);
    runner.ShowNotice(texts::touch::KEY_NOTE_USED_UP);
    runner.ShowNotice(texts::touch::KEY_NOTE_THIS_STAGE_ONLY);
    steps::Line(runner, heroine, texts::touch::KEY_WILL_TRY);
    return;
  }

  steps::ShowSpeakerIfHigh(runner, spirit);
  static constexpr talk::Line kKeyLines[] = {
      {.who = kHeroine, .text = texts::touch::KEY_FOUND, .way = talk::Way::kPlain},
      {.who = kSpirit, .text = texts::touch::KEY_OPENS_A_DOOR, .way = talk::Way::kPlain},
      {.who = kSpirit, .text = texts::touch::KEY_HOW_TO_USE, .way = talk::Way::kPlain},
      {.who = kSpirit, .text = texts::touch::KEY_USED_UP, .way = talk::Way::kPlain},
      {.who = kSpirit, .text = texts::touch::KEY_THIS_STAGE_ONLY, .way = talk::Way::kPlain},
      {.who = kHeroine, .text = texts::touch::KEY_WILL_TRY, .way = talk::Way::kPlain},
  };
  talk::Play(runner, kKeyLines, {spirit});
  // Only the spirit called for the lesson leaves; one already out keeps following her.
  if (made) spirit->SetAction(CompanionAction::kVanish);
}

}  // namespace stage5
