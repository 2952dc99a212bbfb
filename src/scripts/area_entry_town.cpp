// The home town as the story moves on: townsfolk who have left or moved, the teacher gone to
// the castle, the mother visiting the neighbours, the inn's guests of each chapter, and the
// parents' warning once the heroine's friend has been taken.
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "actors/character.h"
#include "actors/player.h"
#include "scene/actor_command_slot.h"
#include "scene/event_runner.h"
#include "scripts/area_entry_internal.h"
#include "shell/bgm.h"
#include "shell/game_globals.h"
#include "texts/area_entry.h"
#include "world/effect.h"
#include "world/entity_pools.h"

namespace {

// Fits the town's rooms to the story each time one is entered: actors who do not belong to the
// current flags are removed or moved, then the area is shown. EnterTown picks the room by area id.
// A case that breaks ends in EnterPlainly, while one that returns has shown the area itself or
// left that to the scene it started. PlayParentsWarning is such a scene, and the flag it sets
// keeps it from running twice.
enum : int32_t { kChapter = 1, kStage4 = 13, kTeacherAway = 50, kParentsWarned = 116 };

constexpr int32_t kFather = 1051, kMother = 1052, kTeacher = 1101, kFriendsFather = 1401;
constexpr int32_t kStartledMark = 8062;

void RemoveAll(std::initializer_list<int32_t> ids) {
  for (int32_t id : ids) entry::RemoveById(id);
}

}  // namespace

void EventRunner::EnterTown(int32_t areaId) {
  const int32_t chapter = GetFlag(kChapter);
  const int32_t away = GetFlag(kTeacherAway);
  switch (areaId) {
    case 900100:
      if (chapter > 0) entry::RemoveById(900103);
      if (away >= 2) {
        // After the kidnapping the street is empty: people keep indoors.
        RemoveAll({1014, 1015, 1018, 1019, 900101, 900102});
        FadeInArea(0);
        // Moves the flag from 2 to 3 on the first such visit; 3 still passes the test above, so
        // later visits find the street just as empty.
        if (away == 2) SetFlag(kTeacherAway, 3, 0);
        StartRequestedBgm();
        return;
      }
      // In any chapter but 0 and 1 these two trade places. Only x and y are exchanged, and only
      // when both exist, so neither ends up on top of the other.
      if (chapter < 0 || chapter > 1) {
        Entity* a = FindEntityById(1018);
        Entity* b = FindEntityById(1019);
        if (a && b) {
          std::swap(a->x, b->x);
          std::swap(a->y, b->y);
        }
      }
      break;
    case 900101:
      // The teacher's scene brings the area onto the screen itself, so EnterPlainly must not
      // follow it.
      if (away < 2) {
        RunTeacherHouseScript();
        return;
      }
      entry::RemoveById(kTeacher);  // gone to the castle
      break;
    // The mother stays here only in chapter 3, the chapter in which 900105 removes her, so she is
    // not met in both rooms.
    case 900104: entry::RemoveById(chapter == 3 ? kFriendsFather : kMother); break;
    case 900105:
      // Tested before the chapter 3 removal below, because the warning needs the mother in the
      // room.
      if (away >= 2 && GetFlag(kParentsWarned) == 0) {
        PlayParentsWarning();
        return;
      }
      if (chapter == 3) entry::RemoveById(kMother);  // visiting next door
      break;
    case 900107:
      if (GetFlag(kStage4) == 3) RemoveAll({1072, 1073});
      // Worked through for chapter 2: 1074, 1078, 1075 and 1076 go, while 1077 and 1079 to 1081
      // stay. In chapter 0 only 1078 and 1077 go.
      if (chapter == 0) {
        entry::RemoveById(1078);
      } else if (chapter != 1) {
        RemoveAll({1074, 1078});
      }
      if (chapter != 0) RemoveAll({1075, 1076});
      if (chapter < 2 || chapter > 3) entry::RemoveById(1077);
      if (chapter < 0 || chapter > 2) RemoveAll({1079, 1080, 1081});
      break;
    default: break;
  }
  EnterPlainly();
}

void EventRunner::PlayParentsWarning() {
  Player* heroine = GetPlayer();
  Entity* mother = FindEntityById(kMother);
  Entity* father = FindEntityById(kFather);
  if (father && mother) father->x = mother->x + 640;
  FadeInArea(1);
  // The flag is set even when the scene cannot play, so it is not tried again on the next entry. A
  // missing father only costs his own lines.
  if (!heroine || !mother) {
    SetFlag(kParentsWarned, 1, 0);
    return;
  }
  entry::ShowSpeakerIfHigh(*this, mother);
  mother->FaceToward(*heroine);
  if (father) father->FaceToward(*heroine);
  heroine->FaceToward(*mother);
  // Both startle; the marks play out over the mother's first line.
  if (Effect* m = mother->AttachEffect(kStartledMark)) QueueActorCommand(CMD_WAIT_GONE, m);
  if (father)
    if (Effect* m = father->AttachEffect(kStartledMark)) QueueActorCommand(CMD_WAIT_GONE, m);

  namespace t = texts::area_entry;
  entry::Line(*this, mother, t::WARNING_MOTHER_1);
  entry::Line(*this, mother, t::WARNING_MOTHER_2);
  if (father) {
    entry::Line(*this, father, t::WARNING_FATHER_1);
    entry::Line(*this, father, t::WARNING_FATHER_2);
    entry::Line(*this, father, t::WARNING_FATHER_3);
  }
  entry::Line(*this, mother, t::WARNING_MOTHER_3);
  entry::Line(*this, heroine, t::WARNING_SILENCE);
  for (const char* thought : {t::WARNING_THOUGHT_1, t::WARNING_THOUGHT_2}) {
    ShowMessageWindow(&messageWindow);
    messageWindow.Say(thought, heroine, heroine->name, heroine->nameColour, heroine->voice, 1, 1);
    messageWindow.thought = 1;
    RunFrames();
  }
  ShowMessageWindow(nullptr);
  SetFlag(kParentsWarned, 1, 0);
}
