// The lake village's altar with its hidden switch, the tool shop, the inn 「猫キック亭」 (where the
// earth spirit smells the tempura once) and the old couple whose house sank in the lake.
#include <cstdint>

#include "actors/companion.h"
#include "actors/player.h"
#include "scene/events/actor_command_slot.h"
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
#include "core/game_globals.h"
#include "core/sound_list.h"
#include "core/sound_slots.h"
#include "texts/lake_village.h"
#include "world/effect.h"
#include "world/entity.h"
#include "world/entity_pools.h"

namespace {

namespace t = texts::lake_village;

// Plays the lake village's longer scenes, in which a called spirit may join the talk, a door may
// open or a story flag may move on. A spirit is called, speaks if it came, and is sent away before
// the scene ends. Flags decide which part is played: the altar answers at one stage of the
// village's story, the tempura scene plays until it has been seen through, and the old couple
// share one flag that each reads and writes.
constexpr int32_t kSwitchDoor = 8040;
constexpr int32_t kSwitchPause = 50, kSwitchFade = 2000;
constexpr int32_t kWindBehind = -800, kEarthBesideCounter = -480, kEarthBehind = -640;
constexpr int32_t kShopNumber = 1;
constexpr int32_t kInnPrice = 100, kInnBedX = 2880;

void TurnAround() {
  // Does nothing without a player. Scenes with a spirit behind her call this in turns: once to
  // face the spirit, once more to face the other speaker again.
  if (Player* heroine = GetPlayer()) heroine->TurnAround();
}

// A mark over the entity that the next lines wait out.
void MarkToTheEnd(EventRunner& r, Entity* over, talk::Mark mark) {
  // This only queues the wait and runs no frames itself, so the wait takes effect when the
  // following line is played. If no effect was made, nothing is queued.
  if (Effect* e = talk::HoldMark(over, mark)) r.QueueActorCommand(ActorCommand::kWaitGone, e);
}

void InnService(EventRunner& r, Entity* keeper) {
  using enum talk::Who;
  constexpr talk::Who kVev = talk::Who::kFirst;
  constexpr talk::Who kKeeper = talk::Who::kSecond;
  talk::Say(r, keeper, t::INN_WELCOME);
  // The flag is set only inside the spirit's branch. If the spirit can't be called it stays 0, and
  // the scene is tried again on the next visit; the offer of a room follows either way.
  if (r.GetFlag(flags::kEarthSpiritAtInn) == 0) {
    const story::CalledSpirit called = villages::CallSpirit(r, story::kEarthSpirit, kEarthBehind);
    if (Companion* vev = called.spirit) {
      TurnAround();
      talk::HeroineSays(r, t::WHAT_IS_IT_VEV);
      talk::Say(r, vev, t::GOOD_SMELL);
      villages::HeroineMarked(r, talk::kPuffs, t::DOES_NOT_MATTER);
      static constexpr talk::Line kAskLines[] = {
          {kVev, t::ASK_THE_MAN},
          {kHeroine, t::WILL_NOT_ASK},
          {kKeeper, t::SOMEONE_BEHIND},
      };
      talk::Play(r, kAskLines, {vev, keeper});
      TurnAround();
      villages::HeroineMarked(r, talk::kFlyingDrops, t::IT_IS_NOTHING);
      static constexpr talk::Line kTodaysLines[] = {
          {kHeroine, t::TODAYS_DISH},
          {kKeeper, t::THAT_HUNGRY},
          {kHeroine, t::NOT_EXACTLY},
          {kKeeper, t::TEMPURA},
      };
      talk::Play(r, kTodaysLines, {vev, keeper});
      TurnAround();
      MarkToTheEnd(r, vev, talk::kHeart);
      talk::Say(r, vev, t::TEMPURA_CHEER);
      story::SendAway(called);
      MarkToTheEnd(r, GetPlayer(), talk::kSweat);
      talk::HeroineSays(r, t::SIGH);
      // This is the fourth turn of the scene: to the spirit, to the keeper, to the spirit, to the
      // keeper. An even number leaves her facing the counter for the price.
      TurnAround();
      r.SetFlag(flags::kEarthSpiritAtInn, 1, 0);
    }
  }
  talk::Say(r, keeper, t::INN_PRICE);
  switch (Inn(r, keeper).AskStay(kInnPrice)) {
    case ResultCode::kInnDeclined:
      talk::Say(r, keeper, t::INN_PITY);
      break;
    case ResultCode::kInnAccepted:
      talk::Say(r, keeper, t::INN_GOOD_REST);
      Inn(r, keeper).RunNight(kInnPrice, kInnBedX);
      talk::Say(r, keeper, t::INN_MORNING);
      talk::Say(r, keeper, t::INN_COME_AGAIN);
      break;
    case ResultCode::kInnTooPoor:
      talk::Say(r, keeper, t::INN_TOO_POOR);
      break;
    default:
      break;
  }
}

}  // namespace

