// The gnome village and the way to the underground temple, and the sealed pit the goblins throw
// the heroine into.
#include <cstdint>

#include "actors/player.h"
#include "scene/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage4/scenes.h"
#include "scripts/story_flags.h"
#include "shell/game_globals.h"
#include "world/entity.h"
#include "world/entity_pools.h"

namespace stage4 {

namespace {
constexpr int32_t kTempleBarrier = 40390;
}  // namespace

// Stand-ins until their lines are written.
void ScorpionWarning(EventRunner&) {}
void MagmaWarning(EventRunner&) {}
void SealedPitWaking(EventRunner&) {}
void BlockLesson(EventRunner&) {}
void DeadEnd(EventRunner&) {}
void GnomeGreeting(EventRunner&) {}
void TempleRoad(EventRunner&) {}
void GnomeWelcome(EventRunner& runner) { runner.FadeInArea(1); }

void EnterTempleRoad(EventRunner& runner) {
  // The gnome opened the way: the barrier is gone for good.
  if (runner.GetFlag(flags::kGnomeGate) == 1)
    if (Entity* barrier = FindEntityById(kTempleBarrier)) barrier->Deactivate();
  steps::EnterPlainly(runner);
}

void EnterSealedPit(EventRunner& runner) {
  // She wakes at the bottom of the pit with her magic sealed; the earth spirit's touch lifts the
  // seal.
  steps::StopStageTimer();
  if (Player* heroine = GetPlayer()) {
    heroine->DismissCompanions();
    heroine->SetAction(HeroineState::kWakingUp);
    heroine->magicLocked = 1;
  }
  runner.FadeInArea(0);
  SealedPitWaking(runner);
  steps::StartAreaTune();
}

void LeaveTempleRoad(EventRunner& runner) {
  if (gg.g_TransitionRequest.exitNumber == steps::kOuterExit && steps::AskLeaveArea(runner)) TempleRoad(runner);
}

void LeaveSealedPit(EventRunner&) { steps::RunStageTimer(); }

}  // namespace stage4
