// The spirits' talks on the way to the labyrinth and inside it: the four on the road, the two
// goals, the door that never opens, before the maze, at the deepest part, and at the labyrinth's
// entrance as she goes in. A spirit she does not have is not there, and its lines are left out.
#include <cstdint>

#include "actors/companion.h"
#include "actors/player.h"
#include "scene/event_runner.h"
#include "scene/scene_kinds.h"
#include "scripts/stage4/cast.h"
#include "scripts/stage5/party.h"
#include "scripts/stage5/scenes.h"
#include "scripts/story_spirits.h"
#include "scripts/talk_lines.h"
#include "core/game_globals.h"
#include "texts/stage5.h"
#include "world/camera.h"
#include "world/entity_pools.h"

namespace stage5 {

namespace {

using story::Facing;
using story::kEarthSpirit, story::kFireSpirit, story::kWaterSpirit, story::kWindSpirit;

constexpr int32_t kTalkTune = 15;
constexpr int16_t kFadeSteps = 100;
constexpr int32_t kRight = 1, kLeft = 0;

// Two ahead facing her and two behind facing her way, the upper pair nearer.
constexpr Spot kOnTheRoad[] = {
    {kWindSpirit, 480, 240, Facing::Her},
    {kWaterSpirit, -480, 240, Facing::HerWay},
    {kEarthSpirit, 800, -80, Facing::Her},
    {kFireSpirit, -800, -80, Facing::HerWay},
};
constexpr Spot kAtTheDeepestPart[] = {
    {kWindSpirit, -480, 240, Facing::HerWay},
    {kWaterSpirit, 480, 240, Facing::Her},
    {kEarthSpirit, -800, -80, Facing::HerWay},
    {kFireSpirit, 800, -80, Facing::Her},
};
constexpr Spot kTwoGoals[] = {
    {kWindSpirit, 480, 320, Facing::Her},
    {kEarthSpirit, 960, 80, Facing::Her},
};
constexpr Spot kNeverOpeningDoor[] = {
    {kEarthSpirit, -480, 80, Facing::HerWay},
    {kWindSpirit, 960, 240, Facing::Her},
    {kWaterSpirit, 800, -240, Facing::Her},
};
constexpr Spot kAtTheEntrance[] = {
    {kWindSpirit, 640, 400, Facing::Her},
    {kWaterSpirit, -640, -160, Facing::HerWay},
    {kFireSpirit, 960, -160, Facing::Her},
    {kEarthSpirit, -960, 400, Facing::HerWay},
};

// The room comes in from white with the camera placed at once.
void ComeInFromWhite(EventRunner& runner, int32_t x, int32_t y, int32_t clamp) {
  runner.hudHidden = 1;
  if (Camera* cam = gg.g_Camera) cam->JumpTo(x, y, clamp);
  runner.cameraMode = CAMERA_STILL;
  runner.FadeInFromGrey(255, kFadeSteps, 1);
  runner.RunFrames();
}

void Turn(Player* heroine) {
  if (heroine) heroine->TurnAround();
}

}  // namespace

void SpiritsOnTheRoad(EventRunner& runner) {
  using namespace texts::stage5;
  Player* heroine = GetPlayer();
  runner.ShowLetterbox(1);
  ComeInFromWhite(runner, 0, 6720, 1);
  const Party p = Gather(runner, kOnTheRoad);
  cast::StartTune(kTalkTune);
  talk::HeroineSays(runner, ROAD_HEROINE_WHERE);
  talk::Say(runner, p.earth.spirit, ROAD_EARTH_AMAZED);
  talk::HeroineSays(runner, ROAD_HEROINE_ASKS_WIND);
  talk::Say(runner, p.wind.spirit, ROAD_WIND_HARDLY);
  Turn(heroine);
  talk::Say(runner, p.water.spirit, ROAD_WATER_HEARD);
  talk::HeroineSays(runner, ROAD_HEROINE_PRAISE);
  Turn(heroine);
  talk::HoldMark(p.wind.spirit, talk::kFlyingDrops);
  talk::Say(runner, p.wind.spirit, ROAD_WIND_KNOWS_VILLAGE);
  talk::DropMark(p.wind.spirit);
  talk::HeroineSays(runner, ROAD_HEROINE_FAR);
  Turn(heroine);
  talk::Say(runner, p.water.spirit, ROAD_WATER_USE_US);
  talk::Say(runner, p.fire.spirit, ROAD_FIRE_THINK);
  Turn(heroine);
  talk::Say(runner, p.earth.spirit, ROAD_EARTH_SWITCH);
  talk::HeroineSays(runner, ROAD_HEROINE_AGREES);
  talk::HeroineSays(runner, ROAD_HEROINE_RALLY);
  talk::CloseWindow(runner);
  p.SendAway();
  runner.HideLetterbox(0);
  runner.RunFrames();
  cast::EndTune(kTalkTune);
}

void TwoGoals(EventRunner& runner) {
  using namespace texts::stage5;
  Player* heroine = GetPlayer();
  talk::HoldMark(heroine, talk::kPuzzled);
  talk::HeroineSays(runner, GOALS_HEROINE_WHICH);
  talk::DropMark(heroine);
  talk::CloseWindow(runner);
  const Party p = Gather(runner, kTwoGoals);
  talk::Say(runner, p.wind.spirit, GOALS_WIND_UPPER);
  talk::Say(runner, p.earth.spirit, GOALS_EARTH_LOWER);
  talk::HeroineSays(runner, GOALS_HEROINE_UNDECIDED);
  talk::Say(runner, p.earth.spirit, GOALS_EARTH_NO_WAY_BACK);
  talk::Say(runner, p.wind.spirit, GOALS_WIND_TIME);
  talk::CloseWindow(runner);
  p.SendAway();
}

void NeverOpeningDoor(EventRunner& runner) {
  using namespace texts::stage5;
  const Party p = Gather(runner, kNeverOpeningDoor);
  talk::HeroineSays(runner, TORCHES_HEROINE_HOW);
  talk::Say(runner, p.earth.spirit, TORCHES_EARTH_SUSPICIOUS);
  talk::Say(runner, p.wind.spirit, TORCHES_WIND_AGREES);
  talk::CloseWindow(runner);
  talk::PlayMarks(runner, {p.wind.spirit}, talk::kIdea);
  talk::Say(runner, p.wind.spirit, TORCHES_WIND_LIGHT_THEM);
  talk::HeroineSays(runner, TORCHES_HEROINE_DOUBTS);
  talk::Say(runner, p.water.spirit, TORCHES_WATER_HINT);
  talk::HoldMark(p.wind.spirit, talk::kFlyingDrops);
  talk::Say(runner, p.wind.spirit, TORCHES_WIND_WAS_ABOUT_TO);
  talk::DropMark(p.wind.spirit);
  talk::CloseWindow(runner);
  p.SendAway();
}

void BeforeTheMaze(EventRunner& runner) {
  using namespace texts::stage5;
  Player* heroine = GetPlayer();
  ComeInFromWhite(runner, 0, 640, 0);
  const Party p = Gather(runner, kOnTheRoad);
  cast::StartTune(kTalkTune);
  talk::Say(runner, p.earth.spirit, MAZE_EARTH_HOW_FAR);
  Turn(heroine);
  talk::Say(runner, p.fire.spirit, MAZE_FIRE_DARK_WORLD);
  Turn(heroine);
  talk::Say(runner, p.earth.spirit, MAZE_EARTH_HUNGRY);
  if (p.wind.spirit) p.wind.spirit->TurnAround();
  talk::Say(runner, p.wind.spirit, MAZE_WIND_SCOLDS);
  if (p.wind.spirit) p.wind.spirit->TurnAround();
  talk::HeroineSays(runner, MAZE_HEROINE_TEASES);
  talk::HoldMark(p.wind.spirit, talk::kFlyingDrops);
  talk::Say(runner, p.wind.spirit, MAZE_WIND_DENIES);
  talk::DropMark(p.wind.spirit);
  Turn(heroine);
  talk::Say(runner, p.water.spirit, MAZE_WATER_REAL_MAZE);
  talk::HeroineSays(runner, MAZE_HEROINE_THANKS);
  Turn(heroine);
  talk::Say(runner, p.earth.spirit, MAZE_EARTH_SETS_OFF);
  talk::CloseWindow(runner);
  cast::EndTune(kTalkTune);
  p.SendAway();
}

void DeepestPart(EventRunner& runner) {
  using namespace texts::stage5;
  Player* heroine = GetPlayer();
  ComeInFromWhite(runner, 640, 640, 0);
  const Party p = Gather(runner, kAtTheDeepestPart);
  talk::Say(runner, p.water.spirit, DEEP_WATER_REACHED);
  Turn(heroine);
  talk::Say(runner, p.wind.spirit, DEEP_WIND_QUIET);
  talk::HeroineSays(runner, DEEP_HEROINE_EERIE);
  talk::HeroineSays(runner, DEEP_HEROINE_BAD_FEELING);
  talk::Say(runner, p.earth.spirit, DEEP_EARTH_AHEAD);
  Turn(heroine);
  talk::Say(runner, p.fire.spirit, DEEP_FIRE_GO_ON);
  talk::Say(runner, p.water.spirit, DEEP_WATER_HURRY);
  talk::CloseWindow(runner);
  p.SendAway();
}

void LabyrinthEntrance(EventRunner& runner) {
  using namespace texts::stage5;
  Player* heroine = GetPlayer();
  runner.ShowLetterbox(0);
  runner.hudHidden = 1;
  runner.ScrollCameraTo(27520, 4160, 10, 10, 1);
  runner.RunFrames();
  cast::Face(heroine, kRight);
  // The spirits fetched here go on into the labyrinth with her.
  const Party p = Gather(runner, kAtTheEntrance);
  cast::Face(heroine, kLeft);
  talk::Say(runner, p.water.spirit, ENTRANCE_WATER_HERE);
  talk::HeroineSays(runner, ENTRANCE_HEROINE_LAKE_BOTTOM);
  talk::Say(runner, p.earth.spirit, ENTRANCE_EARTH_AHEAD);
  talk::HeroineSays(runner, ENTRANCE_HEROINE_NEAR);
  talk::Say(runner, p.earth.spirit, ENTRANCE_EARTH_WIDE);
  talk::HeroineSays(runner, ENTRANCE_HEROINE_AGREES);
  cast::Face(heroine, kRight);
  talk::Say(runner, p.wind.spirit, ENTRANCE_WIND_GHOSTS);
  talk::HoldMark(heroine, talk::kPuffs);
  talk::HeroineSays(runner, ENTRANCE_HEROINE_DONT);
  talk::DropMark(heroine);
  talk::Say(runner, p.fire.spirit, ENTRANCE_FIRE_GHOSTS);
  talk::Say(runner, p.fire.spirit, ENTRANCE_FIRE_BEATABLE);
  talk::HeroineSays(runner, ENTRANCE_HEROINE_HEART);
  talk::Say(runner, p.wind.spirit, ENTRANCE_WIND_DOUBTFUL);
  talk::HeroineSays(runner, ENTRANCE_HEROINE_CHARGE);
  talk::Say(runner, p.earth.spirit, ENTRANCE_EARTH_ANSWERS);
  talk::Say(runner, p.water.spirit, ENTRANCE_WATER_ANSWERS);
  talk::Say(runner, p.fire.spirit, SILENT_DOTS);
  talk::Say(runner, p.wind.spirit, ENTRANCE_WIND_ANSWERS);
  talk::CloseWindow(runner);
  runner.HideLetterbox(0);
  runner.RunFrames();
}

}  // namespace stage5
