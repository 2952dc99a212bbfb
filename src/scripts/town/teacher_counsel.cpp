// The teacher's counsel: the first of the four spirits' stages never opened is named in a short
// talk and opened. Nothing is said while an opened stage is still to be cleared.
#include <cstdint>

#include "actors/player.h"
#include "scene/actor_command_slot.h"
#include "scene/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/story_flags.h"
#include "scripts/talk_lines.h"
#include "core/game_globals.h"
#include "core/system_settings.h"
#include "texts/teacher.h"
#include "world/effect.h"
#include "world/entity.h"
#include "world/entity_pools.h"
#include "scripts/dispatchers.h"

namespace {

namespace t = texts::teacher;

constexpr int32_t kTeacher = 1101;

// One conversation between the teacher and the heroine.
class Talk {
 public:
  explicit Talk(EventRunner& r) : r_(r), teacher_(FindEntityById(kTeacher)), heroine_(GetPlayer()) {}
  void Teacher(const char* text) { steps::Line(r_, teacher_, text); }
  void Heroine(const char* text) { steps::Line(r_, heroine_, text); }
  // A thought of the heroine's: her line in the thought bubble, without the typing blip.
  void Thought(const char* text) {
    r_.ShowMessageWindow(&r_.Windows().message);
    if (heroine_)
      r_.Windows().message.Speak(text, *heroine_, MessageWindow::kWaitForKey);
    else
      r_.Windows().message.Narrate(text, MessageWindow::kWaitForKey);
    r_.Windows().message.thought = 1;
    r_.RunFrames();
  }
  // An emotion mark held over a speaker until Clear.
  void Mark(Entity* who, int32_t kind) {
    if (who) who->AttachEffect(kind);
  }
  // An emotion mark that goes by itself; the next line is shown while it plays.
  void Flash(Entity* who, int32_t kind) {
    if (!who) return;
    if (Effect* e = who->AttachEffect(kind)) r_.QueueActorCommand(CMD_WAIT_GONE, e);
  }
  static void Clear(Entity* who) {
    if (who) who->DetachEffect();
  }
  Entity* teacher() const { return teacher_; }
  Entity* heroine() const { return heroine_; }

 private:
  EventRunner& r_;
  Entity* teacher_;
  Entity* heroine_;
};

void OpeningTalk(Talk& scene) {
  scene.Teacher(t::OPEN_T1);
  scene.Heroine(t::OPEN_H1);
  scene.Heroine(t::OPEN_H2);
  scene.Heroine(t::OPEN_H3);
  scene.Teacher(t::OPEN_T2);
  scene.Teacher(t::OPEN_T3);
  scene.Mark(scene.heroine(), talk::kFlyingDrops);
  scene.Heroine(t::OPEN_H4);
  scene.Heroine(t::OPEN_H5);
  Talk::Clear(scene.heroine());
  scene.Teacher(t::OPEN_T4);
  scene.Teacher(t::OPEN_T5);
  scene.Flash(scene.heroine(), talk::kSong);
  scene.Heroine(t::OPEN_H6);
  scene.Teacher(t::OPEN_T6);
  scene.Teacher(t::OPEN_T7);
  scene.Flash(scene.teacher(), talk::kIdea);
  scene.Teacher(t::OPEN_T8);
  scene.Teacher(t::OPEN_T9);
  scene.Mark(scene.heroine(), talk::kFlyingDrops);
  scene.Heroine(t::OPEN_H7);
  scene.Thought(t::OPEN_H8);
  scene.Teacher(t::OPEN_T10);
  scene.Teacher(t::OPEN_T11);
  Talk::Clear(scene.heroine());
  scene.Heroine(t::OPEN_H9);
  scene.Teacher(t::OPEN_T12);
}

void LakeTalk(Talk& scene) {
  scene.Heroine(t::NEXT_ASK);
  scene.Teacher(t::LAKE_T1);
  scene.Heroine(t::LAKE_H1);
  scene.Teacher(t::LAKE_T2);
  scene.Teacher(t::LAKE_T3);
  scene.Flash(scene.heroine(), talk::kSong);
  scene.Heroine(t::LAKE_H2);
}

void VolcanoTalk(Talk& scene) {
  scene.Heroine(t::NEXT_ASK);
  scene.Teacher(t::VOLCANO_T1);
  scene.Heroine(t::VOLCANO_H1);
  scene.Teacher(t::VOLCANO_T2);
  scene.Teacher(t::VOLCANO_T3);
  scene.Flash(scene.heroine(), talk::kStars);
  scene.Heroine(t::VOLCANO_H2);
  Talk::Clear(scene.heroine());
}

void GnomeTalk(Talk& scene) {
  scene.Heroine(t::NEXT_ASK);
  scene.Teacher(t::GNOME_T1);
  scene.Heroine(t::GNOME_H1);
  scene.Teacher(t::GNOME_T2);
  scene.Teacher(t::GNOME_T3);
  scene.Heroine(t::GNOME_H2);
}

}  // namespace

int32_t story::RunTeacherCounsel(EventRunner& runner) {
  for (FlagId flag : flags::kSpiritStages)
    if (runner.GetFlag(flag) == flags::kStageOpen) return 0;  // an opened stage is still to be cleared
  for (FlagId flag : flags::kSpiritStages) {
    if (runner.GetFlag(flag) != flags::kStageNew) continue;
    Talk scene(runner);
    switch (flag) {
      case flags::kStageWindHill:
        if (gg.g_SystemSettings[shell::SystemSettings::kPrologue] == 1) OpeningTalk(scene);
        break;
      case flags::kStageLake: LakeTalk(scene); break;
      case flags::kStageVolcano: VolcanoTalk(scene); break;
      default: GnomeTalk(scene); break;
    }
    runner.MarkFlagOpen(flag);
    return 0;
  }
  return 0;
}
