// The goblins' inn deep in the dark labyrinth: the leader's advice, the shop, the inn やみくも亭
// (its keeper grumbles from beside him and warns her off his shelf), the lady looking for her
// mushroom (her whole scene once, counted in flag 288) and the girl's room next door.
#include <cstdint>

#include "actors/companion.h"
#include "actors/player.h"
#include "scene/events/event_runner.h"
#include "scene/shop/shop_visit.h"
#include "scene/shop/inn.h"
#include "scene/events/scene_kinds.h"
#include "scripts/story_flags.h"
#include "scripts/story_spirits.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "scripts/villages/scenes.h"
#include "scripts/villages/village_talk.h"
#include "texts/goblin_inn.h"
#include "world/entity.h"
#include "world/entity_pools.h"

namespace {

namespace t = texts::goblin_inn;

// Plays the talks of the goblins' inn and the room beside it, each handler running its scene from
// first line to last with the event runner and the entity spoken to. The shopkeeper and innkeeper
// hand the trade and the stay over to ShopVisit and Inn, and speak the lines around them. The
// innkeeper chooses his words by the returned result codes, while the mushroom lady chooses hers
// by a stored count.
constexpr int32_t kShopNumber = 1;
constexpr int32_t kInnPrice = 100, kInnBedX = 8960;
constexpr int32_t kSpiritBehind = -480;

void LadysWholeScene(EventRunner& r, Entity* lady) {
  using enum talk::Who;
  constexpr talk::Who kLady = talk::Who::kFirst;
  constexpr talk::Who kCalled = talk::Who::kSecond;
  static constexpr talk::Line kCannotLines[] = {
      {kLady, t::CANNOT_FIND_IT},
      {kHeroine, t::THE_SELF_STYLED_HERO},
      {kLady, t::THE_TORUKIN_GIRL},
      {kHeroine, t::REALLY_ADVENTURING},
      {kLady, t::ANYWHERE_FOR_IT},
      {kLady, t::NEVER_ATTACKED},
  };
  talk::Play(r, kCannotLines, {lady});
  talk::PlayMark(r, lady, talk::kIdea);
  talk::Say(r, lady, t::THEY_FEAR_ME);
  // Without the earth spirit nobody tells her otherwise.
  const story::CalledSpirit called = villages::CallSpirit(r, story::kEarthSpirit, kSpiritBehind);
  // The caller advances the count after this return too, so a visit without the spirit uses up the
  // whole scene and the next talk gets only the short line.
  if (!called.spirit) return;
  static constexpr talk::Line kSpiritLines[] = {
      {kCalled, t::SPIRIT_LAUGHS},
      {kCalled, t::NOTHING_LIKE_A_HERO},
      {.who = kLady, .text = t::FURIOUS, .mark = talk::kPuffs},
      {kCalled, t::HOW_SCARY},
  };
  // The entities stand in the order of Who: kFirst is the lady and kSecond, here kCalled, is the
  // spirit. Swapping them would give each the other's lines.
  talk::Play(r, kSpiritLines, {lady, called.spirit});
  story::SendAway(called);
}

}  // namespace

namespace villages {

void GoblinLeader(EventRunner& r, Entity* goblin) { Tell(r, goblin, {t::BOTTOM_UNKNOWN, t::LAST_SHOP}); }

void GoblinShopkeeper(EventRunner& r, Entity* goblin) {
  Tell(r, goblin, {t::SHOP_WELCOME});
  ShopVisit(r, goblin).Run(kShopNumber, {t::SHOP_NO_MONEY, t::SHOP_TRADE_IN, t::SHOP_ANYTHING_ELSE});
  talk::Say(r, goblin, t::SHOP_THANKS);
}

void GoblinInnkeeper(EventRunner& r, Entity* goblin) {
  using enum talk::Who;
  constexpr talk::Who kGoblin = talk::Who::kFirst;
  talk::OpenTalk(r, goblin);
  // Where she stands is settled before a room is mentioned. Two of the codes end the talk here;
  // whatever else comes back goes on to the offer.
  switch (Inn(r, goblin).CheckCounterPosition()) {
    case ResultCode::kAtCounter:
      talk::Say(r, goblin, t::HONEST_WORK);
      talk::HeroineSays(r, t::HARD_LIFE);
      return;
    case ResultCode::kOtherFloor:
      talk::Say(r, goblin, t::UNDERWEAR);
      return;
    default:
      break;
  }
  talk::Say(r, goblin, t::INN_NAME);
  talk::Say(r, goblin, t::INN_PRICE);
  switch (Inn(r, goblin).AskStay(kInnPrice)) {
    case ResultCode::kInnDeclined:
      talk::Say(r, goblin, t::INN_PITY);
      break;
    case ResultCode::kInnTooPoor:
      talk::Say(r, goblin, t::INN_TOO_POOR);
      break;
    case ResultCode::kInnAccepted:
      talk::Say(r, goblin, t::INN_GOOD_NIGHT);
      talk::HeroineSays(r, t::GOOD_NIGHT_GOBLIN);
      // The same price constant goes to AskStay and to RunNight, so the price asked and the price
      // of the night can't drift apart.
      Inn(r, goblin).RunNight(kInnPrice, kInnBedX);
      static constexpr talk::Line kInnLines[] = {
          {kGoblin, t::INN_MORNING},
          {kHeroine, t::DAMP_FUTON},
          {kGoblin, t::COME_WHEN_TIRED},
      };
      talk::Play(r, kInnLines, {goblin});
      break;
    default:
      break;
  }
}

void MushroomLady(EventRunner& r, Entity* lady) {
  talk::OpenTalk(r, lady);
  const int32_t talks = r.GetFlag(flags::kHeroTalks);
  if (talks == 0) LadysWholeScene(r, lady);
  else if (talks == 1) talk::Say(r, lady, t::WHERE_CAN_IT_BE);
  // A count of 0 plays the scene and becomes 1; at 1 she says the short line and the count stays
  // 1, so that line repeats from then on.
  if (talks < 1) r.SetFlag(flags::kHeroTalks, talks + 1, 0);
}

void GirlsRoom(EventRunner& r, Entity*) {
  talk::FrameSpeaker(r, GetPlayer());
  talk::Narrate(r, t::CUDDLY_TOYS);
  HeroineMarked(r, talk::kPuzzled, t::A_GIRLS_ROOM_HERE);
}

}  // namespace villages
