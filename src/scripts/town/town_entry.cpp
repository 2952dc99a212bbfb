// The home town as the story moves on: townsfolk who have left or moved, the teacher gone to
// the castle, the mother visiting the neighbours, the inn's guests of each chapter, and the
// parents' warning once the heroine's friend has been taken.
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "actors/character.h"
#include "actors/player.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_runner.h"
#include "scripts/conversation.h"
#include "scripts/scene_steps.h"
#include "scripts/story_flags.h"
#include "scripts/town/scenes.h"
#include "core/bgm.h"
#include "core/game_globals.h"
#include "texts/area_entry.h"
#include "world/effect.h"
#include "world/entity_pools.h"
#include "scripts/dispatchers.h"

namespace {

// The same numbers are the talk ids of these people in the town's conversation table.
constexpr int32_t kFather = 1051, kMother = 1052, kTeacher = 1101, kFriendsFather = 1401;

void RemoveAll(std::initializer_list<int32_t> ids) {
  for (int32_t id : ids) steps::RemoveById(id);
}

}  // namespace

namespace town {

// The flags are read once at the start. After the kidnapping this function does the fade and the
// music itself and returns, so the swap and EnterPlainly belong to the time before it.
void EnterStreet(EventRunner& runner) {
  const int32_t chapter = runner.GetFlag(flags::kChapter);
  const int32_t away = runner.GetFlag(flags::kTeacherAway);
  if (chapter > 0) steps::RemoveById(900103);
  if (away >= flags::kFriendTaken) {
    // After the kidnapping the street is empty: people keep indoors.
    RemoveAll({1014, 1015, 1018, 1019, 900101, 900102});
    // The fade comes after the removals, so nobody is seen vanishing.
    runner.FadeInArea(0);
    // Only the first visit moves the flag on. Without the test, a later visit would set a further
    // stage back to this one.
    if (away == flags::kFriendTaken) runner.SetFlag(flags::kTeacherAway, flags::kStreetHasSeenIt, 0);
    StartRequestedBgm();
    return;
  }
  // In chapters 0 and 1 both stand where the map puts them; from chapter 2 on they trade places.
  // Both must be found, or the one who is there stays put. A second swap on the same pair would
  // undo the first.
  if (chapter < 0 || chapter > 1) {
    Entity* a = FindEntityById(1018);
    Entity* b = FindEntityById(1019);
    if (a && b) {
      std::swap(a->x, b->x);
      std::swap(a->y, b->y);
    }
  }
  steps::EnterPlainly(runner);
}

// Until the friend is taken the story's own script runs the entry; afterwards it is a plain entry
// without the teacher.
void EnterTeacherHouse(EventRunner& runner) {
  if (runner.GetFlag(flags::kTeacherAway) < flags::kFriendTaken) {
    story::RunTeacherHouseScript(runner);
    return;
  }
  steps::RemoveById(kTeacher);  // gone to the castle
  steps::EnterPlainly(runner);
}

// In chapter 3 the heroine's mother is here and the friend's father is not; otherwise it is the
// other way round. EnterHeroineHouse removes her in the same chapter, so the two tests must agree.
void EnterFriendsHouse(EventRunner& runner) {
  steps::RemoveById(runner.GetFlag(flags::kChapter) == 3 ? kFriendsFather : kMother);
  steps::EnterPlainly(runner);
}

void EnterHeroineHouse(EventRunner& runner) {
  // The warning goes before the chapter 3 removal, because ParentsWarning looks the mother up and
  // skips its lines without her.
  if (runner.GetFlag(flags::kTeacherAway) >= flags::kFriendTaken && runner.GetFlag(flags::kParentsWarned) == 0) {
    ParentsWarning(runner);
    return;
  }
  if (runner.GetFlag(flags::kChapter) == 3) steps::RemoveById(kMother);  // visiting next door
  steps::EnterPlainly(runner);
}

// Guests kept by chapter: 0 has 1074 to 1076 and 1079 to 1081; 1 has 1074, 1078 and 1079 to 1081;
// 2 has 1077 and 1079 to 1081; 3 has 1077 alone; later ones have none of these. The pair 1072 and
// 1073 depends on the gnome stage instead.
void EnterInn(EventRunner& runner) {
  const int32_t chapter = runner.GetFlag(flags::kChapter);
  if (runner.GetFlag(flags::kStageGnomes) == flags::kStageReported) RemoveAll({1072, 1073});
  if (chapter == 0) {
    steps::RemoveById(1078);
  } else if (chapter != 1) {
    RemoveAll({1074, 1078});
  }
  if (chapter != 0) RemoveAll({1075, 1076});
  if (chapter < 2 || chapter > 3) steps::RemoveById(1077);
  if (chapter < 0 || chapter > 2) RemoveAll({1079, 1080, 1081});
  steps::EnterPlainly(runner);
}

void ParentsWarning(EventRunner& runner) {
  constexpr talk::Who kFatherSpeaker = talk::Who::kFirst;
  Player* heroine = GetPlayer();
  Entity* mother = FindEntityById(kMother);
  Entity* father = FindEntityById(kFather);
  // Done before the fade, so he is already beside her when the room appears: with the mother at x
  // 1000 he stands at 1640.
  if (father && mother) father->x = mother->x + 640;
  runner.FadeInArea(1);
  if (!heroine || !mother) {
    // The flag is set even when the scene can't play, so it isn't tried again on the next entry.
    // The area has been faded in by then.
    runner.SetFlag(flags::kParentsWarned, 1, 0);
    return;
  }
  steps::ShowSpeakerIfHigh(runner, mother);
  mother->FaceToward(*heroine);
  if (father) father->FaceToward(*heroine);
  heroine->FaceToward(*mother);
  // Both startle; the marks play out over the mother's first line.
  if (Effect* m = mother->AttachEffect(talk::kSurprise)) runner.QueueActorCommand(ActorCommand::kWaitGone, m);
  if (father)
    if (Effect* m = father->AttachEffect(talk::kSurprise)) runner.QueueActorCommand(ActorCommand::kWaitGone, m);

  namespace t = texts::area_entry;
  steps::Line(runner, mother, t::WARNING_MOTHER_FRIEND_GONE);
  steps::Line(runner, mother, t::WARNING_MOTHER_STAY_INSIDE);
  if (father) {
    static constexpr talk::Line kWarningFatherLines[] = {
        {.who = kFatherSpeaker, .text = t::WARNING_FATHER_NOT_ON_YOUR_OWN, .way = talk::Way::kPlain},
        {.who = kFatherSpeaker, .text = t::WARNING_FATHER_GONE_FOR_TEACHER, .way = talk::Way::kPlain},
        {.who = kFatherSpeaker, .text = t::WARNING_FATHER_WAIT_HERE, .way = talk::Way::kPlain},
    };
    talk::Play(runner, kWarningFatherLines, {father});
  }
  steps::Line(runner, mother, t::WARNING_MOTHER_YOU_PROMISED);
  steps::Line(runner, heroine, t::WARNING_SILENCE);
  for (const char* thought : {t::WARNING_THOUGHT_SORRY, t::WARNING_THOUGHT_CANNOT_WAIT}) {
    runner.ShowMessageWindow(&runner.Windows().message);
    runner.Windows().message.Speak(thought, *heroine, MessageWindow::kWaitForKey);
    // Set on each pass after Speak and before RunFrames, so that the frames showing the line
    // already treat it as a thought.
    runner.Windows().message.thought = 1;
    runner.RunFrames();
  }
  runner.ShowMessageWindow(nullptr);
  runner.SetFlag(flags::kParentsWarned, 1, 0);
}

}  // namespace town
