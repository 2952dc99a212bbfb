// The gnomes of the mine-cart tunnels and of their village: greetings, the story of the goblins
// who raid their mines, the building site and the gate of their sanctuary, which opens once the
// elder has met the heroine (flag 264).
#include <cstdint>
#include <initializer_list>

#include "actors/player.h"
#include "scene/events/event_runner.h"
#include "scene/events/scene_kinds.h"
#include "scripts/story_flags.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "scripts/villages/scenes.h"
#include "scripts/villages/village_talk.h"
#include "texts/gnome_village.h"
#include "world/entity.h"
#include "world/entity_pools.h"

namespace {

namespace t = texts::gnome_village;

// The two gnomes after work, one talk for both.
constexpr int32_t kBathGnome = 40305, kBeerGnome = 40306;

}  // namespace

namespace villages {

void CartGnome(EventRunner& r, Entity* gnome) {
  constexpr talk::Who kGnome = talk::Who::kFirst;
  talk::OpenTalk(r, gnome);
  talk::Say(r, gnome, t::CART_GREETING);
  talk::Ask(r, gnome, t::CART_OFFER);
  if (r.AskYesNo(EventRunner::kQuestionTop) == ResultCode::kYes) {
    static constexpr talk::Line kCartLines[] = {
        {kGnome, t::CART_STARTS},
        {kGnome, t::CART_SPLITS},
        {kGnome, t::CART_CROUCH},
    };
    talk::Play(r, kCartLines, {gnome});
  }
  talk::HeroineSays(r, t::CART_THANKS);
}

void GetOffGnome(EventRunner& r, Entity* gnome) { Tell(r, gnome, {t::CART_NOT_ENOUGH, t::CART_THINK}); }

void WelcomeGnome(EventRunner& r, Entity* gnome) { Tell(r, gnome, {t::WELCOME}); }

void OpenHousesGnome(EventRunner& r, Entity* gnome) {
  Tell(r, gnome, {t::NO_DOORS, t::THROUGH_EVERY_HOUSE});
  talk::HeroineSays(r, t::UNSETTLING);
}

void TradingGnome(EventRunner& r, Entity* gnome) { Tell(r, gnome, {t::GEMS_TRADED, t::MINERALS}); }

void GoblinWarningGnome(EventRunner& r, Entity* gnome) { Tell(r, gnome, {t::GOBLINS_TOO}); }

void AfterWorkGnomes(EventRunner& r, Entity*) {
  // Either of them may be missing from the room: his lines are left out.
  Entity* bath = FindEntityById(kBathGnome);
  Entity* beer = FindEntityById(kBeerGnome);
  talk::FrameSpeaker(r, bath);
  talk::Say(r, beer, t::COLD_BEER);
  talk::Say(r, bath, t::HOT_BATH);
}

void RaidedGnome(EventRunner& r, Entity* gnome) {
  Tell(r, gnome, {t::SIGH});
  talk::HeroineSays(r, t::WHAT_IS_WRONG);
  talk::Say(r, gnome, t::MINE_RAIDED);
}

void TreasureGnome(EventRunner& r, Entity* gnome) { Tell(r, gnome, {t::PRECIOUS_GEMS, t::SEVEN_STARS}); }

void FightingGnome(EventRunner& r, Entity* gnome) { Tell(r, gnome, {t::READY_TO_FIGHT}); }

void ElderAgeGnome(EventRunner& r, Entity* gnome) {
  Tell(r, gnome, {t::ELDER_AGE});
  talk::HeroineSays(r, t::LONG_LIVES);
  talk::HeroineSays(r, t::BIRTHDAY_PRESENTS);
  talk::HoldMark(gnome, talk::kSweat);  // it plays out by itself over his answer
  talk::Say(r, gnome, t::WELL_WELL);
}

void BuildingSiteGnome(EventRunner& r, Entity* gnome) { Tell(r, gnome, {t::BUILDING_WORK}); }

void ScoldingGnome(EventRunner& r, Entity* gnome) {
  talk::OpenTalk(r, gnome);
  talk::HoldMark(gnome, talk::kPuffs);
  talk::Say(r, gnome, t::SCOLDING);
  talk::DropMark(gnome);
  HeroineMarked(r, talk::kFlyingDrops, t::SORRY);
  talk::Say(r, gnome, t::GO_BACK);
  talk::HeroineSays(r, t::YES_SIR);
}

void RunawayCartGnome(EventRunner& r, Entity* gnome) {
  talk::FaceEachOther(gnome);
  if (gnome) {
    // The camera glides over to him; his cart has come to rest, so it gets there.
    r.PanCameraToActor(gnome, 0, 0);
    r.RunFrames();
  }
  talk::HoldMark(gnome, talk::kFlyingDrops);
  talk::Say(r, gnome, t::CANNOT_STOP);
  talk::DropMark(gnome);
}

void Gatekeeper(EventRunner& r, Entity* gnome) {
  talk::OpenTalk(r, gnome);
  if (r.GetFlag(flags::kGnomeGate) == flags::kGnomeElderMet) {
    for (const char* line : {t::ELDER_TOLD_ME, t::SANCTUARY, t::SILENCE, t::TAKE_CARE}) talk::Say(r, gnome, line);
    return;
  }
  talk::Say(r, gnome, t::NO_ENTRY);
  HeroineMarked(r, talk::kPuzzled, t::WHAT_LIES_BEYOND);
  talk::Say(r, gnome, t::SILENCE);
  talk::Say(r, gnome, t::SECRET);
  HeroineMarked(r, talk::kFlyingDrops, t::PROTEST);
}

}  // namespace villages
