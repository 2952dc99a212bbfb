// The spirits' talks on the way to the labyrinth and inside it: the four on the road, the two
// goals, the door that never opens, before the maze, at the deepest part, and at the labyrinth's
// entrance as she goes in. A spirit she does not have is not there, and its lines are left out.
#include <cstdint>
#include <span>

#include "actors/companion.h"
#include "actors/player.h"
#include "scene/events/event_runner.h"
#include "scene/events/scene_kinds.h"
#include "scripts/stage4/cast.h"
#include "scripts/stage5/party.h"
#include "scripts/stage5/scenes.h"
#include "scripts/story_spirits.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "core/game_globals.h"
#include "texts/stage5.h"
#include "world/camera.h"
#include "world/entity_pools.h"

namespace stage5 {

namespace {

using story::Facing;
using story::kEarthSpirit, story::kFireSpirit, story::kWaterSpirit, story::kWindSpirit;

// Shared by the two scenes on the road and the one at the deepest part, which all come in through
// ComeInFromWhite; it is the second argument of the fade.
constexpr int16_t kFadeSteps = 100;
constexpr int32_t kRight = 1;

// Two ahead facing her and two behind facing her way, the upper pair nearer.
constexpr Spot kOnTheRoad[] = {
    {kWindSpirit, 480, 240, Facing::kHer},
    {kWaterSpirit, -480, 240, Facing::kHerWay},
    {kEarthSpirit, 800, -80, Facing::kHer},
    {kFireSpirit, -800, -80, Facing::kHerWay},
};
// The road's formation mirrored: the offsets are the same with the sign of x swapped, so water and
// fire are now ahead and wind and earth behind. The turns in kDeepLines rely on these sides.
constexpr Spot kAtTheDeepestPart[] = {
    {kWindSpirit, -480, 240, Facing::kHerWay},
    {kWaterSpirit, 480, 240, Facing::kHer},
    {kEarthSpirit, -800, -80, Facing::kHerWay},
    {kFireSpirit, 800, -80, Facing::kHer},
};
// Only wind and earth have lines in this talk, so only they have spots, both ahead of her; she
// needs no turning between their lines.
constexpr Spot kTwoGoals[] = {
    {kWindSpirit, 480, 320, Facing::kHer},
    {kEarthSpirit, 960, 80, Facing::kHer},
};
// Fire has no line at the door and so no spot. Earth stands alone behind her, wind and water
// ahead.
constexpr Spot kNeverOpeningDoor[] = {
    {kEarthSpirit, -480, 80, Facing::kHerWay},
    {kWindSpirit, 960, 240, Facing::kHer},
    {kWaterSpirit, 800, -240, Facing::kHer},
};
// Sides are counted from the way she faces, and LabyrinthEntrance turns her right first: water at
// -640 is then on her left and wind at 640 on her right, as the fixed turns in kEntranceLines
// expect.
constexpr Spot kAtTheEntrance[] = {
    {kWindSpirit, 640, 400, Facing::kHer},
    {kWaterSpirit, -640, -160, Facing::kHerWay},
    {kFireSpirit, 960, -160, Facing::kHer},
    {kEarthSpirit, -960, 400, Facing::kHerWay},
};

// The spirits as speakers of the lines Speak plays; one the party does not have says nothing.
constexpr talk::Who kHeroine = talk::Who::kHeroine;
// These places must match the order of the list in Speak: first wind, second water, third fire,
// fourth earth. Changing one without the other gives lines to the wrong spirit.
constexpr talk::Who kWind = talk::Who::kFirst, kWater = talk::Who::kSecond, kFire = talk::Who::kThird,
                    kEarth = talk::Who::kFourth;

// Passes all four spirits whatever the talk, so a line finds its speaker by place in the list. It
// neither closes the window nor sends anyone away, which lets a scene carry on with the same
// party.
void Speak(EventRunner& runner, const Party& p, std::span<const talk::Line> lines) {
  talk::Play(runner, lines, {p.wind.spirit, p.water.spirit, p.fire.spirit, p.earth.spirit});
}

// The last lines of a talk: then the window closes and the spirits called for it leave.
void SpeakAndPart(EventRunner& runner, const Party& p, std::span<const talk::Line> lines) {
  Speak(runner, p, lines);
  talk::CloseWindow(runner);
  p.SendAway();
}

// The room comes in from white with the camera placed at once.
void ComeInFromWhite(EventRunner& runner, int32_t x, int32_t y, int32_t clamp) {
  // HUD and camera are settled before any frame of the fade runs, so the room is first seen with
  // the view already in place.
  runner.Staging().hudHidden = 1;
  if (Camera* cam = gg.g_Camera) cam->JumpTo(x, y, clamp);
  runner.Staging().cameraMode = CameraMode::kStill;
  // Starts from 255, white, where OpenOnRoom starts from 0, black. The fade is only queued here;
  // RunFrames below plays it, so callers gather their spirits after it.
  runner.FadeInFromGrey(255, kFadeSteps, 1);
  runner.RunFrames();
}

}  // namespace

void SpiritsOnTheRoad(EventRunner& runner) {
  using namespace texts::stage5;
  // Queued ahead of the fade, so the bars are there as the room comes into view.
  runner.ShowLetterbox(1);
  ComeInFromWhite(runner, 0, 6720, 1);
  const Party p = Gather(runner, kOnTheRoad);
  cast::StartTune(kTuneTender);
  // She starts facing wind and earth, with water and fire behind her. Each turn swaps the side:
  // water, wind, water and then earth make four, so she ends facing the way she began. Fire needs
  // none, since she is already turned to water's side. Adding or dropping a turn reverses every
  // later one.
  static constexpr talk::Line kRoadLines[] = {
      {kHeroine, ROAD_HEROINE_WHERE},
      {kEarth, ROAD_EARTH_AMAZED},
      {kHeroine, ROAD_HEROINE_ASKS_WIND},
      {kWind, ROAD_WIND_HARDLY},
      {.who = kWater, .text = ROAD_WATER_HEARD, .turn = talk::Turn::kHeroineAround},
      {kHeroine, ROAD_HEROINE_PRAISE},
      {.who = kWind, .text = ROAD_WIND_KNOWS_VILLAGE, .mark = talk::kFlyingDrops, .turn = talk::Turn::kHeroineAround},
      {kHeroine, ROAD_HEROINE_FAR},
      {.who = kWater, .text = ROAD_WATER_USE_US, .turn = talk::Turn::kHeroineAround},
      {kFire, ROAD_FIRE_THINK},
      {.who = kEarth, .text = ROAD_EARTH_SWITCH, .turn = talk::Turn::kHeroineAround},
      {kHeroine, ROAD_HEROINE_AGREES},
      {kHeroine, ROAD_HEROINE_RALLY},
  };
  Speak(runner, p, kRoadLines);
  talk::CloseWindow(runner);
  p.SendAway();
  runner.HideLetterbox(0);
  runner.RunFrames();
  // Names the tune started above, and comes only after the letterbox has gone, so the music lasts
  // through the spirits' leaving.
  cast::EndTune(kTuneTender);
}

void TwoGoals(EventRunner& runner) {
  using namespace texts::stage5;
  Player* heroine = GetPlayer();
  // The mark is held over her line and needs its own DropMark. She wonders alone: the spirits are
  // gathered only after her window has closed.
  talk::HoldMark(heroine, talk::kPuzzled);
  talk::HeroineSays(runner, GOALS_HEROINE_WHICH);
  talk::DropMark(heroine);
  talk::CloseWindow(runner);
  const Party p = Gather(runner, kTwoGoals);
  static constexpr talk::Line kGoalsLines[] = {
      {kWind, GOALS_WIND_UPPER},
      {kEarth, GOALS_EARTH_LOWER},
      {kHeroine, GOALS_HEROINE_UNDECIDED},
      {kEarth, GOALS_EARTH_NO_WAY_BACK},
      {kWind, GOALS_WIND_TIME},
  };
  SpeakAndPart(runner, p, kGoalsLines);
}

void NeverOpeningDoor(EventRunner& runner) {
  using namespace texts::stage5;
  const Party p = Gather(runner, kNeverOpeningDoor);
  static constexpr talk::Line kTorchesLines[] = {
      {kHeroine, TORCHES_HEROINE_HOW},
      {kEarth, TORCHES_EARTH_SUSPICIOUS},
      {kWind, TORCHES_WIND_AGREES},
  };
  // Not SpeakAndPart: the party must stay for the second half. The window closes in between so
  // that wind's idea mark plays without it.
  Speak(runner, p, kTorchesLines);
  talk::CloseWindow(runner);
  talk::PlayMarks(runner, {p.wind.spirit}, talk::kIdea);
  static constexpr talk::Line kTorchesLines2[] = {
      {kWind, TORCHES_WIND_LIGHT_THEM},
      {kHeroine, TORCHES_HEROINE_DOUBTS},
      {kWater, TORCHES_WATER_HINT},
      {.who = kWind, .text = TORCHES_WIND_WAS_ABOUT_TO, .mark = talk::kFlyingDrops},
  };
  SpeakAndPart(runner, p, kTorchesLines2);
}

void BeforeTheMaze(EventRunner& runner) {
  using namespace texts::stage5;
  ComeInFromWhite(runner, 0, 640, 0);
  // Uses the road's formation again, so the turns below count from wind and earth ahead, water and
  // fire behind.
  const Party p = Gather(runner, kOnTheRoad);
  cast::StartTune(kTuneTender);
  static constexpr talk::Line kMazeLines[] = {
      {kEarth, MAZE_EARTH_HOW_FAR},
      {.who = kFire, .text = MAZE_FIRE_DARK_WORLD, .turn = talk::Turn::kHeroineAround},
      {.who = kEarth, .text = MAZE_EARTH_HUNGRY, .turn = talk::Turn::kHeroineAround},
      {.who = kWind, .text = MAZE_WIND_SCOLDS, .turn = talk::Turn::kSpeakerAround},
  };
  Speak(runner, p, kMazeLines);
  // Wind was turned around for its scolding, away from her and towards earth, which stands further
  // out on the same side (800 against 480). This second turn brings it back to face her before she
  // answers. The check is needed because the spirit is used directly here, not through a line that
  // is left out without it.
  if (p.wind.spirit) p.wind.spirit->TurnAround();
  static constexpr talk::Line kMazeLines2[] = {
      {kHeroine, MAZE_HEROINE_TEASES},
      {.who = kWind, .text = MAZE_WIND_DENIES, .mark = talk::kFlyingDrops},
      {.who = kWater, .text = MAZE_WATER_REAL_MAZE, .turn = talk::Turn::kHeroineAround},
      {kHeroine, MAZE_HEROINE_THANKS},
      {.who = kEarth, .text = MAZE_EARTH_SETS_OFF, .turn = talk::Turn::kHeroineAround},
  };
  Speak(runner, p, kMazeLines2);
  talk::CloseWindow(runner);
  cast::EndTune(kTuneTender);
  p.SendAway();
}

void DeepestPart(EventRunner& runner) {
  using namespace texts::stage5;
  ComeInFromWhite(runner, 640, 640, 0);
  const Party p = Gather(runner, kAtTheDeepestPart);
  // Wind's line turns her to the pair behind, where earth also speaks; fire's turns her back to
  // the pair ahead, where water has the last word.
  static constexpr talk::Line kDeepLines[] = {
      {kWater, DEEP_WATER_REACHED},
      {.who = kWind, .text = DEEP_WIND_QUIET, .turn = talk::Turn::kHeroineAround},
      {kHeroine, DEEP_HEROINE_EERIE},
      {kHeroine, DEEP_HEROINE_BAD_FEELING},
      {kEarth, DEEP_EARTH_AHEAD},
      {.who = kFire, .text = DEEP_FIRE_GO_ON, .turn = talk::Turn::kHeroineAround},
      {kWater, DEEP_WATER_HURRY},
  };
  SpeakAndPart(runner, p, kDeepLines);
}

void LabyrinthEntrance(EventRunner& runner) {
  using namespace texts::stage5;
  Player* heroine = GetPlayer();
  // The room is already in view here, so the letterbox is called with 0 and not with 1 as in the
  // road scene, where it has to stand before the fade.
  runner.ShowLetterbox(0);
  runner.Staging().hudHidden = 1;
  runner.ScrollCameraTo(27520, 4160, 10, 10, 1);
  runner.RunFrames();
  // Has to come before Gather, which places the spirits by the way she faces.
  cast::Face(heroine, kRight);
  // The spirits fetched here go on into the labyrinth with her.
  const Party p = Gather(runner, kAtTheEntrance);
  // The turns name a side and do not flip her, so they hold whatever came before: left for water
  // and earth, right from wind's line on.
  static constexpr talk::Line kEntranceLines[] = {
      {.who = kWater, .text = ENTRANCE_WATER_HERE, .turn = talk::Turn::kHeroineLeft},
      {kHeroine, ENTRANCE_HEROINE_LAKE_BOTTOM},
      {kEarth, ENTRANCE_EARTH_AHEAD},
      {kHeroine, ENTRANCE_HEROINE_NEAR},
      {kEarth, ENTRANCE_EARTH_WIDE},
      {kHeroine, ENTRANCE_HEROINE_AGREES},
      {.who = kWind, .text = ENTRANCE_WIND_GHOSTS, .turn = talk::Turn::kHeroineRight},
      {.who = kHeroine, .text = ENTRANCE_HEROINE_DONT, .mark = talk::kPuffs},
      {kFire, ENTRANCE_FIRE_GHOSTS},
      {kFire, ENTRANCE_FIRE_BEATABLE},
      {kHeroine, ENTRANCE_HEROINE_HEART},
      {kWind, ENTRANCE_WIND_DOUBTFUL},
      {kHeroine, ENTRANCE_HEROINE_CHARGE},
      {kEarth, ENTRANCE_EARTH_ANSWERS},
      {kWater, ENTRANCE_WATER_ANSWERS},
      {kFire, SILENT_DOTS},
      {kWind, ENTRANCE_WIND_ANSWERS},
  };
  // Speak and not SpeakAndPart, which would send the spirits away.
  Speak(runner, p, kEntranceLines);
  talk::CloseWindow(runner);
  runner.HideLetterbox(0);
  runner.RunFrames();
}

}  // namespace stage5
