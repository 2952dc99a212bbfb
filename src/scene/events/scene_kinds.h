// The small integer spaces shared by the scene director, the play loop and the title loop. They
// stay plain enumerations with fixed numbers: maps, saved games and the story scripts give them
// as numbers, and the title menu's rows carry the result codes as their values.
#pragma once
#include <cstdint>

// What EventRunner::PlayScene plays; any number outside the list plays nothing and gives 0.
enum SceneKind : int32_t {
  SCENE_GAME_OVER = 1,     // the retry question after the last heart or a give-up
  SCENE_TIME_UP = 2,       // the retry question when the stage timer ran out
  SCENE_NONE = 3,          // plays nothing
  SCENE_FADE_OUT = 4,      // the fade to black before the play loop acts on an exit
  SCENE_TALK = 5,          // the conversation of the examined entity
  SCENE_AREA_ENTRY = 6,    // the area's entry script, once it is loaded
  SCENE_AREA_EXIT = 7,     // the area's exit script; may change or cancel the pending exit
  SCENE_STAGE_CLEAR = 8,   // the stage-clear tally
  SCENE_TITLE_MENU = 9,    // the title screen and its menu
  SCENE_PROLOGUE = 10,     // the story's opening before a new game
  SCENE_TOUCH = 11,        // what an item picked up or a character defeated starts
  SCENE_SWITCH = 12,       // what a torch or brazier relit by the fire spirit starts
  SCENE_ENDING = 14,       // the ending and the staff roll
  SCENE_NO_SAVE_DATA = 15, // the notice that there is no saved game to start from (none, or one that does not load)
};

// What scenes, menus and the play loop's keys give back.
enum ResultCode : int32_t {
  RESULT_NEW_GAME = 101,          // title: start a new game
  RESULT_CONTINUE = 102,          // title: continue from the automatic save; game over: retry
  RESULT_LOAD_DIARY = 103,        // title: load the diary slot chosen (the director's Playing().selectedDiarySlot)
  RESULT_COPY_TO_DIARY = 104,     // title: copy the automatic save into a diary (handled inside the menu)
  RESULT_SETTINGS = 105,          // title: the settings menu (handled inside the menu)
  RESULT_QUIT = 106,              // title: quit; game over: back to the title; menus: the way back
  RESULT_TALK_NOT_HANDLED = 107,  // talk: the entity has no conversation
  RESULT_YES = 108,               // the yes row of a question
  RESULT_NO = 109,                // the no row of a question
  RESULT_NOT_AT_COUNTER = 110,    // inn: the heroine stands away from the keeper's counter
  RESULT_PAUSE = 111,             // system key: pause
  RESULT_QUIT_KEY = 112,          // system key: leave the game
  RESULT_GIVE_UP = 113,           // system key: give up the stage
  RESULT_DEMO = 114,              // title: the menu waited untouched; the demonstration plays
  RESULT_INN_DECLINED = 117,      // inn: she does not stay
  RESULT_INN_ACCEPTED = 118,      // inn: she stays and has the money
  RESULT_AT_COUNTER = 119,        // inn: she stands at the keeper's counter
  RESULT_OTHER_FLOOR = 120,       // inn: she stands on another floor than the keeper
  RESULT_INN_TOO_POOR = 121,      // inn: she would stay but has not the money
};

// How the frame routine moves the camera during a scene.
enum CameraMode : int32_t {
  CAMERA_STILL = 0,           // left where it is
  CAMERA_TO_TARGET = 1,       // glides to the target the script set
  CAMERA_FOLLOW_HEROINE = 2,  // follows the heroine as in play
  CAMERA_GLIDE_TO_ACTOR = 3,  // glides to centre the camera actor
  CAMERA_SNAP_TO_ACTOR = 4,   // jumps to centre the camera actor
};

// What the frame routine steps and draws over the world besides the windows.
enum SceneOverlay : int32_t {
  OVERLAY_NONE = 0,           // nothing
  OVERLAY_TITLE_PICTURE = 1,  // the title picture, with its idle countdown and F2
  OVERLAY_STAFF_ROLL = 3,     // the ending's staff roll (the message window keeps clear of it)
};

// What of the world runs while a scene waits.
enum SceneWorldMode : int32_t {
  WORLD_RUN = 0,         // the world steps as in play (characters by the scene's orders)
  WORLD_FROZEN = 1,      // nothing steps
  WORLD_TEXTS_ONLY = 2,  // only the screen texts step
};
