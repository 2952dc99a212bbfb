// The scene director's object: every scripted or staged moment of the game runs through it. It
// is made once at start-up (gg.g_EventRunner) and holds no scene between two plays, except the
// story's event flags and their kept values, which live across scenes and are cleared by the
// game session. Screens with state of their own are classes beside it, over its window, menu and
// primitives: scene/title/title_picture.h (owned here), scene/shop/shop_visit.h, scene/shop/inn.h,
// scene/title/settings_menu.h and scene/keys/rebinding_screen.h (made by whoever opens them).
#pragma once
#include <cstdint>

#include "platform/win_types.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/event_flags.h"
#include "scene/events/scene_kinds.h"
#include "scene/events/scene_services.h"
#include "scene/events/wait_state.h"
#include "scene/windows/choice_menu.h"
#include "scene/windows/message_window.h"

class Entity;
class Character;
namespace diary {
enum class Mode : int32_t;
}
class SceneScreen;
class MidiTrack;
struct ActorCommandSlot;

// A palette fade under way (StartPaletteFade): from source to target over steps steps, the
// entries first..last.
struct PaletteFade {
  int32_t active = 0;
  const PALETTEENTRY* source = nullptr;
  const PALETTEENTRY* target = nullptr;
  int16_t step = 0;
  int16_t steps = 0;
  int16_t first = 0, last = 0;
};

class EventRunner {
 public:
  EventRunner() = default;
  EventRunner(const EventRunner&) = delete;
  EventRunner& operator=(const EventRunner&) = delete;

  // Flags: ids 0-511; other ids read 0 and write nothing.
  void ClearFlags(int32_t clearKept) { eventFlags_.Clear(clearKept); }
  void SetFlag(FlagId id, int32_t value, int32_t keep) { eventFlags_.Set(FlagNumber(id), value, keep); }
  int32_t GetFlag(FlagId id) const { return eventFlags_.Get(FlagNumber(id)); }
  void MarkFlagOpen(FlagId id) { eventFlags_.MarkOpen(FlagNumber(id)); }
  void MarkFlagDone(FlagId id) { eventFlags_.MarkDone(FlagNumber(id)); }
  void ApplyKeptFlags() { eventFlags_.ApplyKept(); }

  // Plays one scene of that kind to its end inside the caller's logic step and returns its
  // result. A touch or switch scene asked for while a scene plays waits in a queue and plays
  // after the outer scene, before its caller resumes (its result is then dropped); a queued
  // scene is dropped when the area changed before it could play.
  ResultCode PlayScene(SceneKind kind, Entity* argument);
  // True while a queued scene still needs this entity: its pool slot must not be reused.
  bool IsReservedForScene(const Entity* entity) const;
  int32_t QueuedSceneCount() const { return queuedCount_; }

  // Runs game passes until the current wait ends; leaves the wait state kNone and the input
  // cool-down at 60.
  void RunFrames();
  // 1 when Enter, Space or the bound examine key or button went down in this step's events;
  // with includeHeldSkip also while the bound message-skip key or button is held.
  int32_t IsAdvancePressed(int32_t includeHeldSkip) const;

  // Actor orders: a new order for an actor replaces its old one; a full table drops it.
  void QueueActorCommand(ActorCommand command, Entity* actor);
  void QueueActorMove(ActorCommand command, Entity* actor, int32_t x, int32_t y, int32_t facing, Entity* reference);
  // The actor's move order carried out one world step at a time, for at most maxSteps logic
  // steps: an actor that cannot make the move (a wall, a counter, a floor out of reach) is then
  // put at the place, facing that way, instead of holding the scene for ever.
  void MoveActorWithin(ActorCommand command, Entity& actor, int32_t x, int32_t y, int32_t facing, int32_t maxSteps);
  void StepActorCommand(ActorCommandSlot* slot);

  // Script primitives; each sets the wait state it names (see the scene conventions).
  void ShowMessageWindow(MessageWindow* window);
  // A notice or narration: the text in the runner's window at its fixed place, no speaker, no
  // name plate, no blip, typed at the message speed; returns once it has been read (the advance
  // input after it is typed out).
  void ShowNotice(const char* text);
  void ShowChoiceMenu(ChoiceMenu* menu);
  // A question on the runner's own menu, filled by the caller (Windows().menu.Init, then AddChoice or
  // AddItem per row): shows it, runs frames until a row is confirmed, closes the menu and returns
  // the row's value. A message window shown before keeps its line on screen as the question.
  int32_t AskChoice();
  // The rows yes (ResultCode::kYes) and no (ResultCode::kNo) under a window top at top (kQuestionTop as a
  // rule).
  ResultCode AskYesNo(int32_t top);
  // Where a question's rows stand: under the message window.
  static constexpr int32_t kQuestionTop = 240;
  // A menu's caption: the runner's window at its fixed place with the plate as its title, the
  // rows' descriptions typed under it; and every window and menu closed again.
  void OpenMenuCaption(const char* plate, COLORREF colour);
  // The caption is two lines under a name plate from y 16 (136 pixels high, to 152); a menu under
  // it starts at kBelowCaption, so that a description's second line is never under the menu's
  // frame. The longest list there (eleven settings of 24 pixels) then ends at 468 of 480.
  static constexpr int32_t kCaptionTop = 16, kBelowCaption = 156;
  void CloseSceneWindows();
  void WaitFrames(int32_t steps);
  // A wait of n frames ends in its n-th step before the world moves: two frames are one step of
  // it.
  static constexpr int32_t kFramesPerWorldStep = 2;
  // Runs frames with the screen stepped and drawn over the world until it closes.
  void RunScreen(SceneScreen& screen);
  void FadeInFromGrey(uint8_t level, int16_t steps, int32_t wide);
  void FadeOutToGrey(uint8_t level, int16_t steps, int32_t wide);
  void StartPaletteFade(const PALETTEENTRY* from, const PALETTEENTRY* to, int16_t steps, uint8_t first, uint8_t last);
  const PaletteFade& Fade() const { return fade_; }
  // The logic step's length while a scene runs frames (9 ms; the slow scenes 18), whether the
  // letterbox bars are wanted in, and whether the pass draws a black screen instead of the world.
  int32_t StepLengthMs() const { return stepLengthMs_; }
  int32_t LetterboxWanted() const { return letterboxWanted_; }
  int32_t BlackScreen() const { return blackScreen_; }
  void ScrollCameraTo(int32_t x, int32_t y, int32_t stepX, int32_t stepY, int32_t clamp);
  void PanCameraToActor(Entity* actor, int32_t xOffset, int32_t snap);
  void SetCameraMode(CameraMode mode);
  void ShakeCamera(int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax, int32_t swings, int32_t speedX,
                   int32_t speedY);
  void ShowLetterbox(int32_t instant);
  void HideLetterbox(int32_t instant);

