// The sealing stone breaks: the earth spirit comes down in front of the heroine, talks with her
// (unnamed until it says who it is), joins her and lifts the seal on her magic.
//
// The places are those of a deep cave: the heroine's walk, the spirit and the refills keep their
// columns, their heights are taken from the floor she ends her walk on, and all of them are kept
// inside the room, so a smaller cave still shows the scene on its floor.
#include <algorithm>
#include <cstdint>

#include "actors/companion.h"
#include "actors/player.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_runner.h"
#include "scene/events/scene_kinds.h"
#include "scripts/conversation.h"
#include "scripts/scene_steps.h"
#include "scripts/stage4/cast.h"
#include "scripts/stage4/scenes.h"
#include "scripts/story_flags.h"
#include "scripts/story_spirits.h"
#include "core/bgm.h"
#include "core/game_globals.h"
#include "texts/heroine.h"
#include "texts/touch.h"
#include "world/camera.h"
#include "world/entity_pools.h"
#include "world/item.h"
#include "world/item_kinds.h"

namespace {

constexpr int32_t kLookAtX = 17600, kLookAtY = 4160;
// Where she stops, and where the spirit and the refills are, in the deep cave: the heights count
// from her stopping place.
constexpr int32_t kStopX = 19200, kStopY = 7360;
constexpr int32_t kSpiritX = 20480, kSpiritY = 4640;
constexpr int32_t kRefillX[] = {20480, 20800};
constexpr int32_t kRefillY = 5600;
constexpr int32_t kPause = 100;

using enum talk::Who;
using talk::Hold;
using talk::Way;
constexpr talk::Who kSpirit = talk::Who::kFirst;
namespace tt = texts::touch;

// Both speak in the window's own balloons. The spirit's plate is "who?" until it has said who it
// is; its colour and voice are its own.
constexpr talk::Line Unnamed(const char* text) {
  return talk::Plain(kSpirit, text, talk::kNoMark, Hold::kLine, tt::UNKNOWN_SPEAKER);
}
constexpr talk::Line Spirit(const char* text) {
  return talk::Plain(kSpirit, text, talk::kNoMark, Hold::kLine, texts::heroine::EARTH_SPIRIT);
}

// Its puffs stay up over her answer to being taken for a tanuki.
constexpr talk::Line kTalkLines[] = {
    Unnamed(tt::EARTH_THANKS),
    talk::Plain(kHeroine, tt::HEROINE_A_TANUKI),
    talk::Plain(kSpirit, tt::EARTH_NOT_A_TANUKI, talk::kPuffs, Hold::kKeep, tt::UNKNOWN_SPEAKER),
    {.who = kHeroine, .text = tt::HEROINE_ISNT_IT, .way = Way::kPlain, .drops = kSpirit},
    Unnamed(tt::EARTH_SLENDER),
    Unnamed(tt::EARTH_HANDSOME),
    talk::Plain(kHeroine, tt::HEROINE_SORRY),
    Unnamed(tt::EARTH_YOUNG_PEOPLE),
    Unnamed(tt::EARTH_I_AM),
    talk::Plain(kHeroine, tt::HEROINE_AMAZED),
    Spirit(tt::EARTH_TRICKED),
    Spirit(tt::EARTH_FREED),
    Spirit(tt::EARTH_YOUR_NAME),
    talk::Plain(kHeroine, tt::HEROINE_I_AM),
    Spirit(tt::EARTH_PUNISH),
    talk::Plain(kHeroine, tt::HEROINE_NO_WAY_OUT, talk::kPuzzled),
    Spirit(tt::EARTH_STONE_BLOCKED),
    Spirit(tt::EARTH_STAR_ROCK),
    talk::Plain(kHeroine, tt::HEROINE_THEN_WHAT),
    Spirit(tt::EARTH_ROCK_CRUMBLES),
    talk::Plain(kHeroine, tt::HEROINE_WILL_TRY),
};

// Without a body the spirit speaks from the window under its plate, in a colour and voice of its
// own; her lines and marks are as ever.
void TalkUnseen(EventRunner& runner) {
  constexpr int32_t kColour = 0x00c0c0, kVoice = 3000;
  for (const talk::Line& line : kTalkLines) {
    if (line.who == kSpirit) talk::SayUnseen(runner, line.plate, kColour, kVoice, line.text);
    else talk::Play(runner, {&line, 1});
  }
}

}  // namespace

namespace stage4 {

void FreeEarthSpirit(EventRunner& runner) {
  Player* heroine = GetPlayer();
  if (!heroine) return;
  heroine->vx = 0;
  runner.Staging().hudHidden = 1;
  runner.ScrollCameraTo(kLookAtX, kLookAtY, 10, 10, 1);
  runner.RunFrames();

  cast::Order(runner, ActorCommand::kWalkTo, heroine, kStopX, kStopY, 1);
  cast::WaitForOrders(runner);
  runner.RegroupCompanions();
  runner.WaitFrames(kPause);
  runner.RunFrames();
  runner.ShowLetterbox(0);

  // A companion record of its own, owned by nobody until it joins. Only the heroine's four
  // spirits share the pool here, so one is free; should none be, the spirit speaks unseen.
  Companion* spirit = FirstFreeSlot(gg.g_CompanionPool);
  if (spirit && spirit->Init(story::kEarthSpirit, kSpiritX, heroine->y + (kSpiritY - kStopY), 0, nullptr)) {
    int32_t x = spirit->x, y = spirit->y;
    steps::KeepInRoom(*spirit, x, y);
    spirit->Relocate(x, y, 0, 0);
    spirit->SetAction(CompanionAction::kSink);
    runner.QueueActorCommand(ActorCommand::kWaitIdle, spirit);
    runner.RunFrames();
  } else {
    spirit = nullptr;
  }

  if (gg.g_GameMode == kGameModeSilentDemo) {
    PlayMusic(nullptr, 0);
  } else {
    MidiTrack* tune = gg.g_MusicSlots[kTuneMeeting];
    LoadMusic(tune);
    PlayMusic(tune, 1);
  }

  if (spirit) {
    steps::ShowSpeakerIfHigh(runner, spirit);
    spirit->FaceToward(*heroine);
    heroine->FaceToward(*spirit);
  }

  if (spirit) talk::Play(runner, kTalkLines, {spirit});
  else TalkUnseen(runner);

  // The spirit leaves the scene and the bars slide out while the narration is read.
  runner.Staging().cameraMode = CameraMode::kStill;
  if (spirit) {
    spirit->SetAction(CompanionAction::kVanish);
    runner.QueueActorCommand(ActorCommand::kWaitIdle, spirit);
  }
  heroine->AddSpirit(story::kEarthSpirit);
  runner.HideLetterbox(0);
  runner.ShowNotice(texts::touch::EARTH_SPIRIT_JOINS);

  for (int32_t x : kRefillX)
    if (Item* refill = SpawnItem(items::kMagicRefill, x, heroine->y + (kRefillY - kStopY))) {
      int32_t rx = refill->x, ry = refill->y;
      steps::KeepInRoom(*refill, rx, ry);
      refill->Relocate(rx, ry, refill->facing, 0);
    }

  runner.SetFlag(flags::kSealedCave, flags::kCaveSpiritJoined, 0);
  heroine->magicLocked = 0;
  StartRequestedBgm();
}

}  // namespace stage4
