// The wind hill as she climbs it: the water spirit's remark in the dry cave, the King Slime
// dropping into its room, the wind spirit child's lesson on flying and the strong wind near the
// top.
#include <cstdint>

#include "actors/character.h"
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
#include "core/sound_list.h"
#include "core/sound_slots.h"
#include "texts/stage1.h"
#include "world/entity_pools.h"

namespace stage1 {

namespace {
namespace t = texts::stage1;
using story::Facing;

constexpr int32_t kHop = -800;
constexpr int32_t kAhead = 640;
}  // namespace

void DryCaveRemark(EventRunner& runner) {
  story::CalledSpirit rur = story::CallSpirit(runner, story::kWaterSpirit, kAhead, 0, Facing::kHer);
  if (!rur.spirit) return;
  talk::FrameSpeaker(runner, rur.spirit);
  talk::Say(runner, rur.spirit, t::DRY_CAVE_FORMED);
  talk::Say(runner, rur.spirit, t::DRY_CAVE_WATCH_STEP);
  talk::CloseWindow(runner);
  story::SendAway(rur);
}

void KingSlimeMeeting(EventRunner& runner) {
  using enum talk::Who;
  constexpr talk::Who kSlime = talk::Who::kFirst;
  Player* heroine = GetPlayer();
  Character* slime = gg.g_Boss;
  if (!heroine) return;
  if (slime) {
    slime->FaceToward(*heroine);
    heroine->FaceToward(*slime);
  }
  // Her drops stay up from her scream, over the tune's start, to its first words. Until it
  // names itself she does not know what has landed in front of her.
  static constexpr talk::Line kScream[] = {
      {.who = kHeroine, .text = t::HEROINE_SCREAM, .mark = talk::kFlyingDrops, .hold = talk::Hold::kKeep},
  };
  talk::Play(runner, kScream);
  steps::StartSceneTune(kTunePlayful);
  static constexpr talk::Line kKingSlimeMeetingLines[] = {
      {.who = kSlime, .text = t::SLIME_MY_TERRITORY, .plate = t::UNKNOWN_SPEAKER, .drops = kHeroine},
      {kHeroine, t::HEROINE_YOU_STARTLED_ME},
      {kHeroine, t::HEROINE_WHAT_TERRITORY},
      {.who = kSlime, .text = t::SLIME_SNACK_TIME, .plate = t::UNKNOWN_SPEAKER},
      {.who = kSlime, .text = t::SLIME_DONT_INTERFERE, .plate = t::UNKNOWN_SPEAKER},
      {kHeroine, t::HEROINE_WHAT_SNACK},
      {kHeroine, t::HEROINE_WHO_ARE_YOU},
      {.who = kSlime, .text = t::SLIME_I_AM_KING, .plate = t::UNKNOWN_SPEAKER},
      {kSlime, t::SLIME_LOOKS_HER_OVER},
      {.who = kHeroine, .text = t::HEROINE_WHAT, .mark = talk::kPuzzled},
      {kSlime, t::SLIME_TASTIER},
  };
  talk::Play(runner, kKingSlimeMeetingLines, {slime});
  talk::CloseWindow(runner);
  // Her drops stay up over its answer.
  static constexpr talk::Line kSnackLines[] = {
      {.who = kSlime, .text = t::SLIME_EAT_HER_TODAY, .mark = talk::kIdea},
      {.who = kHeroine, .text = t::HEROINE_NOT_A_SNACK, .mark = talk::kFlyingDrops, .hold = talk::Hold::kKeep},
      {.who = kSlime, .text = t::SLIME_HERE_I_GO, .drops = kHeroine},
  };
  talk::Play(runner, kSnackLines, {slime});
  talk::CloseWindow(runner);
  steps::EndSceneTune(kTunePlayful);
}

void EnterKingSlimeRoom(EventRunner& runner) {
  // The King Slime drops in from the top of the room and lands with a thud that makes her jump
  // and shakes the view.
  SoundList* thud = SoundSlot(gg.g_SoundSlots, kSoundHeavyThud);
  if (thud) thud->EnsureLoaded();
  Character* slime = steps::SetUpBoss(runner, chars::Kind::kKingSlime, 4800, 0);
  if (slime) {
    runner.QueueActorCommand(ActorCommand::kWaitLanded, slime);
    runner.RunFrames();
    if (thud) slime->PlaySoundNear(thud, 0, 2000, 0);
  }
  if (Player* heroine = GetPlayer()) heroine->vy = kHop;
  runner.ShakeCamera(0, 0, -160, 160, 16, 0, 80);
  runner.RunFrames();
  if (runner.GetFlag(flags::kKingSlimeMet) == 0) {
    KingSlimeMeeting(runner);
    runner.SetFlag(flags::kKingSlimeMet, 1, 1);
  }
  steps::StartBossFight();
}

void FlyingLesson(EventRunner& runner) {
  using enum talk::Who;
  constexpr talk::Who kVuve = talk::Who::kFirst;
  story::CalledSpirit vuve = story::CallSpirit(runner, story::kWindSpirit, kAhead, 0, Facing::kHer);
  if (!vuve.spirit) return;
  steps::StartSceneTune(kTuneTender);
  talk::FrameSpeaker(runner, vuve.spirit);
  static constexpr talk::Line kFlyLines[] = {
      {kVuve, t::FLY_MIND_CLIFFS},
      {kVuve, t::FLY_GATHER_COINS},
      {kHeroine, t::FLY_WHAT_POWER},
      {kVuve, t::FLY_A_LITTLE},
      {kVuve, t::FLY_JUMP_AGAIN},
  };
  talk::Play(runner, kFlyLines, {vuve.spirit});
  talk::CloseWindow(runner);
  story::SendAway(vuve);
  steps::EndSceneTune(kTuneTender);
}

void StrongWindRemark(EventRunner& runner) {
  using enum talk::Who;
  static constexpr talk::Line kLines[] = {
      {kHeroine, t::WIND_IS_STRONG},
      {.who = kHeroine, .text = t::WIND_TOO_STRONG, .mark = talk::kFlyingDrops},
  };
  talk::Play(runner, kLines);
  talk::CloseWindow(runner);
}

}  // namespace stage1
