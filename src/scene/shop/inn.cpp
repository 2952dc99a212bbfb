// The inn's three pieces, combined by the talk scripts with their own lines: is the heroine at
// the keeper's counter, does she stay, and the night itself.
#include "scene/shop/inn.h"

#include <algorithm>

#include "actors/player.h"
#include "render/palette_modes.h"
#include "scene/events/event_runner.h"
#include "scene/shop/shop_list.h"
#include "core/bgm.h"
#include "core/game_globals.h"
#include "core/play_loop_hooks.h"
#include "core/story_observer.h"
#include "texts/shop.h"
#include "world/camera.h"
#include "world/entity_pools.h"

namespace {
constexpr int32_t kCounterReach = 240;  // 24 pixels between her front and the keeper
constexpr int32_t kBedOffset = 400;
constexpr int32_t kWalkSteps = 600;  // far more than any inn's floor takes her to cross
constexpr int32_t kFallAsleepSteps = 200, kDarkSteps = 100;
constexpr int16_t kFadeOutSteps = 300, kFadeInSteps = 150;
constexpr int32_t kSpeakerAboveTop = 2080;
}  // namespace

namespace {
ResultCode WhereAtTheCounter(const Entity* keeper) {
  const Player* heroine = GetPlayer();
  if (!heroine || !keeper) return ResultCode::kNotAtCounter;
  if (heroine->y + heroine->height != keeper->y + keeper->height) return ResultCode::kOtherFloor;
  const int32_t gap = keeper->x - (heroine->x + heroine->width);
  return gap < kCounterReach ? ResultCode::kAtCounter : ResultCode::kNotAtCounter;
}
}  // namespace

ResultCode Inn::CheckCounterPosition() const {
  const ResultCode where = WhereAtTheCounter(keeper_);
  Story().OnKeeperService(keeper_, KeeperService::kCounter, ToInt(where));
  return where;
}

ResultCode Inn::AskStay(int32_t price) {
  Story().OnKeeperService(keeper_, KeeperService::kStay, price);
  ChoiceMenu& menu = runner_.Windows().menu;
  menu.Init(EventRunner::kQuestionTop);
  menu.AddChoice(1, texts::shop::STAY);
  menu.AddChoice(0, texts::shop::DO_NOT_STAY);
  if (runner_.AskChoice() != 1) return ResultCode::kInnDeclined;
  return std::max(gg.g_Progress.money, 0) >= price ? ResultCode::kInnAccepted : ResultCode::kInnTooPoor;
}

int32_t Inn::RunNight(int32_t price, int32_t x) {
  EventRunner& r = runner_;
  Entity* keeper = keeper_;
  Player* heroine = GetPlayer();
  if (!heroine) return 0;
  const int32_t floorY = (keeper ? keeper->y + keeper->height : heroine->y + heroine->height) - heroine->height;
  const int32_t homeX = heroine->x;
  r.Staging().cameraMode = CameraMode::kFollowHeroine;
  r.ShowMessageWindow(nullptr);

  // To the bed; her companions follow. A walk she cannot finish (a counter or a wall in her way)
  // ends with her put in the bed, so that the night always comes.
  r.MoveActorWithin(ActorCommand::kWalkTo, *heroine, x + kBedOffset, floorY, 0, kWalkSteps);
  r.RegroupCompanions();

  MidiTrack* tune = gg.g_MusicSlots[kTuneInn];
  LoadMusic(tune);
  r.Playing().musicPoll = 0;
  PlayMusic(tune, 0);

  heroine->SetAction(HeroineState::kSleeping);
  r.WaitFrames(kFallAsleepSteps);
  r.RunFrames();

  r.Staging().hudHidden = 1;
  r.FadeOutToGrey(0, kFadeOutSteps, 0);
  r.RunFrames();

  // The night is paid in the dark. A script that did not ask first cannot take her below 0.
  gg.g_Progress.money = AddMoney(gg.g_Progress.money, -int64_t{price});
  gg.g_Progress.hp = gg.g_Progress.hpMax;
  Hooks().PlaySystemSound(kSoundJingle);
  r.WaitFrames(kDarkSteps);
  r.RunFrames();

  // The morning comes in while she gets up.
  r.FadeInFromGrey(0, kFadeInSteps, 0);
  r.Staging().hudHidden = 0;
  r.QueueActorCommand(ActorCommand::kWaitIdle, heroine);
  r.RunFrames();

  r.ShowMessageWindow(&r.Windows().message);
  r.Windows().message.Speak(texts::shop::GOOD_MORNING, *heroine, MessageWindow::kWaitForKey);
  r.RunFrames();

  // Back to the counter.
  r.ShowMessageWindow(nullptr);
  r.Staging().cameraMode = CameraMode::kFollowHeroine;
  r.MoveActorWithin(ActorCommand::kWalkTo, *heroine, homeX, floorY, 1, kWalkSteps);
  r.RegroupCompanions();

  if (keeper) {
    const Camera* cam = gg.g_Camera;
    const int32_t top = keeper->y - kSpeakerAboveTop;
    if (cam && top >= 0 && top < cam->viewY) {
      r.ScrollCameraTo(cam->targetX, top, 10, 20, 1);
      r.RunFrames();
    }
    keeper->FaceToward(*heroine);
    heroine->FaceToward(*keeper);
  }

  UnloadMusic(tune);
  StartRequestedBgm();
  return 0;
}
