// The teacher's house: the first visit, the four spirit reports, the teacher's leaving and the
// last talk, chosen by the stage flags. One report plays per entry, in the stages' order.
#include <cstdint>

#include "actors/character.h"
#include "actors/companion.h"
#include "actors/player.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/story_flags.h"
#include "scripts/story_spirits.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "core/bgm.h"
#include "core/game_globals.h"
#include "core/transition_request.h"
#include "texts/teacher.h"
#include "world/entity_pools.h"
#include "scripts/dispatchers.h"

namespace {

namespace t = texts::teacher;

constexpr int32_t kTeacher = 1101, kCat = 1102;
// Where the teacher leaves the cat and takes his leave at the door, as the house's map lays
// out its floor.
constexpr int32_t kFloorY = 7040, kCatX = 5120, kDoorX = 1280;
// A spirit called into a report floats in front of the heroine, a little lower.
constexpr int32_t kSpiritAhead = 320, kSpiritBelow = 80;
constexpr int16_t kOpeningFadeSteps = 150, kLeavingFadeSteps = 100;

Entity* Teacher() { return FindEntityById(kTeacher); }

// The house's own tune, the HUD away, the house brought in from black and the teacher and the
// heroine face to face.
void OpenScene(EventRunner& runner) {
  PlayMusic(gg.g_MusicSlots[kTuneMeeting], 1);
  runner.Staging().hudHidden = 1;
  runner.FadeInFromGrey(0, kOpeningFadeSteps, 1);
  runner.RunFrames();
  talk::OpenTalk(runner, Teacher());
}

void TeacherSays(EventRunner& runner, const char* text) { talk::Say(runner, Teacher(), text); }

// The lines of one report around the spirit's coming.
struct Report {
  FlagId stageFlag;
  int32_t spiritKind;
  void (*leadIn)(EventRunner&);
  void (*shown)(EventRunner&, Entity* spirit);  // spirit null: she has none to show
};

void WindLeadIn(EventRunner& r) { talk::HeroineSays(r, t::WIND_LEAD_HEROINE_LOOK); }
void WaterLeadIn(EventRunner& r) { talk::HeroineSays(r, t::WATER_LEAD_HEROINE_I_DID_IT); }

void FireLeadIn(EventRunner& r) {
  using enum talk::Who;
  constexpr talk::Who kTheTeacher = talk::Who::kFirst;
  static constexpr talk::Line kFireLeadLines[] = {
      {kHeroine, t::FIRE_LEAD_HEROINE_A_YEAR_OF_BUNS},
      {kTheTeacher, t::FIRE_LEAD_TEACHER_LOOKS_FORWARD},
      {kHeroine, t::FIRE_LEAD_HEROINE_VILLAGE_AT_PEACE},
      {kTheTeacher, t::FIRE_LEAD_TEACHER_SPIRITS_CLOSE_BY},
      {kTheTeacher, t::FIRE_LEAD_TEACHER_MISUNDERSTANDINGS},
      {kTheTeacher, t::FIRE_LEAD_TEACHER_YOU_PREVENTED_IT},
      {kHeroine, t::FIRE_LEAD_HEROINE_SHY},
      {kHeroine, t::FIRE_LEAD_HEROINE_OH_YES},
      {kHeroine, t::FIRE_LEAD_HEROINE_A_SURPRISE},
  };
  talk::Play(r, kFireLeadLines, {Teacher()});
}

void EarthLeadIn(EventRunner& r) {
  using enum talk::Who;
  constexpr talk::Who kTheTeacher = talk::Who::kFirst;
  static constexpr talk::Line kEarthLeadLines[] = {
      {kTheTeacher, t::EARTH_LEAD_TEACHER_WHAT_OF_THE_GOBLINS},
      {kHeroine, t::EARTH_LEAD_HEROINE_GOBLINS_PROMISED},
      {kHeroine, t::EARTH_LEAD_HEROINE_GEM_RETURNED},
      {kTheTeacher, t::EARTH_LEAD_TEACHER_GOBLIN_PRANKS},
      {kHeroine, t::EARTH_LEAD_HEROINE_NO_PRANK},
      {kHeroine, t::EARTH_LEAD_HEROINE_TRAPPED_IN_THE_PIT},
      {kTheTeacher, t::EARTH_LEAD_TEACHER_SAFE_AND_A_PACT},
      {kHeroine, t::EARTH_LEAD_HEROINE_CAME_FOR_FOOD},
  };
  talk::Play(r, kEarthLeadLines, {Teacher()});
}

void WindShown(EventRunner& r, Entity*) {
  TeacherSays(r, t::PACT_TEACHER_YOU_MADE_A_PACT);
  talk::HeroineSays(r, t::WIND_HEROINE_INTRODUCES);
}
void WaterShown(EventRunner& r, Entity*) {
  TeacherSays(r, t::PACT_TEACHER_YOU_MADE_A_PACT);
  talk::HeroineSays(r, t::WATER_HEROINE_INTRODUCES);
}
void FireShown(EventRunner& r, Entity*) {
  TeacherSays(r, t::PACT_TEACHER_YOU_MADE_A_PACT);
  talk::HeroineSays(r, t::FIRE_HEROINE_INTRODUCES);
}
// The earth spirit speaks for itself; without it only her introduction is left.
void EarthShown(EventRunner& r, Entity* spirit) {
  using enum talk::Who;
  constexpr talk::Who kSpirit = talk::Who::kFirst;
  static constexpr talk::Line kEarthLines[] = {
      {kSpirit, t::EARTH_SPIRIT_PROTESTS},
      {kHeroine, t::EARTH_HEROINE_INTRODUCES},
      {kSpirit, t::EARTH_SPIRIT_GREETS},
  };
  talk::Play(r, kEarthLines, {spirit});
}

constexpr Report kReports[] = {
    {flags::kStageWindHill, story::kWindSpirit, WindLeadIn, WindShown},
    {flags::kStageLake, story::kWaterSpirit, WaterLeadIn, WaterShown},
    {flags::kStageVolcano, story::kFireSpirit, FireLeadIn, FireShown},
    {flags::kStageGnomes, story::kEarthSpirit, EarthLeadIn, EarthShown},
};

bool AllFourReported(const EventRunner& runner) {
  for (FlagId flag : flags::kSpiritStages)
    if (runner.GetFlag(flag) != flags::kStageReported) return false;
  return true;
}

// All four spirits shown: the teacher praises her, is called to the castle, leaves her the cat to
// feed and goes. The house is left dark behind the fade until the fade back in.
void TeacherLeaves(EventRunner& runner) {
  using enum talk::Who;
  constexpr talk::Who kTheTeacher = talk::Who::kFirst;
  static constexpr talk::Line kFourLines[] = {
      {kTheTeacher, t::FOUR_TEACHER_ALL_FOUR_PACTS},
      {kTheTeacher, t::FOUR_TEACHER_FINE_APPRENTICE},
      {kTheTeacher, t::FOUR_TEACHER_HELP_PEOPLE},
      {kTheTeacher, t::FOUR_TEACHER_WHAT_MATTERS},
      {kHeroine, t::FOUR_HEROINE_WHAT_MATTERS},
      {kTheTeacher, t::FOUR_TEACHER_LEARN_IT_YOURSELF},
      {kHeroine, t::FOUR_HEROINE_WILL_KEEP_TRYING},
      {kTheTeacher, t::FOUR_TEACHER_CALLED_TO_THE_CASTLE},
      {kHeroine, t::FOUR_HEROINE_RIGHT_NOW},
      {kTheTeacher, t::FOUR_TEACHER_BACK_IN_A_WEEK},
      {kTheTeacher, t::FOUR_TEACHER_TAKE_A_REST},
      {kTheTeacher, t::FOUR_TEACHER_HOMEWORK},
      {kHeroine, t::FOUR_HEROINE_OKAY},
  };
  talk::Play(runner, kFourLines, {Teacher()});
  runner.ShowMessageWindow(nullptr);
  runner.FadeOutToGrey(0, kLeavingFadeSteps, 0);
  runner.RunFrames();

  Entity* teacher = Teacher();
  if (Entity* cat = FindEntityById(kCat)) cat->Relocate(kCatX, kFloorY - cat->height, cat->facing, 0);
  if (teacher) teacher->Relocate(kDoorX, teacher->y, 1, 0);
  if (Player* heroine = GetPlayer()) heroine->facing = 0;
  runner.FadeInFromGrey(0, kLeavingFadeSteps, 0);
  runner.RunFrames();

  static constexpr talk::Line kDepartLines[] = {
      {kTheTeacher, t::DEPART_TEACHER_TIME_TO_GO},
      {kTheTeacher, t::DEPART_TEACHER_FEED_THE_CAT},
      {kHeroine, t::DEPART_HEROINE_GOODBYE},
  };
  talk::Play(runner, kDepartLines, {Teacher()});
  runner.SetFlag(flags::kTeacherAway, flags::kTeacherOut, 0);
  runner.MarkFlagOpen(flags::kStageLabyrinth);
  if (Character* c = AsCharacter(Teacher())) c->Remove();
}

void PlayReport(EventRunner& runner, const Report& report) {
  using enum talk::Who;
  constexpr talk::Who kTheTeacher = talk::Who::kFirst;
  OpenScene(runner);
  report.leadIn(runner);
  runner.ShowMessageWindow(nullptr);
  Player* heroine = GetPlayer();
  const story::CalledSpirit called =
      story::CallSpirit(runner, report.spiritKind, kSpiritAhead, kSpiritBelow, heroine ? heroine->MirrorByFacing(1) : 1);
  report.shown(runner, called.spirit);
  story::SendAway(called);
  // Like every flag the teacher writes, without keep.
  runner.SetFlag(report.stageFlag, flags::kStageReported, 0);
  if (AllFourReported(runner) && runner.GetFlag(flags::kStageLabyrinth) == flags::kStageNew) {
    TeacherLeaves(runner);
    return;
  }
  static constexpr talk::Line kCloseLines[] = {
      {kTheTeacher, t::CLOSE_TEACHER_WELL_DONE},
      {kTheTeacher, t::CLOSE_TEACHER_KEEP_IT_UP},
      {kHeroine, t::CLOSE_HEROINE_YES_TEACHER},
  };
  talk::Play(runner, kCloseLines, {Teacher()});
  story::RunTeacherCounsel(runner);
}

// Back from the labyrinth: the teacher on witches' power and his own, then the ending.
void FinalTalk(EventRunner& runner) {
  using enum talk::Who;
  constexpr talk::Who kTheTeacher = talk::Who::kFirst;
  OpenScene(runner);
  static constexpr talk::Line kFinalLines[] = {
      {kHeroine, t::FINAL_HEROINE_TRAINED_TOGETHER},
      {kTheTeacher, t::FINAL_TEACHER_SHE_CHOSE_WITCHCRAFT},
      {kHeroine, t::FINAL_HEROINE_CAN_HUMANS_BE_WITCHES},
      {kTheTeacher, t::FINAL_TEACHER_A_SPECIAL_WAY},
      {kTheTeacher, t::FINAL_TEACHER_AT_A_COST},
      {kHeroine, t::FINAL_HEROINE_HMM},
      {kTheTeacher, t::FINAL_TEACHER_SEEMS_STRONG},
      {kTheTeacher, t::FINAL_TEACHER_TRAINING_IS_AS_STRONG},
      {kHeroine, t::FINAL_HEROINE_ARE_YOU_STRONGER},
      {kTheTeacher, t::FINAL_TEACHER_WHO_KNOWS},
      {kTheTeacher, t::FINAL_TEACHER_WHY_DO_YOU_TRAIN},
      {kHeroine, t::FINAL_HEROINE_TO_BECOME_A_WIZARD},
      {kTheTeacher, t::FINAL_TEACHER_TRAINING_ITSELF},
      {kTheTeacher, t::FINAL_TEACHER_DAY_BY_DAY},
      {kTheTeacher, t::FINAL_TEACHER_EASY_POWER_FADES},
      {kTheTeacher, t::FINAL_TEACHER_OF_NO_USE},
      {kTheTeacher, t::FINAL_TEACHER_KEEP_TRAINING},
      {kHeroine, t::FINAL_HEROINE_LIKE_YOU},
      {kTheTeacher, t::FINAL_TEACHER_THAT_IS_THE_SPIRIT},
  };
  talk::Play(runner, kFinalLines, {Teacher()});
  runner.SetFlag(flags::kStageLabyrinth, flags::kStageReported, 0);
  gg.RequestTransition(0, 0, 0, core::TransitionKind::kPlayEnding);
}

}  // namespace

int32_t story::RunTeacherHouseScript(EventRunner& runner) {
  if (runner.GetFlag(flags::kStageWindHill) == flags::kStageNew) {
    OpenScene(runner);
    story::RunTeacherCounsel(runner);
    return 0;
  }
  for (const Report& report : kReports)
    if (runner.GetFlag(report.stageFlag) == flags::kStageCleared) {
      PlayReport(runner, report);
      return 0;
    }
  if (runner.GetFlag(flags::kStageLabyrinth) == flags::kStageCleared) {
    FinalTalk(runner);
    return 0;
  }
  runner.FadeInArea(1);
  return 0;
}
