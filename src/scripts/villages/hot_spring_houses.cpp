// The hot-spring village's chief's house, the house of the child who counts the earthquakes, the
// inn ぽっかぽっか亭 and the item shop with its doting owner.
#include <cstdint>

#include "actors/player.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_runner.h"
#include "scene/shop/shop_visit.h"
#include "scene/shop/inn.h"
#include "scene/events/scene_kinds.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "scripts/villages/scenes.h"
#include "scripts/villages/village_talk.h"
#include "texts/hot_spring.h"
#include "world/effect.h"
#include "world/entity.h"
#include "world/entity_pools.h"

namespace {

namespace t = texts::hot_spring;

// Plays the talks of the hot-spring village's houses, its inn and its shop, mostly as fixed lines
// spoken in order. Earthquake scenes hold marks over the speakers while they talk and drop them
// afterwards. Scenes for two people look up their partners by entity id, since a handler is given
// one entity at most. The shop owner and the clerk are linked by the clerk's facing, which one
// handler sets and the other reads.
constexpr int32_t kMother = 2502, kSon = 2503;
constexpr int32_t kClerk = 2702;
constexpr int32_t kInnPrice = 100, kInnBedX = 1600;
constexpr int32_t kShopNumber = 1;

// A mark played out over each of them together.
void PlayMarks(EventRunner& r, Entity* a, Entity* b, talk::Mark mark) {
  // HoldMark may give no effect, and then no wait is queued for that entity.
  for (Entity* e : {a, b})
    if (Effect* m = talk::HoldMark(e, mark)) r.QueueActorCommand(ActorCommand::kWaitGone, m);
  // Frames run only after both waits are queued, so the two marks play side by side. Running them
  // inside the loop would show one mark after the other.
  r.RunFrames();
}

}  // namespace

