// The kinds shared by the scene director, the play loop and the title loop. Their numbers are
// fixed: the runner's state and transcript write them, and the title menu's and a question's rows
// carry the result codes as their values.
#pragma once
#include <cstdint>

// What EventRunner::PlayScene plays; any number outside the list plays nothing and gives
// ResultCode::kNone.
enum class SceneKind : int32_t {
  kGameOver = 1,     // the retry question after the last heart or a give-up
  kTimeUp = 2,       // the retry question when the stage timer ran out
  kNone = 3,         // plays nothing
  kFadeOut = 4,      // the fade to black before the play loop acts on an exit
  kTalk = 5,         // the conversation of the examined entity
  kAreaEntry = 6,    // the area's entry script, once it is loaded
  kAreaExit = 7,     // the area's exit script; may change or cancel the pending exit
  kStageClear = 8,   // the stage-clear tally
  kTitleMenu = 9,    // the title screen and its menu
  kPrologue = 10,    // the story's opening before a new game
  kTouch = 11,       // what an item picked up or a character defeated starts
  kSwitch = 12,      // what a torch or brazier relit by the fire spirit starts
  kEnding = 14,      // the ending and the staff roll
  kNoSaveData = 15,  // the notice that there is no saved game to start from (none, or one that
                     // does not load)
};

// What scenes, menus and the play loop's keys give back.
enum class ResultCode : int32_t {
  kNone = 0,              // nothing to act on: a scene with no answer, no system key, play goes on
  kNewGame = 101,         // title: start a new game
  kContinue = 102,        // title: continue from the automatic save; game over: retry
  kLoadDiary = 103,       // title: load the diary slot chosen (the director's Playing().selectedDiarySlot)
  kCopyToDiary = 104,     // title: copy the automatic save into a diary (handled inside the menu)
  kSettings = 105,        // title: the settings menu (handled inside the menu)
  kQuit = 106,            // title: quit; game over: back to the title; menus: the way back
  kTalkNotHandled = 107,  // talk: the entity has no conversation
  kYes = 108,             // the yes row of a question
  kNo = 109,              // the no row of a question
  kNotAtCounter = 110,    // inn: the heroine stands away from the keeper's counter
  kPause = 111,           // system key: pause
  kQuitKey = 112,         // system key: leave the game
  kGiveUp = 113,          // system key: give up the stage
  kDemo = 114,            // title: the menu waited untouched; the demonstration plays
  kInnDeclined = 117,     // inn: she does not stay
  kInnAccepted = 118,     // inn: she stays and has the money
  kAtCounter = 119,       // inn: she stands at the keeper's counter
  kOtherFloor = 120,      // inn: she stands on another floor than the keeper
  kInnTooPoor = 121,      // inn: she would stay but has not the money
};

// How the frame routine moves the camera during a scene.
enum class CameraMode : int32_t {
  kStill = 0,          // left where it is
  kToTarget = 1,       // glides to the target the script set
  kFollowHeroine = 2,  // follows the heroine as in play
  kGlideToActor = 3,   // glides to centre the camera actor
  kSnapToActor = 4,    // jumps to centre the camera actor
};

// What the frame routine steps and draws over the world besides the windows.
enum class SceneOverlay : int32_t {
  kNone = 0,          // nothing
  kTitlePicture = 1,  // the title picture, with its idle countdown and F2
  kStaffRoll = 3,     // the ending's staff roll (the message window keeps clear of it)
};

// What of the world runs while a scene waits.
enum class SceneWorldMode : int32_t {
  kRun = 0,        // the world steps as in play (characters by the scene's orders)
  kFrozen = 1,     // nothing steps
  kTextsOnly = 2,  // only the screen texts step
};

// A result code as a number and back: the rows of the title menu and of a question carry the
// codes as their values, and the play loop leaves an area with a code or a transition kind.
constexpr int32_t ToInt(ResultCode code) { return static_cast<int32_t>(code); }
constexpr ResultCode AsResult(int32_t number) { return static_cast<ResultCode>(number); }
