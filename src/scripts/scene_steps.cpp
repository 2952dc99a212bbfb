/*
 * Turns single story beats into calls on the EventRunner and on the shared gg state. Waits, camera
 * scrolls and message windows are set up first and then played out by RunFrames, so that order
 * matters. A boss room goes through SetUpBoss, which leaves the boss in gg.g_Boss with damage off,
 * then the scene's own moments, then StartBossFight. Leaving works on the pending transition:
 * StayHere clears it, EndChapter requests a new one.
 */
#include "scripts/scene_steps.h"

#include <algorithm>
#include <cstdint>

#include "actors/character.h"
#include "actors/player.h"
#include "scene/events/event_runner.h"
#include "scripts/story_flags.h"
#include "scripts/talk_lines.h"
#include "core/bgm.h"
#include "shell/game.h"
#include "core/game_globals.h"
#include "core/transition_request.h"
#include "texts/area_exit.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/collision.h"
#include "world/entity.h"
#include "world/entity_pools.h"
#include "world/map_grid.h"

namespace steps {

namespace {
constexpr int32_t kAskingPose = 4;
constexpr int32_t kQuestionPauseSteps = 50;
}  // namespace

void EnterPlainly(EventRunner& runner) { runner.FadeInArea(1); }

void RemoveById(int32_t id) {
  if (Character* c = AsCharacter(FindEntityById(id))) c->Remove();
}

void StopStageTimer() { gg.g_StageTimer.on = 0; }
void RunStageTimer() { gg.g_StageTimer.on = 1; }

void StartAreaTune() { StartRequestedBgm(); }

void StartSceneTune(int32_t slot) {
  MidiTrack* tune = gg.g_MusicSlots[slot];
  LoadMusic(tune);
  PlayMusic(tune, 1);
}

void EndSceneTune(int32_t slot) {
  // Playback stops before the track is unloaded, so nothing is still playing from it.
  PlayMusic(nullptr, 0);
  UnloadMusic(gg.g_MusicSlots[slot]);
}

void StepWorldOnce(EventRunner& runner) {
  runner.WaitFrames(EventRunner::kFramesPerWorldStep);
  runner.RunFrames();
}

void Line(EventRunner& runner, Entity* speaker, const char* text, const char* plate, bool thought) {
  MessageWindow& w = runner.Windows().message;
  runner.ShowMessageWindow(&w);
  if (speaker)
    w.Say(text, speaker, plate ? plate : speaker->name, speaker->nameColour, speaker->voice,
          MessageWindow::kWaitForKey, MessageWindow::kNewPage);
  else
    w.Narrate(text, MessageWindow::kWaitForKey);
  // Set after the text is given but before the frames run, so the line is a thought from its first
  // frame.
  if (thought) w.thought = 1;
  runner.RunFrames();
}

void ShowSpeakerIfHigh(EventRunner& runner, const Entity* speaker) { talk::FrameSpeaker(runner, speaker); }

void KeepInRoom(const Entity& actor, int32_t& x, int32_t& y) {
  const Area* room = gg.g_CurrentArea;
  if (!room) return;
  // With a room 6400 wide and an actor 480 wide, x = 7000 becomes 5920. The inner max keeps the
  // upper bound at 0 in a room smaller than the actor, since std::clamp needs ordered bounds.
  x = std::clamp(x, 0, std::max(0, room->width - actor.width));
  y = std::clamp(y, 0, std::max(0, room->height - actor.height - kCellSize));
  // Nor with its feet in a floor thicker than one cell: an actor the map stops stands on the
  // first cell under its middle that stops it, or it could neither fall nor walk.
  if (!actor.hitsMap) return;
  const int32_t column = (x + actor.width / 2) / kCellSize;
  // Rows are tried from the actor's top down, so the highest stopping cell wins: if that is row 5
  // and the actor is two cells tall, its top moves to row 3.
  for (int32_t row = y / kCellSize; row * kCellSize < y + actor.height; ++row) {
    const MapCell* cell = GridCell(column, row, 0);
    if (cell && collision::BlockStops(actor.mapClass, cell->block, true)) {
      y = std::max(0, row * kCellSize - actor.height);
      return;
    }
  }
}

void ViewAround(EventRunner& runner, const Entity& actor, int32_t dx, int32_t viewY, int32_t step) {
  const int32_t width = gg.g_Camera ? gg.g_Camera->viewWidth : Camera::kViewWidth;
  runner.ScrollCameraTo(actor.x + actor.width / 2 + dx - width / 2, viewY, step, step, 1);
  runner.RunFrames();
}

void MoveInto(EventRunner& runner, ActorCommand command, Entity& actor, int32_t x, int32_t y, int32_t facing) {
  // Changes the local x and y, so the move order below gets the corrected place.
  KeepInRoom(actor, x, y);
  runner.MoveActorWithin(command, actor, x, y, facing, kMoveIntoSteps);
}

Character* SetUpBoss(EventRunner& runner, chars::Kind kind, int32_t x, int32_t y) {
  PlayMusic(nullptr, 0);
  // A room whose map already places its boss uses that one: a second would fight beside it.
  Character* boss = nullptr;
  for (Character* c : gg.g_CharacterPool)
    if (c && c->active && c->kind == kind) {
      boss = c;
      break;
    }
  if (!boss) boss = SpawnCharacter(5001, kind, 0, x, y, 0, nullptr, 0);
  if (boss) {
    // Rooms smaller than the place asked for keep the boss inside them.
    KeepInRoom(*boss, x, y);
    // Applies to a boss found in the pool as well as a new one, which was spawned at the
    // uncorrected place.
    boss->Relocate(x, y, 0, 0);
    boss->ClearCommands();
    // Unhurt while the entry plays; the scene director lifts it when the scene ends.
    boss->noDamage = 1;
    gg.g_Boss = boss;
  }
  runner.FadeInArea(0);
  return boss;
}

void AddBossTriggers(std::span<const BossTrigger> triggers) {
  if (!gg.g_Game) return;
  for (const BossTrigger& t : triggers) gg.g_Game->AddBossTrigger(t.item, t.x, t.y, t.hpPercent);
}

void StartBossFight() {
  StartRequestedBgm();
  if (Player* heroine = GetPlayer()) heroine->bossFraming = 1;
}

void StayHere() { gg.ClearTransition(); }

bool AskLeaveArea(EventRunner& runner) {
  Player* heroine = GetPlayer();
  runner.WaitFrames(kQuestionPauseSteps);
  runner.RunFrames();
  // Without a heroine nothing is asked and the pending exit stands.
  if (!heroine) return true;
  heroine->SetAction(kAskingPose);
  ShowSpeakerIfHigh(runner, heroine);
  runner.ShowMessageWindow(&runner.Windows().message);
  runner.Windows().message.Speak(texts::area_exit::LEAVE_QUESTION, *heroine, MessageWindow::kNoKeyWait);
  runner.RunFrames();
  const bool yes = runner.AskYesNo(EventRunner::kQuestionTop) == ResultCode::kYes;
  runner.ShowMessageWindow(nullptr);
  heroine->StandFacing(1);
  // The exit is already pending when the question is asked, so yes needs no action and only no has
  // to clear it.
  if (!yes) StayHere();
  return yes;
}

void EndChapter(EventRunner& runner, FlagId stageFlag) {
  // A counter at 1 becomes 2; each call adds one, so it must run once per chapter.
  runner.SetFlag(flags::kChapter, runner.GetFlag(flags::kChapter) + 1, 0);
  runner.MarkFlagDone(stageFlag);
  gg.RequestTransition(0, kTeacherHouse, 0, core::TransitionKind::kClearStage);
}

}  // namespace steps
