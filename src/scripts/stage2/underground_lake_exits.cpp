// The underground lake as she leaves its rooms: the cold wind at its way in, the water spirit
// rising from the lake to ask for her help and going with her, the ghost fish's defeat, and the
// sealing stone put back on its altar, where the water spirit's pact becomes true and the second
// chapter ends.
#include <cstdint>

#include "actors/character.h"
#include "actors/player.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage2/scenes.h"
#include "scripts/story_flags.h"
#include "scripts/story_spirits.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "core/bgm.h"
#include "core/game_globals.h"
#include "core/transition_request.h"
#include "texts/area_exit.h"
#include "texts/stage2.h"
#include "world/area.h"
#include "world/entity_pools.h"

namespace stage2 {

namespace {
namespace t = texts::stage2;
using story::Facing;

constexpr int32_t kPause = 100;
// How far ahead of her the look over the lake goes.
constexpr int32_t kLookAhead = 4160;
// The water spirit rises out of the lake here, and the sealing stone goes back on its altar there.
// Where the water spirit starts to rise from the lake: behind her and deep below her feet, so
// that he ends his rise beside her head.
constexpr int32_t kRiseBehind = 1600, kRiseDepth = 4000;
constexpr int32_t kSealingStone = 20501;
constexpr int32_t kAltarX = 13920, kAltarY = 2560;

// The two ways into the lake's caves and the area each leads on to: the cave mouth's way on into
// the first hall is an exit inside its group, the cliff path's is its outer exit. Going back
// the way she came, or by any other door, she feels nothing yet.
struct LakeWayIn {
  int32_t area, onward;
};
constexpr LakeWayIn kLakeWaysIn[] = {{20101, 20102}, {20603, 20300}};

bool GoesOnIntoTheLake(int32_t area, int32_t target) {
  for (const LakeWayIn& w : kLakeWaysIn)
    if (w.area == area) return w.onward == target;
  return false;
}

void Pause(EventRunner& runner, int32_t steps) {
  runner.WaitFrames(steps);
  runner.RunFrames();
}

// The conversation with the water spirit as he rises from the lake; vuve teases her when he is
// there.
void MeetTheWaterSpirit(EventRunner& runner, Player& heroine, Companion& rur, Companion* vuve) {
  using enum talk::Who;
  constexpr talk::Who kRur = talk::Who::kFirst;
  runner.QueueActorCommand(ActorCommand::kWaitIdle, &rur);
  runner.RunFrames();
  Pause(runner, kPause);
  talk::PlayMark(runner, &heroine, talk::kSurprise);
  steps::StartSceneTune(kTuneMeeting);
  Pause(runner, kPause);
  rur.FaceToward(heroine);
  heroine.FaceToward(rur);

  static constexpr talk::Line kRurLines[] = {
      {.who = kRur, .text = t::RUR_HELLO, .plate = t::UNKNOWN_SPEAKER},
      {kHeroine, t::HEROINE_HELLO},
      {.who = kRur, .text = t::RUR_I_AM, .plate = t::UNKNOWN_SPEAKER},
      {.who = kHeroine, .text = t::HEROINE_GLAD, .mark = talk::kSong},
      {kRur, t::RUR_WAITED},
      // Her answer runs on into her question, the marks appearing between the two.
      {.who = kHeroine, .text = t::HEROINE_CAME_FOR_SPIRITS, .way = talk::Way::kRunOn},
      {.who = kHeroine, .text = t::HEROINE_WHAT_DO_YOU_MEAN, .mark = talk::kPuzzled, .way = talk::Way::kOnSamePage},
      {kRur, t::RUR_NEED_A_WITCH},
  };
  talk::Play(runner, kRurLines, {&rur});
  if (vuve) {
    talk::Say(runner, vuve, t::VUVE_ONLY_AN_APPRENTICE);
    heroine.FaceToward(*vuve);
    talk::HoldMark(&heroine, talk::kPuffs);
    talk::HeroineSays(runner, t::HEROINE_BE_QUIET);
    talk::Say(runner, vuve, t::VUVE_BUT_ITS_TRUE);
    talk::DropMark(&heroine);
    heroine.FaceToward(rur);
    talk::HeroineSays(runner, t::HEROINE_HUFF);
  }
  talk::HeroineSays(runner, vuve ? t::HEROINE_WHAT_TROUBLE_NAMED : t::HEROINE_WHAT_TROUBLE);
  static constexpr talk::Line kRurLines2[] = {
      {kRur, t::RUR_GHOST_FISH},
      {kRur, t::RUR_MONSTERS_DRAWN},
      {kRur, t::RUR_FISH_SUFFER},
      {kHeroine, t::HEROINE_TERRIBLE},
      {kRur, t::RUR_TOO_YOUNG},
      {kRur, t::RUR_DEEPER_IN},
      {kHeroine, t::HEROINE_LEAVE_IT_TO_ME},
      {kHeroine, t::HEROINE_CANNOT_SWIM},
      {kRur, t::RUR_AT_EASE_IN_WATER},
      {kHeroine, t::HEROINE_LETS_GO},
  };
  talk::Play(runner, kRurLines2, {&rur});
}

void SealingStone(EventRunner& runner, Player& heroine, story::CalledSpirit& rur) {
  using enum talk::Who;
  constexpr talk::Who kSpirit = talk::Who::kFirst;
  Character* stone = AsCharacter(FindEntityById(kSealingStone));
  Companion* spirit = rur.spirit;
  runner.Staging().hudHidden = 1;
  runner.ShowLetterbox(0);
  steps::ViewAround(runner, heroine, 0, 160, 10);
  if (spirit) {
    talk::FrameSpeaker(runner, spirit);
    spirit->FaceToward(heroine);
    heroine.FaceToward(*spirit);
  }
  static constexpr talk::Line kSealingStoneLines[] = {
      {kHeroine, t::HEROINE_IS_THIS_THE_STONE},
      {kSpirit, t::RUR_PUT_IT_BACK},
      {kHeroine, t::HEROINE_LIFTS_IT},
  };
  talk::Play(runner, kSealingStoneLines, {spirit});
  talk::CloseWindow(runner);

  runner.FadeOutToGrey(0, 100, 0);
  runner.RunFrames();
  if (stone) {
    int32_t x = kAltarX, y = kAltarY;
    steps::KeepInRoom(*stone, x, y);
    stone->Relocate(x, y, stone->facing, 0);
    stone->state = 0;
    stone->subState = 0;
    stone->stateTimer = 0;
  }
  story::Announce(runner, texts::area_exit::SEALING_STONE_BACK);
  runner.FadeInFromGrey(0, 100, 0);
  runner.RunFrames();

  talk::HoldMark(&heroine, talk::kFlyingDrops);
  talk::HeroineSays(runner, t::HEROINE_IT_WAS_HEAVY);
  talk::DropMark(&heroine);
  talk::PlayMark(runner, &heroine, talk::kSurprise);
  static constexpr talk::Line kSealingStoneLines2[] = {
      {kHeroine, t::HEROINE_IT_SHINES},
      {kSpirit, t::RUR_MONSTERS_KEPT_AWAY},
      {kHeroine, t::HEROINE_GLAD_FOR_THE_FISH},
      {kSpirit, t::RUR_ALWAYS_HELP},
      {.who = kHeroine, .text = t::HEROINE_A_PACT, .mark = talk::kSong},
      {kSpirit, t::RUR_HELP_OTHERS},
  };
  talk::Play(runner, kSealingStoneLines2, {spirit});

  talk::CloseWindow(runner);
  runner.HideLetterbox(0);
  story::Announce(runner, texts::area_exit::WATER_SPIRIT_TRUE_PACT);
  story::SendAway(rur);
}

}  // namespace

void LeaveLakeEntrance(EventRunner& runner) {
  const int32_t area = gg.g_CurrentArea ? gg.g_CurrentArea->areaId : 0;
  if (!GoesOnIntoTheLake(area, gg.g_TransitionRequest.areaId) || runner.GetFlag(flags::kLakeRemark) != 0) return;
  runner.Staging().hudHidden = 1;
  Pause(runner, kPause);
  story::CalledSpirit vuve = story::CallSpirit(runner, story::kWindSpirit, 640, 0, Facing::kHer);
  if (vuve.spirit) {
    talk::FrameSpeaker(runner, vuve.spirit);
    talk::Say(runner, vuve.spirit, t::VUVE_COLD_WIND);
    talk::HeroineSays(runner, t::HEROINE_LAKE_ENTRANCE);
  } else {
    talk::HeroineSays(runner, t::HEROINE_LAKE_ENTRANCE_ALONE);
  }
  talk::CloseWindow(runner);
  story::SendAway(vuve);
  runner.SetFlag(flags::kLakeRemark, 1, 1);
}

void WaterSpiritMeeting(EventRunner& runner) {
  Player* heroine = GetPlayer();
  if (!heroine) return;
  runner.Staging().hudHidden = 1;
  Pause(runner, kPause);
  PlayMusic(nullptr, 0);
  heroine->StandFacing(1);
  // A look over the lake and back.
  steps::ViewAround(runner, *heroine, kLookAhead, 2560, 20);
  steps::ViewAround(runner, *heroine, 0, 1280, 40);
  runner.ShowLetterbox(0);

  story::CalledSpirit vuve = story::CallSpirit(runner, story::kWindSpirit, -640, 0, Facing::kHerWay);
  if (vuve.spirit) {
    talk::Say(runner, vuve.spirit, t::VUVE_BIG_LAKE);
    talk::HeroineSays(runner, t::HEROINE_SURELY);
  } else {
    talk::HeroineSays(runner, t::HEROINE_BIG_LAKE_ALONE);
  }
  talk::HoldMark(heroine, talk::kPuzzled);
  talk::HeroineSays(runner, t::HEROINE_HOW_TO_CROSS);
  talk::DropMark(heroine);
  talk::CloseWindow(runner);

  // The water spirit of the scene is its own, owned by nobody until he joins her; with no record
  // left for him the meeting is left out and he joins all the same.
  Companion* rur = story::MakeSceneSpirit(story::kWaterSpirit, heroine->x - kRiseBehind,
                                          heroine->y + heroine->height + kRiseDepth, 1, CompanionAction::kRise);
  if (rur) {
    MeetTheWaterSpirit(runner, *heroine, *rur, vuve.spirit);
    talk::CloseWindow(runner);
  }
  story::SendAway(vuve);
  if (rur) rur->SetAction(CompanionAction::kVanish);
  heroine->AddSpirit(story::kWaterSpirit);
  runner.HideLetterbox(0);
  story::Announce(runner, texts::area_exit::WATER_SPIRIT_JOINS);
}

void LeaveGhostFishRoom(EventRunner& runner) {
  runner.RunBossDefeatedFanfare(texts::area_exit::GHOST_FISH_DEFEATED);
  gg.RequestTransition(0, 20402, 0, core::TransitionKind::kMoveInPlay);
}

void LeaveAltarRoom(EventRunner& runner) {
  // The stone can only be put back with the water spirit's help; without it she just walks on.
  Player* heroine = GetPlayer();
  if (!heroine) return;
  heroine->ResetWaterSpiritState();
  heroine->StandFacing(1);
  Pause(runner, kPause);
  story::CalledSpirit rur = story::CallSpirit(runner, story::kWaterSpirit, 640, 0, Facing::kHer);
  if (heroine->FindSpiritSlot(story::kWaterSpirit) < 0) return;
  SealingStone(runner, *heroine, rur);
  steps::RunStageTimer();
  steps::EndChapter(runner, flags::kStageLake);
}

}  // namespace stage2
