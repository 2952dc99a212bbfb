// The scene director's object: every scripted or staged moment of the game runs through it. It
// is made once at start-up (gg.g_EventRunner) and holds no scene between two plays, except the
// story's event flags and their kept values, which live across scenes and are cleared by the
// game session.
#pragma once
#include <cstdint>

#include "platform/win_types.h"
#include "scene/actor_command_slot.h"
#include "scene/event_flags.h"
#include "scene/scene_kinds.h"

class Entity;
class Surface;
class KeyConfigScreen;
class MessageWindow;
class ChoiceMenu;

class EventRunner {
 public:
  EventRunner() = default;
  EventRunner(const EventRunner&) = delete;
  EventRunner& operator=(const EventRunner&) = delete;

  // Flags: ids 0-511; other ids read 0 and write nothing.
  void ClearFlags(int32_t clearKept) { eventFlags.Clear(clearKept); }
  void SetFlag(int32_t id, int32_t value, int32_t keep) { eventFlags.Set(id, value, keep); }
  int32_t GetFlag(int32_t id) const { return eventFlags.Get(id); }
  void MarkFlagOpen(int32_t id) { eventFlags.MarkOpen(id); }
  void MarkFlagDone(int32_t id) { eventFlags.MarkDone(id); }
  void ApplyKeptFlags() { eventFlags.ApplyKept(); }

  int32_t selectedDiarySlot = 0;
  int32_t waitState = 0;  // 0: nothing to wait for
  int32_t cameraMode = CAMERA_STILL;
  Entity* sceneArgument = nullptr;  // the entity talked to, touched or switched; null otherwise
  // The embedded message window and choice menu come with the dialogue code.
  int32_t stepLengthMs = 9;
  int32_t sceneKind = 0;
  int32_t musicPoll = 0;
  int32_t overlay = 0;  // 0 none, 1 title picture, 3 staff roll
  int32_t letterboxWanted = 0;
  int32_t letterboxAmount = 0;  // 0..1000
  int32_t staffRollScroll = 0;  // tenths of a pixel
  int32_t staffRollRow = 0;
  int16_t titlePulseDirection = 0;  // 0 rising, 1 falling
  int32_t titlePulse = 0;           // 0..160
  int32_t titleSlide = 0;           // -256..0 pixels
  int32_t titlePieceX = 0, titlePieceY = 0;
  int32_t titlePieceSpeed = 0;
  int32_t titlePhase = 0;  // 0..4
  int32_t titlePhaseCountdown = 0;
  int32_t titleIdleCountdown = 0;
  Surface* titlePicture = nullptr;  // made and freed by the title menu
  ActorCommandSlot actorCommands[kActorCommandSlots];
  uint32_t deadline = 0;  // millisecond tick
  int32_t frameCountdown = 0;
  int32_t frameCountdownActive = 0;
  MessageWindow* activeMessageWindow = nullptr;
  ChoiceMenu* activeChoiceMenu = nullptr;
  // The embedded loading caption comes with the scene music code.
  int32_t captionShown = 0;
  int32_t worldMode = WORLD_RUN;
  int32_t hudHidden = 0;
  int32_t blackScreen = 0;
  Entity* cameraActor = nullptr;
  int32_t cameraXOffset = 0;
  int32_t fadeActive = 0;
  PALETTEENTRY fadeScratch[256] = {};
  const PALETTEENTRY* fadeTarget = nullptr;
  const PALETTEENTRY* fadeSource = nullptr;
  int16_t fadeStep = 0;
  int16_t fadeSteps = 0;
  int16_t fadeFirst = 0, fadeLast = 0;
  EventFlags eventFlags;
  int32_t skippable = 0;
  int32_t skipRequested = 0;
  KeyConfigScreen* keyConfigScreen = nullptr;
};
