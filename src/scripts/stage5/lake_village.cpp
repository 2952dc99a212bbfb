// The lake village: the villagers who deny their lake, their secret, and the sturdy door at the
// bottom of the lake that leads on to the labyrinth.
#include <cstdint>

#include "actors/companion.h"
#include "actors/player.h"
#include "actors/spirits.h"
#include "scene/events/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage4/cast.h"
#include "scripts/stage5/scenes.h"
#include "scripts/story_flags.h"
#include "scripts/story_spirits.h"
#include "scripts/conversation.h"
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

// Her facing carries the scene: left for the spirit's introduction, right for the villager's first
// line, left again when she asks the spirit, and right at the end, so she finishes facing right
// whichever way she came in.
void LakeVillageDenial(EventRunner& runner) {
  using enum talk::Who;
  // These names are places in the list handed to talk::Play, so a list that uses both must put the
  // villager first and the water spirit second.
  constexpr talk::Who kVillager = talk::Who::kFirst;
  constexpr talk::Who kWater = talk::Who::kSecond;
  using namespace texts::stage5;
  Player* heroine = GetPlayer();
  Entity* villager = FindEntityById(kGateVillager);
  // A negative distance is behind her and a positive height is below: 480 back, 80 down. Call
  // before turning her, since the place is taken from the way she faces at that moment.
  const story::CalledSpirit water =
      cast::CallSpiritAndWait(runner, story::kWaterSpirit, -480, 80, story::Facing::kHerWay);
  cast::Face(heroine, kLeft);
  talk::Say(runner, water.spirit, VILLAGE_WATER_INTRO);
  talk::PlayMarks(runner, {villager}, talk::kSurprise);
  static constexpr talk::Line kVillageLines[] = {
      {.who = kVillager, .text = VILLAGE_VILLAGER_VISITOR, .turn = talk::Turn::kHeroineRight},
      {kVillager, VILLAGE_VILLAGER_PARENTS},
      {kHeroine, VILLAGE_HEROINE_FOLLOWING},
      {kHeroine, VILLAGE_HEROINE_LABYRINTH},
      {kVillager, SILENT_DOTS},
      {.who = kVillager, .text = VILLAGE_VILLAGER_RUMOUR, .mark = talk::kFlyingDrops},
      {kVillager, VILLAGE_VILLAGER_DENIES},
  };
  talk::Play(runner, kVillageLines, {villager});
  // The mark stays up through her two lines and the spirit's answer, until DropMark.
  talk::HoldMark(heroine, talk::kPuzzled);
  static constexpr talk::Line kVillageLines2[] = {
      {kHeroine, VILLAGE_HEROINE_PUZZLED},
      {.who = kHeroine, .text = VILLAGE_HEROINE_ASKS_WATER, .turn = talk::Turn::kHeroineLeft},
      {kWater, VILLAGE_WATER_LOOK_FURTHER},
  };
  // The villager is silent here but keeps the first place, so that kSecond still means the water
  // spirit.
  talk::Play(runner, kVillageLines2, {villager, water.spirit});
  talk::DropMark(heroine);
  cast::Face(heroine, kRight);
  talk::CloseWindow(runner);
  story::SendAway(water);
}

