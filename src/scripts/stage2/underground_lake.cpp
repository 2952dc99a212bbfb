// The underground lake as she goes in: the ghost fish rising to sing of what it eats, the water
// spirit's thanks after the fight, and the deepest part of the lake; the altar's room where the
// stage time stands still.
#include <cstdint>

#include "actors/character.h"
#include "actors/player.h"
#include "actors/spirits.h"
#include "scene/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage2/scenes.h"
#include "scripts/story_flags.h"
#include "scripts/story_spirits.h"
#include "scripts/talk_lines.h"
#include "core/game_globals.h"
#include "core/transition_request.h"
#include "texts/stage2.h"
#include "world/camera.h"
#include "world/entity_pools.h"

namespace stage2 {

namespace {
namespace t = texts::stage2;
using story::Facing;

constexpr int32_t kGhostFish = 6820;
constexpr int32_t kWaterSlot = 1;
constexpr int32_t kMeetingTune = 14;
constexpr int32_t kThanksTune = 15;
}  // namespace

void GhostFishMeeting(EventRunner& runner) {
  Player* heroine = GetPlayer();
  Character* fish = gg.g_Boss;
  if (!heroine) return;
  // The camera looks down into the lake, then comes up to where the fish rises. It keeps its
  // column: a move that takes no steps sideways would never arrive anywhere else.
  runner.hudHidden = 1;
  const int32_t column = gg.g_Camera ? gg.g_Camera->viewX : 0;
  runner.ScrollCameraTo(column, 6400, 0, 40, 1);
  runner.RunFrames();
  runner.ScrollCameraTo(column, 4600, 0, 10, 1);
  runner.RunFrames();
  steps::StartSceneTune(kMeetingTune);
  if (fish) {
    fish->FaceToward(*heroine);
    heroine->FaceToward(*fish);
  }
  auto unknown = [&](const char* text) { talk::SayAs(runner, fish, t::UNKNOWN_SPEAKER, text); };
  talk::HoldMark(fish, talk::kSong);
  unknown(t::FISH_SONG_1);
  talk::HoldMark(fish, talk::kSong);
  unknown(t::FISH_SONG_2);
  talk::DropMark(fish);
  talk::HeroineSays(runner, t::HEROINE_ODD_SONG);
  unknown(t::FISH_MY_FINE_VOICE);
  talk::HoldMark(heroine, talk::kFlyingDrops);
  talk::HeroineSays(runner, t::HEROINE_SORRY);
  talk::DropMark(heroine);
  talk::CloseWindow(runner);

  // The water spirit knows the fish: from here on it goes by its name.
  story::CalledSpirit rur = story::CallSpirit(runner, story::kWaterSpirit, 640, -320, Facing::HerWay);
  steps::EndSceneTune(kMeetingTune);
  talk::Say(runner, rur.spirit, t::RUR_THIS_IS_THE_FISH);
  talk::Say(runner, fish, t::FISH_WATER_CHILD);
  talk::Say(runner, fish, t::FISH_SEALED_BY_HIS_MOTHER);
  talk::Say(runner, fish, t::FISH_REPAY);
  talk::CloseWindow(runner);
  story::SendAway(rur);
}

void EnterGhostFishRoom(EventRunner& runner) {
  steps::SetUpBoss(runner, kGhostFish, 4800, 5200);
  if (runner.GetFlag(flags::kGhostFishMet) == 0) {
    GhostFishMeeting(runner);
    runner.SetFlag(flags::kGhostFishMet, 1, 1);
  }
  steps::StartBossFight();
}

void EnterAfterGhostFish(EventRunner& runner) {
  SetSpiritState(kWaterSlot, 0);
  runner.FadeInArea(0);
  steps::StartSceneTune(kThanksTune);
  Player* heroine = GetPlayer();
  if (heroine) heroine->StandFacing(0);
  story::CalledSpirit rur = story::CallSpirit(runner, story::kWaterSpirit, 800, -320, Facing::Her);
  if (Companion* spirit = rur.spirit) {
    talk::Say(runner, spirit, t::RUR_THANK_YOU);
    talk::HeroineSays(runner, t::HEROINE_TOGETHER);
    talk::Say(runner, spirit, t::RUR_ONLY_THE_STONE);
    talk::HeroineSays(runner, t::HEROINE_MISHEARS);
    talk::Say(runner, spirit, t::RUR_THE_STONE);
    talk::Say(runner, spirit, t::RUR_WILL_YOU_COME);
    talk::HeroineSays(runner, t::HEROINE_GLADLY);
    talk::CloseWindow(runner);
    story::SendAway(rur);
  }
  steps::EndSceneTune(kThanksTune);
  gg.RequestTransition(0, 20500, 0, shell::TransitionKind::kClearStage);
}

void LakeDepths(EventRunner& runner) {
  story::CalledSpirit rur = story::CallSpirit(runner, story::kWaterSpirit, 640, 0, Facing::Her);
  Companion* spirit = rur.spirit;
  if (!spirit) return;
  talk::FrameSpeaker(runner, spirit);
  talk::HeroineSays(runner, t::HEROINE_MERMAIDS);
  talk::Say(runner, spirit, t::RUR_NO_MERMAIDS);
  talk::HeroineSays(runner, t::HEROINE_QUIET);
  talk::Say(runner, spirit, t::RUR_DEEPEST_PART);
  talk::Say(runner, spirit, t::RUR_STONE_AHEAD);
  talk::CloseWindow(runner);
  story::SendAway(rur);
}

void EnterAltarRoom(EventRunner& runner) {
  steps::StopStageTimer();
  steps::EnterPlainly(runner);
}

}  // namespace stage2
