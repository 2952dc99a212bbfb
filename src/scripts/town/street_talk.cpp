// The townsfolk of the street by chapter: while the heroine's friend is missing nearly all of them
// speak of it; otherwise each has the lines of the chapter, and some take turns through sets of
// lines by a talk counter.
#include <cstdint>

#include "actors/player.h"
#include "scene/events/event_runner.h"
#include "scripts/story_flags.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "scripts/town/scenes.h"
#include "scripts/town/town_lines.h"
#include "texts/town_street.h"
#include "world/entity.h"
#include "world/entity_pools.h"

namespace {

namespace t = texts::town_street;

// Chooses what the people of the street say and plays it. The usual order is to open the talk,
// test whether the friend is missing, which holds from kFriendTaken upwards and overrides the
// chapter, and then go by chapter or by a talk counter. Counters are raised after the lines, so a
// talk always plays the set for the old value. Several characters, among them the cat, the dog and
// the climbing children, skip the missing-friend test and follow the chapter alone. A few talks
// also set flags that nothing else here reads, such as the one for the broom.
bool FriendMissing(EventRunner& r) { return r.GetFlag(flags::kTeacherAway) >= flags::kFriendTaken; }
int32_t Chapter(EventRunner& r) { return r.GetFlag(flags::kChapter); }

constexpr int32_t kBrother = 1006, kSister = 1007;
constexpr int32_t kQuizMenuTop = 240;

// The traveller game's walk: out past the boy and back.
constexpr int32_t kWalkOutX = 6400, kWalkBackX = 2240, kWalkY = 5120;
constexpr int32_t kWaitAtTurn = 100;
// These values serve both the heroine's walk and the facing field of an entity.
constexpr int32_t kFacingLeft = 0, kFacingRight = 1;

// The quiz keeps no flag, so it is asked again at every talk in chapter 1.
void Quiz(EventRunner& r, Entity* girl) {
  town::Lines(r, girl, {t::QUIZ_HERE_IS_ONE, t::QUIZ_PIRATE_SILVER, t::QUIZ_TREASURE_FOUND, t::QUIZ_QUESTION});
  r.Windows().menu.Init(kQuizMenuTop);
  // The number given with a choice is what AskChoice hands back, not its place in the list. Two
  // choices may share one: QUIZ_GOLD_3 stands fourth but returns 0, the right answer, while both
  // 21-coin answers return 2. The switch below must keep to these numbers.
  r.Windows().menu.AddChoice(1, t::QUIZ_THIEF);
  r.Windows().menu.AddChoice(2, t::QUIZ_GOLD_21);
  r.Windows().menu.AddChoice(2, t::QUIZ_SILVER_21);
  r.Windows().menu.AddChoice(0, t::QUIZ_GOLD_3);
  r.Windows().menu.AddChoice(1, t::QUIZ_RICH);
  // A result outside 0 to 2 ends the quiz without a reply.
  switch (r.AskChoice()) {
    case 0: town::Lines(r, girl, {t::QUIZ_RIGHT, t::QUIZ_FROM_SCHOOL}); break;
    case 1: talk::Say(r, girl, t::QUIZ_NOT_THE_ANSWER); break;
    case 2: talk::Say(r, girl, t::QUIZ_WRONG); break;
    default: break;
  }
}

// Played from WaitingForTravellers, which has already opened the talk. The heroine agrees to play,
// walks off to the right, comes back as a stranger and is welcomed, after which both find it
// rather pointless.
void TravellerGame(EventRunner& r, Entity* boy) {
  using enum talk::Who;
  constexpr talk::Who kBoy = talk::Who::kFirst;
  Player* heroine = GetPlayer();
  // The game is built on her walk, so without a heroine none of it plays; the caller moves its
  // flag on all the same.
  if (!heroine) return;
  town::MarkAfterWindow(r, heroine, talk::kIdea);
  talk::HeroineSays(r, t::IDEA_TRAVELLER);
  // The mark belongs to the line that follows, so it has to be set before Say.
  town::MarkOverNextLine(r, boy, talk::kSong);
  talk::Say(r, boy, t::REALLY);
  talk::HeroineSays(r, t::HERE_I_GO);
  // The null text clears the last line away before she starts to walk.
  r.ShowMessageWindow(nullptr);
  town::WalkHeroineTo(r, kWalkOutX, kWalkY, kFacingRight);
  // She stands at the far end for 100 frames before turning round; without the pause the two walks
  // would run into each other.
  r.WaitFrames(kWaitAtTurn);
  r.RunFrames();
  // The way back goes from x 6400 to 2240, 4160 units to the left at the same height.
  town::WalkHeroineTo(r, kWalkBackX, kWalkY, kFacingLeft);
  // The talk is opened a second time because the walk has moved her: the two must be turned to
  // each other again.
  talk::OpenTalk(r, boy);
  static constexpr talk::Line kFromLines[] = {
      {kHeroine, t::FROM_CORAT},
      {kBoy, t::WELCOME_TRAVELLER},
      {kHeroine, t::THANK_YOU_KINDLY},
      {kBoy, t::SILENCE},
      {kHeroine, t::SILENCE},
      {kBoy, t::SILENCE},
  };
  talk::Play(r, kFromLines, {boy});
  town::HeroineSaysMarked(r, talk::kSweat, t::POINTLESS);
  town::MarkOverNextLine(r, boy, talk::kSweat);
  talk::Say(r, boy, t::AGREED);
}

}  // namespace