namespace villages {

void VillageChief(EventRunner& r, Entity* chief) {
  talk::OpenTalk(r, chief);
  Earthquake(r);
  Player* heroine = GetPlayer();
  // Both marks go up before her shriek so that they show while she speaks, and both come down
  // before the chief makes his plea.
  talk::HoldMark(heroine, talk::kFlyingDrops);
  talk::HoldMark(chief, talk::kFlyingDrops);
  talk::HeroineSays(r, t::QUAKE_SHRIEK);
  talk::DropMark(heroine);
  talk::DropMark(chief);
  talk::Say(r, chief, t::PLEASE_HURRY);
}

void ChiefsChild(EventRunner& r, Entity* child) {
  Tell(r, child, {t::GOOD_LUCK_SISTER});
  talk::HeroineSays(r, t::THANK_YOU_CHILD);
}

void HopefulWoman(EventRunner& r, Entity* woman) {
  Tell(r, woman, {t::ONLY_HOPE});
  talk::HeroineSays(r, t::LEAVE_IT_TO_ME);
}

void DoubtingVillager(EventRunner& r, Entity* villager) { Tell(r, villager, {t::SUCH_A_SMALL_CHILD}); }

void ReassuredOldMan(EventRunner& r, Entity* oldMan) {
  Tell(r, oldMan, {t::VILLAGE_IS_SAFE});
  talk::HeroineSays(r, t::BLUSHING);
}

void RudeChild(EventRunner& r, Entity* child) {
  Tell(r, child, {t::UP_TO_IT});
  HeroineMarked(r, talk::kPuffs, t::HOW_BOSSY);
}

void ChiefsBookshelf(EventRunner& r, Entity*) { Bookshelf(r, t::BOOK_CHIEF); }

void BonsaiBookshelf(EventRunner& r, Entity*) {
  Bookshelf(r, t::BOOK_BONSAI);
  talk::HeroineSays(r, t::TEACHER_WOULD_LIKE);
}

void WorriedVillager(EventRunner& r, Entity* villager) { Tell(r, villager, {t::LEAVE_IT_TO_A_GIRL}); }

void QuakeCountingChild(EventRunner& r, Entity* child) {
  // Unlike at the chief's house, the quake and her cry come before the talk is opened, so the
  // child is brought in only once she has spoken.
  Earthquake(r);
  Player* heroine = GetPlayer();
  talk::HoldMark(heroine, talk::kFlyingDrops);
  talk::HeroineSays(r, t::NOT_ANOTHER_QUAKE);
  talk::OpenTalk(r, child);
  talk::HoldMark(child, talk::kSong);  // it plays out by itself over his cheers
  talk::Say(r, child, t::FIFTEENTH);
  talk::Say(r, child, t::NEW_RECORD);
  // Her drops have stayed up through both of the child's lines. They are taken down first so that
  // the sweat mark doesn't play on top of them.
  talk::DropMark(heroine);
  talk::PlayMark(r, heroine, talk::kSweat);
}

void HungryOldMan(EventRunner& r, Entity* oldMan) { Tell(r, oldMan, {t::WIFE_AT_THE_SPRING, t::NO_BREAKFAST}); }

void PrankBookshelf(EventRunner& r, Entity*) {
  Bookshelf(r, t::BOOK_PRANKS);
  talk::HeroineSays(r, t::PRANK_ITEM);
}

void SpringInnkeeper(EventRunner& r, Entity* keeper) {
  using enum talk::Who;
  constexpr talk::Who kKeeper = talk::Who::kFirst;
  talk::OpenTalk(r, keeper);
  const ResultCode where = Inn(r, keeper).CheckCounterPosition();
  // Both positions get the same reply and end the talk, so no room is offered from there.
  if (where == ResultCode::kAtCounter || where == ResultCode::kOtherFloor) {
    talk::Say(r, keeper, t::INN_ACROSS);
    return;
  }
  static constexpr talk::Line kInnLines[] = {
      {kKeeper, t::INN_WELCOME},
      {kKeeper, t::INN_REST},
      {kKeeper, t::INN_NO_DISCOUNT},
      {kHeroine, t::INN_OH_NO},
      {kKeeper, t::INN_PRICE},
  };
  talk::Play(r, kInnLines, {keeper});
  static constexpr InnAnswers kAnswers = {
      t::INN_PITY, t::INN_TOO_POOR, t::INN_THANKS,
      {t::INN_GOOD_MORNING, t::INN_SLEPT_WELL, t::INN_STILL_SLEEPY, t::INN_GOOD_LUCK}};
  // The price, the bed and every remaining answer are passed on together, so this handler needs no
  // switch over the result of the stay.
  AskToStay(r, keeper, kInnPrice, kInnBedX, kAnswers);
}

void MotherAndSon(EventRunner& r, Entity*) {
  constexpr talk::Who kSonSpeaker = talk::Who::kFirst;
  constexpr talk::Who kMotherSpeaker = talk::Who::kSecond;
  // One talk serves both people, so each is looked up by id and it doesn't matter which of them
  // was addressed. The son is kFirst and the mother kSecond, which the list given to Play must
  // follow.
  Entity* mother = FindEntityById(kMother);
  Entity* son = FindEntityById(kSon);
  talk::FrameSpeaker(r, mother);
  static constexpr talk::Line kScaredLines[] = {
      {kSonSpeaker, t::SCARED_GO_HOME},
      {kMotherSpeaker, t::ONE_MORE_BATH},
      {kSonSpeaker, t::AWW},
  };
  talk::Play(r, kScaredLines, {son, mother});
}

void ShopOwner(EventRunner& r, Entity* owner) {
  constexpr talk::Who kOwner = talk::Who::kFirst;
  constexpr talk::Who kClerkSpeaker = talk::Who::kSecond;
  Entity* clerk = FindEntityById(kClerk);
  talk::FrameSpeaker(r, owner);
  static constexpr talk::Line kCuteLines[] = {
      {kOwner, t::CUTE_HELPER},
      {kOwner, t::MUST_BE_STRICT},
      {.who = kClerkSpeaker, .text = t::EXCUSE_ME_BOSS, .turn = talk::Turn::kSpeakerRight},
      {kOwner, t::BABY_TALK},
  };
  talk::Play(r, kCuteLines, {owner, clerk});
  r.ShowMessageWindow(nullptr);
  PlayMarks(r, GetPlayer(), clerk, talk::kSweat);
  // The clerk comes from a lookup and may be null, so she is checked before the write. Facing 0 is
  // the value with which ShopClerk can go on to the sale.
  if (clerk) clerk->facing = 0;
}

void ShopClerk(EventRunner& r, Entity* clerk) {
  talk::OpenTalk(r, clerk);
  // The facing is read after OpenTalk, so a turn made there counts. With 1 she whispers one line,
  // is set back to 0 and opens no shop; otherwise she welcomes the heroine and trades.
  if (clerk && clerk->facing == 1) {
    // The heroine stands at her back, where the owner watches from.
    talk::Say(r, clerk, t::EYES_ON_MY_BACK);
    clerk->facing = 0;
    return;
  }
  talk::Say(r, clerk, t::CLERK_WELCOME);
  ShopVisit(r, clerk).Run(kShopNumber, {t::CLERK_NO_MONEY, t::CLERK_TRADE_IN, t::CLERK_ANYTHING_ELSE});
  talk::Say(r, clerk, t::CLERK_THANKS);
}

void PopularityBookshelf(EventRunner& r, Entity*) { Bookshelf(r, t::BOOK_POPULAR); }

}  // namespace villages
