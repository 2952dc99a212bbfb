// The goblins' tank: the first time, the goblins drive it in and show it off before the fight;
// later the tank waits in its place. Its defeat ends the chapter.
#include <cstdint>

#include "actors/character.h"
#include "actors/companion.h"
#include "actors/player.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage4/cast.h"
#include "scripts/stage4/scenes.h"
#include "scripts/story_flags.h"
#include "scripts/story_spirits.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "core/game_globals.h"
#include "texts/area_exit.h"
#include "texts/goblins.h"
#include "world/entity_pools.h"

namespace stage4 {

namespace {
constexpr chars::Kind kGoblinKinds[3] = {chars::Kind::kPouncerGoblin, chars::Kind::kSpitterGoblin,
                                        chars::Kind::kBomberGoblin};
// The tank comes in from the right the first time (as far right as the room lets it start), and
// later waits nearer the middle, a little above the track that runs over the room's floor: it
// settles on the track as it sets off.
constexpr int32_t kFirstX = 9600, kLaterX = 8120, kTankY = 3800;
constexpr int32_t kDriveToX = 5760, kDriveToY = 3990;
constexpr int32_t kLookX = 1920, kLookY = 1280;
constexpr int32_t kCameraPause = 100, kHushPause = 50;
// The goblins climb out over the tank and spread along it, taken from its x.
constexpr int32_t kGoblinsOutX = 960, kGoblinsY = 3200;
constexpr int32_t kGoblinPlaces[3] = {320, 1280, 1920};
constexpr int32_t kBackInLeft = 640, kBackInRight = 1280;
constexpr int32_t kLeft = 0, kRight = 1;
// Their steps along the tank are short; the tank's parts may stand in their way.
constexpr int32_t kDeckSteps = 200;

// Along whatever they stand on: the tank's deck is no floor of the map.
void WalkAlong(EventRunner& runner, Character* goblin, int32_t x, int32_t facing) {
  if (goblin) cast::Order(runner, ActorCommand::kWalkTo, goblin, x, goblin->y, facing);
}
void GetBackIn(EventRunner& runner, std::initializer_list<Character*> goblins, int32_t x, int32_t facing) {
  for (Character* g : goblins) WalkAlong(runner, g, x, facing);
  cast::WaitForOrders(runner, kDeckSteps);
  for (Character* g : goblins)
    if (g) g->Remove();
}
}  // namespace

void GoblinTankMeeting(EventRunner& runner, Character* tank) {
  using enum talk::Who;
  using cast::kGoblin1, cast::kGoblin2, cast::kGoblin3, cast::kGoblinsSpirit;
  using namespace texts::goblins;
  Player* heroine = GetPlayer();
  talk::HeroineSays(runner, TANK_HEROINE_WHERE);
  const story::CalledSpirit earth =
      cast::CallSpiritAndWait(runner, story::kEarthSpirit, 640, 320, story::Facing::kHerWay);
  Companion* spirit = earth.spirit;
  talk::Say(runner, spirit, TANK_EARTH_FLED_HERE);
  talk::CloseWindow(runner);
  runner.WaitFrames(kHushPause);
  runner.RunFrames();
  talk::PlayMarks(runner, {spirit}, talk::kSurprise);
  talk::Say(runner, spirit, TANK_EARTH_SOMETHING_COMES);
  talk::CloseWindow(runner);

  // The camera sets off for the tank's way in; it rolls up while the camera is still moving.
  runner.ScrollCameraTo(kLookX, kLookY, 10, 20, 1);
  runner.WaitFrames(kCameraPause);
  runner.RunFrames();
  cast::Order(runner, ActorCommand::kWalkTo, tank, kDriveToX, kDriveToY, kLeft);
  cast::WaitForOrders(runner);
  talk::SayAs(runner, heroine, UNKNOWN, TANK_HEROINE_ALARM);
  talk::CloseWindow(runner);

  const int32_t x = tank ? tank->x : kDriveToX;
  cast::Goblins g{};
  for (int i = 0; i < 3; ++i) {
    g[i] = SpawnCharacter(5001, kGoblinKinds[i], 0, x + kGoblinsOutX, kGoblinsY, kLeft, nullptr, 0);
    cast::NameGoblin(g[i], i);
  }
  // They land on the tank first, then spread along it.
  for (Character* c : g)
    if (c) runner.QueueActorCommand(ActorCommand::kWaitLanded, c);
  cast::WaitForOrders(runner, kDeckSteps);
  for (int i = 0; i < 3; ++i) WalkAlong(runner, g[i], x + kGoblinPlaces[i], kLeft);
  cast::WaitForOrders(runner, kDeckSteps);
  cast::StartTune(kTunePlayful);

  static constexpr talk::Line kTankLines[] = {
      {kGoblin1, TANK_G1_SURPRISED},
      {kGoblin3, TANK_G3_PRESENTS},
      {kGoblin2, TANK_G2_TOO_BIG},
  };
  talk::Play(runner, kTankLines, {g[0], g[1], g[2]});
  if (g[0]) g[0]->TurnAround();
  talk::HoldMark(g[0], talk::kPuffs);
  talk::Say(runner, g[0], TANK_G1_QUIET);
  talk::DropMark(g[0]);
  if (g[0]) g[0]->facing = kLeft;
  static constexpr talk::Line kTankLines2[] = {
      {.who = kHeroine, .text = TANK_HEROINE_NOT_STRONG, .plate = UNKNOWN},
      {kGoblinsSpirit, TANK_EARTH_CREDIT},
      {.who = kGoblin1, .text = TANK_G1_BRISTLES, .mark = talk::kPuffs},
      {kGoblin2, TANK_G2_MOCKERY},
      {kGoblin3, TANK_G3_SLEEPLESS},
      {kGoblin1, TANK_G1_INVINCIBLE},
      {kGoblin2, TANK_G2_WEAK_POINT},
  };
  talk::Play(runner, kTankLines2, {g[0], g[1], g[2], spirit});
  talk::HoldMark(g[0], talk::kPuffs);
  if (g[0]) g[0]->TurnAround();
  talk::Say(runner, g[0], TANK_G1_TOLD_IT);
  if (g[0]) g[0]->TurnAround();
  talk::Say(runner, g[0], TANK_G1_SHOW_YOU);
  talk::DropMark(g[0]);
  talk::CloseWindow(runner);
  cast::EndTune(kTunePlayful);

  // Back into the tank for the fight.
  GetBackIn(runner, {g[1], g[2]}, x + kBackInLeft, kLeft);
  GetBackIn(runner, {g[0]}, x + kBackInRight, kRight);
  story::SendAway(earth);
}

void EnterGoblinTankRoom(EventRunner& runner) {
  if (runner.GetFlag(flags::kTankMet) == 0) {
    runner.Staging().hudHidden = 1;
    Character* tank = steps::SetUpBoss(runner, chars::Kind::kGoblinTank, kFirstX, kTankY);
    GoblinTankMeeting(runner, tank);
    runner.SetFlag(flags::kTankMet, 1, 1);
  } else {
    steps::SetUpBoss(runner, chars::Kind::kGoblinTank, kLaterX, kTankY);
  }
  steps::StartBossFight();
}

void LeaveGoblinTankRoom(EventRunner& runner) {
  runner.RunBossDefeatedFanfare(texts::area_exit::GOBLIN_TANK_DEFEATED);
  steps::EndChapter(runner, flags::kStageGnomes);
}

}  // namespace stage4
