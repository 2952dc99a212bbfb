// The hot-spring village: the heroine arrives (with the earth spirit who smells the buns, with
// the wind and water spirits who talk of the bath, or alone), the village girl meets her at the
// gate and leads her to the chief; as she leaves, the travelling wizard arrives too late in the
// evening.
#include <cstdint>

#include "actors/character.h"
#include "actors/player.h"
#include "render/palette_modes.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage3/scenes.h"
#include "scripts/story_flags.h"
#include "scripts/story_spirits.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "core/bgm.h"
#include "core/game_globals.h"
#include "core/transition_request.h"
#include "texts/characters.h"
#include "texts/stage3.h"
#include "world/area.h"
#include "world/entity_pools.h"

namespace stage3 {

namespace {
namespace t = texts::stage3;
using story::Facing;

constexpr int32_t kVillageGirl = 2001;
constexpr int32_t kChiefHouse = 30202;
// The girl comes up to her here, then runs back toward the chief's house.
constexpr int32_t kGirlMeetX = 960, kGirlHomeX = 200;
// The wizard who comes when it is all over, and the evening he comes in.
constexpr int32_t kWizardVariant = 96;
constexpr int32_t kWizardX = 640, kWizardY = 6240;
constexpr int32_t kEvening = 1;
constexpr int16_t kEveningSteps = 300;
constexpr uint8_t kFirstFaded = 1, kLastFaded = 245;

void WithTheEarthSpirit(EventRunner& runner, Character* girl) {
  using enum talk::Who;
  constexpr talk::Who kSpirit = talk::Who::kFirst;
  story::CalledSpirit vev = story::CallSpirit(runner, story::kEarthSpirit, 480, -80, Facing::kHer);
  Companion* spirit = vev.spirit;
  talk::Say(runner, spirit, t::VEV_ALREADY_HERE);
  talk::HeroineSays(runner, t::HEROINE_WORN_OUT);
  talk::CloseWindow(runner);
  static constexpr talk::Line kWithTheEarthSpiritLines[] = {
      {.who = kHeroine, .text = t::HEROINE_HOT_SPRING_REST, .mark = talk::kIdea},
      {.who = kSpirit, .text = t::VEV_WHAT_IS_A_HOT_SPRING, .mark = talk::kPuzzled},
      {kHeroine, t::HEROINE_ITS_WARM},
      {kSpirit, t::VEV_ANYTHING_TO_EAT},
      {kHeroine, t::HEROINE_BUNS},
      {.who = kSpirit, .text = t::VEV_SMELLS_SWEET, .mark = talk::kHeart},
  };
  talk::Play(runner, kWithTheEarthSpiritLines, {spirit});
  talk::CloseWindow(runner);
  if (spirit) steps::MoveInto(runner, ActorCommand::kWalkTo, *spirit, 1760, spirit->y, 1);
  talk::HeroineSays(runner, t::HEROINE_WAIT_VEV);
  if (spirit) spirit->facing = 0;
  talk::Say(runner, spirit, t::VEV_CANNOT_WAIT);
  talk::CloseWindow(runner);
  talk::PlayMark(runner, girl, talk::kSurprise);
  if (spirit) spirit->facing = 1;
  talk::HoldMark(spirit, talk::kFlyingDrops);
  talk::Say(runner, spirit, t::VEV_SOMEONE_COMING);
  talk::DropMark(spirit);
  talk::CloseWindow(runner);
  story::SendAway(vev);
}

void WithTheWindAndWaterSpirits(EventRunner& runner, Player& heroine, Character* girl) {
  using enum talk::Who;
  constexpr talk::Who kVuve = talk::Who::kFirst;
  constexpr talk::Who kRur = talk::Who::kSecond;
  talk::HeroineSays(runner, t::HEROINE_FINALLY);
  talk::CloseWindow(runner);
  story::CalledSpirit vuve = story::CallSpirit(runner, story::kWindSpirit, 480, -240, Facing::kHer);
  story::CalledSpirit rur = story::CallSpirit(runner, story::kWaterSpirit, 800, 0, Facing::kHer);
  static constexpr talk::Line kWithTheWindAndWaterSpiritsLines[] = {
      {kHeroine, t::HEROINE_THIS_IS_THE_VILLAGE},
      {kVuve, t::VUVE_STRANGE_SMELL},
      {kHeroine, t::HEROINE_HOT_SPRING},
      {kRur, t::RUR_SULPHUR},
      {kVuve, t::VUVE_PUN},
  };
  talk::Play(runner, kWithTheWindAndWaterSpiritsLines, {vuve.spirit, rur.spirit});
  talk::HoldMark(&heroine, talk::kSweat);
  talk::HoldMark(rur.spirit, talk::kSweat);
  talk::HeroineSays(runner, t::HEROINE_AWKWARD_LAUGH);
  talk::DropMark(&heroine);
  talk::DropMark(rur.spirit);
  static constexpr talk::Line kWithTheWindAndWaterSpiritsLines2[] = {
      {kHeroine, t::HEROINE_ALL_TO_THE_BATH},
      {kRur, t::RUR_PLENTY_OF_MONEY},
      {kVuve, t::VUVE_ALL_FOR_IT},
  };
  talk::Play(runner, kWithTheWindAndWaterSpiritsLines2, {vuve.spirit, rur.spirit});
  talk::PlayMark(runner, girl, talk::kSurprise);
  talk::Say(runner, rur.spirit, t::RUR_HUSH);
  talk::CloseWindow(runner);
  story::SendAway(vuve);
  story::SendAway(rur);
}

void Alone(EventRunner& runner, Character* girl) {
  talk::HeroineSays(runner, t::HEROINE_SMELLS_HOT_SPRING);
  talk::HeroineSays(runner, t::HEROINE_VOLCANO_NEAR);
  talk::CloseWindow(runner);
  talk::PlayMark(runner, girl, talk::kSurprise);
}

// The girl runs up, asks whether she is the witch and runs off to the chief. Without the girl in
// the street there is nobody to meet her: the exchange is left out.
void GirlMeetsHer(EventRunner& runner, Player& heroine, Character* girl) {
  using enum talk::Who;
  constexpr talk::Who kGirl = talk::Who::kFirst;
  if (!girl) return;
  steps::MoveInto(runner, ActorCommand::kWalkTo, *girl, kGirlMeetX, girl->y, 0);
  static constexpr talk::Line kGirlLines[] = {
      {kGirl, t::GIRL_ARE_YOU_THE_WITCH},
      {kHeroine, t::HEROINE_I_AM_THE_WITCH},
      {kGirl, t::GIRL_SO_SOON},
      {kGirl, t::GIRL_COME_ALONG},
  };
  talk::Play(runner, kGirlLines, {girl});
  talk::CloseWindow(runner);
  steps::MoveInto(runner, ActorCommand::kWalkTo, *girl, kGirlHomeX, girl->y, 1);
  talk::HoldMark(&heroine, talk::kFlyingDrops);
  talk::HeroineSays(runner, t::HEROINE_WAIT_FOR_ME);
  talk::DropMark(&heroine);
  talk::CloseWindow(runner);
}

void VillageArrival(EventRunner& runner) {
  Player* heroine = GetPlayer();
  if (!heroine) return;
  Character* girl = AsCharacter(FindEntityById(kVillageGirl));
  if (heroine->FindSpiritSlot(story::kEarthSpirit) >= 0)
    WithTheEarthSpirit(runner, girl);
  else if (heroine->FindSpiritSlot(story::kWindSpirit) >= 0 && heroine->FindSpiritSlot(story::kWaterSpirit) >= 0)
    WithTheWindAndWaterSpirits(runner, *heroine, girl);
  else
    Alone(runner, girl);
  GirlMeetsHer(runner, *heroine, girl);
}

// The great wizard the village sent for arrives at dusk, when nobody is waiting any more.
void WizardArrival(EventRunner& runner) {
  constexpr talk::Who kWizard = talk::Who::kFirst;
  PlayMusic(nullptr, 0);
  Area* village = gg.g_CurrentArea;
  if (village) village->SetGimmickParam(0);  // the torches are lit for the evening
  Character* wizard = SpawnCharacter(5001, chars::Kind::kAdult, kWizardVariant, kWizardX, kWizardY, 0,
                                     texts::characters::WIZARD, 1);

  ComputeModePalette(kEvening, runner.Staging().fadeScratch);
  runner.StartPaletteFade(g_WorkPalette, runner.Staging().fadeScratch, kEveningSteps, kFirstFaded, kLastFaded);
  runner.Staging().hudHidden = 1;
  runner.ScrollCameraTo(0, 3200, 100, 10, 1);
  runner.RunFrames();
  SetPaletteModeIfChanged(kEvening);
  if (village) village->paletteMode = kEvening;

  steps::StartSceneTune(kTunePlayful);
  static constexpr talk::Line kWizardLines[] = {
      {kWizard, t::WIZARD_ANYONE},
      {kWizard, t::WIZARD_GREAT_WIZARD},
      {kWizard, t::WIZARD_ANYONE_AGAIN},
  };
  talk::Play(runner, kWizardLines, {wizard});
  talk::PlayMark(runner, wizard, talk::kPuffs);
  talk::Say(runner, wizard, t::WIZARD_NOBODY_CAME);
  if (wizard) wizard->facing = 0;
  talk::Say(runner, wizard, t::WIZARD_GOING_HOME);
  talk::CloseWindow(runner);
  steps::EndSceneTune(kTunePlayful);
}

}  // namespace

void EnterVillageStreet(EventRunner& runner) {
  if (runner.GetFlag(flags::kFireQuest) != 0) {
    steps::RemoveById(kVillageGirl);  // the girl who met her has gone home
    steps::EnterPlainly(runner);
    return;
  }
  runner.FadeInArea(1);
  VillageArrival(runner);
  gg.RequestTransition(0, kChiefHouse, 0, core::TransitionKind::kMoveInPlay);
}

void LeaveVillageStreet(EventRunner& runner) {
  if (gg.g_TransitionRequest.exitNumber == steps::kOuterExit && steps::AskLeaveArea(runner)) WizardArrival(runner);
}

}  // namespace stage3