  // Door groups: opens the door with that id here, or marks it open elsewhere in the area
  // group; with announce the player is told. The switch of the playing scene opens its group once
  // no other switch of the group is left.
  void OpenDoorGroup(int32_t doorId, int32_t announce);
  void TryOpenDoorBySwitches(int32_t announce);

  // The opening of talk, touch and switch scripts: every companion that is out is sent back
  // beside the heroine. The orders are carried out only while the script runs frames; a script
  // that runs none leaves them to be dropped by the next scene.
  void RegroupCompanions();

  // Area changes inside a scene. An id that is not in the catalogue keeps the current area.
  // Both drop every actor order: the actors given them have left the world.
  void WarpToArea(int32_t areaId, int32_t createHeroine, int32_t entrance);
  void UnloadCurrentArea();
  void ForgetActorOrders();
  void FadeInArea(int32_t switchMusic);
  void StartSceneMusic(MidiTrack* track, int32_t poll);
  // The camera back on the heroine, her fanfare pose, the boss-defeated jingle (the boss tune
  // from its fanfare on, once) and one notice; returns 0.
  int32_t RunBossDefeatedFanfare(const char* text);

  // The director's own scenes; the story's kinds (talk, area entry and exit, touch, switch,
  // ending) are asked of the registered scripts (scene/events/scene_scripts.h).
  ResultCode RunTitleMenu();
  ResultCode RunGameOverScene();
  ResultCode RunTimeUpScene();
  int32_t RunFadeOutScene();
  int32_t RunStageClearScene();
  int32_t RunPrologueScene();
  // The notice that there is no saved game to start from (none there, or one that does not
  // load) over a black, frozen screen.
  int32_t RunNoSaveDataScene();

  // The road out of the home town: the opened stages on the menu. A chosen stage writes the
  // town save and leaves the request for its first area; leaving the menu leaves none.
  void RunStageSelect();

  // The title screen and the diaries. ChooseDiarySlot (by the list's mode) returns the slot
  // chosen (an existing diary only once its overwrite was agreed to) or 0; WriteDiary is the
  // diary desk. The title picture animates while the overlay is SceneOverlay::kTitlePicture and its
  // idle countdown ends the title's waits.
  int32_t ChooseDiarySlot(diary::Mode mode);
  void WriteDiary();

  // The director's state, by what it serves (scene/events/scene_services.h): the windows a scene
  // speaks and asks through, how the world is shown meanwhile, and the scene being played.
  SceneWindows& Windows() { return windows_; }
  const SceneWindows& Windows() const { return windows_; }
  SceneStaging& Staging() { return staging_; }
  const SceneStaging& Staging() const { return staging_; }
  ScenePlaying& Playing() { return playing_; }
  const ScenePlaying& Playing() const { return playing_; }
  // The story's event flags as they stand (the save writes them out).
  const EventFlags& Flags() const { return eventFlags_; }

 private:
  struct QueuedScene {
    SceneKind kind{};
    Entity* argument = nullptr;
    int32_t argumentId = 0;
    uint32_t areaGeneration = 0;
  };
  static constexpr int kSceneQueue = 8;
  ResultCode PlayOneScene(SceneKind kind, Entity* argument, int32_t argumentId);

  ResultCode Dispatch(SceneKind kind, int32_t argumentId);
  // One logic step of a wait; true when the wait ended in it.
  bool RunOneStep();
  void DrawPass();
  void StepCamera();
  bool StepFade();
  bool StepTally();

  SceneStaging staging_;
  SceneWindows windows_;
  ScenePlaying playing_;
  EventFlags eventFlags_;
  int32_t sceneDepth_ = 0;
  // WaitFrames' countdown, the actor the camera follows with its offset, and the palette fade:
  // stepped by the frame routine only.
  int32_t frameCountdown_ = 0;
  int32_t frameCountdownActive_ = 0;
  Entity* cameraActor_ = nullptr;
  int32_t cameraXOffset_ = 0;
  PaletteFade fade_;
  int32_t stepLengthMs_ = 9;
  int32_t letterboxWanted_ = 0;
  int32_t blackScreen_ = 0;
  QueuedScene queue_[kSceneQueue];
  int32_t queuedCount_ = 0;
};

// Every actor of the riders list: command words cleared and no damage taken while a scene plays.
void ProtectEntitiesForScene();