void OverheardVillagers(EventRunner& runner) {
  // The order follows the list {second, first}, not the ids. kWind can share kFirst because its
  // lines are played with a list of their own.
  constexpr talk::Who kSecondMan = talk::Who::kFirst;
  constexpr talk::Who kFirstMan = talk::Who::kSecond;
  constexpr talk::Who kWind = talk::Who::kFirst;
  using namespace texts::stage5;
  Player* heroine = GetPlayer();
  Entity* first = FindEntityById(kFirstVillager);
  Entity* second = FindEntityById(kSecondVillager);
  static constexpr talk::Line kHouseLines[] = {
      {.who = kSecondMan, .text = HOUSE_SECOND_SHOCKED, .turn = talk::Turn::kHeroineRight},
      {kFirstMan, HOUSE_FIRST_MESSENGER},
      {kSecondMan, HOUSE_SECOND_CANNOT_BE},
      {kSecondMan, HOUSE_SECOND_SWITCH},
      {kSecondMan, HOUSE_SECOND_AN_ERROR},
      {kFirstMan, HOUSE_FIRST_HOPES},
      {kSecondMan, HOUSE_SECOND_TOURISTS},
      {kFirstMan, HOUSE_FIRST_SECRET},
  };
  talk::Play(runner, kHouseLines, {second, first});
  talk::CloseWindow(runner);
  const story::CalledSpirit wind =
      cast::CallSpiritAndWait(runner, story::kWindSpirit, -800, 80, story::Facing::kHerWay);
  // She turns towards the place 800 behind her. Both turns run with or without a spirit, and the
  // second undoes the first, so she ends facing as the villagers' talk left her.
  if (heroine) heroine->TurnAround();
  // Without the spirit nothing is said.
  static constexpr talk::Line kOverheardLines[] = {
      {kWind, HOUSE_WIND_DID_YOU_HEAR},
      {talk::Who::kHeroine, HOUSE_HEROINE_HEARD},
      {kWind, HOUSE_WIND_SECRET},
  };
  if (wind.spirit) talk::Play(runner, kOverheardLines, {wind.spirit});
  talk::CloseWindow(runner);
  if (heroine) heroine->TurnAround();
  story::SendAway(wind);
}

void SturdyDoor(EventRunner& runner) {
  using enum talk::Who;
  constexpr talk::Who kDram = talk::Who::kFirst;
  constexpr talk::Who kFire = talk::Who::kSecond;
  using namespace texts::stage5;
  // Neither summons waits, so the two spirits come together and the single wait covers both.
  // Earth's place is 480 ahead and 80 up, fire's 960 ahead and 80 down.
  story::CalledSpirit earth = story::SummonSpirit(runner, story::kEarthSpirit, 480, -80, story::Facing::kHerWay);
  story::CalledSpirit fire = story::SummonSpirit(runner, story::kFireSpirit, 960, 80, story::Facing::kHerWay);
  cast::WaitForOrders(runner);
  Companion* dram = earth.spirit;
  steps::ShowSpeakerIfHigh(runner, dram);
  static constexpr talk::Line kDoorLines[] = {
      {kDram, DOOR_EARTH_STURDY},
      {kFire, DOOR_FIRE_WONT_OPEN},
      {.who = kDram, .text = DOOR_EARTH_CANNOT_GO_ON, .turn = talk::Turn::kSpeakerLeft},
      {kHeroine, DOOR_HEROINE_HOW},
      {kDram, DOOR_EARTH_GIVES_UP},
      {.who = kFire, .text = DOOR_FIRE_ASK_VILLAGERS, .turn = talk::Turn::kSpeakerLeft},
      {kHeroine, DOOR_HEROINE_AGREES},
  };
  talk::Play(runner, kDoorLines, {dram, fire.spirit});
  // TurnAround flips the current facing, so this relies on his earlier line having turned him
  // left.
  if (dram) dram->TurnAround();
  // This answers the fire spirit's advice, so it is left out when that spirit did not come.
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
    // With 4 stored, neither this scene nor the one at the lake bottom plays again, and both
    // villagers stay at home.
    runner.SetFlag(flags::kLakeVillage, 4, 0);
    return;
  }
  // Before the village has heard the news, only one of the two is at home.
  if (quest == 0 || quest == 1) steps::RemoveById(kSecondVillager);
  steps::EnterPlainly(runner);
}

// From 1, the door scene stores 3, which opens the house scene, which stores 4. From 2, either
// room may come first; if the house does, it stores 4 and the door scene is passed over.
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
  // The exit is tested first, so the question is asked only at the outer exit, and the entrance
  // scene needs a yes.
  if (gg.g_TransitionRequest.exitNumber == steps::kOuterExit && steps::AskLeaveArea(runner)) LabyrinthEntrance(runner);
}

}  // namespace stage5
