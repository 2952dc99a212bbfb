// The way down to the gnome village: the fire spirit's warning about the giant scorpion, and the
// water spirit's about the magma below.
#include <cstdint>

#include "actors/companion.h"
#include "actors/player.h"
#include "scene/events/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage4/cast.h"
#include "scripts/stage4/scenes.h"
#include "scripts/story_spirits.h"
#include "scripts/conversation.h"
#include "scripts/talk_lines.h"
#include "texts/stage4.h"
#include "world/entity_pools.h"

namespace stage4 {

namespace {
constexpr int32_t kAhead = 640;
constexpr int32_t kAlonePause = 50;
}  // namespace

void ScorpionWarning(EventRunner& runner) {
  using enum talk::Who;
  constexpr talk::Who kFire = talk::Who::kFirst;
  using namespace texts::stage4;
  Player* heroine = GetPlayer();
  const story::CalledSpirit fire =
      cast::CallSpiritAndWait(runner, story::kFireSpirit, kAhead, 0, story::Facing::kHerWay);
  if (!fire.spirit) {
    runner.WaitFrames(kAlonePause);
    runner.RunFrames();
    talk::HeroineSays(runner, SCORPION_HEROINE_PICTURE_BOOK);
    talk::CloseWindow(runner);
    return;
  }
  steps::ShowSpeakerIfHigh(runner, fire.spirit);
  static constexpr talk::Line kSilentLines[] = {
      {kFire, SILENT_DOTS},
      {.who = kHeroine, .text = SCORPION_HEROINE_WHAT, .mark = talk::kPuzzled},
      {kFire, SCORPION_FIRE_WARNING},
  };
  talk::Play(runner, kSilentLines, {fire.spirit});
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
  using enum talk::Who;
  constexpr talk::Who kWater = talk::Who::kFirst;
  using namespace texts::stage4;
  const story::CalledSpirit water =
      cast::CallSpiritAndWait(runner, story::kWaterSpirit, kAhead, 0, story::Facing::kHerWay);
  if (!water.spirit) return;
  steps::ShowSpeakerIfHigh(runner, water.spirit);
  static constexpr talk::Line kMagmaLines[] = {
      {kWater, MAGMA_WATER_WARNING},
      {kHeroine, MAGMA_HEROINE_FEAR},
      {kWater, MAGMA_WATER_BUBBLES},
  };
  talk::Play(runner, kMagmaLines, {water.spirit});
  story::SendAway(water);
  talk::CloseWindow(runner);
}

}  // namespace stage4
