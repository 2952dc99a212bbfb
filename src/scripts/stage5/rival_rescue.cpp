// The rescue after the rival witch's defeat: her friend freed, the rival witch beaten and sulking,
// her own teacher the dark witch come to scold her and to punish the heroine, and the heroine's
// teacher arriving just in time to drive them off. Plays as the exit scene of the room entered
// again; the way home set up before is left pending.
#include <cstdint>

#include "actors/character.h"
#include "actors/companion.h"
#include "actors/player.h"
#include "scene/actor_command_slot.h"
#include "scene/event_runner.h"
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

constexpr int32_t kDarkWitch = 6852, kTeacherKind = 6030;
constexpr int32_t kFloorY = 7040;
constexpr int32_t kBeatenPose = 49, kStandPose = 0, kTeacherArrives = 34, kTeacherRecovers = 35;
constexpr int32_t kTeacherGlow = 8058;
constexpr int32_t kDarkWitchArrivalPitch = -2000;

void Pose(Entity* who, int32_t action) {
  if (who) who->SetAction(action);
}

// Her spirits go home at once: the scene is played by the people of the story alone.
void SendSpiritsAway(EventRunner& runner) {
  if (Player* heroine = GetPlayer()) heroine->DismissCompanions();
  runner.ForgetActorOrders();
}

