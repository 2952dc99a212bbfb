// The sealed pit the goblins throw the heroine into, and the way out of the temple with the earth
// spirit: his lesson on breaking blocks and his hint at the dead end.
#include <cstdint>

#include "actors/companion.h"
#include "actors/player.h"
#include "core/music_slots.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage4/cast.h"
#include "scripts/stage4/scenes.h"
#include "scripts/story_spirits.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "texts/stage4.h"
#include "world/entity_pools.h"

namespace stage4 {

namespace {
constexpr int32_t kHeroineWaking = 5;
constexpr int32_t kAhead = 640;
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
  using enum talk::Who;
  using namespace texts::stage4;
  Player* heroine = GetPlayer();
  if (!heroine) return;
  // She gets up while the first line is read.
  runner.QueueActorCommand(ActorCommand::kWaitIdle, heroine);
  static constexpr talk::Line kPitLines[] = {
      {.who = kHeroine, .text = PIT_OUCH, .mark = talk::kFlyingDrops},
      {kHeroine, PIT_WHERE},
      {.who = kHeroine, .text = PIT_REMEMBER, .mark = talk::kSurprise},
  };
  talk::Play(runner, kPitLines);
  // With a spirit to call she tries, and finds her magic drawn away.
  bool canCall = false;
  for (int32_t kind : {story::kWindSpirit, story::kWaterSpirit, story::kFireSpirit})
    canCall = canCall || heroine->FindSpiritSlot(kind) >= 0;
  if (canCall) {
    static constexpr talk::Line kPitLines2[] = {
        {kHeroine, PIT_CALL_SPIRIT},
        {kHeroine, HEROINE_SILENCE},
        {.who = kHeroine, .text = PIT_DRAWN_AWAY, .mark = talk::kSurprise},
        {.who = kHeroine, .text = PIT_NO_MAGIC, .mark = talk::kFlyingDrops},
    };
    talk::Play(runner, kPitLines2);
  }
  talk::HeroineSays(runner, PIT_FIND_EXIT);
  talk::CloseWindow(runner);
}

void LeaveSealedPit(EventRunner&) { steps::RunStageTimer(); }

void BlockLesson(EventRunner& runner) {
  using enum talk::Who;
  constexpr talk::Who kSpirit = talk::Who::kFirst;
  using namespace texts::stage4;
  cast::StartTune(kTuneTender);
  const story::CalledSpirit earth =
      cast::CallSpiritAndWait(runner, story::kEarthSpirit, kAhead, 0, story::Facing::kHer);
  if (Companion* spirit = earth.spirit) {
    steps::ShowSpeakerIfHigh(runner, spirit);
    static constexpr talk::Line kBlocksLines[] = {
        {kSpirit, BLOCKS_EARTH_DEEPEST},
        {kSpirit, BLOCKS_EARTH_MY_POWER},
        {kHeroine, BLOCKS_HEROINE_STARS},
        {kSpirit, BLOCKS_EARTH_UP_DOWN},
        {kSpirit, BLOCKS_EARTH_REMEMBER},
        {kSpirit, BLOCKS_EARTH_F8},
        {kSpirit, BLOCKS_EARTH_GAME_OVER},
        {kSpirit, BLOCKS_EARTH_SET_OFF},
    };
    talk::Play(runner, kBlocksLines, {spirit});
    talk::CloseWindow(runner);
    story::SendAway(earth);
  }
  cast::EndTune(kTuneTender);
}

void DeadEnd(EventRunner& runner) {
  using enum talk::Who;
  constexpr talk::Who kSpirit = talk::Who::kFirst;
  using namespace texts::stage4;
  const story::CalledSpirit earth =
      cast::CallSpiritAndWait(runner, story::kEarthSpirit, kAhead, 0, story::Facing::kHer);
  Companion* spirit = earth.spirit;
  if (!spirit) return;
  static constexpr talk::Line kDeadendLines[] = {
      {kHeroine, DEADEND_HEROINE_ASK},
      {kSpirit, DEADEND_EARTH_UP},
      {.who = kHeroine, .text = DEADEND_HEROINE_ABOVE, .mark = talk::kPuzzled},
      {kSpirit, DEADEND_EARTH_BREAK_CLIMB},
      {kHeroine, DEADEND_HEROINE_HARD},
      {kSpirit, DEADEND_EARTH_COLOURED},
      {.who = kHeroine, .text = DEADEND_HEROINE_KIND, .mark = talk::kSweat},
      {kHeroine, DEADEND_HEROINE_SUM_UP},
  };
  talk::Play(runner, kDeadendLines, {spirit});
  talk::CloseWindow(runner);
  story::SendAway(earth);
}

}  // namespace stage4
