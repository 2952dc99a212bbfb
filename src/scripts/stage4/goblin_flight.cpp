// The goblins' flight: back from the sealed pit with the earth spirit, the heroine walks in on
// the three goblins gloating over their trap; the spirit shows himself and they run for their
// tank. It plays on every entry; the goblins leave the room for this visit only.
#include <cstdint>

#include "actors/character.h"
#include "actors/companion.h"
#include "actors/player.h"
#include "render/palette_modes.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_runner.h"
#include "scene/events/scene_kinds.h"
#include "scripts/stage4/cast.h"
#include "scripts/stage4/scenes.h"
#include "scripts/story_spirits.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "core/bgm.h"
#include "core/game_globals.h"
#include "texts/goblins.h"
#include "world/camera.h"
#include "world/entity_pools.h"
#include "scripts/dispatchers.h"

namespace {

constexpr int32_t kGoblinIds[3] = {40401, 40402, 40403};
constexpr int32_t kLookX = 1600, kLookY = 640;
// The room comes in from white by itself, without the area's fade.
constexpr int16_t kFadeSteps = 150;
constexpr uint8_t kFirstEntry = 1, kLastEntry = 245;
constexpr int32_t kHeroineX = 3840, kHeroineY = 3840;
constexpr int32_t kFleeX = 8960, kFleeY = 3920;
constexpr int32_t kSpiritAhead = 640;
constexpr int32_t kRight = 1, kLeft = 0;

}  // namespace

int32_t story::RunGoblinConfrontScript(EventRunner& runner) {
  using enum talk::Who;
  using cast::kGoblin1, cast::kGoblin2, cast::kGoblin3, cast::kGoblinsSpirit;
  using namespace texts::goblins;
  if (Camera* cam = gg.g_Camera) cam->JumpTo(kLookX, kLookY, 1);
  runner.Staging().cameraMode = CameraMode::kToTarget;
  for (PALETTEENTRY& e : runner.Staging().fadeScratch) e.red = e.green = e.blue = 255;
  runner.StartPaletteFade(runner.Staging().fadeScratch, g_WorkPalette, kFadeSteps, kFirstEntry, kLastEntry);
  runner.RunFrames();

  const cast::Goblins g = cast::FindGoblins(kGoblinIds[0], kGoblinIds[1], kGoblinIds[2]);
  cast::StartTune(kTunePlayful);
  Player* heroine = GetPlayer();

  static constexpr talk::Line kFlightLines[] = {
      {kGoblin3, FLIGHT_G3_FELL_FOR_IT},
      {kGoblin2, FLIGHT_G2_FOOL},
      {kGoblin1, FLIGHT_G1_BIGGEST_FOOL},
  };
  talk::Play(runner, kFlightLines, {g[0], g[1], g[2]});
  // She walks in while they laugh; her puffs stay up over their leader's answer, while they turn
  // to her, and over his question.
  cast::Order(runner, ActorCommand::kWalkTo, heroine, kHeroineX, kHeroineY, kRight);
  static constexpr talk::Line kLaughLines[] = {
      {kGoblin3, FLIGHT_G3_BEST_JOKE},
      {kGoblin2, FLIGHT_G2_LAUGHS},
      {.who = kHeroine, .text = FLIGHT_HEROINE_TRICKED_ME, .mark = talk::kPuffs, .hold = talk::Hold::kKeep},
      {kGoblin1, FLIGHT_G1_WELL_TRICKED},
  };
  talk::Play(runner, kLaughLines, {g[0], g[1], g[2]});

  for (Character* c : {g[1], g[2]})
    if (c) c->facing = kLeft;
  talk::PlayMarks(runner, {g[0], g[1], g[2]}, talk::kSurprise);
  // His drops stay up while the spirit comes out, until he names it.
  static constexpr talk::Line kHowOut[] = {
      {.who = kGoblin1, .text = FLIGHT_G1_HOW_OUT, .mark = talk::kFlyingDrops, .hold = talk::Hold::kKeep,
       .drops = kHeroine},
  };
  talk::Play(runner, kHowOut, {g[0]});

  const story::CalledSpirit earth =
      cast::CallSpiritAndWait(runner, story::kEarthSpirit, kSpiritAhead, 0, story::Facing::kHerWay);
  Companion* spirit = earth.spirit;
  static constexpr talk::Line kFlightLines2[] = {
      {kGoblinsSpirit, FLIGHT_EARTH_ME_TOO},
      {.who = kGoblin1, .text = FLIGHT_G1_EARTH_SPIRIT, .drops = kGoblin1},
      {kGoblin1, FLIGHT_G1_NO_ORDINARY_BRAT},
      {kHeroine, FLIGHT_HEROINE_I_AM},
      {kGoblin1, FLIGHT_G1_SHE_FREED_HIM},
      {.who = kGoblinsSpirit, .text = FLIGHT_EARTH_REBUKE, .mark = talk::kPuffs},
      {.who = kGoblin3, .text = FLIGHT_G3_TROUBLE, .mark = talk::kFlyingDrops, .hold = talk::Hold::kKeep},
  };
  talk::Play(runner, kFlightLines2, {g[0], g[1], g[2], spirit});
  talk::HoldMark(g[0], talk::kFlyingDrops);
  talk::HoldMark(g[1], talk::kFlyingDrops);
  talk::Say(runner, g[0], FLIGHT_G1_RETREAT);

  // They run while she calls after them; her line is all the scene waits for.
  for (Character* c : g) cast::Order(runner, ActorCommand::kWalkTo, c, kFleeX, kFleeY, kRight);
  talk::HeroineSays(runner, FLIGHT_HEROINE_STOP);

  story::SendAway(earth);
  for (Character* c : g)
    if (c) {
      c->DetachEffect();
      c->Remove();
    }
  cast::EndTune(kTunePlayful);
  StartRequestedBgm();
  return 0;
}

namespace stage4 {

void EnterGoblinConfront(EventRunner& runner) { story::RunGoblinConfrontScript(runner); }

}  // namespace stage4
