// What the world, the actors and the heroine's commands may ask of the scene director, and all
// they may read of it. Everything below answers as if nothing were scripted when no director
// exists (tools and tests that run the world alone), so callers need no check of their own.
#pragma once
#include <cstdint>

class Entity;

// Who plays the touch and switch scenes the world asks for: the scene director, unless a test
// that runs the world alone gives a handler of its own.
class SceneRequestHandler {
 public:
  virtual ~SceneRequestHandler() = default;
  // The scene to its end inside the caller's logic step; its result (0 without a director).
  virtual int32_t TouchScene(Entity* item);
  virtual int32_t SwitchScene(Entity* source);
};
// Never null: the director's handler until SetSceneHandler gives another; null puts it back.
SceneRequestHandler& SceneHandler();
void SetSceneHandler(SceneRequestHandler* handler);

// Plays the touch scene of a picked-up item or a defeated character, through the handler.
int32_t PlayTouchScene(Entity* item);
// Plays the switch scene of a torch a spirit lit, like PlayTouchScene.
int32_t PlaySwitchScene(Entity* source);

// Plays the talk scene of the character the heroine faces; false when it has nothing to say
// (the key then does what it does elsewhere) or there is no director.
bool PlayTalkScene(Entity* target);

// True while a queued scene still waits to be played on that entity, so that its slot is not
// taken for another.
bool IsReservedForScene(const Entity* entity);

// The value of one event flag of the story (0 for an id outside the catalogue).
int32_t GetEventFlag(int32_t id);
// Puts every event flag to the values of a loaded game (nothing without a director).
void RestoreEventFlags(const int32_t* flags, int32_t count);
