// The way down to the gnome village: the fire spirit's warning about the giant scorpion, and the
// water spirit's about the magma below.
#include <cstdint>

#include "actors/companion.h"
#include "actors/player.h"
#include "scene/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage4/cast.h"
#include "scripts/stage4/scenes.h"
#include "scripts/story_spirits.h"
#include "scripts/talk_lines.h"
#include "texts/stage4.h"
#include "world/entity_pools.h"

namespace stage4 {

namespace {
constexpr int32_t kAhead = 640;
constexpr int32_t kAlonePause = 50;
}  // namespace

void ScorpionWarning(EventRunner& runner) {
  using namespace texts::stage4;
  Player* heroine = GetPlayer();
  const cast::Called fire = cast::CallSpiritAndWait(runner, story::kFireSpirit, kAhead, 0, cast::Facing::HerWay);
  if (!fire.spirit) {
    runner.WaitFrames(kAlonePause);
    runner.RunFrames();
    talk::HeroineSays(runner, SCORPION_HEROINE_PICTURE_BOOK);
    cast::CloseWindow(runner);
    return;
  }
  steps::ShowSpeakerIfHigh(runner, fire.spirit);
  talk::Say(runner, fire.spirit, SILENT_DOTS);
  cast::HoldMark(heroine, talk::kPuzzled);
  talk::HeroineSays(runner, SCORPION_HEROINE_WHAT);
  cast::DropMark(heroine);
  talk::Say(runner, fire.spirit, SCORPION_FIRE_WARNING);
  // One who was out already has said all he means to; one called for it leaves her to it.
  if (fire.made) {
    talk::HeroineSays(runner, SCORPION_HEROINE_YOUR_MAGIC);
    talk::Say(runner, fire.spirit, SILENT_DOTS);
    cast::SendAway(fire);
    cast::HoldMark(heroine, talk::kFlyingDrops);
    talk::HeroineSays(runner, SCORPION_HEROINE_WAIT);
    cast::DropMark(heroine);
  }
  cast::CloseWindow(runner);
}

void MagmaWarning(EventRunner& runner) {
  using namespace texts::stage4;
  const cast::Called water = cast::CallSpiritAndWait(runner, story::kWaterSpirit, kAhead, 0, cast::Facing::HerWay);
  if (!water.spirit) return;
  steps::ShowSpeakerIfHigh(runner, water.spirit);
  talk::Say(runner, water.spirit, MAGMA_WATER_WARNING);
  talk::HeroineSays(runner, MAGMA_HEROINE_FEAR);
  talk::Say(runner, water.spirit, MAGMA_WATER_BUBBLES);
  cast::SendAway(water);
  cast::CloseWindow(runner);
}

}  // namespace stage4
