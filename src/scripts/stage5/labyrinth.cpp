// The pitch-dark labyrinth: the spirits on the road in, the locked doors, the goblins' inn, and
// the rival witch in its deepest room.
#include <cstdint>

#include "actors/character.h"
#include "actors/player.h"
#include "core/music_slots.h"
#include "scene/events/event_runner.h"
#include "scripts/dispatchers.h"
#include "scripts/scene_steps.h"
#include "scripts/stage4/cast.h"
#include "scripts/stage5/scenes.h"
#include "scripts/story_flags.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "texts/stage5.h"

namespace stage5 {

namespace {
constexpr int32_t kInnGoblins[3] = {50501, 50502, 50503};
constexpr int16_t kNightSteps = 100;
// Goblin 3 keeps the inn's counter, standing on the inn's raised floor (its top at y 3200).
constexpr int32_t kCounterX = 13660, kInnFloorY = 3200;
}  // namespace

void GoblinInn(EventRunner& runner) {
  using enum talk::Who;
  using cast::kGoblin1, cast::kGoblin2, cast::kGoblin3;
  using namespace texts::stage5;
  const cast::Goblins g = cast::FindGoblins(kInnGoblins[0], kInnGoblins[1], kInnGoblins[2]);
  cast::StartTune(kTunePlayful);
  static constexpr talk::Line kInnLines[] = {
      {kGoblin1, INN_G1_AGAIN},
      {kHeroine, INN_HEROINE_RECOGNISES},
      {kGoblin2, INN_G2_GREETS},
      {kGoblin3, INN_G3_SORRY},
      {kGoblin1, INN_G1_HONEST},
      {kHeroine, INN_HEROINE_SURPRISED},
      {kGoblin3, INN_G3_BUSINESS},
      {kGoblin2, INN_G2_SHOP_AND_INN},
      {kGoblin1, INN_G1_REST},
  };
  talk::Play(runner, kInnLines, {g[0], g[1], g[2]});
  talk::CloseWindow(runner);
  runner.FadeOutToGrey(0, kNightSteps, 0);
  runner.RunFrames();
  if (Character* keeper = g[2]) keeper->Relocate(kCounterX, kInnFloorY - keeper->height, keeper->facing, 0);
  runner.FadeInFromGrey(0, kNightSteps, 0);
  runner.RunFrames();
  cast::EndTune(kTunePlayful);
}

void EnterGoblinInn(EventRunner& runner) {
  steps::StopStageTimer();
  runner.FadeInArea(0);
  GoblinInn(runner);
  steps::StartAreaTune();
}

void LeaveGoblinInn(EventRunner& runner) {
  if (steps::AskLeaveArea(runner)) steps::RunStageTimer();
}

void EnterRivalWitchRoom(EventRunner& runner) { story::RunRivalWitchScript(runner, 1); }
void LeaveRivalWitchRoom(EventRunner& runner) { story::RunRivalWitchScript(runner, 0); }

void FirstKeyPicked(EventRunner& runner) {
  // Kept, so that a retry from an older save does not tell it again.
  if (runner.GetFlag(flags::kKeyLesson) != 0) return;
  GiveKeyLesson(runner);
  runner.SetFlag(flags::kKeyLesson, 1, 1);
}

}  // namespace stage5
