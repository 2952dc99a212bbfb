// The goblins' trap: the heroine, alone, runs in on the three goblins who stole the gnomes'
// jewels, argues with them, is offered the jewels in a chest that drops from above, and while she
// steps up to it the floor under her breaks away into the sealed pit. It plays on every entry.
#include <algorithm>
#include <cstdint>

#include "actors/character.h"
#include "actors/player.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_runner.h"
#include "scene/events/scene_kinds.h"
#include "scripts/scene_steps.h"
#include "scripts/stage4/cast.h"
#include "scripts/stage4/scenes.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "core/bgm.h"
#include "core/game_globals.h"
#include "platform/wave_sound.h"
#include "core/sound_list.h"
#include "core/transition_request.h"
#include "texts/goblins.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/gimmick.h"
#include "world/entity_pools.h"
#include "scripts/dispatchers.h"

namespace {

constexpr int32_t kGoblinIds[3] = {40401, 40402, 40403};
constexpr int32_t kSealedPit = 40406;
constexpr int32_t kWalkY = 3840;
constexpr int32_t kRunTo = 8960, kWalkTo = 12600, kChestStep = 13600;
// She must stand wholly over the trapdoor when it breaks, or the floor beside it holds her up.
constexpr int32_t kTrapdoorRight = 13760;
constexpr int32_t kLookX = 11200, kLookY = 640;
constexpr int32_t kCameraPause = 100;
// The chest of jewels falls from the top of the room onto the trapdoor's edge.
constexpr int32_t kChestKind = 606, kChestParam = 15, kChestX = 13760;
// The trapdoor: two columns of the floor, broken from the bottom row up.
constexpr int32_t kTrapColumns[2] = {41, 42};
constexpr int32_t kTrapBottom = 19, kTrapTop = 14;
constexpr int32_t kRowPause = 20, kFallPause = 100;
constexpr int32_t kGoblin3WalksTo = 13760;
constexpr int32_t kRight = 1, kLeft = 0;

void PlayNext(int32_t slot) {
  if (SoundList* list = gg.g_SoundSlots[slot])
    if (WaveSound* s = list->Next()) s->Play();
}

}  // namespace

