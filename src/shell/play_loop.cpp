// The area play loop: enters the current area, runs its logic steps in their fixed order and
// draws every pass, until an exit, a game over, a time-up or a system key ends the play here.
#include "shell/play_loop.h"

#include "actors/character.h"
#include "actors/companion.h"
#include "actors/player.h"
#include "actors/player_setup.h"
#include "scene/events/event_runner.h"
#include "scene/saves/save_game.h"
#include "core/story_observer.h"
#include "core/fatal.h"
#include "core/frame_pump.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "core/play_loop_hooks.h"
#include "core/voice_tables.h"
#include "shell/player_commands.h"
#include "texts/fatal.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/entity_pools.h"
#include "world/item.h"
#include "world/stage_record.h"

namespace play {

// When set, it is called once per step of live play, after the input is read and before the world
// moves. Demonstrations do not reach it.
void (*g_LiveInputRecorder)(const Player& player) = nullptr;

namespace {

// An area without a group counts as untimed, so callers may read area->group once this is true.
bool Timed(const Area* area) { return area && area->group && area->group->untimed == 0; }

using core::TransitionKind;

// The kinds that count the stage-clear tally when they leave a timed area.
bool Tallied(TransitionKind k) { return k == TransitionKind::kClearStage || k == TransitionKind::kMoveInPlayTallied; }

void EnterArea(Game& game, Area& area) {
  // Taken before ClearTransition, so that clearing the request cannot lose the arrival point.
  const int32_t arrival = gg.g_TransitionRequest.arrivalId;
  // Disarmed before the area loads, so a trigger left armed by the last area cannot drop its item
  // for a boss of this one.
  for (BossTrigger& t : game.bossTriggers) t.armed = 0;
  gg.ClearTransition();
  Hooks().LoadArea(area);
  gg.g_CurrentArea = &area;
  Story().OnAreaEntered(area.areaId);
  CreatePlayerInArea(area, arrival);
  if (Player* heroine = GetPlayer()) heroine->UpdateCamera();
  // The view jumps straight to its target, so the area does not open with a scroll from the
  // previous view.
  if (gg.g_Camera) {
    gg.g_Camera->viewX = gg.g_Camera->targetX;
    gg.g_Camera->viewY = gg.g_Camera->targetY;
  }
  if (gg.g_EventRunner) gg.g_EventRunner->PlayScene(SceneKind::kAreaEntry, nullptr);
}

ResultCode PlaySceneResult(SceneKind kind) {
  return gg.g_EventRunner ? gg.g_EventRunner->PlayScene(kind, nullptr) : ResultCode::kNone;
}

void Banner(const char* title) {
  Hooks().ShowScorePanel(title);
}

// 0 while play goes on in this area, else what to leave with: a result code or a transition kind.
int32_t RunStep(Game& game) {
  // The tests that can end the play come first and the world moves last, so a step that returns
  // early moves nothing and takes nothing off the stage timer.
  Area* area = gg.g_CurrentArea;
  const ResultCode key = ReadSystemKeys();
  // In a demonstration, pause and give-up are ignored, while the quit key still works.
  const bool demo = gg.g_GameMode >= kGameModeDemo;
  if (key == ResultCode::kPause && !demo) RunPause(game);
  if (key == ResultCode::kQuitKey) return ToInt(ResultCode::kQuitKey);
  if (key == ResultCode::kGiveUp && !demo && Timed(area)) {
    Banner("GIVE UP");
    return ToInt(PlaySceneResult(SceneKind::kGameOver));
  }
  Player* player = GetPlayer();
  if (player && player->hp && *player->hp <= 0) {
    Banner("GAME OVER");
    return ToInt(PlaySceneResult(SceneKind::kGameOver));
  }
  if (gg.g_StageTimer.on) {
    UpdateHurryUp(game);
    // Tested before this step's decrement further down, so a timer that reaches 0 in one step ends
    // the play at the start of the next.
    if (gg.g_StageTimer.stepsLeft <= 0) {
      Banner("TIME UP");
      return ToInt(PlaySceneResult(SceneKind::kTimeUp));
    }
  }
  if (Character* boss = gg.g_Boss) {
    const int32_t hp = boss->hp ? *boss->hp : 0, hpMax = boss->hpMax ? *boss->hpMax : 0;
    for (BossTrigger& t : game.bossTriggers) {
      // Fires once the boss's hit points are at or below the share: 50 percent of 300 gives 150,
      // so 151 passes it over and 150 drops the item.
      if (!t.armed || t.hpPercent * hpMax / 100 < hp) continue;
      t.armed = 0;
      SpawnItem(t.itemKind, t.x, t.y);
      // One item at most per step; another trigger already reached waits for the next step.
      break;
    }
    if (!boss->active) {
      if (player) player->bossFraming = 0;
      // The request is seen by the transition test just below, in this same step.
      gg.RequestTransition(0, 0, 0, TransitionKind::kClearStage);
    }
  }
  if (gg.g_TransitionRequest.Kind() != TransitionKind::kNone) {
    PlaySceneResult(SceneKind::kAreaExit);
    // Read after the exit scene and kept, since the scenes that follow may alter the request.
    const core::TransitionKind k = gg.g_TransitionRequest.Kind();
    if (Tallied(k) && Timed(area)) PlaySceneResult(SceneKind::kStageClear);
    // The request is read again: if a scene has withdrawn it, play goes on with the rest of this
    // step.
    if (gg.g_TransitionRequest.Kind() != TransitionKind::kNone) {
      PlaySceneResult(SceneKind::kFadeOut);
      return core::ToInt(k);
    }
  }
  if (player) player->UpdateCamera();
  if (player) {
    if (demo) {
      if (const ResultCode r = ReplayStep(*player); r != ResultCode::kNone) return ToInt(r);
    } else {
      ReadInput(*player);
      if (g_LiveInputRecorder) g_LiveInputRecorder(*player);
    }
  }
  if (gg.g_Camera) gg.g_Camera->Update();
  world_step::SteerCompanions();
  world_step::DecideCharacters();
  world_step::StepWorld();
  world_step::AnimateTexts();
  // Counts completed logic steps, not real time, so a pause costs the player nothing.
  if (gg.g_StageTimer.on) --gg.g_StageTimer.stepsLeft;
  Story().OnPlayStep();
  return 0;
}

void DrawPass(Game& game) {
  PlayLoopHooks& h = Hooks();
  // When no picture is wanted, the hook advances the pass in place of drawing and presenting.
  if (!world_step::PictureWanted()) {
    h.AdvanceWorldPass();
    return;
  }
  h.RenderWorld();
  h.DrawHud(1);
  // The caption's position is kept in tenths of a pixel, hence the divisions by 10 below.
  if (game.hurryUp.stage > 0 && gg.g_StageTimer.on && game.hurryUp.visible)
    h.DrawTextStrip(game.hurryUp.x / 10, game.hurryUp.y / 10, "HURRY UP>>", 2);
  h.Present();
}

}  // namespace

// Two independent counters run here, once per step while the stage timer is on: stage gives the
// sound cues by the time left, phase moves the caption. The motion also runs in stage 0, though
// DrawPass shows the caption only from stage 1.
void UpdateHurryUp(Game& game) {
  HurryUp& u = game.hurryUp;
  const int32_t left = gg.g_StageTimer.stepsLeft;
  switch (u.stage) {
    case 0:
      if (left <= 3000) {
        Hooks().PlaySystemSound(kSoundHurryUp);
        u.stage = 1;
        // Returns before the motion, so the sound has this step to itself and the voice follows in
        // the next.
        return;
      }
      break;
    case 1:
      if (left <= 3000) {
        Hooks().PlaySystemVoice(kSystemVoiceHurryUp);
        u.stage = 2;
      }
      break;
    case 2:
      if (left <= 1000) {
        Hooks().PlaySystemVoice(kSystemVoiceLastCall);
        u.stage = 3;
      }
      break;
    default: break;
  }
  switch (u.phase) {
    case 0:
      // Slides left 4 pixels a step until x is 8 pixels; phase 1 then lowers it to y 424.
      if (u.x > 80) u.x -= 40;
      else u.phase = 1;
      break;
    case 1:
      if (u.y < 4240) u.y += 40;
      else u.phase = 2;
      break;
    default:
      if (u.blinkCounter <= 0) {
        u.visible ^= 1;
        // The steps between two changes of visibility: 100 at first, 50 from 2000 steps left and
        // 10 from 1000.
        u.blinkCounter = left <= 1000 ? 10 : left <= 2000 ? 50 : 100;
      }
      --u.blinkCounter;
      break;
  }
}

// Runs its own loop inside RunStep. The world is drawn but not stepped, and when pause is pressed
// again the interrupted step carries on.
void RunPause(Game& game) {
  Hooks().PauseBgm();
  Hooks().PlaySystemSound(kSoundConfirm);
  int32_t blink = 0;
  for (bool leave = false; !leave;) {
    PumpMessagesAndWaitFrame();
    for (uint32_t steps = LogicStepsDue(kLogicStepMs); steps > 0 && !leave; --steps) {
      // Counts 0 to 160, a cycle of 161 steps, with the caption shown for the first 80.
      blink = blink >= 160 ? 0 : blink + 1;
      leave = ReadSystemKeys() == ResultCode::kPause;
    }
    if (!world_step::PictureWanted()) {
      Hooks().AdvanceWorldPass();
      continue;
    }
    Hooks().RenderWorld();
    Hooks().DrawHud(1);
    if (blink < 80) Hooks().DrawTextStrip(8, 32, "PAUSE", 2);
    Hooks().Present();
  }
  (void)game;
  Hooks().PlaySystemSound(kSoundConfirm);
  Hooks().ResumeBgm();
}

// The outer loop runs once per area entered and the inner one once per frame. Moves within play
// stay in here; other endings return to the caller.
int32_t RunAreaPlay(Game& game) {
  Area* area = FindArea(gg.g_Progress.areaId);
  if (!area) ExitWithFatal(texts::fatal::MISSING_FILE);
  bool intro = false;
  // Set up once per call, outside the loop, so moving to another area in play keeps the time
  // already used up.
  if (Timed(area)) {
    const int32_t bonus = gg.g_Difficulty == 1 ? 6000 : gg.g_Difficulty == 2 ? 3000 : 0;
    gg.g_StageTimer.on = 1;
    // The bonus is in logic steps: a limit of 10000 becomes 16000 on difficulty 1 and 13000 on 2.
    gg.g_StageTimer.stepsLeft = gg.g_StageTimer.limit = area->group->timeLimit + bonus;
    game.hurryUp = HurryUp{0, 6400, 1280, 0, 100, 1};
    intro = true;
  } else {
    gg.g_StageTimer.on = 0;
  }
  // The first entry uses arrival 0; later ones use the arrival given by the transition request.
  gg.g_TransitionRequest.arrivalId = 0;
  for (;;) {
    EnterArea(game, *area);
    if (intro) game.ShowStageIntro();
    int32_t result = 0;
    while (result == 0) {
      PumpMessagesAndWaitFrame();
      // Steps still due are dropped once a result is in, so none runs in an area about to be
      // unloaded.
      for (uint32_t steps = LogicStepsDue(kLogicStepMs); steps > 0 && result == 0; --steps) result = RunStep(game);
      if (result == 0) DrawPass(game);
    }
    Hooks().UnloadArea(*area);
    // The result is a transition kind when a request ended the play here, else a result code.
    switch (static_cast<TransitionKind>(result)) {
      case TransitionKind::kMoveInPlay:
      case TransitionKind::kMoveInPlayTallied:
        // An id that no area has keeps the area just left.
        if (Area* next = FindArea(gg.g_TransitionRequest.areaId)) area = next;
        intro = false;
        // Continues the outer loop, which enters the area chosen above. The intro is shown only
        // for the first area.
        continue;
      case TransitionKind::kClearStage:
      case TransitionKind::kSaveAndLeave:
      case TransitionKind::kLeaveUnsaved:
        Hooks().StopBgm();
        gg.g_CurrentBgm = nullptr;
        gg.g_BgmLoop = 0;
        // A target outside the catalogue keeps the current area and writes no save.
        if (!FindArea(gg.g_TransitionRequest.areaId)) return result;
        // Set before the save, so that both the saved game and the caller's next RunAreaPlay start
        // in the target area. The spirits are reset first for the same reason.
        gg.g_Progress.areaId = gg.g_TransitionRequest.areaId;
        for (int i = 0; i < core::kUsedSpiritSlots; ++i) {
          gg.g_Progress.spirits[i].companionOut = 0;
          gg.g_Progress.spirits[i].state = 0;
          gg.g_Progress.spirits[i].gauge = 0;
        }
        // Leaving unsaved also keeps the old restart point, so a later retry goes back to the
        // earlier save.
        if (result != core::ToInt(TransitionKind::kLeaveUnsaved)) {
          SaveGame(SaveKind::kAuto, save::kAutoSaveSlot, save::kAutoSaveHeader);
          game.restartKind = SaveKind::kAuto;
          game.restartSlot = save::kAutoSaveSlot;
        }
        return result;
      case TransitionKind::kPlayEnding:
        PlaySceneResult(SceneKind::kEnding);
        // Handed on as quit, which makes the session write the score code file and return.
        return ToInt(ResultCode::kQuit);
      case TransitionKind::kBackToTitle: return ToInt(ResultCode::kQuit);
      default: return result;
    }
  }
}

}  // namespace play
