// The goblins' inn deep in the dark labyrinth: the leader's advice, the shop, the inn やみくも亭
// (its keeper grumbles from beside him and warns her off his shelf), the lady looking for her
// mushroom (her whole scene once, counted in flag 288) and the girl's room next door.
#include <cstdint>

#include "actors/companion.h"
#include "actors/player.h"
#include "scene/event_runner.h"
#include "scene/shop_visit.h"
#include "scene/inn.h"
#include "scene/scene_kinds.h"
#include "scripts/story_flags.h"
#include "scripts/story_spirits.h"
#include "scripts/talk_lines.h"
#include "scripts/villages/scenes.h"
#include "scripts/villages/village_talk.h"
#include "texts/goblin_inn.h"
#include "world/entity.h"
#include "world/entity_pools.h"

namespace {

namespace t = texts::goblin_inn;

constexpr int32_t kShopNumber = 1;
constexpr int32_t kInnPrice = 100, kInnBedX = 8960;
constexpr int32_t kSpiritBehind = -480;

void LadysWholeScene(EventRunner& r, Entity* lady) {
  talk::Say(r, lady, t::CANNOT_FIND_IT);
  talk::HeroineSays(r, t::THE_SELF_STYLED_HERO);
  talk::Say(r, lady, t::THE_TORUKIN_GIRL);
  talk::HeroineSays(r, t::REALLY_ADVENTURING);
  talk::Say(r, lady, t::ANYWHERE_FOR_IT);
  talk::Say(r, lady, t::NEVER_ATTACKED);
  talk::PlayMark(r, lady, talk::kIdea);
  talk::Say(r, lady, t::THEY_FEAR_ME);
  // Without the earth spirit nobody tells her otherwise.
  const story::CalledSpirit called = villages::CallSpirit(r, story::kEarthSpirit, kSpiritBehind);
  if (!called.spirit) return;
  talk::Say(r, called.spirit, t::SPIRIT_LAUGHS);
  talk::Say(r, called.spirit, t::NOTHING_LIKE_A_HERO);
  talk::HoldMark(lady, talk::kPuffs);
  talk::Say(r, lady, t::FURIOUS);
  talk::DropMark(lady);
  talk::Say(r, called.spirit, t::HOW_SCARY);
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
  talk::OpenTalk(r, goblin);
  switch (Inn(r, goblin).CheckCounterPosition()) {
    case RESULT_AT_COUNTER:
      talk::Say(r, goblin, t::HONEST_WORK);
      talk::HeroineSays(r, t::HARD_LIFE);
      return;
    case RESULT_OTHER_FLOOR:
      talk::Say(r, goblin, t::UNDERWEAR);
      return;
    default:
      break;
  }
  talk::Say(r, goblin, t::INN_NAME);
  talk::Say(r, goblin, t::INN_PRICE);
  switch (Inn(r, goblin).AskStay(kInnPrice)) {
    case RESULT_INN_DECLINED:
      talk::Say(r, goblin, t::INN_PITY);
      break;
    case RESULT_INN_TOO_POOR:
      talk::Say(r, goblin, t::INN_TOO_POOR);
      break;
    case RESULT_INN_ACCEPTED:
      talk::Say(r, goblin, t::INN_GOOD_NIGHT);
      talk::HeroineSays(r, t::GOOD_NIGHT_GOBLIN);
      Inn(r, goblin).RunNight(kInnPrice, kInnBedX);
      talk::Say(r, goblin, t::INN_MORNING);
      talk::HeroineSays(r, t::DAMP_FUTON);
      talk::Say(r, goblin, t::COME_WHEN_TIRED);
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
  if (talks < 1) r.SetFlag(flags::kHeroTalks, talks + 1, 0);
}

void GirlsRoom(EventRunner& r, Entity*) {
  talk::FrameSpeaker(r, GetPlayer());
  talk::Narrate(r, t::CUDDLY_TOYS);
  HeroineMarked(r, talk::kPuzzled, t::A_GIRLS_ROOM_HERE);
}

}  // namespace villages
