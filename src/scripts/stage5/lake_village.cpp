// The lake village: the villagers who deny their lake, their secret, and the sturdy door at the
// bottom of the lake that leads on to the labyrinth.
#include <cstdint>

#include "actors/companion.h"
#include "actors/player.h"
#include "actors/spirits.h"
#include "scene/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage4/cast.h"
#include "scripts/stage5/scenes.h"
#include "scripts/story_flags.h"
#include "scripts/story_spirits.h"
#include "scripts/talk_lines.h"
#include "core/game_globals.h"
#include "texts/stage5.h"
#include "world/entity.h"
#include "world/entity_pools.h"

namespace stage5 {

namespace {
constexpr int32_t kGateVillager = 50301;
constexpr int32_t kFirstVillager = 50321, kSecondVillager = 50322;
constexpr int32_t kWaterSlot = 1;
constexpr int32_t kLeft = 0, kRight = 1;
}  // namespace

void LakeVillageDenial(EventRunner& runner) {
  using namespace texts::stage5;
  Player* heroine = GetPlayer();
  Entity* villager = FindEntityById(kGateVillager);
  const story::CalledSpirit water = cast::CallSpiritAndWait(runner, story::kWaterSpirit, -480, 80, story::Facing::HerWay);
  cast::Face(heroine, kLeft);
  talk::Say(runner, water.spirit, VILLAGE_WATER_INTRO);
  talk::PlayMarks(runner, {villager}, talk::kSurprise);
  cast::Face(heroine, kRight);
  talk::Say(runner, villager, VILLAGE_VILLAGER_VISITOR);
  talk::Say(runner, villager, VILLAGE_VILLAGER_PARENTS);
  talk::HeroineSays(runner, VILLAGE_HEROINE_FOLLOWING);
  talk::HeroineSays(runner, VILLAGE_HEROINE_LABYRINTH);
  talk::Say(runner, villager, SILENT_DOTS);
  talk::HoldMark(villager, talk::kFlyingDrops);
  talk::Say(runner, villager, VILLAGE_VILLAGER_RUMOUR);
  talk::DropMark(villager);
  talk::Say(runner, villager, VILLAGE_VILLAGER_DENIES);
  talk::HoldMark(heroine, talk::kPuzzled);
  talk::HeroineSays(runner, VILLAGE_HEROINE_PUZZLED);
  cast::Face(heroine, kLeft);
  talk::HeroineSays(runner, VILLAGE_HEROINE_ASKS_WATER);
  talk::Say(runner, water.spirit, VILLAGE_WATER_LOOK_FURTHER);
  talk::DropMark(heroine);
  cast::Face(heroine, kRight);
  talk::CloseWindow(runner);
  story::SendAway(water);
}

void OverheardVillagers(EventRunner& runner) {
  using namespace texts::stage5;
  Player* heroine = GetPlayer();
  Entity* first = FindEntityById(kFirstVillager);
  Entity* second = FindEntityById(kSecondVillager);
  cast::Face(heroine, kRight);
  talk::Say(runner, second, HOUSE_SECOND_SHOCKED);
  talk::Say(runner, first, HOUSE_FIRST_MESSENGER);
  talk::Say(runner, second, HOUSE_SECOND_CANNOT_BE);
  talk::Say(runner, second, HOUSE_SECOND_SWITCH);
  talk::Say(runner, second, HOUSE_SECOND_AN_ERROR);
  talk::Say(runner, first, HOUSE_FIRST_HOPES);
  talk::Say(runner, second, HOUSE_SECOND_TOURISTS);
  talk::Say(runner, first, HOUSE_FIRST_SECRET);
  talk::CloseWindow(runner);
  const story::CalledSpirit wind = cast::CallSpiritAndWait(runner, story::kWindSpirit, -800, 80, story::Facing::HerWay);
  if (heroine) heroine->TurnAround();
  talk::Say(runner, wind.spirit, HOUSE_WIND_DID_YOU_HEAR);
  if (wind.spirit) talk::HeroineSays(runner, HOUSE_HEROINE_HEARD);
  talk::Say(runner, wind.spirit, HOUSE_WIND_SECRET);
  talk::CloseWindow(runner);
  if (heroine) heroine->TurnAround();
  story::SendAway(wind);
}

void SturdyDoor(EventRunner& runner) {
  using namespace texts::stage5;
  story::CalledSpirit earth = story::SummonSpirit(runner, story::kEarthSpirit, 480, -80, story::Facing::HerWay);
  story::CalledSpirit fire = story::SummonSpirit(runner, story::kFireSpirit, 960, 80, story::Facing::HerWay);
  cast::WaitForOrders(runner);
  Companion* dram = earth.spirit;
  steps::ShowSpeakerIfHigh(runner, dram);
  talk::Say(runner, dram, DOOR_EARTH_STURDY);
  talk::Say(runner, fire.spirit, DOOR_FIRE_WONT_OPEN);
  cast::Face(dram, kLeft);
  talk::Say(runner, dram, DOOR_EARTH_CANNOT_GO_ON);
  talk::HeroineSays(runner, DOOR_HEROINE_HOW);
  talk::Say(runner, dram, DOOR_EARTH_GIVES_UP);
  cast::Face(fire.spirit, kLeft);
  talk::Say(runner, fire.spirit, DOOR_FIRE_ASK_VILLAGERS);
  talk::HeroineSays(runner, DOOR_HEROINE_AGREES);
  if (dram) dram->TurnAround();
  if (fire.spirit) talk::Say(runner, dram, DOOR_EARTH_PRAISES);
  talk::CloseWindow(runner);
  story::SendAway(earth);
  story::SendAway(fire);
}

void EnterVillagersHouse(EventRunner& runner) {
  const int32_t quest = runner.GetFlag(flags::kLakeVillage);
  if (quest == 2 || quest == 3) {
    runner.FadeInArea(1);
    OverheardVillagers(runner);
    runner.SetFlag(flags::kLakeVillage, 4, 0);
    return;
  }
  // Before the village has heard the news, only one of the two is at home.
  if (quest == 0 || quest == 1) steps::RemoveById(kSecondVillager);
  steps::EnterPlainly(runner);
}

void EnterLakeBottom(EventRunner& runner) {
  const int32_t quest = runner.GetFlag(flags::kLakeVillage);
  if (quest != 1 && quest != 2) {
    steps::EnterPlainly(runner);
    return;
  }
  SetSpiritState(kWaterSlot, 0);
  runner.FadeInArea(1);
  SturdyDoor(runner);
  runner.SetFlag(flags::kLakeVillage, 3, 0);
}

void LeaveLakeBottom(EventRunner& runner) {
  if (gg.g_TransitionRequest.exitNumber == steps::kOuterExit && steps::AskLeaveArea(runner)) LabyrinthEntrance(runner);
}

}  // namespace stage5
