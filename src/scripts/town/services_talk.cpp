// The town's item shop and inn, the guests of the inn (who is staying in which chapter the
// area-entry script decides) and the children who made the empty house their secret base.
#include <cstdint>

#include "actors/player.h"
#include "scene/events/event_runner.h"
#include "scene/shop/shop_visit.h"
#include "scene/shop/inn.h"
#include "scene/events/scene_kinds.h"
#include "scripts/story_flags.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "scripts/town/scenes.h"
#include "scripts/town/town_lines.h"
#include "texts/town_services.h"
#include "world/entity.h"
#include "world/entity_pools.h"

namespace {

namespace t = texts::town_services;
using town::Lines;

// Plays the talks of the shop, the inn and its guests, with story flags picking the lines. A
// handler is given the entity to talk with and frames it first, in most cases by opening the talk.
// The shopkeeper's talk can lead on into Shop and the innkeeper's into InnNight, which run the
// trade and the stay between two spoken parts. Nothing is remembered in this code itself: progress
// lives in the runner's flags, and the children's lines follow from whether the door entity
// exists.
int32_t Chapter(EventRunner& r) { return r.GetFlag(flags::kChapter); }

constexpr int32_t kTownShop = 0;
constexpr int32_t kInnPrice = 100;  // one gold coin
constexpr int32_t kInnBedX = 1600;
constexpr int32_t kFatherAtInn = 1074, kChildAtInn = 1078;
// The door has no flag of its own here: finding this id among the entities is what counts as shut.
constexpr int32_t kSecretBaseDoor = 900109;

// Values of the shopkeeper's flag.
constexpr int32_t kShopNeverMet = 0, kShopIntroduced = 1, kShopCustomer = 2;

// Last step of Shopkeeper for new and old customers alike. The result of Run is not looked at, so
// the farewell is said whether or not anything was bought.
void Shop(EventRunner& r, Entity* keeper) {
  talk::Say(r, keeper, t::TAKE_YOUR_TIME);
  ShopVisit(r, keeper).Run(kTownShop, {t::NO_MONEY, t::TRADE_IN, t::ANYTHING_ELSE});
  talk::Say(r, keeper, t::COME_AGAIN_SHOP);
}

// The stay has two steps: AskStay only yields a result, and RunNight follows for kInnAccepted
// alone. A refusal or too little money ends the talk with one line.
void InnNight(EventRunner& r, Entity* keeper) {
  using enum talk::Who;
  // kFirst stands for the first entity in the list given to Play, so {keeper} must keep the
  // innkeeper in front.
  constexpr talk::Who kKeeper = talk::Who::kFirst;
  Lines(r, keeper, {t::STAY_TONIGHT, t::ONE_GOLD});
  switch (Inn(r, keeper).AskStay(kInnPrice)) {
    case ResultCode::kInnDeclined: talk::Say(r, keeper, t::PITY); break;
    case ResultCode::kInnTooPoor: talk::Say(r, keeper, t::SHORT_OF_GOLD); break;
    case ResultCode::kInnAccepted:
      talk::Say(r, keeper, t::REST_WELL);
      // This Inn is a new object, so nothing held in the one that asked reaches it; the price is
      // passed again and must be the same constant. The call has to stay between the good-night
      // line and the morning lines.
      Inn(r, keeper).RunNight(kInnPrice, kInnBedX);
      static constexpr talk::Line kGoodLines[] = {
          {kHeroine, t::GOOD_MORNING},
          {kKeeper, t::SLEPT_WELL},
          {kHeroine, t::SOUNDLY},
          {kKeeper, t::GLAD},
      };
      talk::Play(r, kGoodLines, {keeper});
      break;
    default: break;
  }
}

bool SecretBaseShut() { return FindEntityById(kSecretBaseDoor) != nullptr; }

}  // namespace