namespace town {

// Four sets of lines take turns, one per talk, with the counter saying which is next.
void SpiritsRemembered(EventRunner& r, Entity* woman) {
  talk::OpenTalk(r, woman);
  // Leaving here keeps the counter as it is, so her round goes on where it stopped once the friend
  // is no longer missing.
  if (FriendMissing(r)) {
    Lines(r, woman, {t::LABYRINTH_DOOR_TO_DARKNESS, t::LABYRINTH_NOBODY_HAS_LOOKED});
    return;
  }
  switch (r.GetFlag(flags::kWomanTalks)) {
    case 0: Lines(r, woman, {t::SPIRITS_PROTECT_US, t::SPIRITS_IN_EVERYTHING}); break;
    case 1: Lines(r, woman, {t::SPIRITS_PLAYED_IN_THE_FOREST, t::SPIRITS_NOT_SEEN_NOW}); break;
    case 2: Lines(r, woman, {t::SPIRITS_FOREST_OF_LIGHT}); break;
    case 3:
      Lines(r, woman, {t::SPIRITS_CHILDREN_SEE_THEM, t::SPIRITS_ONLY_WITCHES_WHEN_GROWN, t::SPIRITS_A_LITTLE_SAD});
      break;
    default: break;
  }
  // The 4 is the number of sets and true lets the counter start over: after set 3 it returns to 0.
  // A fifth set would need a case 4 and a 5 here.
  RaiseCounter(r, flags::kWomanTalks, 4, true);
}

void GoodAndBadWitches(EventRunner& r, Entity* man) {
  talk::OpenTalk(r, man);
  if (FriendMissing(r)) {
    talk::Say(r, man, t::VILLAIN);
    return;
  }
  Lines(r, man, {t::GOOD_AND_BAD_WITCHES, t::GOOD_AND_BAD_TAKE_CARE});
}

// Besides the missing-friend lines there is one talk each for chapters 0 and 1, and a single line
// for all later ones. Only the talk of chapter 1 changes a flag.
void PlayedWitch(EventRunner& r, Entity* woman) {
  using enum talk::Who;
  constexpr talk::Who kWoman = talk::Who::kFirst;
  talk::OpenTalk(r, woman);
  if (FriendMissing(r)) {
    Lines(r, woman, {t::NO_GAME_DO_NOT_GO, t::NO_GAME_THIS_IS_SERIOUS});
    return;
  }
  switch (Chapter(r)) {
    case 0:
      static constexpr talk::Line kOddLines[] = {
          {kWoman, t::ODD_CLOTHES},
          {kHeroine, t::REAL_WITCH},
          {kWoman, t::PLAYED_WITCH},
      };
      talk::Play(r, kOddLines, {woman});
      MarkAfterWindow(r, GetPlayer(), talk::kSweat);
      break;
    case 1:
      MarkOverNextLine(r, woman, talk::kSong);
      Lines(r, woman, {t::WITCH_TIP_OFFER, t::WITCH_TIP_A_BROOM, t::WITCH_TIP_PLAY_AGAIN});
      talk::HeroineThinks(r, t::NOT_A_GAME);
      // Set only in chapter 1 and only after the tip has been heard. Further talks in that chapter
      // write the same 1 again, which changes nothing.
      r.SetFlag(flags::kBroom, 1, 0);
      break;
    default: talk::Say(r, woman, t::LET_ME_JOIN); break;
  }
}

void Grateful(EventRunner& r, Entity* old) {
  talk::OpenTalk(r, old);
  if (FriendMissing(r)) {
    talk::Say(r, old, t::PRAYER);
    return;
  }
  Lines(r, old, {t::GRATEFUL_SPIRITS_GUARD_THE_TOWN, t::GRATEFUL_GIVE_THANKS});
}

// The explanation of how to run is given in chapter 0 only; later chapters get a single remark.
void RunningLesson(EventRunner& r, Entity* old) {
  talk::OpenTalk(r, old);
  if (FriendMissing(r)) {
    Lines(r, old, {t::TOO_OLD_WORRIED, t::TOO_OLD_IF_I_WERE_YOUNGER});
  } else if (Chapter(r) == 0) {
    Lines(r, old, {t::RUNNING_PRESS_TWICE, t::RUNNING_LIKE_A_CHILD});
  } else {
    talk::Say(r, old, t::CHILDREN_RUN);
  }
}

// Either of the two may be examined: the counter alone decides who speaks. One who is not in the
// street has no part: the other's lines play and the turn still moves on.
void BrotherAndSister(EventRunner& r, Entity*) {
  // Both are looked up by id because the examined entity is not used: examining the brother can
  // just as well make the sister speak.
  Entity* brother = FindEntityById(kBrother);
  Entity* sister = FindEntityById(kSister);
  if (FriendMissing(r)) {
    // Each needs the other as a target to face, so they turn only when both are found. They look
    // at each other here, and not at the heroine.
    if (brother && sister) {
      sister->FaceToward(*brother);
      brother->FaceToward(*sister);
    }
    talk::Say(r, sister, t::SCARED);
    talk::Say(r, brother, t::CHASE_AWAY);
    return;
  }
  const int32_t turn = r.GetFlag(flags::kPairSpeaker);
  // On turn 0 without the brother neither branch runs: nothing is said, the counter goes to 1, and
  // the sister speaks at the next talk. The same holds the other way round on turn 1.
  if (turn == 0 && brother) {
    talk::OpenTalk(r, brother);
    talk::Say(r, brother, t::BAD_COMPANY);
  } else if (turn == 1 && sister) {
    talk::OpenTalk(r, sister);
    Lines(r, sister, {t::NO_SWEETHEART_BROTHER, t::NO_SWEETHEART_WORRIED});
  }
  // Two speakers, starting over: 0, 1, 0 and so on. It is reached even when nobody spoke, so a
  // missing sibling cannot hold up the other. The missing-friend talk returns earlier and leaves
  // the turn alone.
  RaiseCounter(r, flags::kPairSpeaker, 2, true);
}

void Schoolgirl(EventRunner& r, Entity* girl) {
  constexpr talk::Who kGirl = talk::Who::kFirst;
  talk::OpenTalk(r, girl);
  if (FriendMissing(r)) {
    static constexpr talk::Line kKidnappedLines[] = {
        {kGirl, t::KIDNAPPED_A_GIRL_TAKEN},
        {.who = kGirl, .text = t::KIDNAPPED_MONSTERS_RUMOUR, .mark = talk::kFlyingDrops},
        {kGirl, t::KIDNAPPED_NO_SCHOOL},
    };
    talk::Play(r, kKidnappedLines, {girl});
    return;
  }
  // Chapters 2 and 3 share one line. The default serves chapter 0 as well as anything past 3, so
  // the coin lesson comes back then.
  switch (Chapter(r)) {
    case 1: Quiz(r, girl); break;
    case 2:
    case 3: talk::Say(r, girl, t::HERO_AT_INN); break;
    default: Lines(r, girl, {t::COINS_COPPER_SILVER_GOLD, t::COINS_TEN_MAKE_ONE, t::COINS_LEARNT_AT_SCHOOL}); break;
  }
}

void SlimeStomper(EventRunner& r, Entity* boy) {
  using enum talk::Who;
  constexpr talk::Who kBoy = talk::Who::kFirst;
  talk::OpenTalk(r, boy);
  if (FriendMissing(r)) {
    talk::Say(r, boy, t::SKELETON_I_SAW_IT);
    // A held mark stays up over both of the next lines, until DropMark. MarkOverNextLine would
    // suit one line only.
    talk::HoldMark(boy, talk::kFlyingDrops);
    Lines(r, boy, {t::SKELETON_WALKED_BY, t::SKELETON_TOOK_FRIEND});
    talk::DropMark(boy);
    return;
  }
  switch (Chapter(r)) {
    case 0:
      static constexpr talk::Line kSneakedLines[] = {
          {kBoy, t::SNEAKED_OUT},
          {kHeroine, t::WHAT_FOR},
          {kBoy, t::STOMPING},
          {.who = kHeroine, .text = t::STOMPING_ECHO, .mark = talk::kPuzzled},
      };
      talk::Play(r, kSneakedLines, {boy});
      Lines(r, boy, {t::STOMP_HOW, t::STOMP_MISS});
      break;
    case 1: Lines(r, boy, {t::BIRTHDAY_SPIKE_SHOES, t::BIRTHDAY_FOR_STOMPING}); break;
    case 2:
      talk::Say(r, boy, t::NEW_SHOES);
      HeroineSaysMarked(r, talk::kSweat, t::SUITS_YOU);
      talk::Say(r, boy, t::BLUE_SLIME);
      break;
    default: Lines(r, boy, {t::GREAT_SHOES, t::BUSTER_SHOES}); break;
  }
}

// The missing friend comes first, then chapters 0 and 1 share a counter, chapter 2 has its own
// talk, and the last branch takes everything after it.
void Gossip(EventRunner& r, Entity* woman) {
  using enum talk::Who;
  constexpr talk::Who kWoman = talk::Who::kFirst;
  talk::OpenTalk(r, woman);
  const int32_t chapter = Chapter(r);
  if (FriendMissing(r)) {
    static constexpr talk::Line kMagicLines[] = {
        {kWoman, t::MAGIC_HELP},
        {kHeroine, t::WILL_RESCUE},
        {kWoman, t::EVEN_WITCHES_FAIL},
    };
    talk::Play(r, kMagicLines, {woman});
  } else if (chapter == 0 || chapter == 1) {
    // The counter is shared by the two chapters: whoever first talks to her in chapter 1 still
    // hears the greeting, and whoever did so in chapter 0 goes on with the castle visitors.
    switch (r.GetFlag(flags::kGossipTalks)) {
      case 0:
        talk::HeroineSays(r, t::HELLO_GOSSIP);
        Lines(r, woman, {t::AT_TEACHERS, t::COURT_WIZARD, t::SMALL_TOWN});
        break;
      case 1: talk::Say(r, woman, t::CASTLE_VISITORS); break;
      default: break;
    }
    // With false the counter stops at its limit instead of starting over: it goes from 0 to 1 and
    // stays, so the greeting is heard once and CASTLE_VISITORS at every later talk.
    RaiseCounter(r, flags::kGossipTalks, 1, false);
  } else if (chapter == 2) {
    talk::Say(r, woman, t::HOUSEWORK);
    HeroineSaysMarked(r, talk::kSweat, t::NOT_THAT_MAGIC);
    talk::Say(r, woman, t::OH_REALLY);
  } else {
    Lines(r, woman, {t::DRUNKARD_HUSBAND, t::DRUNKARD_EVERY_NIGHT, t::DRUNKARD_MAGIC_CURE});
    HeroineSaysMarked(r, talk::kSweat, t::DONT_ASK_ME);
  }
}

void AfraidOfSlimes(EventRunner& r, Entity* man) {
  talk::OpenTalk(r, man);
  if (FriendMissing(r)) {
    talk::Say(r, man, t::PEACEFUL_TOWN);
    return;
  }
  // Chapter 0 returns before the counter is touched, so his fear of slimes is told from the
  // beginning in chapter 1, however often he was spoken to before.
  if (Chapter(r) == 0) {
    Lines(r, man, {t::WINDMILL_WIND_NEVER_STOPS, t::WINDMILL_GRIND_WHEAT});
    return;
  }
  switch (r.GetFlag(flags::kSlimeFearTalks)) {
    case 0:
      talk::Say(r, man, t::HELLO_MAN);
      talk::HeroineSays(r, t::HELLO_BACK);
      Lines(r, man, {t::OUTSIDE, t::AFRAID});
      break;
    case 1: Lines(r, man, {t::RED_SLIME_HURT_AS_A_CHILD, t::RED_SLIME_AFRAID_EVER_SINCE}); break;
    default: break;
  }
  // Stops at 1 as in Gossip: the meeting plays once, and the red slime story repeats from then on.
  RaiseCounter(r, flags::kSlimeFearTalks, 1, false);
}

void RoofCat(EventRunner& r, Entity* cat) {
  talk::OpenTalk(r, cat);
  switch (Chapter(r)) {
    case 0: talk::Say(r, cat, t::PURR); break;
    case 1:
      talk::HeroineSays(r, t::VIEW);
      talk::Say(r, cat, t::MEOW);
      break;
    case 2:
      talk::HeroineSays(r, t::SUNBATHING);
      talk::Say(r, cat, t::MEW);
      break;
    default:
      talk::HeroineSays(r, t::FINE_WEATHER);
      talk::Say(r, cat, t::MEOW_LONG);
      break;
  }
}

// Chapter 0 has a talk of its own. Afterwards the boy's flag counts the talks: the first takes it
// from 0 to 1, the second plays the game and sets 2, and from the third on only the two opening
// lines are left.
void WaitingForTravellers(EventRunner& r, Entity* boy) {
  if (Chapter(r) == 0) {
    // He takes her for a traveller before he sees who it is.
    talk::Say(r, boy, t::WELCOME_TOWN);
    talk::OpenTalk(r, boy);
    talk::Say(r, boy, t::ONLY_YOU);
    // OpenTalk has turned him to her, so he is turned away again for his wish. The field is
    // written directly, which is why a null boy has to be ruled out here.
    if (boy) boy->facing = kFacingLeft;
    talk::Say(r, boy, t::WISH_TRAVELLER);
    return;
  }
  talk::OpenTalk(r, boy);
  talk::HeroineSays(r, t::NO_TRAVELLER_YET);
  talk::Say(r, boy, t::NONE_EVER);
  switch (r.GetFlag(flags::kTravellerBoy)) {
    case 0: r.SetFlag(flags::kTravellerBoy, 1, 0); break;
    case 1:
      TravellerGame(r, boy);
      // Written after the game is over, so that it is not offered again.
      r.SetFlag(flags::kTravellerBoy, 2, 0);
      break;
    default: break;
  }
}

// One talk per chapter, with the default for all chapters past 2. The missing friend makes no
// difference to her.
void WishesForMagic(EventRunner& r, Entity* girl) {
  using enum talk::Who;
  constexpr talk::Who kGirl = talk::Who::kFirst;
  talk::OpenTalk(r, girl);
  switch (Chapter(r)) {
    case 0:
      static constexpr talk::Line kLessonLines[] = {
          {kGirl, t::LESSON_TODAY},
          {kHeroine, t::YES},
          {kGirl, t::MOTHER_FORBIDS},
      };
      talk::Play(r, kLessonLines, {girl});
      break;
    case 1:
      static constexpr talk::Line kNiceLines[] = {
          {kGirl, t::NICE_OUTFIT},
          {kHeroine, t::MOTHER_MADE_IT},
          {kHeroine, t::OTHER_COLOURS},
          {kGirl, t::ENVY},
      };
      talk::Play(r, kNiceLines, {girl});
      // Like the broom flag, this is set by the talk itself: a player who never speaks to her in
      // chapter 1 does not get it from here.
      r.SetFlag(flags::kWardrobeReminder, 1, 0);
      break;
    case 2:
      static constexpr talk::Line kTrainingLines[] = {
          {kGirl, t::TRAINING_WHAT},
          {kHeroine, t::TRAINING_IS},
          {.who = kGirl, .text = t::ALONE_OUTSIDE, .mark = talk::kFlyingDrops},
          {kGirl, t::NOT_AFRAID_QUESTION},
          {kHeroine, t::NOT_AT_ALL},
          {kGirl, t::AMAZING},
      };
      talk::Play(r, kTrainingLines, {girl});
      break;
    default:
      static constexpr talk::Line kViolinLines[] = {
          {kGirl, t::VIOLIN},
          {kHeroine, t::GOOD_LUCK},
          {kGirl, t::HAPPY_YES},
      };
      talk::Play(r, kViolinLines, {girl});
      break;
  }
}

void JumpingLesson(EventRunner& r, Entity* woman) {
  talk::OpenTalk(r, woman);
  if (FriendMissing(r)) {
    talk::Say(r, woman, t::SAD_PARK);
    return;
  }
  Lines(r, woman, {t::JUMP_MOST_IMPORTANT, t::JUMP_SHORT_AND_LONG, t::JUMP_RUNNING, t::JUMP_PRACTISE_HERE});
}

void MasterOfGames(EventRunner& r, Entity* master) {
  talk::OpenTalk(r, master);
  if (FriendMissing(r)) {
    talk::Say(r, master, t::GO_HOME);
    return;
  }
  switch (Chapter(r)) {
    case 0: talk::Say(r, master, t::SLIDE); break;
    case 1: Lines(r, master, {t::WALL_JUMP_BEFORE_A_WALL, t::WALL_JUMP_STRAIGHT_UP}); break;
    case 2: Lines(r, master, {t::TURN_HIT_A_WALL, t::TURN_PRESS_BACK, t::TURN_NEEDED}); break;
    default: talk::Say(r, master, t::NEW_TRICKS); break;
  }
}

// Goes together with ChildClimbing: while this child is happy at the top in chapter 0 the other
// cannot get up, and in chapter 1 this one is stuck while the other tries again. Changes to one
// chapter should keep the two stories in step.
void ChildAtTheTop(EventRunner& r, Entity* child) {
  talk::OpenTalk(r, child);
  switch (Chapter(r)) {
    case 0:
      MarkOverNextLine(r, child, talk::kSong);
      talk::Say(r, child, t::AT_THE_TOP);
      break;
    case 1:
      // Here the mark is held and dropped by hand, while the song in chapter 0 is tied to its one
      // line and needs no DropMark.
      talk::HoldMark(child, talk::kFlyingDrops);
      talk::Say(r, child, t::CANNOT_GET_DOWN);
      talk::DropMark(child);
      break;
    default: talk::Say(r, child, t::GOT_DOWN); break;
  }
}

void ChildClimbing(EventRunner& r, Entity* child) {
  talk::OpenTalk(r, child);
  switch (Chapter(r)) {
    case 0:
      talk::HoldMark(child, talk::kFlyingDrops);
      talk::Say(r, child, t::CANNOT_CLIMB);
      talk::DropMark(child);
      break;
    case 1: talk::Say(r, child, t::THIS_TIME); break;
    default:
      MarkOverNextLine(r, child, talk::kSong);
      talk::Say(r, child, t::MADE_IT);
      break;
  }
}

// She never turns to the heroine: she is busy with her dog. Without the dog only her part plays.
void MotherAndDog(EventRunner& r, Entity* mother) {
  Entity* dog = FindEntityById(kDogJohn);
  // Both facings are set outright, mother to the left and dog to the right, and FrameSpeaker is
  // used in place of OpenTalk, which would turn her to the heroine.
  if (mother) mother->facing = kFacingLeft;
  if (dog) dog->facing = kFacingRight;
  talk::FrameSpeaker(r, mother);
  const int32_t chapter = Chapter(r);
  // The two scenes alternate: chapters 1 and 3 have the dog's stop, chapters 0 and 2 and any
  // beyond 3 the call to come along.
  if (chapter == 1 || chapter == 3) {
    talk::HoldMark(mother, talk::kPuffs);
    talk::HoldMark(dog, talk::kFlyingDrops);
    talk::Say(r, mother, t::PEE_AGAIN);
  } else {
    talk::HoldMark(mother, talk::kFlyingDrops);
    talk::HoldMark(dog, talk::kFlyingDrops);
    talk::Say(r, mother, t::COME_ALONG);
  }
  // Either branch puts a mark on both of them, so both are taken down here, after the line has
  // been read.
  talk::DropMark(mother);
  talk::DropMark(dog);
}

// In chapters 0 and 1 he is just a big dog to her; from chapter 2 on she greets him by name and he
// answers gladly.
void DogJohn(EventRunner& r, Entity* dog) {
  talk::OpenTalk(r, dog);
  if (Chapter(r) <= 1) {
    HeroineSaysMarked(r, talk::kSong, t::BIG_DOG);
    talk::Say(r, dog, t::DOG_SILENCE);
  } else {
    talk::HeroineSays(r, t::HELLO_JOHN);
    MarkOverNextLine(r, dog, talk::kSong);
    talk::Say(r, dog, t::HAPPY_WHINE);
  }
}

void MothersTips(EventRunner& r, Entity* child) {
  talk::OpenTalk(r, child);
  switch (r.GetFlag(flags::kChildTalks)) {
    case 0: Lines(r, child, {t::MOTHER_SAYS, t::BRAKE_RUN, t::DID_YOU_KNOW}); break;
    case 1:
      Lines(r, child, {t::MOTHER_SAYS_JUMP, t::BRAKE_JUMP_IN_THE_AIR, t::BRAKE_JUMP_PRESS_BACK, t::DID_YOU_KNOW});
      break;
    case 2: talk::Say(r, child, t::PAPA_OUT); break;
    default: break;
  }
  // Three sets in turn: the running tip, the jumping tip, the line about the father, then 2 goes
  // back to 0. The limit has to match the number of cases above.
  RaiseCounter(r, flags::kChildTalks, 3, true);
}

}  // namespace town
