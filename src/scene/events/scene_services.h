// The director's state, grouped by what it serves. The director owns one of each; the scene
// files, the scripts, the play loop and the tests reach them through its Windows(), Staging()
// and Playing() (scene/events/event_runner.h), and its flags through its flag calls.
#pragma once
#include <cstdint>

#include "platform/win_types.h"
#include "render/screen_text_slot.h"
#include "scene/events/actor_command_slot.h"
#include "scene/events/scene_kinds.h"
#include "scene/events/wait_state.h"
#include "scene/title/title_picture.h"
#include "scene/windows/choice_menu.h"
#include "scene/windows/message_window.h"

class Entity;
class SceneScreen;

// What a scene speaks and asks through: the one window of every conversation, narration and
// notice, the one menu of every question, which of them is shown, and the screen RunScreen
// waits on.
struct SceneWindows {
  MessageWindow message;
  MessageWindow* shownMessage = nullptr;
  ChoiceMenu menu;
  ChoiceMenu* shownMenu = nullptr;
  SceneScreen* screen = nullptr;
};

// How the world is shown while a scene plays: the camera's mode, the overlay and the letterbox
// over it, the head-up display hidden or not, whether the world runs, and the pictures of the
// title, the staff roll and the loading caption.
struct SceneStaging {
  CameraMode cameraMode = CameraMode::kStill;
  SceneOverlay overlay = SceneOverlay::kNone;
  int32_t letterboxAmount = 0;            // 0..1000
  int32_t staffRollScroll = 0;            // tenths of a pixel
  int32_t staffRollRow = 0;
  TitlePicture titlePicture;
  // The embedded loading caption comes with the scene music code.
  int32_t captionShown = 0;
  SceneWorldMode worldMode = SceneWorldMode::kRun;
  int32_t hudHidden = 0;
  PALETTEENTRY fadeScratch[256] = {};  // a palette a script builds to fade from or to
  ScreenTextSlot loadingCaption;       // "NOW LOADING ..." while the tune of a new area is prepared
};

// The scene being played: what it was asked for, what it waits on, whether it may be cut short,
// the orders its actors carry out, and the diary the title chose.
struct ScenePlaying {
  WaitState waitState = WaitState::kNone;
  Entity* sceneArgument = nullptr;  // the entity talked to, touched or switched; null otherwise
  SceneKind sceneKind{};  // none before the first scene
  int32_t musicPoll = 0;
  uint32_t deadline = 0;  // millisecond tick
  int32_t skippable = 0;
  int32_t skipRequested = 0;
  ActorCommandSlot actorCommands[kActorCommandSlots];
  int32_t selectedDiarySlot = 0;
};
