// Game sessions: a fresh world, a new progress record or one read from a file, then the area
// play loop again and again until a result sends the game back to the title.
#include "shell/game_session.h"

#include "render/screen_text_slot.h"
#include "scene/events/event_runner.h"
#include "core/catalogue_table.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "shell/play_loop.h"
#include "core/play_loop_hooks.h"
#include "scene/saves/save_load.h"
#include "core/sound_list.h"
#include "core/sound_slots.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/stage_record.h"

namespace play {

namespace {

// Scripts switch gusts on and off; a new session starts from the catalogue's modes, not from
// where the last session's scripts left them.
void RestoreGustModes() {
  for (Area* a : gg.g_Areas) {
    if (!a) continue;
    for (const catalogue::AreaRow& row : catalogue::kAreas)
      if (row.areaId == a->areaId) {
        a->gustMode = row.gustMode;
        break;
      }
  }
}

void ResetWorld() {
  for (AreaGroup* g : gg.g_AreaGroups)
    if (g) g->counter = 0;
  for (Area* a : gg.g_Areas)
    if (a) a->ReadPlacements();
  RestoreGustModes();
  // Nothing of an earlier session's quake goes on: neither its rumble nor the camera's shaking.
  StopList(SoundSlot(gg.g_SoundSlots, kSoundQuake));
  if (Camera* cam = gg.g_Camera) cam->SetShake(0, 0, 0, 0, 0, 0, 0);
  ResetProgressForNewGame();
}

// The loop of a started session; a retry hands back the restart to make. A controller plugged in
// since start-up is taken up first, so that a new game, a retry or a demonstration has it from
// its first step.
ResultCode PlayUntilTitle(Game& game, bool& retry) {
  gg.ReacquireJoystick();
  for (;;) {
    // A transition kind that ends the area's play is not one of the codes: play goes on.
    const ResultCode r = AsResult(RunAreaPlay(game));
    if (r == ResultCode::kContinue || r == ResultCode::kQuit) Hooks().WriteScoreCodeFile();
    if (r == ResultCode::kContinue) {
      retry = true;
      return r;
    }
    if (r == ResultCode::kQuit || r == ResultCode::kQuitKey) return r;
  }
}

void StartMusicAfresh() {
  Hooks().StopBgm();
  gg.g_CurrentBgm = nullptr;
  gg.g_BgmLoop = 0;
}

// The event flags (and the kept values when asked), the logic clock, the input cool-down and the
// game mode, as every session starts them.
void StartFlagsAndClock(int32_t clearKept, int32_t gameMode) {
  if (gg.g_EventRunner) gg.g_EventRunner->ClearFlags(clearKept);
  gg.g_LastUpdateTick = 0;
  gg.g_InputCooldown = 0;
  gg.g_GameMode = gameMode;
}

// Demonstration n set up to play. It begins from a clean play screen whatever the game before it
// left (no caption, no slot held shown at its end, as a score panel holds them all, and no stage
// tally counting); then its recorded start is loaded over a fresh world, score 0, the hearts full
// on easy and normal, the tune from its start.
void StartDemo(Game& game, int32_t gameMode, int32_t n) {
  game.ResetScreenTexts();
  StartFlagsAndClock(1, gameMode);
  ResetWorld();
  save::LoadDemo(n);
  Hooks().ApplyCostumeColours();
  gg.g_Progress.score = 0;
  if (gg.g_Difficulty == 1 || gg.g_Difficulty == 2) gg.g_Progress.hp = gg.g_Progress.hpMax;
  StartMusicAfresh();
}

}  // namespace

void ResetPlayState(Game& game, int32_t clearKept, int32_t gameMode) {
  game.textPanelShown = 0;
  for (ScreenTextSlot& slot : game.textSlots) slot.state = 4;
  StartFlagsAndClock(clearKept, gameMode);
}

ResultCode RunGameSession(Game& game, int32_t mode, SaveKind saveKind, int32_t slot, int32_t clearKept,
                       int32_t gameMode) {
  for (;;) {
    ResetPlayState(game, clearKept, gameMode);
    ResetWorld();
    int32_t header = 0;
    if (gg.g_GameMode >= kGameModeDemo) {
      save::LoadDemo(slot);
    } else if (saveKind != SaveKind::kNone) {
      // A file that is not there and one that does not load both leave the game as it was.
      if (!save::LoadSavedGame(saveKind, slot, &header)) {
        if (gg.g_EventRunner) gg.g_EventRunner->PlayScene(SceneKind::kNoSaveData, nullptr);
        return ResultCode::kNone;
      }
      game.restartKind = saveKind;
      game.restartSlot = slot;
    }
    if (mode == 2 && gg.g_EventRunner) gg.g_EventRunner->ApplyKeptFlags();
    Hooks().ApplyCostumeColours();
    if (header == 0) {
      gg.g_Progress.score = 0;
      if (gg.g_Difficulty == 1 || gg.g_Difficulty == 2) gg.g_Progress.hp = gg.g_Progress.hpMax;
    }
    StartMusicAfresh();
    if (mode == 0 && gg.g_SystemSettings[core::SystemSettings::kPrologue] == 1 && gg.g_EventRunner)
      gg.g_EventRunner->PlayScene(SceneKind::kPrologue, nullptr);
    bool retry = false;
    const ResultCode r = PlayUntilTitle(game, retry);
    if (!retry) return r;
    // The retry point's session, in normal play, keeping the kept flag values.
    mode = 2;
    saveKind = game.restartKind;
    slot = game.restartSlot;
    clearKept = 0;
    gameMode = kGameModePlay;
  }
}

ResultCode RunDemoSession(Game& game, int32_t gameMode) {
  return RunDemoNumber(game, gameMode, gg.g_DemoIndex >= 3 ? 1 : gg.g_DemoIndex + 1);
}

ResultCode RunDemoNumber(Game& game, int32_t gameMode, int32_t n) {
  gg.g_DemoIndex = n;
  StartDemo(game, gameMode, n);
  bool retry = false;
  const ResultCode r = PlayUntilTitle(game, retry);
  if (retry) return RunGameSession(game, 2, game.restartKind, game.restartSlot, 0, 0);
  return r;
}

ResultCode RunDemoSetUpSession(Game& game, int32_t n) {
  StartDemo(game, 0, n);
  bool retry = false;
  return PlayUntilTitle(game, retry);
}

ResultCode RunSessionInArea(Game& game, int32_t areaId, void (*prepare)(core::ProgressRecord&)) {
  ResetPlayState(game, 1, 0);
  ResetWorld();
  if (FindArea(areaId)) gg.g_Progress.areaId = areaId;
  if (prepare) prepare(gg.g_Progress);
  Hooks().ApplyCostumeColours();
  StartMusicAfresh();
  bool retry = false;
  const ResultCode r = PlayUntilTitle(game, retry);
  if (retry) return RunGameSession(game, 2, game.restartKind, game.restartSlot, 0, 0);
  return r;
}

void RunTitleLoop(Game& game) {
  game.restartKind = SaveKind::kNone;
  game.restartSlot = 0;
  for (;;) {
    ResetPlayState(game, 1, 0);
    ResetProgressForNewGame();
    Hooks().ApplyCostumeColours();
    const ResultCode r = gg.g_EventRunner ? gg.g_EventRunner->PlayScene(SceneKind::kTitleMenu, nullptr) : ResultCode::kQuit;
    switch (r) {
      case ResultCode::kNewGame: RunGameSession(game, 0, SaveKind::kNone, 0, 1, 0); break;
      case ResultCode::kContinue: RunGameSession(game, 1, SaveKind::kAuto, save::kAutoSaveSlot, 1, 0); break;
      case ResultCode::kLoadDiary:
        RunGameSession(game, 1, SaveKind::kDiary, gg.g_EventRunner->Playing().selectedDiarySlot, 1, 0);
        break;
      case ResultCode::kDemo: RunDemoSession(game, kGameModeDemo); break;
      case ResultCode::kQuit: return;
      default: break;
    }
  }
}

}  // namespace play
