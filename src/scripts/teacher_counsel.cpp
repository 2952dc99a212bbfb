// The teacher's counsel: the first of the four spirits' stages never opened is named in a short
// talk and opened. Nothing is said while an opened stage is still to be cleared.
#include <cstdint>

#include "actors/player.h"
#include "scene/actor_command_slot.h"
#include "scene/event_runner.h"
#include "scripts/area_entry_internal.h"
#include "shell/game_globals.h"
#include "shell/system_settings.h"
#include "texts/teacher.h"
#include "world/effect.h"
#include "world/entity.h"
#include "world/entity_pools.h"

namespace {

namespace t = texts::teacher;

constexpr int32_t kTeacher = 1101;
constexpr int32_t kDestinations[] = {10, 11, 12, 13};  // wind hill, lake, volcano, gnome village
enum : int32_t { kMarkSweat = 8063, kMarkBulb = 8061, kMarkNote = 8068, kMarkStars = 8066 };

// One conversation between the teacher and the heroine.
class Talk {
 public:
  explicit Talk(EventRunner& r) : r_(r), teacher_(FindEntityById(kTeacher)), heroine_(GetPlayer()) {}
  void T(const char* text) { entry::Line(r_, teacher_, text); }
  void H(const char* text) { entry::Line(r_, heroine_, text); }
  // A thought of the heroine's: her line in the thought bubble, without the typing blip.
  void Thought(const char* text) {
    r_.ShowMessageWindow(&r_.messageWindow);
    if (heroine_)
      r_.messageWindow.Say(text, heroine_, heroine_->name, heroine_->nameColour, heroine_->voice, 1, 1);
    else
      r_.messageWindow.Say(text, nullptr, "", 0, -1000, 1, 1);
    r_.messageWindow.thought = 1;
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

void OpeningTalk(Talk& k) {
  k.T(t::OPEN_T1);
  k.H(t::OPEN_H1);
  k.H(t::OPEN_H2);
  k.H(t::OPEN_H3);
  k.T(t::OPEN_T2);
  k.T(t::OPEN_T3);
  k.Mark(k.heroine(), kMarkSweat);
  k.H(t::OPEN_H4);
  k.H(t::OPEN_H5);
  Talk::Clear(k.heroine());
  k.T(t::OPEN_T4);
  k.T(t::OPEN_T5);
  k.Flash(k.heroine(), kMarkNote);
  k.H(t::OPEN_H6);
  k.T(t::OPEN_T6);
  k.T(t::OPEN_T7);
  k.Flash(k.teacher(), kMarkBulb);
  k.T(t::OPEN_T8);
  k.T(t::OPEN_T9);
  k.Mark(k.heroine(), kMarkSweat);
  k.H(t::OPEN_H7);
  k.Thought(t::OPEN_H8);
  k.T(t::OPEN_T10);
  k.T(t::OPEN_T11);
  Talk::Clear(k.heroine());
  k.H(t::OPEN_H9);
  k.T(t::OPEN_T12);
}

void LakeTalk(Talk& k) {
  k.H(t::NEXT_ASK);
  k.T(t::LAKE_T1);
  k.H(t::LAKE_H1);
  k.T(t::LAKE_T2);
  k.T(t::LAKE_T3);
  k.Flash(k.heroine(), kMarkNote);
  k.H(t::LAKE_H2);
}

void VolcanoTalk(Talk& k) {
  k.H(t::NEXT_ASK);
  k.T(t::VOLCANO_T1);
  k.H(t::VOLCANO_H1);
  k.T(t::VOLCANO_T2);
  k.T(t::VOLCANO_T3);
  k.Flash(k.heroine(), kMarkStars);
  k.H(t::VOLCANO_H2);
  Talk::Clear(k.heroine());
}

void GnomeTalk(Talk& k) {
  k.H(t::NEXT_ASK);
  k.T(t::GNOME_T1);
  k.H(t::GNOME_H1);
  k.T(t::GNOME_T2);
  k.T(t::GNOME_T3);
  k.H(t::GNOME_H2);
}

}  // namespace

int32_t EventRunner::RunTeacherCounsel() {
  for (int32_t flag : kDestinations)
    if (GetFlag(flag) == 1) return 0;  // an opened stage is still to be cleared
  for (int32_t flag : kDestinations) {
    if (GetFlag(flag) != 0) continue;
    Talk k(*this);
    switch (flag) {
      case 10:
        if (gg.g_SystemSettings[shell::SystemSettings::kPrologue] == 1) OpeningTalk(k);
        break;
      case 11: LakeTalk(k); break;
      case 12: VolcanoTalk(k); break;
      default: GnomeTalk(k); break;
    }
    MarkFlagOpen(flag);
    return 0;
  }
  return 0;
}
