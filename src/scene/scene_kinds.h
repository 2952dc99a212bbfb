// The small integer spaces shared by the scene director, the play loop and the title loop.
#pragma once
#include <cstdint>

enum SceneKind : int32_t {
  SCENE_GAME_OVER = 1,
  SCENE_TIME_UP = 2,
  SCENE_NONE = 3,
  SCENE_FADE_OUT = 4,
  SCENE_TALK = 5,
  SCENE_AREA_ENTRY = 6,
  SCENE_AREA_EXIT = 7,
  SCENE_STAGE_CLEAR = 8,
  SCENE_TITLE_MENU = 9,
  SCENE_PROLOGUE = 10,
  SCENE_TOUCH = 11,
  SCENE_SWITCH = 12,
  SCENE_ENDING = 14,
  SCENE_NO_SAVE_DATA = 15,
};

enum ResultCode : int32_t {
  RESULT_NEW_GAME = 101,
  RESULT_CONTINUE = 102,
  RESULT_LOAD_DIARY = 103,
  RESULT_COPY_TO_DIARY = 104,
  RESULT_SETTINGS = 105,
  RESULT_QUIT = 106,
  RESULT_TALK_NOT_HANDLED = 107,
  RESULT_YES = 108,
  RESULT_NO = 109,
  RESULT_NOT_AT_COUNTER = 110,
  RESULT_PAUSE = 111,
  RESULT_QUIT_KEY = 112,
  RESULT_GIVE_UP = 113,
  RESULT_DEMO = 114,
  RESULT_INN_DECLINED = 117,
  RESULT_INN_ACCEPTED = 118,
  RESULT_AT_COUNTER = 119,
  RESULT_OTHER_FLOOR = 120,
  RESULT_INN_TOO_POOR = 121,
};

// How the frame routine moves the camera during a scene.
enum CameraMode : int32_t {
  CAMERA_STILL = 0,
  CAMERA_TO_TARGET = 1,
  CAMERA_FOLLOW_HEROINE = 2,
  CAMERA_GLIDE_TO_ACTOR = 3,
  CAMERA_SNAP_TO_ACTOR = 4,
};

enum SceneWorldMode : int32_t {
  WORLD_RUN = 0,
  WORLD_FROZEN = 1,
  WORLD_TEXTS_ONLY = 2,
};
