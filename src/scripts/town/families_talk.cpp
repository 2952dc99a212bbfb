// The households of the town: the heroine's parents, her friend's parents, the family of the
// house 900103 and the old man of 900106. Two of them point her to a stage and open it; the
// father's gnome hint waits for the merchant at the inn; the broom and the hot-spring trip are
// small threads across houses.
#include <cstdint>

#include "actors/player.h"
#include "scene/events/event_runner.h"
#include "scripts/story_flags.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "scripts/town/scenes.h"
#include "scripts/town/town_lines.h"
#include "texts/town_families.h"
#include "world/entity.h"
#include "world/entity_pools.h"

namespace {

namespace t = texts::town_families;

// MothersChat looks both women up by these ids, so the scene comes out the same whichever of the
// two was examined.
constexpr int32_t kHeroinesMother = 1052, kFriendsMother = 1402;

// The test is "at least", so every later value of the flag counts as missing too; a new value
// above kFriendTaken would also switch both of the heroine's parents to their lines about it.
bool FriendMissing(EventRunner& r) { return r.GetFlag(flags::kTeacherAway) >= flags::kFriendTaken; }
int32_t Chapter(EventRunner& r) { return r.GetFlag(flags::kChapter); }

// In chapter 3 the heroine's mother visits next door: examining either mother shows the two
// chatting, too busy to turn to her. Anywhere the other is not, nothing is shown.
void MothersChat(EventRunner& r) {
  using enum talk::Who;
  // The two roles stand for places in the list handed to talk::Play below: first the heroine's
  // mother, second the friend's. Swapping the list without swapping these would give each woman
  // the other's words.
  constexpr talk::Who kHers = talk::Who::kFirst;
  constexpr talk::Who kFriends = talk::Who::kSecond;
  Entity* hers = FindEntityById(kHeroinesMother);
  Entity* friends = FindEntityById(kFriendsMother);
  if (!hers || !friends) return;
  // The heroine's mother is framed even when the friend's mother was the one examined. Callers
  // come here without talk::OpenTalk, since this takes its place.
  talk::FrameSpeaker(r, hers);
  static constexpr talk::Line kMothersLines[] = {
      {kHers, t::MOTHERS_SURPRISED},
      {kFriends, t::MOTHERS_EVERY_DAY},
      {.who = kHeroine, .text = t::MOTHERS_TOO_BUSY, .way = talk::Way::kThinks},
  };
  talk::Play(r, kMothersLines, {hers, friends});
}

}  // namespace

