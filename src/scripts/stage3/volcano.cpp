// The volcano: the fire-magic lesson, the cliff, the Salamander in its lava and the fire spirit
// waiting in its room.
#include <cstdint>

#include "actors/character.h"
#include "actors/companion.h"
#include "actors/spirits.h"
#include "scene/actor_command_slot.h"
#include "scene/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage3/scenes.h"
#include "scripts/story_flags.h"
#include "scripts/story_spirits.h"
#include "shell/game.h"
#include "shell/game_globals.h"
#include "shell/transition_request.h"
#include "texts/area_exit.h"

namespace stage3 {

namespace {

constexpr int32_t kSalamander = 6830;
constexpr int32_t kSalamanderFighting = 29;

// The items that rise out of the lava as the Salamander weakens: where, and at what share of its
// hit points.
constexpr steps::BossTrigger kSalamanderTriggers[] = {
    {steps::kMagicRefill, 5600, 1920, 90},
    {steps::kMagicRefill, 6400, 1920, 70},
    {steps::kHeartRefill, 3200, 1920, 50},
    {steps::kMagicRefill, 4800, 1920, 30},
};

// Where the Salamander comes up to fight.
void RiseToFight(EventRunner& runner, Character& salamander) {
  steps::MoveInto(runner, CMD_FLY_TO, salamander, 3000, 5600, 0);
}

}  // namespace

// Stand-ins until their lines are written.
void CliffAdvice(EventRunner&) {}
void VolcanoEntranceRemark(EventRunner&) {}
void FireMagicLesson(EventRunner& runner) { runner.FadeInArea(1); }
// Stand-in: the Salamander rises out of the lava to where it fights.
void SalamanderMeeting(EventRunner& runner) {
  if (Character* salamander = gg.g_Boss) RiseToFight(runner, *salamander);
}
// Stand-in: the fire spirit waiting in its room goes with her.
void FireSpiritMeeting(EventRunner& runner) {
  story::JoinSpirit(runner, story::kFireSpirit, texts::area_exit::FIRE_SPIRIT_JOINS);
}

void EnterFireSpiritRoom(EventRunner& runner) {
  steps::StopStageTimer();
  // The fire spirit waits in its room for the exit scene, where it joins her.
  Companion* spirit = nullptr;
  SpawnCompanion(story::kFireSpirit, 10240, 4160, 0, &spirit);
  steps::EnterPlainly(runner);
}

void EnterSalamanderRoom(EventRunner& runner) {
  // Below the view, in the lava, until it comes up to fight.
  Character* salamander = steps::SetUpBoss(runner, kSalamander, 6400, 10000);
  steps::AddBossTriggers(kSalamanderTriggers);
  if (runner.GetFlag(flags::kSalamanderMet) == 0) {
    SalamanderMeeting(runner);
    runner.SetFlag(flags::kSalamanderMet, 1, 1);
  } else if (salamander) {
    RiseToFight(runner, *salamander);
  }
  if (salamander) {
    salamander->state = kSalamanderFighting;
    salamander->subState = 0;
    salamander->stateTimer = 0;
  }
  steps::StartBossFight();
}

void LeaveVolcanoEntrance(EventRunner& runner) {
  if (runner.GetFlag(flags::kVolcanoRemark) != 0) return;
  VolcanoEntranceRemark(runner);
  runner.SetFlag(flags::kVolcanoRemark, 1, 1);
}

void LeaveFireSpiritRoom(EventRunner& runner) {
  FireSpiritMeeting(runner);
  steps::RunStageTimer();
}

void LeaveSalamanderRoom(EventRunner& runner) {
  runner.RunBossDefeatedFanfare(texts::area_exit::SALAMANDER_DEFEATED);
  runner.SetFlag(flags::kFireQuest, flags::kFireQuestBossBeaten, 0);
  gg.RequestTransition(0, 30202, 0, shell::TransitionKind::kClearStage);
}

}  // namespace stage3
