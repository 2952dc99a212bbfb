// The hot-spring village's street and the house of the new baby. Nothing here depends on the
// story: the villagers always talk of their spring, the earthquakes and the witch who came to set
// things right. The old man in the bath counts his talks in flag 242.
#include <cstdint>

#include "actors/player.h"
#include "scene/events/event_runner.h"
#include "scripts/story_flags.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "scripts/villages/scenes.h"
#include "scripts/villages/village_talk.h"
#include "texts/hot_spring.h"
#include "world/entity.h"
#include "world/entity_pools.h"

namespace {

namespace t = texts::hot_spring;

// The pairs found by id: the second visitor, the girl's dog, the wife.
constexpr int32_t kFirstVisitor = 2006, kSecondVisitor = 2010;
constexpr int32_t kGirl = 2011, kDog = 2012;
constexpr int32_t kWife = 2102;

}  // namespace

namespace villages {

void SpringMan(EventRunner& r, Entity* man) {
  Tell(r, man, {t::SPRING_FAMOUS, t::SPRING_OPEN, t::CLOTHES_ON, t::NEVER_MIND});
}

void BathOldMan(EventRunner& r, Entity* oldMan) {
  talk::OpenTalk(r, oldMan);
  const int32_t talks = r.GetFlag(flags::kBathOldManTalks);
  if (talks == 0) {
    talk::Say(r, oldMan, t::BATH_BLISS);
  } else if (talks == 1) {
    talk::Say(r, oldMan, t::NO_SPLASHING);
    talk::Say(r, oldMan, t::SPLASH_FACE);
  }
  if (talks < 1) r.SetFlag(flags::kBathOldManTalks, talks + 1, 0);
}

void GratefulOldMan(EventRunner& r, Entity* oldMan) { Tell(r, oldMan, {t::SPIRIT_BLESSING, t::BE_GRATEFUL}); }

void SpringWoman(EventRunner& r, Entity* woman) { Tell(r, woman, {t::GOOD_FOR_SHOULDERS, t::DO_NOT_DROWN}); }

void TownVisitors(EventRunner& r, Entity*) {
  constexpr talk::Who kOneVisitor = talk::Who::kFirst;
  constexpr talk::Who kOtherVisitor = talk::Who::kSecond;
  // Either of the two may be gone: his framing, turning and lines are left out.
  Entity* first = FindEntityById(kFirstVisitor);
  Entity* second = FindEntityById(kSecondVisitor);
  talk::OpenTalk(r, first);
  talk::OpenTalk(r, second);
  static constexpr talk::Line kFromLines[] = {
      {kOneVisitor, t::FROM_THE_TOWN},
      {kOneVisitor, t::GOING_HOME},
      {kOtherVisitor, t::SOAK_LONGER},
      {kOtherVisitor, t::NO_CRATER},
  };
  talk::Play(r, kFromLines, {first, second});
}

void TreeOldMan(EventRunner& r, Entity* oldMan) {
  Tell(r, oldMan, {t::NOT_PEEPING});
  talk::HeroineThinks(r, t::HOW_UP_THE_TREE);
  talk::Say(r, oldMan, t::DOUBT_ME);
}

void StreetChild(EventRunner& r, Entity* child) { Tell(r, child, {t::VOLCANO_VILLAGE}); }

void StreetVillager(EventRunner& r, Entity* villager) {
  Tell(r, villager, {t::WITCH_GIRL, t::VOLCANO_TO_THE_RIGHT, t::INN_FOR_THE_TIRED});
}

void GirlAndDog(EventRunner& r, Entity*) {
  // They face each other and pay the heroine no heed.
  Entity* girl = FindEntityById(kGirl);
  Entity* dog = FindEntityById(kDog);
  if (girl) girl->facing = 1;
  if (dog) dog->facing = 0;
  talk::FrameSpeaker(r, girl);
  talk::Say(r, girl, t::WHAT_FOR_DINNER);
  talk::Say(r, dog, t::BARK);
  talk::DropMark(girl);
  talk::DropMark(dog);
}

void Dog(EventRunner& r, Entity* dog) { Tell(r, dog, {t::BARK}); }

void NewFather(EventRunner& r, Entity* husband) {
  Tell(r, husband, {t::BABY_GIRL, t::FIERCE_TEMPER});
  Entity* wife = FindEntityById(kWife);
  if (wife) {
    talk::OpenTalk(r, wife);
    talk::Say(r, wife, t::DID_YOU_SAY);
  }
  talk::HoldMark(husband, talk::kFlyingDrops);
  talk::Say(r, husband, t::GULP);
  talk::Say(r, husband, t::HUSBAND_SIGH);
  talk::DropMark(husband);
}

void NewMother(EventRunner& r, Entity* wife) { Tell(r, wife, {t::LADYLIKE, t::LAUGHS_AT_HERSELF, t::PARENTS_FEEL}); }

void FearfulOldMan(EventRunner& r, Entity* oldMan) {
  Earthquake(r);
  Tell(r, oldMan, {t::SPIRITS_WRATH, t::CHARM});
}

void BabyBookshelf(EventRunner& r, Entity*) { Bookshelf(r, t::BOOK_BABY); }

}  // namespace villages
