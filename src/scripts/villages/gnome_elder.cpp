// The gnome elder's hall, the village inn and its shop. The elder meets the heroine once, with a
// tune of his own, and from then on warns her of the goblins.
#include <cstdint>

#include "actors/player.h"
#include "scene/events/event_runner.h"
#include "scene/shop/shop_visit.h"
#include "scene/shop/inn.h"
#include "scene/events/scene_kinds.h"
#include "scripts/story_flags.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "scripts/villages/scenes.h"
#include "scripts/villages/village_talk.h"
#include "core/bgm.h"
#include "core/game_globals.h"
#include "texts/gnome_village.h"
#include "world/entity.h"

namespace {

namespace t = texts::gnome_village;

// The pause between the music stopping and the camera setting off.
constexpr int32_t kHushSteps = 50;
// Where the camera looks while they talk: the elder's seat at the back of his hall.
constexpr int32_t kHallViewX = 25800, kHallViewY = 1280;
constexpr int32_t kHallViewStep = 10;
constexpr int32_t kInnPrice = 100, kInnBedX = 3520;
constexpr int32_t kShopNumber = 1;

// Plays while kGnomeGate is 0 and sets it at the very end, so the next talk gives the warning
// instead. The elder's tune is loaded, stopped and unloaded within this function.
void Meeting(EventRunner& r, Entity* elder) {
  using enum talk::Who;
  constexpr talk::Who kElder = talk::Who::kFirst;
  r.Staging().hudHidden = 1;
  PlayMusic(nullptr, 0);
  r.WaitFrames(kHushSteps);
  r.RunFrames();
  r.ScrollCameraTo(kHallViewX, kHallViewY, kHallViewStep, kHallViewStep, 1);
  r.RunFrames();

  // His first line carries the unknown plate, as he hasn't been introduced; from the next exchange
  // on he speaks under ELDER_PLATE.
  static constexpr talk::Line kElderLines[] = {
      {kHeroine, t::ELDER_HELLO},
      {.who = kElder, .text = t::ELDER_LOST_HUMAN, .plate = t::ELDER_UNKNOWN_PLATE},
      {kHeroine, t::ELDER_CAME_TO_SEE},
  };
  talk::Play(r, kElderLines, {elder});

  r.ShowLetterbox(0);
  MidiTrack* tune = gg.g_MusicSlots[kTuneDanger];
  LoadMusic(tune);
  PlayMusic(tune, 1);

  // Two speakers are enough for a flag: true is the heroine, false the elder. His lines go through
  // SayAs because each needs the plate given with it.
  struct Beat {
    bool heroine;
    const char* text;
  };
  static constexpr Beat kTalk[] = {
      {true, t::ELDER_I_AM_A_WITCH},     {false, t::ELDER_HE_IS},       {true, t::ELDER_EARTH_SPIRIT},
      {false, t::ELDER_GUARDIAN},        {true, t::ELDER_FULL_WITCH},   {false, t::ELDER_SANCTUARY},
      {false, t::ELDER_GOBLINS_SETTLED}, {true, t::ELDER_NOT_AFRAID},   {false, t::ELDER_TRICKS},
      {false, t::ELDER_DO_NOT_UNDERRATE}, {true, t::ELDER_PROMISE},     {false, t::ELDER_DOOR},
      {true, t::ELDER_THANKS},
  };
  for (const Beat& b : kTalk) {
    if (b.heroine) talk::HeroineSays(r, b.text);
    else talk::SayAs(r, elder, t::ELDER_PLATE, b.text);
  }

  r.HideLetterbox(0);
  r.RunFrames();
  // The tune is stopped before it is unloaded, and the area's requested music starts only after
  // that.
  PlayMusic(nullptr, 0);
  UnloadMusic(tune);
  StartRequestedBgm();
  r.SetFlag(flags::kGnomeGate, flags::kGnomeElderMet, 0);
}

}  // namespace

namespace villages {

// Only 0 and kGnomeElderMet have lines. With another value of the flag the talk is opened and
// nothing is said.
void GnomeElder(EventRunner& r, Entity* elder) {
  talk::OpenTalk(r, elder);
  switch (r.GetFlag(flags::kGnomeGate)) {
    case 0:
      Meeting(r, elder);
      break;
    case flags::kGnomeElderMet:
      talk::Say(r, elder, t::ELDER_WARNING);
      talk::HeroineSays(r, t::ELDER_WARNING_THANKS);
      break;
    default:
      break;
  }
}

void GnomeInnkeeper(EventRunner& r, Entity* keeper) {
  talk::OpenTalk(r, keeper);
  talk::Say(r, keeper, t::INN_WELCOME);
  talk::Say(r, keeper, t::INN_BATHS);
  // Checked after the greeting but before the price is named: for these two results she hears only
  // the line about going across and is not offered a bed.
  const ResultCode where = Inn(r, keeper).CheckCounterPosition();
  if (where == ResultCode::kAtCounter || where == ResultCode::kOtherFloor) {
    talk::Say(r, keeper, t::INN_ACROSS);
    return;
  }
  talk::Say(r, keeper, t::INN_PRICE);
  static constexpr villages::InnAnswers kAnswers = {
      t::INN_PITY, t::INN_TOO_POOR, t::INN_ENJOY,
      {t::INN_GOOD_MORNING, t::INN_HOW_WAS_BATH, t::INN_LOVED_IT, t::INN_COME_AGAIN}};
  // The answers to each outcome and the morning lines are handed over together; the question, the
  // price and the night are left to AskToStay.
  villages::AskToStay(r, keeper, kInnPrice, kInnBedX, kAnswers);
}

void GnomeShopkeeper(EventRunner& r, Entity* keeper) {
  talk::OpenTalk(r, keeper);
  talk::Say(r, keeper, t::SHOP_WELCOME);
  ShopVisit(r, keeper).Run(kShopNumber, {t::SHOP_NO_MONEY, t::SHOP_TRADE_IN, t::SHOP_ANYTHING_ELSE});
  // The goodbye follows however the visit went, as the result of Run is not looked at.
  talk::Say(r, keeper, t::SHOP_GOODBYE);
}

}  // namespace villages
