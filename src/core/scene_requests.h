// What the world, the actors and the heroine's commands may ask of the scene director, and all
// they may read of it. Everything below answers as if nothing were scripted when no director
// is registered or made (tools and tests that run the world alone), so callers need no check of
// their own.
#pragma once
#include <cstdint>

#include "core/flag_id.h"

class Entity;

// What the scene floor answers. Every call answers as if nothing were scripted here; the scene
// director's answers are registered at start-up (scene/events/director_requests.h), and a test
// that runs the world alone may give a handler of its own for the touch and switch scenes.
class SceneRequestHandler {
 public:
  virtual ~SceneRequestHandler() = default;
  // The scene to its end inside the caller's logic step; its result (0 without a director).
  virtual int32_t TouchScene(Entity* /*item*/) { return 0; }
  virtual int32_t SwitchScene(Entity* /*source*/) { return 0; }
  virtual bool TalkScene(Entity* /*target*/) { return false; }
  virtual bool IsReservedForScene(const Entity* /*entity*/) { return false; }
  virtual int32_t EventFlag(FlagId /*id*/) { return 0; }
  virtual void RestoreEventFlags(const int32_t* /*flags*/, int32_t /*count*/) {}
};
// The director's answers to every request (null: nothing scripted).
void SetSceneDirector(SceneRequestHandler* director);
// Never null: who plays the touch and switch scenes, the director unless SetSceneHandler gave
// another; null puts the director back.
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
int32_t GetEventFlag(FlagId id);
// Puts every event flag to the values of a loaded game (nothing without a director).
void RestoreEventFlags(const int32_t* flags, int32_t count);
