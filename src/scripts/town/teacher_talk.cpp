// The teacher's house talk: the teacher's questions on magic before she sets out, and his cat,
// whose dinner time brings her friend's mother with the news that her friend has been taken.
#include <cstdint>

#include "actors/character.h"
#include "actors/player.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_runner.h"
#include "scene/events/scene_kinds.h"
#include "scripts/scene_steps.h"
#include "scripts/story_flags.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "scripts/town/scenes.h"
#include "core/bgm.h"
#include "core/game_globals.h"
#include "core/transition_request.h"
#include "texts/teacher.h"
#include "world/entity_pools.h"

namespace {

namespace t = texts::teacher;

// The teacher's question, typed without waiting for a key, then yes or no under it.
bool TeacherAsks(EventRunner& runner, Entity* teacher, const char* question) {
  // With no teacher the question counts as answered yes, so the caller goes to the praise and
  // skips the lesson. It also keeps the name, colour and voice below from being read through a
  // null pointer.
  if (!teacher) return true;
  runner.ShowMessageWindow(&runner.Windows().message);
  runner.Windows().message.Say(question, teacher, teacher->name, teacher->nameColour, teacher->voice, 0, 1);
  runner.RunFrames();
  // Only kYes counts as knowing the answer; whatever else comes back leads to the lesson.
  return runner.AskYesNo(EventRunner::kQuestionTop) == ResultCode::kYes;
}

// Played in chapter 1 when the quiz is not answered with yes. TalkToTeacher adds the farewell
// itself, so the lesson must not end with one.
void BasicLesson(EventRunner& r, Entity* teacher) {
  using enum talk::Who;
  // A speaker in a line table is a place in the cast list handed to Play: kFirst is the first
  // entry, here the teacher. The heroine has a value of her own and is not in the list.
  constexpr talk::Who kTeacher = talk::Who::kFirst;
  static constexpr talk::Line kBasicLines[] = {
      {kHeroine, t::BASIC_HEROINE_FORGOT},
      {kTeacher, t::BASIC_TEACHER_SPIRITS_NEEDED},
      {kHeroine, t::BASIC_HEROINE_SPIRIT_IS_ENOUGH},
      {kTeacher, t::BASIC_TEACHER_MAGIC_POWER_NEEDED},
      {kTeacher, t::BASIC_TEACHER_HOW_TO_GATHER},
      {kHeroine, t::BASIC_HEROINE_COLLECT_COINS},
      {kTeacher, t::BASIC_TEACHER_FIND_MANY_COINS},
      {kTeacher, t::BASIC_TEACHER_GAUGE_TURNS_BLUE},
      {kTeacher, t::BASIC_TEACHER_SPELL_NEEDED},
      {kTeacher, t::BASIC_TEACHER_HOLD_THE_BUTTON},
      {kTeacher, t::BASIC_TEACHER_RELEASE_AT_THE_CIRCLE},
      {kTeacher, t::BASIC_TEACHER_SUMMONING},
      {kTeacher, t::BASIC_TEACHER_SPIRITS_ELEMENTS},
      {kTeacher, t::BASIC_TEACHER_THINK_WHERE},
      {kHeroine, t::BASIC_HEROINE_UNDERSTOOD},
  };
  talk::Play(r, kBasicLines, {teacher});
}

// The chapter 2 counterpart of BasicLesson, with the same cast of one and the same farewell left
// to the caller.
void GreatMagicLesson(EventRunner& r, Entity* teacher) {
  using enum talk::Who;
  constexpr talk::Who kTeacher = talk::Who::kFirst;
  static constexpr talk::Line kGreatLines[] = {
      {kTeacher, t::GREAT_TEACHER_SUMMON_FIRST},
      {kTeacher, t::GREAT_TEACHER_SAME_AS_SUMMONING},
      {kHeroine, t::GREAT_HEROINE_HOLD_THEN_RELEASE},
      {kTeacher, t::GREAT_TEACHER_LITTLE_POWER},
      {kTeacher, t::GREAT_TEACHER_SPIRIT_LEAVES},
      {kTeacher, t::GREAT_TEACHER_TAKES_TIME},
  };
  talk::Play(r, kGreatLines, {teacher});
}

// Nicol's dinner: her friend's mother comes for the teacher, her friend is gone, and she runs
// off to find her. The mother is made for the scene; with no character record left for her,
// her lines and moves are left out and the rest plays.
void Kidnapping(EventRunner& runner, Entity* cat) {
  using enum talk::Who;
  constexpr talk::Who kMother = talk::Who::kFirst;
  // The cat is in the cast of the last table only. The tables before it are played with the mother
  // alone, so a kCat line there would have no entry to point to.
  constexpr talk::Who kCat = talk::Who::kSecond;
  Player* heroine = GetPlayer();
  runner.Staging().hudHidden = 1;
  runner.ScrollCameraTo(2560, 3520, 20, 10, 1);
  runner.RunFrames();
  talk::HeroineSays(runner, t::KID_HEROINE_FEEDS_THE_CAT);
  talk::FlashMark(runner, cat, talk::kSong);
  talk::Say(runner, cat, t::KID_CAT_MEOW);

  // The cat's line is taken off the screen before the mother is made and the camera moves over to
  // her side of the house.
  runner.ShowMessageWindow(nullptr);
  Character* mother = SpawnCharacter(1402, chars::Kind::kAdult, 24, 1440, 6400, 1, nullptr, 1);
  if (mother) mother->SetName(t::FRIENDS_MOTHER);
  runner.ScrollCameraTo(0, 3520, 20, 10, 1);
  runner.RunFrames();
  PlayMusic(nullptr, 0);
  // The mark is held through her first two lines, the heroine's walk and the first table, until
  // DropMark takes it away.
  talk::HoldMark(mother, talk::kFlyingDrops);
  talk::Say(runner, mother, t::KID_MOTHER_CALLS_TEACHER);
  talk::Say(runner, mother, t::KID_MOTHER_NOBODY_HOME);

  runner.ShowMessageWindow(nullptr);
  if (heroine) {
    heroine->facing = 0;
    talk::PlayMark(runner, heroine, talk::kSurprise);
    // The mother was made at x 1440, so 1920 puts the heroine 480 units to one side of her. Facing
    // 0 looks toward smaller x, which is toward the mother.
    steps::MoveInto(runner, ActorCommand::kWalkTo, *heroine, 1920, 6720, 0);
  }
  static constexpr talk::Line kKidLines[] = {
      {kHeroine, t::KID_HEROINE_WHAT_IS_IT},
      {kMother, t::KID_MOTHER_WHERE_IS_TEACHER},
      {kHeroine, t::KID_HEROINE_TEACHER_AT_THE_CASTLE},
  };
  talk::Play(runner, kKidLines, {mother});
  talk::DropMark(mother);
  // The talk is cut into several tables because something has to happen between the lines: here
  // the mark has just been dropped, and later a surprise, the music and a walk come in between.
  static constexpr talk::Line kKidLines2[] = {
      {kMother, t::KID_MOTHER_NO},
      {kHeroine, t::KID_HEROINE_YOU_ARE_PALE},
      {kMother, t::KID_MOTHER_FRIEND_GONE},
  };
  talk::Play(runner, kKidLines2, {mother});
  talk::FlashMark(runner, heroine, talk::kSurprise);
  static constexpr talk::Line kKidLines3[] = {
      {kHeroine, t::KID_HEROINE_WHAT_HAPPENED},
      {kMother, t::KID_MOTHER_EMPTY_BED},
      {kMother, t::KID_MOTHER_TAKEN_TO_THE_LABYRINTH},
      {.who = kHeroine, .text = t::KID_HEROINE_FULL_OF_GHOSTS, .mark = talk::kFlyingDrops},
  };
  talk::Play(runner, kKidLines3, {mother});

  // The pointer is kept because the same track must be unloaded at the end. The order is load,
  // play, then stop and unload.
  MidiTrack* tune = gg.g_MusicSlots[kTuneDanger];
  LoadMusic(tune);
  PlayMusic(tune, 1);
  static constexpr talk::Line kKidLines4[] = {
      {kMother, t::KID_MOTHER_ONLY_HOPE},
      {kHeroine, t::KID_HEROINE_NAMES_FRIEND},
      {.who = kHeroine, .text = t::KID_THINK_HELP_PEOPLE, .way = talk::Way::kThinks},
      {kHeroine, t::KID_HEROINE_WILL_SEARCH},
      {kMother, t::KID_MOTHER_TOO_DANGEROUS},
      {kHeroine, t::KID_HEROINE_ONLY_WITCH_HERE},
      {kHeroine, t::KID_HEROINE_BEST_FRIEND},
  };
  talk::Play(runner, kKidLines4, {mother});

  runner.ShowMessageWindow(nullptr);
  if (heroine) {
    // She passes the mother, from x 1920 to 960, and ends 480 units on her other side. That is why
    // the facings swap: the heroine now looks with 1, and the mother is turned to 0 to follow her.
    steps::MoveInto(runner, ActorCommand::kWalkTo, *heroine, 960, 6720, 0);
    heroine->facing = 1;
  }
  if (mother) mother->facing = 0;
  talk::HeroineSays(runner, t::KID_HEROINE_LEAVE_IT_TO_ME);
  // She runs off: out of the area until the street makes her again.
  if (heroine) {
    // From here on the heroine is inactive, so the last table has lines for the mother and the cat
    // only. Code that needs her in the scene belongs above this block.
    heroine->FreeAuxRecord();
    heroine->Deactivate();
  }

  static constexpr talk::Line kKidLines5[] = {
      {.who = kMother, .text = t::KID_MOTHER_WAIT, .mark = talk::kFlyingDrops},
      {.who = kCat, .text = t::KID_CAT_STARTLED, .mark = talk::kFlyingDrops, .turn = talk::Turn::kSpeakerLeft},
      {.who = kCat, .text = t::KID_CAT_THINK, .mark = talk::kFlyingDrops, .way = talk::Way::kThinks},
  };
  talk::Play(runner, kKidLines5, {mother, cat});

  // Moving the flag on from kTeacherOut keeps TalkToCat from starting this scene again. It is set
  // before the transition is requested, since the town's entry scripts choose by it.
  runner.SetFlag(flags::kTeacherAway, flags::kFriendTaken, 0);
  // The music is stopped first, so that the track is no longer playing when it is unloaded.
  PlayMusic(nullptr, 1);
  UnloadMusic(tune);
  gg.RequestTransition(1, 900100, 1, core::TransitionKind::kMoveInPlay);
}

}  // namespace

