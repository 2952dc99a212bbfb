// The rescue after the rival witch's defeat: her friend freed, the rival witch beaten and sulking,
// her own teacher the dark witch come to scold her and to punish the heroine, and the heroine's
// teacher arriving just in time to drive them off. Plays as the exit scene of the room entered
// again; the way home set up before is left pending.
#include <cstdint>

#include "actors/character.h"
#include "actors/companion.h"
#include "actors/player.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage5/rival_witch_cast.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "core/bgm.h"
#include "core/game_globals.h"
#include "core/progress_record.h"
#include "texts/rival_witch.h"
#include "world/camera.h"
#include "world/effect.h"
#include "world/entity_pools.h"

namespace stage5 {

namespace {

namespace t = texts::rival_witch;

constexpr int32_t kFloorY = 7040;
constexpr int32_t kDarkWitchArrivalPitch = -2000;

void Pose(Character* who, chars::Action action) {
  if (who) who->SetAction(action);
}

// Her spirits go home at once: the scene is played by the people of the story alone.
void SendSpiritsAway(EventRunner& runner) {
  if (Player* heroine = GetPlayer()) heroine->DismissCompanions();
  runner.ForgetActorOrders();
}

// Her teacher, glowing in: the glow brings him round; without one he is round at once.
Character* TeacherArrives(EventRunner& runner) {
  Character* teacher = SpawnCharacter(0, chars::Kind::kAdult, 0, 4480, kFloorY, 1, nullptr, 1);
  if (!teacher) return nullptr;
  teacher->SetName(t::TEACHER);
  teacher->SetAction(chars::Action::kHeld);
  if (!teacher->SpawnOwnedEffect(EffectKind::kLightGlow, teacher->x + teacher->width / 2,
                                 teacher->y + teacher->height / 2, teacher->facing, 0, 1))
    teacher->SetAction(chars::Action::kRecovering);
  teacher->SetDrawMode(0, nullptr, 1);
  teacher->SetSide(0);
  runner.QueueActorCommand(ActorCommand::kWaitIdle, teacher);
  runner.RunFrames();
  return teacher;
}

}  // namespace

void RivalRescue(EventRunner& runner) {
  using enum talk::Who;
  constexpr talk::Who kFriendFreed = talk::Who::kFirst;
  constexpr talk::Who kRival = talk::Who::kSecond;
  constexpr talk::Who kSpirit = talk::Who::kThird;
  constexpr talk::Who kWitch = talk::Who::kFourth;
  constexpr talk::Who kTeacher = talk::Who::kFifth;
  Player* heroine = GetPlayer();
  Entity* friendFreed = FindEntityById(kFriend);
  if (heroine) heroine->Relocate(3840, kFloorY - heroine->height, 0, 0);
  if (friendFreed) friendFreed->Relocate(3440, kFloorY - friendFreed->height, 1, 0);
  Character* rival = SpawnRival(8000, kFloorY, t::APPRENTICE);
  if (rival) {
    rival->Relocate(8000, kFloorY - rival->height, rival->facing, 0);
    rival->SetAction(chars::Action::kWitchDropIn);  // beaten on the floor
  }
  Companion* spirit = rival ? SetUpDarkSpirit(rival, rival->x + rival->SignByFacing(640), rival->y, 1) : nullptr;
  if (spirit) {
    spirit->asleep = 0;
    spirit->alwaysAwake = 1;
    spirit->noDamage = 1;
  }
  SendSpiritsAway(runner);
  OpenOnRoom(runner, 0, 3360);

  static constexpr talk::Line kResLines[] = {
      {kHeroine, t::RESCUE_HEROINE_ARE_YOU_ALL_RIGHT},
      {.who = kFriendFreed, .text = t::RESCUE_FRIEND_I_WAS_SCARED, .mark = talk::kFlyingDrops},
      {kHeroine, t::RESCUE_HEROINE_SAFE_NOW},
      {kHeroine, t::RESCUE_HEROINE_LETS_GO_HOME},
  };
  talk::Play(runner, kResLines, {friendFreed});
  runner.ShowMessageWindow(nullptr);

  runner.ScrollCameraTo(2880, 3360, 20, 20, 0);
  runner.RunFrames();
  MidiTrack* afterFight = gg.g_MusicSlots[kTuneSettingOut];
  LoadMusic(afterFight);
  PlayMusic(afterFight, 1);
  Turn(heroine);

  static constexpr talk::Line kResLines2[] = {
      {kRival, t::RESCUE_RIVAL_GROANS},
      {kSpirit, t::RESCUE_DARK_SPIRIT_PULL_TOGETHER},
      {kRival, t::RESCUE_RIVAL_NOT_BAD_FOR_A_HUMAN},
      {kHeroine, t::RESCUE_HEROINE_LEARNT_YOUR_LESSON},
  };
  talk::Play(runner, kResLines2, {friendFreed, rival, spirit});
  Pose(rival, chars::Action::kNormal);
  // Her drops stay up over her spirit's answer.
  static constexpr talk::Line kStandLines[] = {
      {.who = kRival, .text = t::RESCUE_RIVAL_JUST_CARELESS, .mark = talk::kPuffs},
      {.who = kRival, .text = t::RESCUE_RIVAL_OUCH, .mark = talk::kFlyingDrops, .hold = talk::Hold::kKeep},
      {.who = kSpirit, .text = t::RESCUE_DARK_SPIRIT_TAKE_IT_EASY, .drops = kRival},
  };
  talk::Play(runner, kStandLines, {friendFreed, rival, spirit});
  runner.ShowMessageWindow(nullptr);

  // The dark witch.
  Character* witch = SpawnCharacter(0, chars::Kind::kDarkWitch, 0, 3200, 6000, 0, nullptr, 0);
  if (witch) {
    witch->noDamage = 1;
    PlaySoundAt(witch, kSoundDash, kDarkWitchArrivalPitch);
    steps::MoveInto(runner, ActorCommand::kRunTo, *witch, 6000, 6000, 1);
  }
  PlayMusic(nullptr, 0);
  UnloadMusic(afterFight);
  Pause(runner, 50);
  Turn(spirit);
  talk::PlayMarks(runner, {heroine, spirit, rival, friendFreed}, talk::kSurprise);
  Pause(runner, 50);

  static constexpr talk::Line kResLines3[] = {
      {.who = kWitch, .text = t::RESCUE_DARK_WITCH_NO_DARK_POWER, .mark = talk::kPuffs},
      {.who = kRival, .text = t::RESCUE_RIVAL_SHE_GOT_IN_THE_WAY, .mark = talk::kFlyingDrops},
      {kWitch, t::RESCUE_DARK_WITCH_THIS_CHILD},
  };
  talk::Play(runner, kResLines3, {friendFreed, rival, spirit, witch});
  runner.ShowMessageWindow(nullptr);
  Turn(witch);
  Pause(runner, 100);
  static constexpr talk::Line kResLines4[] = {
      {kWitch, t::RESCUE_DARK_WITCH_WHO_IS_THIS_GIRL},
      {kRival, t::RESCUE_RIVAL_CHEEKY_HUMAN_WITCH},
      {kWitch, t::RESCUE_DARK_WITCH_SHAMEFUL_PUPIL},
      {kWitch, t::RESCUE_DARK_WITCH_FROG},
      {kSpirit, t::RESCUE_DARK_SPIRIT_NONE_CAN_MATCH},
      {kRival, t::RESCUE_RIVAL_THIS_IS_THE_END},
  };
  talk::Play(runner, kResLines4, {friendFreed, rival, spirit, witch});
  runner.ShowMessageWindow(nullptr);

  if (witch) steps::MoveInto(runner, ActorCommand::kFlyToAndStop, *witch, 5120, 6000, 0);
  // The heroine's drops and her friend's stay up over the witch's answer; the friend's go once
  // the window has closed.
  static constexpr talk::Line kThreatLines[] = {
      {kWitch, t::RESCUE_DARK_WITCH_READY},
      {.who = kHeroine, .text = t::RESCUE_THINK_NO_MAGIC_LEFT, .mark = talk::kFlyingDrops, .way = talk::Way::kThinks,
       .hold = talk::Hold::kKeep},
      {.who = kFriendFreed, .text = t::RESCUE_FRIEND_SO_SCARED, .mark = talk::kFlyingDrops, .hold = talk::Hold::kKeep},
      {.who = kWitch, .text = t::RESCUE_DARK_WITCH_TAKE_THIS, .drops = kHeroine},
  };
  talk::Play(runner, kThreatLines, {friendFreed, rival, spirit, witch});
  runner.ShowMessageWindow(nullptr);
  talk::DropMark(friendFreed);
  Pause(runner, 80);

  // Her teacher.
  Character* teacher = TeacherArrives(runner);
  talk::PlayMarks(runner, {heroine, witch}, talk::kSurprise);
  Pause(runner, 30);
  talk::Say(runner, teacher, t::RESCUE_TEACHER_THAT_IS_ENOUGH);
  MidiTrack* teacherTune = gg.g_MusicSlots[kTuneOldMagic];
  LoadMusic(teacherTune);
  PlayMusic(teacherTune, 1);
  talk::HoldMark(witch, talk::kFlyingDrops);
  if (witch) steps::MoveInto(runner, ActorCommand::kFlyToAndStop, *witch, 6400, 6000, 0);

  static constexpr talk::Line kResLines5[] = {
      {kWitch, t::RESCUE_DARK_WITCH_YOU},
      {kHeroine, t::RESCUE_HEROINE_CALLS_TEACHER},
      {kTeacher, t::RESCUE_TEACHER_JUST_IN_TIME},
      {kWitch, t::RESCUE_DARK_WITCH_KNEW_IT},
      {kTeacher, t::RESCUE_TEACHER_LONG_TIME},
      {kWitch, t::RESCUE_DARK_WITCH_YOU_HAVE_AGED},
      {kTeacher, t::RESCUE_TEACHER_SO_HAVE_YOU},
      {kTeacher, t::RESCUE_TEACHER_SAME_SHARP_TONGUE},
      {kHeroine, t::RESCUE_HEROINE_YOU_KNOW_HER},
      {kWitch, t::RESCUE_DARK_WITCH_YOUR_PUPIL},
      {kWitch, t::RESCUE_DARK_WITCH_HOW_CONVENIENT},
  };
  talk::Play(runner, kResLines5, {friendFreed, rival, spirit, witch, teacher});
  runner.ShowMessageWindow(nullptr);
  talk::DropMark(witch);
  Pause(runner, 50);

  // They leave.
  if (witch) {
    PlaySoundAt(witch, kSoundAirJump, 0);
    steps::MoveInto(runner, ActorCommand::kFlyToAndStop, *witch, 6400, 4000, witch->facing);
  }
  Pause(runner, 50);
  Turn(witch);
  talk::Say(runner, witch, t::RESCUE_DARK_WITCH_WITHDRAW);
  runner.ShowMessageWindow(nullptr);
  Pause(runner, 50);
  if (rival) {
    PlaySoundAt(rival, kSoundAirJump, 0);
    steps::MoveInto(runner, ActorCommand::kFlyToAndStop, *rival, 8000, 4000, rival->facing);
  }
  Pause(runner, 50);
  Turn(witch);
  talk::Say(runner, witch, t::RESCUE_DARK_WITCH_TOAD_NEXT_TIME);
  talk::Say(runner, witch, t::RESCUE_DARK_WITCH_JUST_YOU_WAIT);
  runner.ShowMessageWindow(nullptr);
  // She waits for her apprentice at the room's left, still in view for her last words.
  if (witch) steps::MoveInto(runner, ActorCommand::kFlyToAndStop, *witch, 3200, 4000, 0);

  // Her puffs stay up while her spirit goes to her side and over the witch's call; the spirit's
  // drops, and hers after the call, stay up until everyone has gone.
  static constexpr talk::Line kFarewellLines[] = {
      {kRival, t::RESCUE_RIVAL_NEVER_AGAIN},
      {.who = kRival, .text = t::RESCUE_RIVAL_HURRY_UP, .mark = talk::kPuffs, .hold = talk::Hold::kKeep},
      {.who = kSpirit, .text = t::RESCUE_DARK_SPIRIT_WAIT_FOR_ME, .mark = talk::kFlyingDrops,
       .hold = talk::Hold::kKeep},
  };
  talk::Play(runner, kFarewellLines, {friendFreed, rival, spirit, witch});
  runner.ShowMessageWindow(nullptr);
  Order(runner, ActorCommand::kWalkToNear, spirit, 640, -80, 0, rival);
  static constexpr talk::Line kCalledLines[] = {
      {.who = kWitch, .text = t::RESCUE_DARK_WITCH_BE_QUICK, .drops = kRival},
      {.who = kRival, .text = t::RESCUE_RIVAL_WAIT_MISTRESS, .mark = talk::kFlyingDrops, .hold = talk::Hold::kKeep},
  };
  talk::Play(runner, kCalledLines, {friendFreed, rival, spirit, witch});
  runner.ShowMessageWindow(nullptr);
  if (spirit) runner.QueueActorMove(ActorCommand::kFlyTo, spirit, 1600, 4000, 0, nullptr);
  if (rival) steps::MoveInto(runner, ActorCommand::kFlyTo, *rival, 1600, 4000, 0);

  Turn(heroine);
  Turn(friendFreed);
  runner.ScrollCameraTo(2880, 2720, 20, 20, 0);
  runner.RunFrames();
  runner.HideLetterbox(0);
  runner.RunFrames();
  PlayMusic(nullptr, 0);
  UnloadMusic(teacherTune);
  talk::DropMark(rival);
  talk::DropMark(spirit);
}

}  // namespace stage5