int32_t story::RunGoblinTrapScript(EventRunner& runner) {
  using enum talk::Who;
  using cast::kGoblin1, cast::kGoblin2, cast::kGoblin3;
  using namespace texts::goblins;
  for (int32_t slot : {kSoundSwitch, kSoundHeavyThud})
    if (SoundList* list = gg.g_SoundSlots[slot]) list->EnsureLoaded();
  // She meets them alone: her spirits are sent away before the room comes in.
  Player* heroine = GetPlayer();
  if (heroine) heroine->DismissCompanions();
  for (ActorCommandSlot& s : runner.Playing().actorCommands) s = ActorCommandSlot{};

  runner.FadeInArea(0);
  const cast::Goblins g = cast::FindGoblins(kGoblinIds[0], kGoblinIds[1], kGoblinIds[2]);

  if (heroine) {
    cast::Order(runner, ActorCommand::kRunTo, heroine, kRunTo, kWalkY, kRight);
    cast::WaitForOrders(runner);
    runner.QueueActorCommand(ActorCommand::kStop, heroine);
    runner.RunFrames();
    cast::Order(runner, ActorCommand::kWalkTo, heroine, kWalkTo, kWalkY, kRight);
    cast::WaitForOrders(runner);
  }

  PlayMusic(nullptr, 0);
  if (Camera* cam = gg.g_Camera) cam->SetTarget(kLookX, kLookY, 10, 10, 1);
  runner.Staging().cameraMode = CameraMode::kToTarget;
  runner.WaitFrames(kCameraPause);
  runner.RunFrames();
  steps::ShowSpeakerIfHigh(runner, g[0]);

  talk::Say(runner, g[0], TRAP_G1_EASY_PREY);
  talk::Say(runner, g[1], TRAP_G2_NOTHING);
  talk::CloseWindow(runner);
  talk::PlayMarks(runner, {g[0]}, talk::kSurprise);
  for (Character* c : {g[1], g[2]})
    if (c) c->facing = kLeft;
  talk::PlayMarks(runner, {g[1], g[2]}, talk::kSurprise);

  static constexpr talk::Line kTrapLines[] = {
      {kHeroine, TRAP_HEROINE_FOUND_YOU},
      {kGoblin2, TRAP_G2_WHO_ARE_YOU},
      {kGoblin3, TRAP_G3_A_SPY},
  };
  talk::Play(runner, kTrapLines, {g[0], g[1], g[2]});

  cast::StartTune(kTuneMeeting);
  static constexpr talk::Line kTrapLines2[] = {
      {kGoblin1, TRAP_G1_OUR_TERRITORY},
      {kGoblin2, TRAP_G2_THEY_RAN},
      {kHeroine, TRAP_HEROINE_LIAR},
      {kGoblin3, TRAP_G3_NOT_STINGY},
      {kHeroine, TRAP_HEROINE_GIVE_BACK},
      {kGoblin2, TRAP_G2_SCARY_KIDS},
      {kGoblin3, TRAP_G3_NEVER_WANTED},
      {kGoblin2, TRAP_G2_JUST_A_JOKE},
      {kHeroine, TRAP_HEROINE_NO_EXCUSE},
  };
  talk::Play(runner, kTrapLines2, {g[0], g[1], g[2]});

  talk::CloseWindow(runner);
  if (Gimmick* chest = SpawnGimmick(0, kChestKind, kChestParam, kChestX, 0)) {
    runner.QueueActorCommand(ActorCommand::kWaitLanded, chest);
    cast::WaitForOrders(runner);
  }
  PlayNext(kSoundHeavyThud);
  runner.ShakeCamera(0, 0, -80, 80, 8, 0, 40);
  runner.RunFrames();

  talk::Say(runner, g[0], TRAP_G1_IN_THE_BOX);
  talk::CloseWindow(runner);
  if (heroine) {
    cast::Order(runner, ActorCommand::kWalkTo, heroine, std::min(kChestStep, kTrapdoorRight - heroine->width), kWalkY,
                kRight);
    cast::WaitForOrders(runner);
  }

  static constexpr talk::Line kTrapLines3[] = {
      {kHeroine, TRAP_HEROINE_NEVER_AGAIN},
      {kGoblin1, TRAP_G1_NOW},
      {kGoblin2, TRAP_G2_AYE},
  };
  talk::Play(runner, kTrapLines3, {g[0], g[1]});
  if (g[1]) g[1]->PlaySoundNear(gg.g_SoundSlots[kSoundSwitch], 0, 2000, 0);
  talk::HoldMark(heroine, talk::kPuzzled);
  talk::HeroineSays(runner, UNKNOWN);
  talk::DropMark(heroine);
  talk::CloseWindow(runner);

  PlayMusic(nullptr, 0);
  if (Area* room = gg.g_CurrentArea)
    for (int32_t row = kTrapBottom; row >= kTrapTop; --row) {
      for (int32_t column : kTrapColumns) room->BreakCell(column, row, 0);
      runner.WaitFrames(kRowPause);
      runner.RunFrames();
    }
  runner.WaitFrames(kFallPause);
  runner.RunFrames();

  cast::Order(runner, ActorCommand::kWalkTo, g[2], kGoblin3WalksTo, kWalkY, kLeft);
  cast::WaitForOrders(runner);
  talk::Say(runner, g[2], TRAP_G3_IT_WORKED);
  talk::Say(runner, g[0], TRAP_G1_NEVER_OUT);
  talk::CloseWindow(runner);

  gg.RequestTransition(0, kSealedPit, 0, core::TransitionKind::kMoveInPlay);
  return 0;
}

namespace stage4 {

void EnterGoblinTrap(EventRunner& runner) { story::RunGoblinTrapScript(runner); }

}  // namespace stage4