namespace town {

// Chapters 1 and 2 each ask their question, and praise and lesson both end in the same farewell.
// In other chapters, 0 included, there is only the parting wish.
void TalkToTeacher(EventRunner& runner, Entity* teacher) {
  talk::OpenTalk(runner, teacher);
  switch (runner.GetFlag(flags::kChapter)) {
    case 1:
      if (TeacherAsks(runner, teacher, t::QUIZ_BASIC)) talk::Say(runner, teacher, t::QUIZ_PRAISE);
      else BasicLesson(runner, teacher);
      talk::Say(runner, teacher, t::FAREWELL);
      break;
    case 2:
      if (TeacherAsks(runner, teacher, t::QUIZ_GREAT)) talk::Say(runner, teacher, t::QUIZ_PLEASED);
      else GreatMagicLesson(runner, teacher);
      talk::Say(runner, teacher, t::FAREWELL);
      break;
    default: talk::Say(runner, teacher, t::TAKE_CARE); break;
  }
  runner.ShowMessageWindow(nullptr);
}

// The teacher's absence is tested before the chapter: the kidnapping first, then the time after
// it, and only then the everyday talk, which differs between chapter 0 and the rest.
void TalkToCat(EventRunner& runner, Entity* cat) {
  using enum talk::Who;
  constexpr talk::Who kCat = talk::Who::kFirst;
  talk::OpenTalk(runner, cat);
  const int32_t away = runner.GetFlag(flags::kTeacherAway);
  if (away == flags::kTeacherOut) {
    Kidnapping(runner, cat);
    // Kidnapping has already asked for a transition, so the talk ends here without the closing
    // step below.
    return;
  }
  // The comparison takes in later stages as well, because EnterStreet moves the flag on from
  // kFriendTaken to kStreetHasSeenIt.
  if (away >= flags::kFriendTaken) {
    static constexpr talk::Line kCatLines[] = {
        {kHeroine, t::CAT_FAREWELL_HEROINE_MIND_THE_HOUSE},
        {.who = kCat, .text = t::CAT_PROTEST, .mark = talk::kFlyingDrops},
        {.who = kCat, .text = t::CAT_FAREWELL_THINK_FOOD_FORGOTTEN, .mark = talk::kFlyingDrops,
         .way = talk::Way::kThinks},
        {kHeroine, t::CAT_FAREWELL_HEROINE_WILL_RESCUE},
    };
    talk::Play(runner, kCatLines, {cat});
    // The window goes away so that the sweat mark shows on a clear screen before the cat's last
    // thought.
    runner.ShowMessageWindow(nullptr);
    talk::FlashMark(runner, cat, talk::kSweat);
    talk::Thinks(runner, cat, t::CAT_FAREWELL_THINK_ALL_FORGOTTEN);
  } else if (runner.GetFlag(flags::kChapter) == 0) {
    talk::Say(runner, cat, t::CAT_PURR);
    talk::HeroineSays(runner, t::CAT_GOOD_HEROINE_BE_GOOD);
  } else {
    talk::HeroineSays(runner, t::CAT_ASK_HEROINE_WERE_YOU_GOOD);
    talk::Say(runner, cat, t::CAT_MEOW);
  }
  runner.ShowMessageWindow(nullptr);
}

}  // namespace town
