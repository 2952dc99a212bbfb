// The teacher's house: the first visit, the four spirit reports, the teacher's leaving and the
// last talk, chosen by the stage flags. One report plays per entry, in the stages' order.
#include <cstdint>

#include "actors/character.h"
#include "actors/companion.h"
#include "actors/player.h"
#include "scene/actor_command_slot.h"
#include "scene/event_runner.h"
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

void WindLeadIn(EventRunner& r) { talk::HeroineSays(r, t::WIND_LEAD_H1); }
void WaterLeadIn(EventRunner& r) { talk::HeroineSays(r, t::WATER_LEAD_H1); }

void FireLeadIn(EventRunner& r) {
  using enum talk::Who;
  constexpr talk::Who kTheTeacher = talk::Who::kFirst;
  static constexpr talk::Line kFireLeadLines[] = {
      {kHeroine, t::FIRE_LEAD_H1},
      {kTheTeacher, t::FIRE_LEAD_T1},
      {kHeroine, t::FIRE_LEAD_H2},
      {kTheTeacher, t::FIRE_LEAD_T2},
      {kTheTeacher, t::FIRE_LEAD_T3},
      {kTheTeacher, t::FIRE_LEAD_T4},
      {kHeroine, t::FIRE_LEAD_H3},
      {kHeroine, t::FIRE_LEAD_H4},
      {kHeroine, t::FIRE_LEAD_H5},
  };
  talk::Play(r, kFireLeadLines, {Teacher()});
}

void EarthLeadIn(EventRunner& r) {
  using enum talk::Who;
  constexpr talk::Who kTheTeacher = talk::Who::kFirst;
  static constexpr talk::Line kEarthLeadLines[] = {
      {kTheTeacher, t::EARTH_LEAD_T1},
      {kHeroine, t::EARTH_LEAD_H1},
      {kHeroine, t::EARTH_LEAD_H2},
      {kTheTeacher, t::EARTH_LEAD_T2},
      {kHeroine, t::EARTH_LEAD_H3},
      {kHeroine, t::EARTH_LEAD_H4},
      {kTheTeacher, t::EARTH_LEAD_T3},
      {kHeroine, t::EARTH_LEAD_H5},
  };
  talk::Play(r, kEarthLeadLines, {Teacher()});
}

void WindShown(EventRunner& r, Entity*) {
  TeacherSays(r, t::PACT_T1);
  talk::HeroineSays(r, t::WIND_H1);
}
void WaterShown(EventRunner& r, Entity*) {
  TeacherSays(r, t::PACT_T1);
  talk::HeroineSays(r, t::WATER_H1);
}
void FireShown(EventRunner& r, Entity*) {
  TeacherSays(r, t::PACT_T1);
  talk::HeroineSays(r, t::FIRE_H1);
}
// The earth spirit speaks for itself; without it only her introduction is left.
void EarthShown(EventRunner& r, Entity* spirit) {
  using enum talk::Who;
  constexpr talk::Who kSpirit = talk::Who::kFirst;
  static constexpr talk::Line kEarthLines[] = {
      {kSpirit, t::EARTH_SPIRIT_1},
      {kHeroine, t::EARTH_H1},
      {kSpirit, t::EARTH_SPIRIT_2},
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
      {kTheTeacher, t::FOUR_T1},
      {kTheTeacher, t::FOUR_T2},
      {kTheTeacher, t::FOUR_T3},
      {kTheTeacher, t::FOUR_T4},
      {kHeroine, t::FOUR_H1},
      {kTheTeacher, t::FOUR_T5},
      {kHeroine, t::FOUR_H2},
      {kTheTeacher, t::FOUR_T6},
      {kHeroine, t::FOUR_H3},
      {kTheTeacher, t::FOUR_T7},
      {kTheTeacher, t::FOUR_T8},
      {kTheTeacher, t::FOUR_T9},
      {kHeroine, t::FOUR_H4},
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
      {kTheTeacher, t::DEPART_T1},
      {kTheTeacher, t::DEPART_T2},
      {kHeroine, t::DEPART_H1},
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
      {kTheTeacher, t::CLOSE_T1},
      {kTheTeacher, t::CLOSE_T2},
      {kHeroine, t::CLOSE_H1},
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
      {kHeroine, t::FINAL_H1},
      {kTheTeacher, t::FINAL_T1},
      {kHeroine, t::FINAL_H2},
      {kTheTeacher, t::FINAL_T2},
      {kTheTeacher, t::FINAL_T3},
      {kHeroine, t::FINAL_H3},
      {kTheTeacher, t::FINAL_T4},
      {kTheTeacher, t::FINAL_T5},
      {kHeroine, t::FINAL_H4},
      {kTheTeacher, t::FINAL_T6},
      {kTheTeacher, t::FINAL_T7},
      {kHeroine, t::FINAL_H5},
      {kTheTeacher, t::FINAL_T8},
      {kTheTeacher, t::FINAL_T9},
      {kTheTeacher, t::FINAL_T10},
      {kTheTeacher, t::FINAL_T11},
      {kTheTeacher, t::FINAL_T12},
      {kHeroine, t::FINAL_H6},
      {kTheTeacher, t::FINAL_T13},
  };
  talk::Play(runner, kFinalLines, {Teacher()});
  runner.SetFlag(flags::kStageLabyrinth, flags::kStageReported, 0);
  gg.RequestTransition(0, 0, 0, shell::TransitionKind::kPlayEnding);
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
