// The teacher's counsel: the first of the four spirits' stages never opened is named in a short
// talk and opened. Nothing is said while an opened stage is still to be cleared.
#include <cstdint>

#include "scene/events/event_runner.h"
#include "scripts/story_flags.h"
#include "scripts/conversation.h"
#include "core/game_globals.h"
#include "core/system_settings.h"
#include "texts/teacher.h"
#include "world/entity.h"
#include "world/entity_pools.h"
#include "scripts/dispatchers.h"

namespace {

namespace t = texts::teacher;

constexpr int32_t kTeacher = 1101;

using enum talk::Who;
using talk::Hold;
using talk::Plain;
using talk::Way;
// Both speak in the window's own balloons, the camera left where it is.
constexpr talk::Who kTeacherSpeaks = talk::Who::kFirst;

// The heroine's drops stay up from her doubt over the teacher's answer to it.
constexpr talk::Line kOpeningLines[] = {
    Plain(kTeacherSpeaks, t::OPEN_TEACHER_ALMOST_A_YEAR),
    Plain(kHeroine, t::OPEN_HEROINE_BOOKS_AND_STARS),
    Plain(kHeroine, t::OPEN_HEROINE_HERBS),
    Plain(kHeroine, t::OPEN_HEROINE_WHEN_MAGIC),
    Plain(kTeacherSpeaks, t::OPEN_TEACHER_NO_HURRY),
    Plain(kTeacherSpeaks, t::OPEN_TEACHER_DECADES_MORE),
    Plain(kHeroine, t::OPEN_HEROINE_CANNOT_WAIT, talk::kFlyingDrops),
    Plain(kHeroine, t::OPEN_HEROINE_GRANDMOTHER_BY_THEN, talk::kFlyingDrops),
    Plain(kTeacherSpeaks, t::OPEN_TEACHER_INDEED),
    Plain(kTeacherSpeaks, t::OPEN_TEACHER_ONE_MAGIC_FOR_YOU),
    Plain(kHeroine, t::OPEN_HEROINE_REALLY, talk::kSong, Hold::kFlash),
    Plain(kTeacherSpeaks, t::OPEN_TEACHER_SPIRIT_MAGIC),
    Plain(kTeacherSpeaks, t::OPEN_TEACHER_LITTLE_POWER_WILL_DO),
    Plain(kTeacherSpeaks, t::OPEN_TEACHER_GOOD_CHANCE, talk::kIdea, Hold::kFlash),
    Plain(kTeacherSpeaks, t::OPEN_TEACHER_GO_FIND_SPIRITS),
    Plain(kHeroine, t::OPEN_HEROINE_ALONE_OUTSIDE, talk::kFlyingDrops, Hold::kKeep),
    {.who = kHeroine, .text = t::OPEN_HEROINE_MOTHER_FORBIDS, .way = Way::kPlainThinks},
    Plain(kTeacherSpeaks, t::OPEN_TEACHER_WANT_MAGIC_SOON),
    {.who = kTeacherSpeaks, .text = t::OPEN_TEACHER_MAKE_A_PACT, .way = Way::kPlain, .drops = kHeroine},
    Plain(kHeroine, t::OPEN_HEROINE_WILL_SEARCH),
    Plain(kTeacherSpeaks, t::OPEN_TEACHER_WIND_HILL_FIRST),
};

constexpr talk::Line kLakeLines[] = {
    Plain(kHeroine, t::NEXT_ASK),
    Plain(kTeacherSpeaks, t::LAKE_TEACHER_UNDERGROUND_LAKE),
    Plain(kHeroine, t::LAKE_HEROINE_UNDER_THE_GROUND),
    Plain(kTeacherSpeaks, t::LAKE_TEACHER_THROUGH_THE_CAVE),
    Plain(kTeacherSpeaks, t::LAKE_TEACHER_WATER_SPIRIT),
    Plain(kHeroine, t::LAKE_HEROINE_OFF_AT_ONCE, talk::kSong, Hold::kFlash),
};

constexpr talk::Line kVolcanoLines[] = {
    Plain(kHeroine, t::NEXT_ASK),
    Plain(kTeacherSpeaks, t::VOLCANO_TEACHER_FIRE_SPIRIT),
    Plain(kHeroine, t::VOLCANO_HEROINE_TO_THE_VILLAGE),
    Plain(kTeacherSpeaks, t::VOLCANO_TEACHER_ONE_MORE_THING),
    Plain(kTeacherSpeaks, t::VOLCANO_TEACHER_BRING_A_PRESENT),
    // Her stars are taken away as soon as the line is read.
    {.who = kHeroine, .text = t::VOLCANO_HEROINE_ALL_RIGHT, .mark = talk::kSweatStays, .way = Way::kPlain,
     .hold = Hold::kFlash, .drops = kHeroine},
};

constexpr talk::Line kGnomeLines[] = {
    Plain(kHeroine, t::NEXT_ASK),
    Plain(kTeacherSpeaks, t::GNOME_TEACHER_EARTH_SPIRIT),
    Plain(kHeroine, t::GNOME_HEROINE_WHERE),
    Plain(kTeacherSpeaks, t::GNOME_TEACHER_ROCKY_HILL),
    Plain(kTeacherSpeaks, t::GNOME_TEACHER_TAKE_CARE),
    Plain(kHeroine, t::GNOME_HEROINE_WILL_TAKE_CARE),
};

}  // namespace

int32_t story::RunTeacherCounsel(EventRunner& runner) {
  for (FlagId flag : flags::kSpiritStages)
    if (runner.GetFlag(flag) == flags::kStageOpen) return 0;  // an opened stage is still to be cleared
  for (FlagId flag : flags::kSpiritStages) {
    if (runner.GetFlag(flag) != flags::kStageNew) continue;
    Entity* teacher = FindEntityById(kTeacher);
    switch (flag) {
      case flags::kStageWindHill:
        if (gg.g_SystemSettings[core::SystemSettings::kPrologue] == 1) talk::Play(runner, kOpeningLines, {teacher});
        break;
      case flags::kStageLake: talk::Play(runner, kLakeLines, {teacher}); break;
      case flags::kStageVolcano: talk::Play(runner, kVolcanoLines, {teacher}); break;
      default: talk::Play(runner, kGnomeLines, {teacher}); break;
    }
    runner.MarkFlagOpen(flag);
    return 0;
  }
  return 0;
}