namespace town {

// The flag climbs from 0 to 2. In chapter 0 the first talk is only an introduction (0 to 1), the
// second serves her as a new customer (1 to 2), and later ones go straight to trade. If they first
// meet in a later chapter, the introduction is skipped and the flag goes from 0 to 2 in one talk.
void Shopkeeper(EventRunner& r, Entity* keeper) {
  using enum talk::Who;
  constexpr talk::Who kKeeper = talk::Who::kFirst;
  talk::OpenTalk(r, keeper);
  const int32_t met = r.GetFlag(flags::kShopkeeper);
  if (met == kShopNeverMet && Chapter(r) == 0) {
    static constexpr talk::Line kShopLines[] = {
        {kKeeper, t::SHOP_WELCOME},
        {kHeroine, t::HELLO_SHOP},
        {kKeeper, t::BUY_TO_GROW},
    };
    talk::Play(r, kShopLines, {keeper});
    r.SetFlag(flags::kShopkeeper, kShopIntroduced, 0);
    // Without this return the talk would run on into the next test, which met, still 0, would
    // pass: she would become a customer in the same talk.
    return;
  }
  if (met == kShopNeverMet || met == kShopIntroduced) {
    // Counted before a word is said: leaving the shop at once still makes her a customer.
    r.SetFlag(flags::kShopkeeper, kShopCustomer, 0);
    static constexpr talk::Line kHelloLines[] = {
        {kHeroine, t::HELLO_SHOP},
        {kKeeper, t::RECOGNISES},
        {kHeroine, t::AS_CUSTOMER},
        {kKeeper, t::MOST_WELCOME},
        {kHeroine, t::CANNOT_CHOOSE},
        {kHeroine, t::RECOMMEND},
    };
    talk::Play(r, kHelloLines, {keeper});
    Lines(r, keeper, {t::LEAD_BOOTS, t::BOOKS_AND_POTIONS});
  } else {
    talk::Say(r, keeper, t::WHAT_TODAY);
  }
  Shop(r, keeper);
}

// No room is offered in chapter 0. From then on her position is checked before the stay is brought
// up.
void Innkeeper(EventRunner& r, Entity* keeper) {
  talk::OpenTalk(r, keeper);
  if (Chapter(r) == 0) {
    talk::Say(r, keeper, t::INN_HELLO);
    talk::HeroineSays(r, t::TRAVELLERS_INN);
    Lines(r, keeper, {t::YOU_TOO, t::HEARTS_RESTORED});
    return;
  }
  // Only the two named results turn her away. Whatever else comes back leads to the offer of a
  // room, so a new refusal code needs its own case here.
  switch (Inn(r, keeper).CheckCounterPosition()) {
    case ResultCode::kAtCounter: Lines(r, keeper, {t::INN_HELLO, t::OTHER_SIDE}); break;
    case ResultCode::kOtherFloor:
      talk::Say(r, keeper, t::OFF_THE_COUNTER);
      // The mark is held by hand around her apology, so each HoldMark needs its DropMark once the
      // line is done.
      talk::HoldMark(GetPlayer(), talk::kFlyingDrops);
      talk::HeroineSays(r, t::SORRY);
      talk::DropMark(GetPlayer());
      break;
    default: InnNight(r, keeper); break;
  }
}

void YoungMerchant(EventRunner& r, Entity* merchant) {
  talk::OpenTalk(r, merchant);
  Lines(r, merchant, {t::MERCHANTS, t::RARE_STONES});
  // The rest plays only if the gnomes have been mentioned and their stage is still new. The
  // teacher's counsel can open the same stage; if it did so first, the merchant stops after his
  // two usual lines.
  if (r.GetFlag(flags::kGnomesMentioned) != 1 || r.GetFlag(flags::kStageGnomes) != flags::kStageNew) return;
  talk::HeroineSays(r, t::MEET_GNOMES);
  Lines(r, merchant, {t::GNOME_VILLAGE, t::ROCKY_HILLS});
  talk::HeroineThinks(r, t::EARTH_SPIRIT_THOUGHT);
  talk::HeroineSays(r, t::THANK_MERCHANT);
  // Opening the stage comes last and ends the condition above, so this part is heard once.
  r.MarkFlagOpen(flags::kStageGnomes);
}

void OldMerchant(EventRunner& r, Entity* merchant) {
  talk::OpenTalk(r, merchant);
  talk::Say(r, merchant, t::RETIRE);
}

// In chapter 1 the child has come for the father: both found by id, nobody turns. Otherwise the
// one examined tells the story. Either one missing has no part.
void FatherAndChild(EventRunner& r, Entity* examined) {
  if (Chapter(r) == 1) {
    Entity* father = FindEntityById(kFatherAtInn);
    Entity* child = FindEntityById(kChildAtInn);
    // The father is framed when he is there, otherwise the child, so the view does not depend on
    // both being present.
    talk::FrameSpeaker(r, father ? father : child);
    talk::Say(r, child, t::MAMA_SAYS);
    talk::Say(r, father, t::NEVER_AGAIN);
  } else {
    talk::OpenTalk(r, examined);
    talk::HeroineSays(r, t::ON_A_JOURNEY);
    Lines(r, examined, {t::NO_JOURNEY, t::TURNED_OUT});
  }
  MarkAfterWindow(r, GetPlayer(), talk::kSweat);
}

void Granddaughter(EventRunner& r, Entity* girl) {
  talk::OpenTalk(r, girl);
  Lines(r, girl, {t::WITH_GRANDMOTHER, t::CRATER});
}

void TravellingGrandmother(EventRunner& r, Entity* old) {
  talk::OpenTalk(r, old);
  talk::Say(r, old, t::TIRED);
}

void TravellingHero(EventRunner& r, Entity* hero) {
  using enum talk::Who;
  constexpr talk::Who kHero = talk::Who::kFirst;
  talk::OpenTalk(r, hero);
  static constexpr talk::Line kILines[] = {
      {kHero, t::I_AM_A_HERO},
      {kHeroine, t::A_HERO},
      {kHero, t::DIET_MUSHROOM},
  };
  talk::Play(r, kILines, {hero});
}

// Chapter 0 holds the introduction; every other chapter shares the tea talk, whose last line she
// thinks instead of saying.
void YoungNobleman(EventRunner& r, Entity* heir) {
  using enum talk::Who;
  constexpr talk::Who kHeir = talk::Who::kFirst;
  talk::OpenTalk(r, heir);
  if (Chapter(r) == 0) {
    static constexpr talk::Line kHailLines[] = {
        {kHeir, t::HAIL},
        {kHeroine, t::ME},
        {kHeir, t::VISCOUNT},
        {kHeroine, t::UNIMPRESSED},
        {kHeir, t::SMALLER_THAN_CLOSET},
        {kHeroine, t::OF_COURSE_NOT},
    };
    talk::Play(r, kHailLines, {heir});
    return;
  }
  static constexpr talk::Line kAfternoonLines[] = {
      {kHeir, t::AFTERNOON_TEA},
      {kHeroine, t::NO_TIME_FOR_TEA},
      {kHeir, t::BUSY_GIRLS},
      {.who = kHeroine, .text = t::CAPITAL_CHILDREN, .way = talk::Way::kThinks},
  };
  talk::Play(r, kAfternoonLines, {heir});
}

// The servants speak to their young master, not to her: nobody turns.
void ServantLessons(EventRunner& r, Entity* servant) {
  talk::FrameSpeaker(r, servant);
  talk::Say(r, servant, t::LESSONS);
}

void ServantMeal(EventRunner& r, Entity* servant) {
  talk::FrameSpeaker(r, servant);
  talk::Say(r, servant, t::MEAL);
}

void SecretBase(EventRunner& r, Entity* child) {
  talk::OpenTalk(r, child);
  // The door is looked up at each talk, so the children change their lines as soon as the entity
  // is gone, with no flag to keep in step. BackDoor uses the same test.
  if (SecretBaseShut()) {
    Lines(r, child, {t::SECRET_BASE, t::NO_ENTRY});
  } else {
    Lines(r, child, {t::CAN_DO_MAGIC, t::AMAZING});
  }
}

void BackDoor(EventRunner& r, Entity* child) {
  talk::OpenTalk(r, child);
  talk::Say(r, child, SecretBaseShut() ? t::DOOR_SHUT : t::DOOR_OPENED);
}

}  // namespace town
