// The volcano: the remark at its way in, the fire-magic lesson the heroine gives in the fire
// spirit's place, his advice at the cliff, and the Salamander in its lava bath.
#include <cstdint>

#include "actors/character.h"
#include "actors/player.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage3/scenes.h"
#include "scripts/story_flags.h"
#include "scripts/story_spirits.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "core/game_globals.h"
#include "core/transition_request.h"
#include "texts/area_exit.h"
#include "texts/stage3.h"
#include "world/entity_pools.h"
#include "world/item_kinds.h"

namespace stage3 {

namespace {
namespace t = texts::stage3;
using story::Facing;

// Runs the volcano's talks and sets up its boss fight. The fire spirit is called for the lesson,
// the cliff and the Salamander's first meeting, the water spirit for the remark at the way in, and
// each scene copes with a spirit who doesn't come. Flags keep the remark and the meeting from
// playing again. Entering the boss room always goes through set-up, triggers, flight and the start
// of the fight, in that order; leaving it moves the fire quest on and sends her back to the chief.
constexpr int32_t kExplainingPose = 4;
constexpr int32_t kPause = 100;

// The items that rise out of the lava as the Salamander weakens: where, and at what share of its
// hit points.
constexpr steps::BossTrigger kSalamanderTriggers[] = {
    {items::kMagicRefill, 5600, 1920, 90},
    {items::kMagicRefill, 6400, 1920, 70},
    {items::kHeart, 3200, 1920, 50},
    {items::kMagicRefill, 4800, 1920, 30},
};

// Its flight out of the lava on the first meeting, the camera following it up: where it flies
// and which way it looks on arriving.
struct Flight {
  int32_t x, y, facing;
};
// Smaller y is higher up. From its start at 6400, 10000 it rises 2000 to 8000, dips to 9600 and
// rises to 8000 again, still far down; only kUpToTheHeroine then takes it from 8000 to 4000 and
// settles it at 4800.
constexpr Flight kOutOfTheLava[] = {{4000, 8000, 0}, {2000, 9600, 1}, {4000, 8000, 1}};
constexpr Flight kUpToTheHeroine[] = {{4000, 4000, 0}, {3000, 4800, 0}};

void Fly(EventRunner& runner, Character& salamander, const Flight& f) {
  steps::MoveInto(runner, ActorCommand::kFlyTo, salamander, f.x, f.y, f.facing);
}

void SalamanderMeeting(EventRunner& runner, Character& salamander) {
  using enum talk::Who;
  constexpr talk::Who kVudo = talk::Who::kFirst;
  constexpr talk::Who kSalamanderSpeaker = talk::Who::kSecond;
  steps::StartSceneTune(kTunePlayful);
  // The scroll gets no RunFrames of its own, so the flights are asked for while it is still under
  // way. The second scroll is placed between the two lists for the same reason.
  runner.ScrollCameraTo(0, 5000, 10, 20, 1);
  for (const Flight& f : kOutOfTheLava) Fly(runner, salamander, f);
  runner.ScrollCameraTo(0, 2560, 10, 10, 1);
  for (const Flight& f : kUpToTheHeroine) Fly(runner, salamander, f);

  talk::HoldMark(&salamander, talk::kSong);
  // It speaks under the unknown name because nobody has named it yet; the fire spirit's first line
  // below does that, and its later lines go without the special plate.
  talk::SayAs(runner, &salamander, t::UNKNOWN_SPEAKER, t::SALAMANDER_HOT_BATH);
  talk::DropMark(&salamander);
  talk::CloseWindow(runner);

  story::CalledSpirit vudo = story::CallSpirit(runner, story::kFireSpirit, 640, -320, Facing::kHerWay);
  static constexpr talk::Line kVudoLines[] = {
      {kVudo, t::VUDO_A_SALAMANDER},
      {kHeroine, t::HEROINE_ITS_RAMPAGE},
      {kSalamanderSpeaker, t::SALAMANDER_HUMAN_SHRIMP},
      {.who = kHeroine, .text = t::HEROINE_SHRIMP, .mark = talk::kPuffs},
      {.who = kHeroine, .text = t::HEROINE_YOUR_FAULT, .mark = talk::kPuffs},
      {.who = kHeroine, .text = t::HEROINE_IF_IT_ERUPTS, .mark = talk::kPuffs},
      {kSalamanderSpeaker, t::SALAMANDER_DONT_CARE},
      {kSalamanderSpeaker, t::SALAMANDER_MY_BATH},
      {kSalamanderSpeaker, t::SALAMANDER_HURT_YOU},
  };
  talk::Play(runner, kVudoLines, {vudo.spirit, &salamander});
  steps::EndSceneTune(kTunePlayful);
  talk::Say(runner, vudo.spirit, t::VUDO_COMING);
  talk::CloseWindow(runner);
  story::SendAway(vudo);
}

}  // namespace

void FireMagicLesson(EventRunner& runner) {
  using enum talk::Who;
  constexpr talk::Who kSpirit = talk::Who::kFirst;
  runner.Staging().hudHidden = 1;
  runner.FadeInArea(0);
  steps::StartSceneTune(kTuneTender);
  Player* heroine = GetPlayer();
  story::CalledSpirit vudo = story::CallSpirit(runner, story::kFireSpirit, 640, 0, Facing::kHer);
  if (heroine && vudo.spirit) {
    Companion& spirit = *vudo.spirit;
    // The pose is set by hand: the sub-state and timer go back to zero with the state, so that
    // nothing is carried over from what she was doing. StandFacing below takes her out of it.
    heroine->state = kExplainingPose;
    heroine->subState = 0;
    heroine->stateTimer = 0;
    static constexpr talk::Line kFireMagicLessonLines[] = {
        {kHeroine, t::HEROINE_IN_HIS_PLACE},
        {kHeroine, t::HEROINE_NO_WORRY},
        {kHeroine, t::HEROINE_A_LITTLE_QUIET},
    };
    talk::Play(runner, kFireMagicLessonLines);
    // He was called to face her; this turns him the same way StandFacing(1) turns her, just before
    // his silent line.
    spirit.facing = 1;
    static constexpr talk::Line kSilenceLines[] = {
        {.who = kSpirit, .text = t::SILENCE, .mark = talk::kFlyingDrops},
        {kHeroine, t::HEROINE_MAGIC_AHEAD},
        {kHeroine, t::HEROINE_MAGIC_UP},
        {kHeroine, t::HEROINE_MAGIC_DOWN},
    };
    talk::Play(runner, kSilenceLines, {&spirit});
    heroine->StandFacing(1);
    talk::HeroineSays(runner, t::HEROINE_YOUR_PART);
    talk::Say(runner, &spirit, t::VUDO_CURT);
    talk::CloseWindow(runner);
    story::SendAway(vudo);
  }
  // Outside the test, so the tune started above is ended even when there was no lesson.
  steps::EndSceneTune(kTuneTender);
}

void CliffAdvice(EventRunner& runner) {
  story::CalledSpirit vudo = story::CallSpirit(runner, story::kFireSpirit, 640, 0, Facing::kHer);
  // Nothing has been opened or hidden yet, so leaving here needs no tidying up.
  if (!vudo.spirit) return;
  talk::Say(runner, vudo.spirit, t::VUDO_GREAT_MAGIC);
  talk::HeroineSays(runner, t::HEROINE_WILL_TRY);
  talk::CloseWindow(runner);
  story::SendAway(vudo);
}

void EnterSalamanderRoom(EventRunner& runner) {
  // Below the view, in the lava, until it comes up to fight.
  Character* salamander = steps::SetUpBoss(runner, chars::Kind::kSalamander, 6400, 10000);
  steps::AddBossTriggers(kSalamanderTriggers);
  if (runner.GetFlag(flags::kSalamanderMet) == 0) {
    if (salamander) SalamanderMeeting(runner, *salamander);
    // Set even when no Salamander was found, so the meeting is not tried again on a later entry.
    runner.SetFlag(flags::kSalamanderMet, 1, 1);
  } else if (salamander) {
    // On later entries one flight replaces the five of the meeting, straight from 6400, 10000 to
    // 3000, 5600, with no talk.
    Fly(runner, *salamander, {3000, 5600, 0});
  }
  if (salamander) {
    // Set last, after whichever flight was played, so that both ways in hand the Salamander to the
    // fight in the same state.
    salamander->state = chars::Id(chars::Action::kSalamanderTurnAbout);  // the fight opens with a dive
    salamander->subState = 0;
    salamander->stateTimer = 0;
  }
  steps::StartBossFight();
}

void LeaveVolcanoEntrance(EventRunner& runner) {
  if (runner.GetFlag(flags::kVolcanoRemark) != 0) return;
  Player* heroine = GetPlayer();
  runner.Staging().hudHidden = 1;
  runner.WaitFrames(kPause);
  runner.RunFrames();
  // The water spirit stays out after the remark.
  story::CalledSpirit rur = story::CallSpirit(runner, story::kWaterSpirit, 640, 0, Facing::kHer);
  // With the water spirit out the two share the remark; without him she makes it alone. Both ways
  // reach the flag at the end, so calling him on a later visit doesn't bring his version.
  if (Companion* spirit = rur.spirit) {
    using enum talk::Who;
    static constexpr talk::Line kRemarkLines[] = {
        {kFirst, t::RUR_VERY_HOT},
        {kHeroine, t::HEROINE_BY_THE_CRATER},
        {.who = kFirst, .text = t::RUR_INTO_THE_VOLCANO, .mark = talk::kIdea, .hold = talk::Hold::kPlayOut},
    };
    talk::OpenTalk(runner, spirit);
    talk::Play(runner, kRemarkLines, {spirit});
    talk::HoldMark(heroine, talk::kFlyingDrops);
    talk::HoldMark(spirit, talk::kFlyingDrops);
    talk::HeroineSays(runner, t::HEROINE_HOTTER_INSIDE);
    talk::DropMark(heroine);
    talk::DropMark(spirit);
  } else {
    talk::FrameSpeaker(runner, heroine);
    talk::HeroineSays(runner, t::HEROINE_WAY_IN_ALONE);
  }
  talk::CloseWindow(runner);
  runner.SetFlag(flags::kVolcanoRemark, 1, 1);
}

void LeaveSalamanderRoom(EventRunner& runner) {
  runner.RunBossDefeatedFanfare(texts::area_exit::SALAMANDER_DEFEATED);
  // Must be set before she reaches area 30202: EnterChiefHouse gives the thanks and ends the
  // chapter only on this value. With the quest still at its asked value she would just walk in.
  runner.SetFlag(flags::kFireQuest, flags::kFireQuestBossBeaten, 0);
  gg.RequestTransition(0, 30202, 0, core::TransitionKind::kClearStage);
}

}  // namespace stage3
