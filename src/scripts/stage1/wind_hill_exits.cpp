// The wind hill as she leaves its rooms: the little wind spirit freed from the King Slime goes
// with her to look for his mother, and at the top of the hill his mother, who is the wind
// itself, entrusts him to her; the first chapter ends.
#include <cstdint>

#include "actors/companion.h"
#include "actors/player.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage1/scenes.h"
#include "scripts/story_flags.h"
#include "scripts/story_spirits.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "core/game_globals.h"
#include "core/transition_request.h"
#include "texts/area_exit.h"
#include "texts/stage1.h"
#include "world/area.h"
#include "world/entity_pools.h"

namespace stage1 {

namespace {
namespace t = texts::stage1;
using story::Facing;

// Where the little spirit comes down after the fight, and where she walks to meet him.
constexpr int32_t kChildX = 4000, kChildY = 2560;
constexpr int32_t kMeetX = 3200, kMeetY = 5120;
constexpr int32_t kSilentGusts = 2;
constexpr int32_t kPause = 100;
// The mother has no body: her lines come from the window's fixed place.
constexpr int32_t kMotherColour = 0xFF8080, kMotherVoice = 3000;

void MotherSays(EventRunner& runner, const char* text) {
  talk::SayUnseen(runner, t::WIND_MOTHER, kMotherColour, kMotherVoice, text);
}

void WindChildJoins(EventRunner& runner, Player& heroine) {
  using enum talk::Who;
  constexpr talk::Who kChild = talk::Who::kFirst;
  // A companion of the scene's own, owned by nobody: he only joins her at the end.
  Companion* child = story::MakeSceneSpirit(story::kWindSpirit, kChildX, kChildY, 0, CompanionAction::kSink);
  if (child) {
    runner.PanCameraToActor(child, 0, 0);
    runner.QueueActorCommand(ActorCommand::kWaitIdle, child);
    runner.RunFrames();
  }
  steps::MoveInto(runner, ActorCommand::kWalkTo, heroine, kMeetX, kMeetY, 1);
  runner.RegroupCompanions();
  steps::StartSceneTune(kTuneMeeting);
  if (child) {
    talk::FrameSpeaker(runner, child);
    child->FaceToward(heroine);
    heroine.FaceToward(*child);
    runner.WaitFrames(kPause);
    runner.RunFrames();
    // Under the unknown plate until he names himself.
    static constexpr talk::Line kWindChildJoinsLines[] = {
        {kHeroine, t::HEROINE_WAS_IT_YOU},
        {.who = kChild, .text = t::CHILD_NEARLY_EATEN, .plate = t::UNKNOWN_SPEAKER},
        {.who = kChild, .text = t::CHILD_DID_YOU_SAVE_ME, .plate = t::UNKNOWN_SPEAKER},
        {kHeroine, t::HEROINE_I_AM_A_WITCH},
        {.who = kChild, .text = t::CHILD_I_AM_VUVE, .plate = t::UNKNOWN_SPEAKER},
        {kHeroine, t::HEROINE_A_WIND_SPIRIT},
        {kChild, t::CHILD_LOST_MOTHER},
        {kHeroine, t::HEROINE_WHERE_IS_SHE},
        {kChild, t::CHILD_UP_THE_HILL},
        {kHeroine, t::HEROINE_SEARCH_TOGETHER},
        {.who = kChild, .text = t::CHILD_DELIGHTED, .mark = talk::kSong},
        {kHeroine, t::HEROINE_LETS_GO},
    };
    talk::Play(runner, kWindChildJoinsLines, {child});
    talk::CloseWindow(runner);
  }
  runner.SetCameraMode(CameraMode::kStill);
  if (child) {
    child->SetAction(CompanionAction::kVanish);
    runner.QueueActorCommand(ActorCommand::kWaitIdle, child);
  }
  runner.RunFrames();
  heroine.AddSpirit(story::kWindSpirit);
  story::Announce(runner, texts::area_exit::WIND_SPIRIT_JOINS);
}

void WindMother(EventRunner& runner, Player& heroine) {
  using enum talk::Who;
  constexpr talk::Who kChild = talk::Who::kFirst;
  heroine.StandFacing(1);
  runner.Staging().hudHidden = 1;
  runner.ShowLetterbox(0);
  steps::ViewAround(runner, heroine, 0, 0, 10);

  story::CalledSpirit vuve = story::CallSpirit(runner, story::kWindSpirit, 960, -320, Facing::kHerWay);
  Companion* child = vuve.spirit;
  if (child) {
    talk::FrameSpeaker(runner, child);
    runner.WaitFrames(50);
    runner.RunFrames();
    talk::HoldMark(child, talk::kSurprise);
    talk::Say(runner, child, t::VUVE_MOTHER_IS_HERE);
    talk::DropMark(child);
    talk::HoldMark(&heroine, talk::kPuzzled);
    talk::HeroineSays(runner, t::HEROINE_WHERE);
    talk::DropMark(&heroine);
    child->FaceToward(heroine);
    static constexpr talk::Line kVuveLines[] = {
        {kChild, t::VUVE_RIGHT_THERE},
        {kHeroine, t::HEROINE_SEE_NOTHING},
        {kChild, t::VUVE_SHE_IS_THE_WIND},
    };
    talk::Play(runner, kVuveLines, {child});
  }

  steps::StartSceneTune(kTuneDanger);
  if (gg.g_CurrentArea) gg.g_CurrentArea->SetGustMode(kSilentGusts);
  if (child) child->facing = 1;

  MotherSays(runner, t::MOTHER_WHERE_WERE_YOU);
  talk::Say(runner, child, t::VUVE_SHE_SAVED_ME);
  MotherSays(runner, t::MOTHER_A_HUMAN_GIRL);
  talk::HoldMark(&heroine, talk::kFlyingDrops);
  talk::HeroineSays(runner, t::HEROINE_I_CAME_FOR_A_PACT);
  talk::DropMark(&heroine);
  MotherSays(runner, t::MOTHER_THANK_YOU);
  MotherSays(runner, t::MOTHER_WITCHES_BIND);
  MotherSays(runner, t::MOTHER_KEEP_HELPING);
  talk::Say(runner, child, t::VUVE_A_PACT);
  MotherSays(runner, t::MOTHER_THE_WORLD);
  talk::Say(runner, child, t::VUVE_ALL_RIGHT);
  if (child) child->FaceToward(heroine);
  talk::HoldMark(&heroine, talk::kSong);
  talk::HeroineSays(runner, t::HEROINE_OVERJOYED);
  talk::DropMark(&heroine);
  talk::Say(runner, child, t::VUVE_PROMISE);
  MotherSays(runner, t::MOTHER_ENTRUSTS);

  talk::CloseWindow(runner);
  runner.HideLetterbox(0);
  story::Announce(runner, texts::area_exit::WIND_SPIRIT_TRUE_PACT);
  story::SendAway(vuve);
  steps::EndSceneTune(kTuneDanger);
}

}  // namespace

void LeaveKingSlimeRoom(EventRunner& runner) {
  runner.RunBossDefeatedFanfare(texts::area_exit::KING_SLIME_DEFEATED);
  if (Player* heroine = GetPlayer()) WindChildJoins(runner, *heroine);
  gg.RequestTransition(0, 10400, 0, core::TransitionKind::kClearStage);
}

// 10502's door back to 10501 (its exit number 2); every other way out of it ends the chapter.
constexpr int32_t kHilltopReturnDoor = 2;

void LeaveHilltop(EventRunner& runner) {
  // Back down the hill by the return door is no end of anything: the way on is the way out.
  if (gg.g_TransitionRequest.exitNumber == kHilltopReturnDoor) return;
  if (Player* heroine = GetPlayer()) WindMother(runner, *heroine);
  steps::EndChapter(runner, flags::kStageWindHill);
}

}  // namespace stage1
