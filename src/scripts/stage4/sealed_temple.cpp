// The sealed pit the goblins throw the heroine into, and the way out of the temple with the earth
// spirit: his lesson on breaking blocks and his hint at the dead end.
#include <cstdint>

#include "actors/companion.h"
#include "actors/player.h"
#include "scene/actor_command_slot.h"
#include "scene/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage4/cast.h"
#include "scripts/stage4/scenes.h"
#include "scripts/story_spirits.h"
#include "scripts/talk_lines.h"
#include "texts/stage4.h"
#include "world/entity_pools.h"

namespace stage4 {

namespace {
constexpr int32_t kHeroineWaking = 5;
constexpr int32_t kAhead = 640;
constexpr int32_t kLessonTune = 15;
}  // namespace

void EnterSealedPit(EventRunner& runner) {
  // She wakes at the bottom of the pit alone, with her magic sealed; the earth spirit's touch
  // lifts the seal.
  steps::StopStageTimer();
  if (Player* heroine = GetPlayer()) {
    heroine->DismissCompanions();
    heroine->state = kHeroineWaking;
    heroine->subState = 0;
    heroine->stateTimer = 0;
    heroine->magicLocked = 1;
  }
  runner.FadeInArea(0);
  SealedPitWaking(runner);
  steps::StartAreaTune();
}

void SealedPitWaking(EventRunner& runner) {
  using namespace texts::stage4;
  Player* heroine = GetPlayer();
  if (!heroine) return;
  // She gets up while the first line is read.
  runner.QueueActorCommand(CMD_WAIT_IDLE, heroine);
  talk::HoldMark(heroine, talk::kFlyingDrops);
  talk::HeroineSays(runner, PIT_OUCH);
  talk::DropMark(heroine);
  talk::HeroineSays(runner, PIT_WHERE);
  talk::HoldMark(heroine, talk::kSurprise);
  talk::HeroineSays(runner, PIT_REMEMBER);
  talk::DropMark(heroine);
  // With a spirit to call she tries, and finds her magic drawn away.
  bool canCall = false;
  for (int32_t kind : {story::kWindSpirit, story::kWaterSpirit, story::kFireSpirit})
    canCall = canCall || heroine->FindSpiritSlot(kind) >= 0;
  if (canCall) {
    talk::HeroineSays(runner, PIT_CALL_SPIRIT);
    talk::HeroineSays(runner, HEROINE_SILENCE);
    talk::HoldMark(heroine, talk::kSurprise);
    talk::HeroineSays(runner, PIT_DRAWN_AWAY);
    talk::DropMark(heroine);
    talk::HoldMark(heroine, talk::kFlyingDrops);
    talk::HeroineSays(runner, PIT_NO_MAGIC);
    talk::DropMark(heroine);
  }
  talk::HeroineSays(runner, PIT_FIND_EXIT);
  talk::CloseWindow(runner);
}

void LeaveSealedPit(EventRunner&) { steps::RunStageTimer(); }

void BlockLesson(EventRunner& runner) {
  using namespace texts::stage4;
  cast::StartTune(kLessonTune);
  const story::CalledSpirit earth = cast::CallSpiritAndWait(runner, story::kEarthSpirit, kAhead, 0, story::Facing::Her);
  if (Companion* spirit = earth.spirit) {
    steps::ShowSpeakerIfHigh(runner, spirit);
    talk::Say(runner, spirit, BLOCKS_EARTH_DEEPEST);
    talk::Say(runner, spirit, BLOCKS_EARTH_MY_POWER);
    talk::HeroineSays(runner, BLOCKS_HEROINE_STARS);
    talk::Say(runner, spirit, BLOCKS_EARTH_UP_DOWN);
    talk::Say(runner, spirit, BLOCKS_EARTH_REMEMBER);
    talk::Say(runner, spirit, BLOCKS_EARTH_F8);
    talk::Say(runner, spirit, BLOCKS_EARTH_GAME_OVER);
    talk::Say(runner, spirit, BLOCKS_EARTH_SET_OFF);
    talk::CloseWindow(runner);
    story::SendAway(earth);
  }
  cast::EndTune(kLessonTune);
}

void DeadEnd(EventRunner& runner) {
  using namespace texts::stage4;
  const story::CalledSpirit earth = cast::CallSpiritAndWait(runner, story::kEarthSpirit, kAhead, 0, story::Facing::Her);
  Companion* spirit = earth.spirit;
  if (!spirit) return;
  Player* heroine = GetPlayer();
  talk::HeroineSays(runner, DEADEND_HEROINE_ASK);
  talk::Say(runner, spirit, DEADEND_EARTH_UP);
  talk::HoldMark(heroine, talk::kPuzzled);
  talk::HeroineSays(runner, DEADEND_HEROINE_ABOVE);
  talk::DropMark(heroine);
  talk::Say(runner, spirit, DEADEND_EARTH_BREAK_CLIMB);
  talk::HeroineSays(runner, DEADEND_HEROINE_HARD);
  talk::Say(runner, spirit, DEADEND_EARTH_COLOURED);
  talk::HoldMark(heroine, talk::kSweat);
  talk::HeroineSays(runner, DEADEND_HEROINE_KIND);
  talk::DropMark(heroine);
  talk::HeroineSays(runner, DEADEND_HEROINE_SUM_UP);
  talk::CloseWindow(runner);
  story::SendAway(earth);
}

}  // namespace stage4
