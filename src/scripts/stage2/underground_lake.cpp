// The underground lake as she goes in: the ghost fish rising to sing of what it eats, the water
// spirit's thanks after the fight, and the deepest part of the lake; the altar's room where the
// stage time stands still.
#include <cstdint>

#include "actors/character.h"
#include "actors/player.h"
#include "actors/spirits.h"
#include "scene/events/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage2/scenes.h"
#include "scripts/story_flags.h"
#include "scripts/story_spirits.h"
#include "scripts/conversation.h"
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

constexpr int32_t kWaterSlot = 1;
}  // namespace

void GhostFishMeeting(EventRunner& runner) {
  using enum talk::Who;
  constexpr talk::Who kFish = talk::Who::kFirst;
  constexpr talk::Who kRur = talk::Who::kSecond;
  Player* heroine = GetPlayer();
  Character* fish = gg.g_Boss;
  if (!heroine) return;
  // The camera looks down into the lake, then comes up to where the fish rises. It keeps its
  // column: a move that takes no steps sideways would never arrive anywhere else.
  runner.Staging().hudHidden = 1;
  const int32_t column = gg.g_Camera ? gg.g_Camera->viewX : 0;
  runner.ScrollCameraTo(column, 6400, 0, 40, 1);
  runner.RunFrames();
  runner.ScrollCameraTo(column, 4600, 0, 10, 1);
  runner.RunFrames();
  steps::StartSceneTune(kTunePlayful);
  if (fish) {
    fish->FaceToward(*heroine);
    heroine->FaceToward(*fish);
  }
  talk::HoldMark(fish, talk::kSong);
  static constexpr talk::Line kFishLines[] = {
      {.who = kFish, .text = t::FISH_SONG_EATS_ANYTHING, .plate = t::UNKNOWN_SPEAKER},
      {.who = kFish, .text = t::FISH_SONG_SWALLOWS_ALL, .mark = talk::kSong, .plate = t::UNKNOWN_SPEAKER},
      {kHeroine, t::HEROINE_ODD_SONG},
      {.who = kFish, .text = t::FISH_MY_FINE_VOICE, .plate = t::UNKNOWN_SPEAKER},
      {.who = kHeroine, .text = t::HEROINE_SORRY, .mark = talk::kFlyingDrops},
  };
  talk::Play(runner, kFishLines, {fish});
  talk::CloseWindow(runner);

  // The water spirit knows the fish: from here on it goes by its name.
  story::CalledSpirit rur = story::CallSpirit(runner, story::kWaterSpirit, 640, -320, Facing::kHerWay);
  steps::EndSceneTune(kTunePlayful);
  static constexpr talk::Line kRurLines[] = {
      {kRur, t::RUR_THIS_IS_THE_FISH},
      {kFish, t::FISH_WATER_CHILD},
      {kFish, t::FISH_SEALED_BY_HIS_MOTHER},
      {kFish, t::FISH_REPAY},
  };
  talk::Play(runner, kRurLines, {fish, rur.spirit});
  talk::CloseWindow(runner);
  story::SendAway(rur);
}

void EnterGhostFishRoom(EventRunner& runner) {
  steps::SetUpBoss(runner, chars::Kind::kGhostFish, 4800, 5200);
  if (runner.GetFlag(flags::kGhostFishMet) == 0) {
    GhostFishMeeting(runner);
    runner.SetFlag(flags::kGhostFishMet, 1, 1);
  }
  steps::StartBossFight();
}

void EnterAfterGhostFish(EventRunner& runner) {
  using enum talk::Who;
  constexpr talk::Who kSpirit = talk::Who::kFirst;
  SetSpiritState(kWaterSlot, 0);
  runner.FadeInArea(0);
  steps::StartSceneTune(kTuneTender);
  Player* heroine = GetPlayer();
  if (heroine) heroine->StandFacing(0);
  story::CalledSpirit rur = story::CallSpirit(runner, story::kWaterSpirit, 800, -320, Facing::kHer);
  if (Companion* spirit = rur.spirit) {
    static constexpr talk::Line kRurLines[] = {
        {kSpirit, t::RUR_THANK_YOU},
        {kHeroine, t::HEROINE_TOGETHER},
        {kSpirit, t::RUR_ONLY_THE_STONE},
        {kHeroine, t::HEROINE_MISHEARS},
        {kSpirit, t::RUR_THE_STONE},
        {kSpirit, t::RUR_WILL_YOU_COME},
        {kHeroine, t::HEROINE_GLADLY},
    };
    talk::Play(runner, kRurLines, {spirit});
    talk::CloseWindow(runner);
    story::SendAway(rur);
  }
  steps::EndSceneTune(kTuneTender);
  gg.RequestTransition(0, 20500, 0, core::TransitionKind::kClearStage);
}

void LakeDepths(EventRunner& runner) {
  using enum talk::Who;
  constexpr talk::Who kSpirit = talk::Who::kFirst;
  story::CalledSpirit rur = story::CallSpirit(runner, story::kWaterSpirit, 640, 0, Facing::kHer);
  Companion* spirit = rur.spirit;
  if (!spirit) return;
  talk::FrameSpeaker(runner, spirit);
  static constexpr talk::Line kLakeDepthsLines[] = {
      {kHeroine, t::HEROINE_MERMAIDS},
      {kSpirit, t::RUR_NO_MERMAIDS},
      {kHeroine, t::HEROINE_QUIET},
      {kSpirit, t::RUR_DEEPEST_PART},
      {kSpirit, t::RUR_STONE_AHEAD},
  };
  talk::Play(runner, kLakeDepthsLines, {spirit});
  talk::CloseWindow(runner);
  story::SendAway(rur);
}

void EnterAltarRoom(EventRunner& runner) {
  steps::StopStageTimer();
  steps::EnterPlainly(runner);
}

}  // namespace stage2
