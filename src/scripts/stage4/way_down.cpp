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
  const story::CalledSpirit fire = cast::CallSpiritAndWait(runner, story::kFireSpirit, kAhead, 0, story::Facing::HerWay);
  if (!fire.spirit) {
    runner.WaitFrames(kAlonePause);
    runner.RunFrames();
    talk::HeroineSays(runner, SCORPION_HEROINE_PICTURE_BOOK);
    talk::CloseWindow(runner);
    return;
  }
  steps::ShowSpeakerIfHigh(runner, fire.spirit);
  talk::Say(runner, fire.spirit, SILENT_DOTS);
  talk::HoldMark(heroine, talk::kPuzzled);
  talk::HeroineSays(runner, SCORPION_HEROINE_WHAT);
  talk::DropMark(heroine);
  talk::Say(runner, fire.spirit, SCORPION_FIRE_WARNING);
  // One who was out already has said all he means to; one called for it leaves her to it.
  if (fire.made) {
    talk::HeroineSays(runner, SCORPION_HEROINE_YOUR_MAGIC);
    talk::Say(runner, fire.spirit, SILENT_DOTS);
    story::SendAway(fire);
    talk::HoldMark(heroine, talk::kFlyingDrops);
    talk::HeroineSays(runner, SCORPION_HEROINE_WAIT);
    talk::DropMark(heroine);
  }
  talk::CloseWindow(runner);
}

void MagmaWarning(EventRunner& runner) {
  using namespace texts::stage4;
  const story::CalledSpirit water = cast::CallSpiritAndWait(runner, story::kWaterSpirit, kAhead, 0, story::Facing::HerWay);
  if (!water.spirit) return;
  steps::ShowSpeakerIfHigh(runner, water.spirit);
  talk::Say(runner, water.spirit, MAGMA_WATER_WARNING);
  talk::HeroineSays(runner, MAGMA_HEROINE_FEAR);
  talk::Say(runner, water.spirit, MAGMA_WATER_BUBBLES);
  story::SendAway(water);
  talk::CloseWindow(runner);
}

}  // namespace stage4
