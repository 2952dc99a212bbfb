// The fire spirit's room: the spirit waits there, owned by nobody, and as she leaves it talks
// with her (unnamed until it says who it is) and goes with her to learn what troubles its
// mountain.
#include <cstdint>

#include "actors/companion.h"
#include "actors/player.h"
#include "actors/spirits.h"
#include "scene/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage3/scenes.h"
#include "scripts/story_spirits.h"
#include "scripts/talk_lines.h"
#include "core/game_globals.h"
#include "texts/area_exit.h"
#include "texts/stage3.h"
#include "world/entity_pools.h"

namespace stage3 {

namespace {
namespace t = texts::stage3;

constexpr int32_t kSpiritX = 10240, kSpiritY = 4160;

void Pause(EventRunner& runner, int32_t steps) {
  runner.WaitFrames(steps);
  runner.RunFrames();
}

// The spirit the entry placed. The heroine's own fire spirit, when she has one out, is a
// companion of the same kind: the one waiting here is the one nobody owns.
Companion* WaitingFireSpirit() {
  for (Companion* c : gg.g_CompanionPool)
    if (c && c->active && c->kind == story::kFireSpirit && !c->owner) return c;
  return nullptr;
}

void FireSpiritMeeting(EventRunner& runner, Player& heroine, Companion& spirit) {
  auto unknown = [&](const char* text) { talk::SayAs(runner, &spirit, t::UNKNOWN_SPEAKER, text); };
  runner.hudHidden = 1;
  runner.ScrollCameraTo(9600, 1760, 10, 10, 1);
  runner.RunFrames();
  runner.ShowLetterbox(0);
  talk::OpenTalk(runner, &spirit);
  Pause(runner, 100);
  talk::PlayMark(runner, &heroine, talk::kSurprise);
  Pause(runner, 200);

  talk::HeroineSays(runner, t::HEROINE_ARE_YOU_THE_FIRE_SPIRIT);
  unknown(t::SILENCE);
  talk::HeroineSays(runner, t::HEROINE_LOOKS_GRUMPY);
  talk::HoldMark(&spirit, talk::kSweat);
  unknown(t::VUDO_ALWAYS_THIS_FACE);
  talk::DropMark(&spirit);
  talk::HeroineSays(runner, t::HEROINE_I_AM_TESARI);
  unknown(t::VUDO_I_AM);
  talk::HeroineSays(runner, t::HEROINE_VILLAGERS_AFRAID);
  talk::Say(runner, &spirit, t::VUDO_NOT_ANGRY);
  talk::Say(runner, &spirit, t::VUDO_SOMETHING_WRONG);
  talk::HoldMark(&heroine, talk::kPuzzled);
  talk::HeroineSays(runner, t::HEROINE_WHAT_IS_WRONG);
  talk::DropMark(&heroine);
  talk::Say(runner, &spirit, t::VUDO_DEEPER_IN);
  talk::HeroineSays(runner, t::HEROINE_COME_ALONG);
  talk::Say(runner, &spirit, t::VUDO_DONT_MIND);
  talk::HoldMark(&heroine, talk::kSong);
  talk::HeroineSays(runner, t::HEROINE_GLAD);
  talk::DropMark(&heroine);
  talk::CloseWindow(runner);
}

}  // namespace

void EnterFireSpiritRoom(EventRunner& runner) {
  steps::StopStageTimer();
  // The fire spirit waits in its room for the exit scene, where it joins her.
  Companion* spirit = nullptr;
  SpawnCompanion(story::kFireSpirit, kSpiritX, kSpiritY, 0, &spirit);
  steps::EnterPlainly(runner);
}

void LeaveFireSpiritRoom(EventRunner& runner) {
  Player* heroine = GetPlayer();
  if (heroine) {
    Companion* spirit = WaitingFireSpirit();
    if (spirit) {
      FireSpiritMeeting(runner, *heroine, *spirit);
      spirit->SetAction(story::kVanishAction);
    }
    heroine->AddSpirit(story::kFireSpirit);
    runner.HideLetterbox(0);
    story::Announce(runner, texts::area_exit::FIRE_SPIRIT_JOINS);
  }
  steps::RunStageTimer();
}

}  // namespace stage3
