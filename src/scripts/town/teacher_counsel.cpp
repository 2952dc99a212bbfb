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
    Plain(kTeacherSpeaks, t::OPEN_T1),
    Plain(kHeroine, t::OPEN_H1),
    Plain(kHeroine, t::OPEN_H2),
    Plain(kHeroine, t::OPEN_H3),
    Plain(kTeacherSpeaks, t::OPEN_T2),
    Plain(kTeacherSpeaks, t::OPEN_T3),
    Plain(kHeroine, t::OPEN_H4, talk::kFlyingDrops),
    Plain(kHeroine, t::OPEN_H5, talk::kFlyingDrops),
    Plain(kTeacherSpeaks, t::OPEN_T4),
    Plain(kTeacherSpeaks, t::OPEN_T5),
    Plain(kHeroine, t::OPEN_H6, talk::kSong, Hold::kFlash),
    Plain(kTeacherSpeaks, t::OPEN_T6),
    Plain(kTeacherSpeaks, t::OPEN_T7),
    Plain(kTeacherSpeaks, t::OPEN_T8, talk::kIdea, Hold::kFlash),
    Plain(kTeacherSpeaks, t::OPEN_T9),
    Plain(kHeroine, t::OPEN_H7, talk::kFlyingDrops, Hold::kKeep),
    {.who = kHeroine, .text = t::OPEN_H8, .way = Way::kPlainThinks},
    Plain(kTeacherSpeaks, t::OPEN_T10),
    {.who = kTeacherSpeaks, .text = t::OPEN_T11, .way = Way::kPlain, .drops = kHeroine},
    Plain(kHeroine, t::OPEN_H9),
    Plain(kTeacherSpeaks, t::OPEN_T12),
};

constexpr talk::Line kLakeLines[] = {
    Plain(kHeroine, t::NEXT_ASK),
    Plain(kTeacherSpeaks, t::LAKE_T1),
    Plain(kHeroine, t::LAKE_H1),
    Plain(kTeacherSpeaks, t::LAKE_T2),
    Plain(kTeacherSpeaks, t::LAKE_T3),
    Plain(kHeroine, t::LAKE_H2, talk::kSong, Hold::kFlash),
};

constexpr talk::Line kVolcanoLines[] = {
    Plain(kHeroine, t::NEXT_ASK),
    Plain(kTeacherSpeaks, t::VOLCANO_T1),
    Plain(kHeroine, t::VOLCANO_H1),
    Plain(kTeacherSpeaks, t::VOLCANO_T2),
    Plain(kTeacherSpeaks, t::VOLCANO_T3),
    // Her stars are taken away as soon as the line is read.
    {.who = kHeroine, .text = t::VOLCANO_H2, .mark = talk::kSweatStays, .way = Way::kPlain, .hold = Hold::kFlash,
     .drops = kHeroine},
};

constexpr talk::Line kGnomeLines[] = {
    Plain(kHeroine, t::NEXT_ASK),
    Plain(kTeacherSpeaks, t::GNOME_T1),
    Plain(kHeroine, t::GNOME_H1),
    Plain(kTeacherSpeaks, t::GNOME_T2),
    Plain(kTeacherSpeaks, t::GNOME_T3),
    Plain(kHeroine, t::GNOME_H2),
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