namespace villages {

void AltarSwitch(EventRunner& r, Entity* altar) {
  using enum talk::Who;
  constexpr talk::Who kVuve = talk::Who::kFirst;
  // The scene needs exactly this stage and a player, and both are tested before a sound is loaded
  // or a spirit called. At other stages the altar says nothing.
  if (r.GetFlag(flags::kLakeVillage) != flags::kLakeVillageSecretHeard || !GetPlayer()) return;
  SoundList* click = SoundSlot(gg.g_SoundSlots, kSoundSwitch);
  // The sound is loaded before the dialogue so that it is ready when the switch is pressed. A
  // missing sound leaves out the click but not the scene.
  if (click) click->EnsureLoaded();
  // Without the wind spirit she finds the switch alone: its lines and framing are left out.
  const story::CalledSpirit called = CallSpirit(r, story::kWindSpirit, kWindBehind);
  Companion* vuve = called.spirit;
  talk::FrameSpeaker(r, vuve);
  TurnAround();
  static constexpr talk::Line kAltarLines[] = {
      {kVuve, t::THE_ALTAR},
      {kHeroine, t::NOTHING_SPECIAL},
      {kVuve, t::LOOK_CLOSER},
      {kHeroine, t::ALL_RIGHT},
  };
  talk::Play(r, kAltarLines, {vuve});
  TurnAround();
  static constexpr talk::Line kAltarSwitchLines[] = {
      {kHeroine, t::A_SWITCH},
      {kVuve, t::PRESS_IT},
      {kHeroine, t::HERE_GOES},
  };
  talk::Play(r, kAltarSwitchLines, {vuve});
  r.ShowMessageWindow(nullptr);
  r.WaitFrames(kSwitchPause);
  r.RunFrames();
  if (altar && click) altar->PlaySoundNear(click, 0, kSwitchFade, 0);
  // The pause comes once before the click and once after it, 50 and 50, so the door opens 100
  // frames of waiting after the window call. RunFrames follows each wait so that it is over before
  // the next step.
  r.WaitFrames(kSwitchPause);
  r.RunFrames();
  r.OpenDoorGroup(kSwitchDoor, 1);
  TurnAround();
  talk::Say(r, vuve, t::WE_CAN_ENTER);
  talk::HeroineSays(r, t::FIND_THE_ENTRANCE);
  r.ShowMessageWindow(nullptr);
  story::SendAway(called);
  // Written last, this moves the story past the stage tested at the top, so the altar doesn't play
  // the scene again.
  r.SetFlag(flags::kLakeVillage, flags::kLakeVillageSwitchPressed, 0);
}

void ToolShop(EventRunner& r, Entity* keeper) {
  Tell(r, keeper, {t::TOOL_WELCOME});
  ShopVisit(r, keeper).Run(kShopNumber, {t::TOOL_NO_MONEY, t::TOOL_TRADE_IN, t::TOOL_ANYTHING_ELSE});
  talk::Say(r, keeper, t::TOOL_THANKS);
}

void LakeInnkeeper(EventRunner& r, Entity* keeper) {
  talk::OpenTalk(r, keeper);
  const ResultCode where = Inn(r, keeper).CheckCounterPosition();
  // Any position other than these two leads to the inn's service, including codes not named here.
  if (where != ResultCode::kAtCounter && where != ResultCode::kOtherFloor) {
    InnService(r, keeper);
    return;
  }
  // From his side of the counter he talks about his fish, and never of a room.
  talk::Say(r, keeper, t::FISH_PLENTY);
  talk::Say(r, keeper, t::FISH_I_CAUGHT);
  const story::CalledSpirit called = CallSpirit(r, story::kEarthSpirit, kEarthBesideCounter);
  if (!called.spirit) return;
  talk::Say(r, called.spirit, t::SPIRIT_GENIUS);
  talk::Say(r, keeper, t::SAID_SOMETHING);
  HeroineMarked(r, talk::kFlyingDrops, t::NOTHING_AT_ALL);
  story::SendAway(called);
}

void OldMan(EventRunner& r, Entity* oldMan) {
  talk::FrameSpeaker(r, oldMan);
  // The couple's flag goes from 0 to asked through the old woman, then from asked to answered
  // here. Talking to him, her, him and her in turn gives THOSE_DAYS, WHAT_BECAME_OF_IT,
  // HOME_TO_FISH and SEE_IT_ONCE_MORE. At 0 he leaves the flag alone, so she has to be asked
  // first.
  switch (r.GetFlag(flags::kOldCouple)) {
    case 0:
      talk::Say(r, oldMan, t::THOSE_DAYS);
      break;
    case flags::kOldCoupleAsked:
      talk::Say(r, oldMan, t::HOME_TO_FISH);
      r.SetFlag(flags::kOldCouple, flags::kOldCoupleAnswered, 0);
      break;
    case flags::kOldCoupleAnswered:
      talk::Say(r, oldMan, t::OUR_YOUNG_DAYS);
      break;
    default:
      break;
  }
}

void OldWoman(EventRunner& r, Entity* oldWoman) {
  talk::FrameSpeaker(r, oldWoman);
  switch (r.GetFlag(flags::kOldCouple)) {
    case 0:
    case flags::kOldCoupleAsked:
      talk::Say(r, oldWoman, t::WHAT_BECAME_OF_IT);
      // From asked this writes the same value again, so she repeats her question until he has
      // answered. The answered case never comes here, so the flag isn't turned back.
      r.SetFlag(flags::kOldCouple, flags::kOldCoupleAsked, 0);
      break;
    case flags::kOldCoupleAnswered:
      talk::Say(r, oldWoman, t::SEE_IT_ONCE_MORE);
      break;
    default:
      break;
  }
}

void CouplesShelf(EventRunner& r, Entity*) {
  talk::NarrateFormat(r, t::SHELF, t::OLD_PHOTO);
  talk::HeroineSays(r, t::LOOK_SO_HAPPY);
}

}  // namespace villages