// Her teacher, glowing in: the glow brings him round; without one he is round at once.
Character* TeacherArrives(EventRunner& runner) {
  Character* teacher = SpawnCharacter(0, kTeacherKind, 0, 4480, kFloorY, 1, nullptr, 1);
  if (!teacher) return nullptr;
  teacher->SetName(t::TEACHER);
  teacher->SetAction(kTeacherArrives);
  if (!teacher->SpawnOwnedEffect(kTeacherGlow, teacher->x + teacher->width / 2, teacher->y + teacher->height / 2,
                                 teacher->facing, 0, 1))
    teacher->SetAction(kTeacherRecovers);
  teacher->SetDrawMode(0, nullptr, 1);
  teacher->SetSide(0);
  runner.QueueActorCommand(CMD_WAIT_IDLE, teacher);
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
    rival->SetAction(kBeatenPose);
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
      {kHeroine, t::RES_H1},
      {.who = kFriendFreed, .text = t::RES_MARIA1, .mark = talk::kFlyingDrops},
      {kHeroine, t::RES_H2},
      {kHeroine, t::RES_H3},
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
      {kRival, t::RES_MAS1},
      {kSpirit, t::RES_CHL1},
      {kRival, t::RES_MAS2},
      {kHeroine, t::RES_H4},
  };
  talk::Play(runner, kResLines2, {friendFreed, rival, spirit});
  Pose(rival, kStandPose);
  // Her drops stay up over her spirit's answer.
  static constexpr talk::Line kStandLines[] = {
      {.who = kRival, .text = t::RES_MAS3, .mark = talk::kPuffs},
      {.who = kRival, .text = t::RES_MAS4, .mark = talk::kFlyingDrops, .hold = talk::Hold::kKeep},
      {.who = kSpirit, .text = t::RES_CHL2, .drops = kRival},
  };
  talk::Play(runner, kStandLines, {friendFreed, rival, spirit});
  runner.ShowMessageWindow(nullptr);

  // The dark witch.
  Character* witch = SpawnCharacter(0, kDarkWitch, 0, 3200, 6000, 0, nullptr, 0);
  if (witch) {
    witch->noDamage = 1;
    PlaySoundAt(witch, kSoundDash, kDarkWitchArrivalPitch);
    steps::MoveInto(runner, CMD_RUN_TO, *witch, 6000, 6000, 1);
  }
  PlayMusic(nullptr, 0);
  UnloadMusic(afterFight);
  Pause(runner, 50);
  Turn(spirit);
  talk::PlayMarks(runner, {heroine, spirit, rival, friendFreed}, talk::kSurprise);
  Pause(runner, 50);

  static constexpr talk::Line kResLines3[] = {
      {.who = kWitch, .text = t::RES_DORA1, .mark = talk::kPuffs},
      {.who = kRival, .text = t::RES_MAS5, .mark = talk::kFlyingDrops},
      {kWitch, t::RES_DORA2},
  };
  talk::Play(runner, kResLines3, {friendFreed, rival, spirit, witch});
  runner.ShowMessageWindow(nullptr);
  Turn(witch);
  Pause(runner, 100);
  static constexpr talk::Line kResLines4[] = {
      {kWitch, t::RES_DORA3},
      {kRival, t::RES_MAS6},
      {kWitch, t::RES_DORA4},
      {kWitch, t::RES_DORA5},
      {kSpirit, t::RES_CHL3},
      {kRival, t::RES_MAS7},
  };
  talk::Play(runner, kResLines4, {friendFreed, rival, spirit, witch});
  runner.ShowMessageWindow(nullptr);

  if (witch) steps::MoveInto(runner, CMD_FLY_TO_AND_STOP, *witch, 5120, 6000, 0);
  // The heroine's drops and her friend's stay up over the witch's answer; the friend's go once
  // the window has closed.
  static constexpr talk::Line kThreatLines[] = {
      {kWitch, t::RES_DORA6},
      {.who = kHeroine, .text = t::RES_THINK1, .mark = talk::kFlyingDrops, .way = talk::Way::kThinks,
       .hold = talk::Hold::kKeep},
      {.who = kFriendFreed, .text = t::RES_MARIA2, .mark = talk::kFlyingDrops, .hold = talk::Hold::kKeep},
      {.who = kWitch, .text = t::RES_DORA7, .drops = kHeroine},
  };
  talk::Play(runner, kThreatLines, {friendFreed, rival, spirit, witch});
  runner.ShowMessageWindow(nullptr);
  talk::DropMark(friendFreed);
  Pause(runner, 80);

  // Her teacher.
  Character* teacher = TeacherArrives(runner);
  talk::PlayMarks(runner, {heroine, witch}, talk::kSurprise);
  Pause(runner, 30);
  talk::Say(runner, teacher, t::RES_T1);
  MidiTrack* teacherTune = gg.g_MusicSlots[kTuneOldMagic];
  LoadMusic(teacherTune);
  PlayMusic(teacherTune, 1);
  talk::HoldMark(witch, talk::kFlyingDrops);
  if (witch) steps::MoveInto(runner, CMD_FLY_TO_AND_STOP, *witch, 6400, 6000, 0);

  static constexpr talk::Line kResLines5[] = {
      {kWitch, t::RES_DORA8},
      {kHeroine, t::RES_H5},
      {kTeacher, t::RES_T2},
      {kWitch, t::RES_DORA9},
      {kTeacher, t::RES_T3},
      {kWitch, t::RES_DORA10},
      {kTeacher, t::RES_T4},
      {kTeacher, t::RES_T5},
      {kHeroine, t::RES_H6},
      {kWitch, t::RES_DORA11},
      {kWitch, t::RES_DORA12},
  };
  talk::Play(runner, kResLines5, {friendFreed, rival, spirit, witch, teacher});
  runner.ShowMessageWindow(nullptr);
  talk::DropMark(witch);
  Pause(runner, 50);

  // They leave.
  if (witch) {
    PlaySoundAt(witch, kSoundAirJump, 0);
    steps::MoveInto(runner, CMD_FLY_TO_AND_STOP, *witch, 6400, 4000, witch->facing);
  }
  Pause(runner, 50);
  Turn(witch);
  talk::Say(runner, witch, t::RES_DORA13);
  runner.ShowMessageWindow(nullptr);
  Pause(runner, 50);
  if (rival) {
    PlaySoundAt(rival, kSoundAirJump, 0);
    steps::MoveInto(runner, CMD_FLY_TO_AND_STOP, *rival, 8000, 4000, rival->facing);
  }
  Pause(runner, 50);
  Turn(witch);
  talk::Say(runner, witch, t::RES_DORA14);
  talk::Say(runner, witch, t::RES_DORA15);
  runner.ShowMessageWindow(nullptr);
  // She waits for her apprentice at the room's left, still in view for her last words.
  if (witch) steps::MoveInto(runner, CMD_FLY_TO_AND_STOP, *witch, 3200, 4000, 0);

  // Her puffs stay up while her spirit goes to her side and over the witch's call; the spirit's
  // drops, and hers after the call, stay up until everyone has gone.
  static constexpr talk::Line kFarewellLines[] = {
      {kRival, t::RES_MAS8},
      {.who = kRival, .text = t::RES_MAS9, .mark = talk::kPuffs, .hold = talk::Hold::kKeep},
      {.who = kSpirit, .text = t::RES_CHL4, .mark = talk::kFlyingDrops, .hold = talk::Hold::kKeep},
  };
  talk::Play(runner, kFarewellLines, {friendFreed, rival, spirit, witch});
  runner.ShowMessageWindow(nullptr);
  Order(runner, CMD_WALK_TO_NEAR, spirit, 640, -80, 0, rival);
  static constexpr talk::Line kCalledLines[] = {
      {.who = kWitch, .text = t::RES_DORA16, .drops = kRival},
      {.who = kRival, .text = t::RES_MAS10, .mark = talk::kFlyingDrops, .hold = talk::Hold::kKeep},
  };
  talk::Play(runner, kCalledLines, {friendFreed, rival, spirit, witch});
  runner.ShowMessageWindow(nullptr);
  if (spirit) runner.QueueActorMove(CMD_FLY_TO, spirit, 1600, 4000, 0, nullptr);
  if (rival) steps::MoveInto(runner, CMD_FLY_TO, *rival, 1600, 4000, 0);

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
