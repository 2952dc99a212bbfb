// The scenes the director plays itself: the retry-or-quit question after a game over or a
// time-up, the fade to black after an exit, the prologue before a new game and the notice that a
// saved game cannot be read. (The stage-clear tally has a file of its own.)
#include "actors/spirits.h"
#include "render/colour.h"
#include "render/palette_modes.h"
#include "scene/events/event_runner.h"
#include "core/bgm.h"
#include "core/frame_pump.h"
#include "core/game_globals.h"
#include "core/play_loop_hooks.h"
#include "core/voice_tables.h"
#include "texts/scenes.h"
#include "world/camera.h"

namespace {

constexpr int32_t kHomeStreet = 900100;

// The banner is already up. The screen turns sepia over 500 steps while the game-over tune
// plays, and the question comes up after 100 of them; the fade goes on under it.
ResultCode AskRetryOrQuit(EventRunner& r) {
  SetSpiritState(1, 0);
  r.StartSceneMusic(gg.g_MusicSlots[kTuneGameOver], 0);
  for (int i = 0; i < 256; ++i) ScaleColour(&r.Staging().fadeScratch[i], &g_WorkPalette[i], 110, 90, 80, 1);
  r.StartPaletteFade(g_WorkPalette, r.Staging().fadeScratch, 500, 1, 223);
  r.WaitFrames(100);
  r.RunFrames();

  ChoiceMenu& menu = r.Windows().menu;
  menu.Init(320);
  menu.AddItem(ToInt(ResultCode::kContinue), texts::scenes::RETRY, "", 1);
  menu.AddItem(ToInt(ResultCode::kQuit), texts::scenes::QUIT, "", 1);
  // A demonstration answers by itself and must end, not turn into a game from the retry point.
  if (gg.g_GameMode != kGameModePlay) menu.cursor = 1;
  r.ShowChoiceMenu(&menu);
  r.RunFrames();
  // The menu stays up until the next scene; only a confirmed row ends the wait, so this is
  // one of the two answers.
  const ResultCode answer = AsResult(menu.GetSelectedValue());
  return gg.g_GameMode != kGameModePlay ? ResultCode::kQuit : answer;
}

}  // namespace

ResultCode EventRunner::RunGameOverScene() {
  stepLengthMs_ = kSlowLogicStepMs;  // the world goes on at half speed behind the question
  return AskRetryOrQuit(*this);
}

ResultCode EventRunner::RunTimeUpScene() {
  staging_.worldMode = SceneWorldMode::kTextsOnly;  // the world stands still, the banner keeps moving
  Hooks().PlaySystemVoice(kSystemVoiceTimeUp);
  return AskRetryOrQuit(*this);
}

int32_t EventRunner::RunFadeOutScene() {
  FadeOutToGrey(0, 150, 1);
  staging_.hudHidden = 1;
  RunFrames();
  return 0;
}

int32_t EventRunner::RunPrologueScene() {
  if (gg.g_GameMode == kGameModeSilentDemo) PlayMusic(nullptr, 0);
  else PlayMusic(gg.g_MusicSlots[kTuneMeeting], 1);
  WarpToArea(kHomeStreet, 0, 0);
  // The street scrolls left a pixel a step under the narration.
  if (Camera* cam = gg.g_Camera) {
    cam->JumpTo(19200, 1600, 1);
    cam->SetTarget(3200, 1600, 10, 10, 1);
  }
  staging_.cameraMode = CameraMode::kToTarget;
  staging_.hudHidden = 1;
  for (PALETTEENTRY& e : staging_.fadeScratch) e.red = e.green = e.blue = 255;
  StartPaletteFade(staging_.fadeScratch, g_WorkPalette, 150, 1, 245);
  RunFrames();

  ShowNotice(texts::scenes::PROLOGUE_SMALL_TOWN);
  for (const char* page : {texts::scenes::PROLOGUE_APPRENTICE_WITCH, texts::scenes::PROLOGUE_HER_TEACHER,
                           texts::scenes::PROLOGUE_ONE_DAY}) {
    windows_.message.ClearText();
    windows_.message.AppendText(page, 0);
    ShowMessageWindow(&windows_.message);
    RunFrames();
  }
  ShowMessageWindow(nullptr);
  FadeOutToGrey(0, 150, 1);
  RunFrames();
  UnloadCurrentArea();
  return 0;
}

int32_t EventRunner::RunNoSaveDataScene() {
  blackScreen_ = 1;
  staging_.worldMode = SceneWorldMode::kFrozen;
  staging_.hudHidden = 1;
  ShowNotice(texts::scenes::NO_SAVE_DATA);
  return 0;
}
