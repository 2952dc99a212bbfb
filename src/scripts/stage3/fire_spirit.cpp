// The fire spirit's room: the spirit waits there, owned by nobody, and as she leaves it talks
// with her (unnamed until it says who it is) and goes with her to learn what troubles its
// mountain.
#include <cstdint>

#include "actors/companion.h"
#include "actors/player.h"
#include "actors/spirits.h"
#include "scene/events/event_runner.h"
#include "scripts/scene_steps.h"
#include "scripts/stage3/scenes.h"
#include "scripts/story_spirits.h"
#include "scripts/conversation.h"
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
  using enum talk::Who;
  constexpr talk::Who kSpirit = talk::Who::kFirst;
  runner.Staging().hudHidden = 1;
  runner.ScrollCameraTo(9600, 1760, 10, 10, 1);
  runner.RunFrames();
  runner.ShowLetterbox(0);
  talk::OpenTalk(runner, &spirit);
  Pause(runner, 100);
  talk::PlayMark(runner, &heroine, talk::kSurprise);
  Pause(runner, 200);

  static constexpr talk::Line kFireSpiritMeetingLines[] = {
      {kHeroine, t::HEROINE_ARE_YOU_THE_FIRE_SPIRIT},
      {.who = kSpirit, .text = t::SILENCE, .plate = t::UNKNOWN_SPEAKER},
      {kHeroine, t::HEROINE_LOOKS_GRUMPY},
      {.who = kSpirit, .text = t::VUDO_ALWAYS_THIS_FACE, .mark = talk::kSweat, .plate = t::UNKNOWN_SPEAKER},
      {kHeroine, t::HEROINE_I_AM_TESARI},
      {.who = kSpirit, .text = t::VUDO_I_AM, .plate = t::UNKNOWN_SPEAKER},
      {kHeroine, t::HEROINE_VILLAGERS_AFRAID},
      {kSpirit, t::VUDO_NOT_ANGRY},
      {kSpirit, t::VUDO_SOMETHING_WRONG},
      {.who = kHeroine, .text = t::HEROINE_WHAT_IS_WRONG, .mark = talk::kPuzzled},
      {kSpirit, t::VUDO_DEEPER_IN},
      {kHeroine, t::HEROINE_COME_ALONG},
      {kSpirit, t::VUDO_DONT_MIND},
      {.who = kHeroine, .text = t::HEROINE_GLAD, .mark = talk::kSong},
  };
  talk::Play(runner, kFireSpiritMeetingLines, {&spirit});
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
      spirit->SetAction(CompanionAction::kVanish);
    }
    heroine->AddSpirit(story::kFireSpirit);
    runner.HideLetterbox(0);
    story::Announce(runner, texts::area_exit::FIRE_SPIRIT_JOINS);
  }
  steps::RunStageTimer();
}

}  // namespace stage3