namespace town {

// The cases are tried by rank: the missing friend, then the gnome hint, then the chapter, then his
// talk counter. In chapter 2 with the gnome stage still new he gives the hint, and the stew line
// has to wait.
void HeroinesFather(EventRunner& r, Entity* father) {
  using enum talk::Who;
  constexpr talk::Who kFather = talk::Who::kFirst;
  talk::OpenTalk(r, father);
  if (FriendMissing(r)) {
    talk::Say(r, father, t::FATHER_WAIT);
    return;
  }
  // The hint comes on every talk until the gnome village is open, whatever the chapter.
  if (r.GetFlag(flags::kStageGnomes) == flags::kStageNew) {
    static constexpr talk::Line kFatherLines[] = {
        {kFather, t::FATHER_TRAINING},
        {kHeroine, t::SEEK_SPIRITS},
        {kFather, t::GNOMES_KNOW},
        {kHeroine, t::HOW_MEET_GNOMES},
        {kFather, t::CANNOT_REMEMBER},
        {kHeroine, t::NEVER_REMEMBERS},
    };
    talk::Play(r, kFatherLines, {father});
    // Only the mention is recorded. The stage flag is left as it is, which is why the same branch
    // is taken at the next talk; setting 1 again then changes nothing.
    r.SetFlag(flags::kGnomesMentioned, 1, 0);
    return;
  }
  // Chapters 2 and 3 return from here, so their talks leave the counter below untouched.
  switch (Chapter(r)) {
    case 2: talk::Say(r, father, t::STEW); return;
    case 3:
      talk::HeroineSays(r, t::WHERE_IS_MOTHER);
      talk::Say(r, father, t::AT_FRIENDS);
      return;
    default: break;
  }
  switch (r.GetFlag(flags::kFatherTalks)) {
    case 0: talk::Say(r, father, t::FATHER_WELCOME); break;
    case 1:
      talk::Say(r, father, t::FATHER_SUPPORT);
      talk::HeroineSays(r, t::THANK_FATHER);
      break;
    default: break;
  }
  // Raised after the switch, so the words are chosen by the value from before this talk: at 0 he
  // welcomes her, at 1 he gives his support.
  RaiseCounter(r, flags::kFatherTalks, 1, false);
}

// The missing friend is tested before the chapter, so even in chapter 3 she speaks of the promise
// and the two mothers don't chat. OpenTalk is called separately in each path because MothersChat
// does its own framing.
void HeroinesMother(EventRunner& r, Entity* mother) {
  using enum talk::Who;
  constexpr talk::Who kMother = talk::Who::kFirst;
  if (FriendMissing(r)) {
    talk::OpenTalk(r, mother);
    talk::Say(r, mother, t::MOTHER_PROMISE);
    return;
  }
  const int32_t chapter = Chapter(r);
  if (chapter == 3) {
    MothersChat(r);
    return;
  }
  talk::OpenTalk(r, mother);
  if (chapter == 1) {
    talk::HeroineSays(r, t::HOME_AGAIN);
    Lines(r, mother, {t::MUDDY, t::GO_CHANGE});
    talk::HeroineSays(r, t::ALL_RIGHT);
    talk::HeroineThinks(r, t::KEEP_SECRET);
    return;
  }
  if (chapter == 2) {
    static constexpr talk::Line kPotatoesLines[] = {
        {kMother, t::POTATOES},
        {kHeroine, t::NO_TIME},
        {kMother, t::SO_COLD},
    };
    talk::Play(r, kPotatoesLines, {mother});
    HeroineSaysMarked(r, talk::kSweat, t::GIVE_IN);
    return;
  }
  // Reached only outside chapters 1, 2 and 3, which have all returned above.
  switch (r.GetFlag(flags::kMotherTalks)) {
    case 0:
      // The table has to stay static: the jump to case 1 passes over its initialisation, which the
      // language forbids for an automatic variable in the same scope.
      static constexpr talk::Line kMotherLines[] = {
          {kMother, t::MOTHER_WELCOME},
          {kHeroine, t::HOME_AGAIN},
          {kMother, t::NOTHING_DANGEROUS},
          {kHeroine, t::I_KNOW},
          {kMother, t::PLEASE},
      };
      talk::Play(r, kMotherLines, {mother});
      break;
    case 1:
      talk::Say(r, mother, t::DINNER);
      talk::HeroineSays(r, t::NO_TIME);
      break;
    default: break;
  }
  RaiseCounter(r, flags::kMotherTalks, 1, false);
}

// She has no lines of the kidnapping: the house keeps its daily words.
void FriendsMother(EventRunner& r, Entity* mother) {
  using enum talk::Who;
  constexpr talk::Who kMother = talk::Who::kFirst;
  if (Chapter(r) == 3) {
    MothersChat(r);
    return;
  }
  talk::OpenTalk(r, mother);
  switch (r.GetFlag(flags::kFriendsMotherTalks)) {
    case 0:
      static constexpr talk::Line kFriendsLines[] = {
          {kMother, t::FRIENDS_MOTHER_WELCOME},
          {kHeroine, t::HELLO_NEIGHBOUR},
          {kMother, t::STAY_FRIENDS},
          {kHeroine, t::YES_MAAM},
      };
      talk::Play(r, kFriendsLines, {mother});
      break;
    case 1: talk::Say(r, mother, t::COME_TO_PLAY); break;
    default: break;
  }
  RaiseCounter(r, flags::kFriendsMotherTalks, 1, false);
}

// The lake's stage flag alone picks his words; there is no talk counter.
void FriendsFather(EventRunner& r, Entity* father) {
  using enum talk::Who;
  constexpr talk::Who kFather = talk::Who::kFirst;
  talk::OpenTalk(r, father);
  switch (r.GetFlag(flags::kStageLake)) {
    case flags::kStageNew: {
      Lines(r, father, {t::LAKE_A_CAVE_NEAR_TOWN, t::LAKE_DEEP_INSIDE, t::LAKE_ONCE_GUARDED, t::LAKE_MONSTERS_NOW});
      // Must stand directly before talk::Play, so that the mark goes with the heroine's thought,
      // the first line of the table.
      MarkOverNextLine(r, GetPlayer(), talk::kIdea);
      static constexpr talk::Line kWaterLines[] = {
          {.who = kHeroine, .text = t::WATER_SPIRIT_THOUGHT, .way = talk::Way::kThinks},
          {kFather, t::NEVER_GO},
          {.who = kHeroine, .text = t::PROMISE_FATHER, .mark = talk::kFlyingDrops},
      };
      talk::Play(r, kWaterLines, {father});
      r.MarkFlagOpen(flags::kStageLake);
      break;
    }
    case flags::kStageOpen: talk::Say(r, father, t::LAKE_DANGER); break;
    case flags::kStageReported: talk::Say(r, father, t::LAKE_SAFE); break;
    default: break;  // cleared and not yet reported: he has heard nothing
  }
}

// The broom thread goes before the chapter's words. With the flag at 1 in chapter 2 he tells of
// his loss and the flag becomes 2; the next talk gives the chapter 2 line.
void OldMansBroom(EventRunner& r, Entity* old) {
  using enum talk::Who;
  constexpr talk::Who kOld = talk::Who::kFirst;
  talk::OpenTalk(r, old);
  if (r.GetFlag(flags::kBroom) == 1) {
    static constexpr talk::Line kLostLines[] = {
        {kOld, t::LOST_BROOM},
        {kHeroine, t::CLEANING_BROOM},
        {kOld, t::GRANDDAUGHTER_BROOM},
        {.who = kHeroine, .text = t::THAT_YOUNG_WOMAN, .mark = talk::kFlyingDrops, .way = talk::Way::kThinks},
    };
    talk::Play(r, kLostLines, {old});
    r.SetFlag(flags::kBroom, 2, 0);
    return;
  }
  switch (Chapter(r)) {
    case 0: talk::Say(r, old, t::MONSTERS_OUTSIDE); break;
    case 1: Lines(r, old, {t::WEAK_POINT_EVERY_BIG_MONSTER, t::WEAK_POINT_STRIKE_IT, t::WEAK_POINT_RIDE_THEM}); break;
    case 2: talk::Say(r, old, t::MAGIC_ONLY); break;
    default: Lines(r, old, {t::PATTERNS_FOLLOW_OR_REPEAT, t::PATTERNS_READ_THEIR_HABITS}); break;
  }
}

// The trip flag runs from 0 to 2 across this household. At 0 she makes her wish and sets 1; at 1,
// with the volcano stage still new, she gives the hint and opens it; at 1 with the stage no longer
// new she repeats the wish; from 2 on she is glad of the invitation.
void YoungWife(EventRunner& r, Entity* wife) {
  using enum talk::Who;
  constexpr talk::Who kWife = talk::Who::kFirst;
  talk::OpenTalk(r, wife);
  const int32_t trip = r.GetFlag(flags::kHotSpringChain);
  const bool volcanoNew = r.GetFlag(flags::kStageVolcano) == flags::kStageNew;
  if (trip == 1 && volcanoNew) {
    talk::Say(r, wife, t::FIRE_SPIRIT_NEAR);
    MarkOverNextLine(r, GetPlayer(), talk::kIdea);
    static constexpr talk::Line kFireLines[] = {
        {.who = kHeroine, .text = t::FIRE_SPIRIT_THOUGHT, .way = talk::Way::kThinks},
        {kWife, t::WHATS_THE_MATTER},
        {kHeroine, t::NOTHING},
    };
    talk::Play(r, kFireLines, {wife});
    // The trip flag stays at 1 here, the value Grandmother needs before she agrees.
    r.MarkFlagOpen(flags::kStageVolcano);
  } else if (trip == 0 || trip == 1) {
    Lines(r, wife, {t::WORN_OUT, t::HOT_SPRING_WISH});
    r.SetFlag(flags::kHotSpringChain, 1, 0);
  } else if (trip >= 2) {
    Lines(r, wife, {t::INVITED, t::THINKS_OF_US});
  }
}

void WifesSon(EventRunner& r, Entity* son) {
  talk::OpenTalk(r, son);
  // He compares with exactly 2, the value Grandmother sets, while his mother accepts anything from
  // 2 up; a further step in this flag would send him back to his soldier line.
  if (r.GetFlag(flags::kHotSpringChain) != 2) {
    talk::Say(r, son, t::SOLDIER);
    return;
  }
  Lines(r, son, {t::GOING_TO_CORAT, t::BUNS});
  // A held mark stays until it is dropped, so HoldMark and DropMark must remain a pair around the
  // spoken line; the thought after it is shown without the mark.
  talk::HoldMark(GetPlayer(), talk::kFlyingDrops);
  talk::HeroineSays(r, t::NO_THANK_YOU);
  talk::DropMark(GetPlayer());
  talk::HeroineThinks(r, t::PLENTY_ANYWAY);
}

// She agrees to the trip only once the volcano is at peace and the wife has wished for it.
void Grandmother(EventRunner& r, Entity* grandmother) {
  talk::OpenTalk(r, grandmother);
  // A volcano that is cleared but not yet reported doesn't count, and she then keeps to her daily
  // line.
  if (r.GetFlag(flags::kStageVolcano) == flags::kStageReported && r.GetFlag(flags::kHotSpringChain) == 1) {
    Lines(r, grandmother, {t::QUAKES_STOPPED, t::LONG_SOAK});
    talk::HeroineSays(r, t::WIFE_WANTS_TOO);
    talk::Say(r, grandmother, t::TAKE_GRANDCHILD);
    // This ends the branch, which needs 1, and moves both YoungWife and WifesSon on to their lines
    // about the trip.
    r.SetFlag(flags::kHotSpringChain, 2, 0);
    return;
  }
  talk::Say(r, grandmother, t::HAPPY_WOMAN);
}

}  // namespace town
