// The meeting in the labyrinth's last room: her friend held there, the wind spirit at her side,
// and the rival witch with her dark spirit, who names herself, is given away as an apprentice
// and takes up the fight. A retry sets the fight up without the meeting.
#include <cstdint>

#include "actors/character.h"
#include "actors/companion.h"
#include "actors/player.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage5/rival_witch_cast.h"
#include "scripts/story_spirits.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "core/bgm.h"
#include "core/game_globals.h"
#include "texts/rival_witch.h"
#include "world/camera.h"
#include "world/entity_pools.h"

namespace stage5 {

namespace {

namespace t = texts::rival_witch;

// The first view of the meeting: the heroine and the wind spirit at its left, her friend
// hanging in the middle. The room is wider than the view: when the rival witch, on its far
// side, speaks, the camera takes her in, and her friend and her spirit with her.
constexpr int32_t kMeetingViewX = 400, kMeetingViewY = 3360;
// Where she comes in and where she stops (where a retry puts her too), her feet on the arena's
// floor.
constexpr int32_t kEntryX = 3200, kEntryY = 4800, kStopX = 8000, kFloorY = 7040;
// Her spirit beside her, a little above her head.
constexpr int32_t kSpiritFar = 1920, kSpiritNear = 640, kSpiritRise = -80;
// The wind spirit ahead of the heroine and above her.
constexpr int32_t kWindAhead = 640, kWindAbove = -160;
// The spirit that comes with her on a retry.
constexpr int32_t kRetryAhead = 640, kRetryAbove = -320;

// She runs through the air to above x and comes down on the floor there, her spirit behind her
// and then beside her.
void ComeDown(EventRunner& runner, Character& rival, Companion* spirit, int32_t x) {
  runner.QueueActorMove(ActorCommand::kRunTo, &rival, x, kEntryY, 0, nullptr);
  if (spirit) runner.QueueActorMove(ActorCommand::kWalkToNear, spirit, kSpiritFar, kSpiritRise, 1, &rival);
  runner.RunFrames();
  PlaySoundAt(&rival, kSoundAirJump, 0);
  steps::MoveInto(runner, ActorCommand::kFlyTo, rival, x, kFloorY - rival.height, 0);
  Order(runner, ActorCommand::kWalkToNear, spirit, kSpiritNear, kSpiritRise, 0, &rival);
}

}  // namespace

void RivalMeeting(EventRunner& runner) {
  using enum talk::Who;
  constexpr talk::Who kWind = talk::Who::kFirst;
  constexpr talk::Who kRival = talk::Who::kSecond;
  constexpr talk::Who kSpirit = talk::Who::kThird;
  constexpr talk::Who kHerFriend = talk::Who::kFourth;
  Player* heroine = GetPlayer();
  Entity* friendHeld = HangFriend();
  OpenOnRoom(runner, kMeetingViewX, kMeetingViewY);

  // Her friend's drops stay up from her cry for help while the wind spirit comes out, until the
  // heroine has answered it.
  static constexpr talk::Line kCryLines[] = {
      {.who = kHerFriend, .text = t::MEET_FRIEND_CRIES, .mark = talk::kFlyingDrops, .plate = t::UNKNOWN,
       .hold = talk::Hold::kKeep},
  };
  talk::Play(runner, kCryLines, {nullptr, nullptr, nullptr, friendHeld});
  runner.ShowMessageWindow(nullptr);
  const story::CalledSpirit called = story::CallSpirit(runner, story::kWindSpirit, kWindAhead, kWindAbove,
                                                       heroine ? heroine->MirrorByFacing(1) : 1);
  Companion* wind = called.spirit;
  static constexpr talk::Line kHeardLines[] = {
      {kWind, t::MEET_WIND_THAT_CHILD},
      {.who = kHeroine, .text = t::MEET_HEROINE_CALLS_FRIEND, .drops = kHerFriend},
  };
  talk::Play(runner, kHeardLines, {wind, nullptr, nullptr, friendHeld});
  talk::PlayMark(runner, friendHeld, talk::kSurprise);
  static constexpr talk::Line kPleaLines[] = {
      {.who = kHerFriend, .text = t::MEET_FRIEND_IS_IT_YOU, .mark = talk::kFlyingDrops},
      {.who = kHerFriend, .text = t::MEET_FRIEND_GET_ME_DOWN, .mark = talk::kFlyingDrops},
  };
  talk::Play(runner, kPleaLines, {wind, nullptr, nullptr, friendHeld});
  runner.ShowMessageWindow(nullptr);
  static constexpr talk::Line kMeetLines[] = {
      {kHeroine, t::MEET_HEROINE_HOLD_ON},
      {kHeroine, t::MEET_HEROINE_HELP_ME_WIND},
      {.who = kWind, .text = t::MEET_WIND_LEAVE_IT_TO_ME, .turn = talk::Turn::kSpeakerAround},
  };
  talk::Play(runner, kMeetLines, {wind});
  Turn(wind);
  runner.ShowMessageWindow(nullptr);

  // She comes in with her spirit and lands on the far side of the arena.
  PlayMusic(nullptr, 0);
  Character* rival = SpawnRival(kEntryX, kEntryY, t::WITCH);
  Companion* spirit = SetUpDarkSpirit(rival, kEntryX, kEntryY, 0);
  PlaySoundAt(rival, kSoundDash, 0);
  if (rival) ComeDown(runner, *rival, spirit, kStopX);
  Pause(runner, 100);
  talk::PlayMarks(runner, {heroine, wind}, talk::kSurprise);
  talk::HeroineSays(runner, t::MEET_HEROINE_AH);
  MidiTrack* tune = gg.g_MusicSlots[kTunePlayful];
  LoadMusic(tune);
  PlayMusic(tune, 1);

  static constexpr talk::Line kIntroductionLines[] = {
      {.who = kRival, .text = t::MEET_RIVAL_WHAT_ARE_YOU_DOING, .plate = t::UNKNOWN},
      {.who = kSpirit, .text = t::MEET_DARK_SPIRIT_KEEP_OUT, .plate = t::UNKNOWN},
      {.who = kRival, .text = t::MEET_RIVAL_OUR_HOME, .plate = t::UNKNOWN},
      {.who = kRival, .text = t::MEET_RIVAL_DO_NOT_BARGE_IN, .plate = t::UNKNOWN},
      {.who = kHeroine, .text = t::MEET_HEROINE_A_LABYRINTH_HOME, .mark = talk::kPuzzled},
      {.who = kRival, .text = t::MEET_RIVAL_ANY_COMPLAINT, .plate = t::UNKNOWN},
      {kHeroine, t::MEET_HEROINE_WHO_ARE_YOU},
      {.who = kRival, .text = t::MEET_RIVAL_NAME_YOURSELF_FIRST, .plate = t::UNKNOWN},
      {kHeroine, t::MEET_HEROINE_NAMES_HERSELF},
      {kHeroine, t::MEET_HEROINE_NAMES_WIND},
      {.who = kRival, .text = t::MEET_RIVAL_MERE_SPIRIT_USER, .plate = t::UNKNOWN},
      {.who = kRival, .text = t::MEET_RIVAL_NAMES_HERSELF, .plate = t::UNKNOWN},
      {kRival, t::MEET_RIVAL_NAMES_SERVANT},
      {.who = kSpirit, .text = t::MEET_DARK_SPIRIT_NOT_A_SERVANT, .mark = talk::kFlyingDrops,
       .turn = talk::Turn::kSpeakerAround},
      {kRival, t::MEET_RIVAL_QUIET},
      {kWind, t::MEET_WIND_A_REAL_DARK_WITCH},
      {kWind, t::MEET_WIND_SHE_TOOK_FRIEND},
      {.who = kSpirit, .text = t::MEET_DARK_SPIRIT_SKELETONS_BROUGHT_HER, .turn = talk::Turn::kSpeakerAround},
      {kHeroine, t::MEET_HEROINE_SHE_IS_SCARED},
      {kHeroine, t::MEET_HEROINE_EVERYONE_WORRIES},
      {kRival, t::MEET_RIVAL_MOTHER},
      {kHeroine, t::MEET_HEROINE_WHY_SO_CRUEL},
      {kRival, t::MEET_RIVAL_FEAR_FEEDS_DARKNESS},
      {kRival, t::MEET_RIVAL_MY_RESEARCH},
      {kSpirit, t::MEET_DARK_SPIRIT_ONLY_AN_APPRENTICE},
  };
  talk::Play(runner, kIntroductionLines, {wind, rival, spirit});
  if (rival) rival->SetName(t::APPRENTICE);
  talk::HoldMark(rival, talk::kPuffs);
  talk::Say(runner, rival, t::MEET_RIVAL_HOLD_YOUR_TONGUE);
  talk::DropMark(rival);
  Turn(spirit);
  talk::HoldMark(spirit, talk::kFlyingDrops);
  talk::Say(runner, spirit, t::MEET_DARK_SPIRIT_SORRY);
  talk::DropMark(spirit);
  Turn(spirit);

  PlayMusic(nullptr, 0);
  UnloadMusic(tune);
  static constexpr talk::Line kChallengeLines[] = {
      {kRival, t::MEET_RIVAL_NO_INTERFERENCE},
      {kHeroine, t::MEET_HEROINE_NEVER_FORGIVE},
      {kRival, t::MEET_RIVAL_BOLD},
      {kRival, t::MEET_RIVAL_WITCH_BLOOD},
      {kRival, t::MEET_RIVAL_SHOW_YOU},
      {kWind, t::MEET_WIND_GOOD_LUCK},
  };
  talk::Play(runner, kChallengeLines, {wind, rival});
  runner.ShowMessageWindow(nullptr);
  story::SendAway(called);
  runner.ScrollCameraTo(3840, 2720, 20, 20, 0);
  runner.RunFrames();
  runner.HideLetterbox(0);
  runner.RunFrames();
}

void RivalQuickSetUp(EventRunner& runner) {
  PlayMusic(nullptr, 0);
  HangFriend();
  Character* rival = SpawnRival(kStopX, 6480, texts::rival_witch::APPRENTICE);
  if (rival)
    SetUpDarkSpirit(rival, rival->x + rival->SignByFacing(kRetryAhead), rival->y + kRetryAbove, rival->facing);
  runner.FadeInArea(0);
}

}  // namespace stage5
