// The steps the story's scenes are made of, beyond the director's primitives: bringing a room in,
// setting up its boss, moving actors inside the room, lines with a speaker, and what leaving a
// place does to the story.
#pragma once
#include <cstdint>
#include <span>

#include "core/flag_id.h"
#include "scene/events/actor_command_slot.h"
#include "world/character_kind.h"

class Character;
class EventRunner;
class Entity;

namespace steps {

// The exit number of a place's way out to the wider world (a village's gate, the road out of
// town), as the maps number it.
inline constexpr int32_t kOuterExit = 99;
// Where the end of a chapter sends her.
inline constexpr int32_t kTeacherHouse = 900101;

// The area fades in with its own tune: the entry of a room with nothing to tell.
void EnterPlainly(EventRunner& runner);
// Takes the character placed under that id out of the area; an absent id is skipped.
void RemoveById(int32_t id);
// The stage time stands still in the rooms where the heroine rests, and runs again as she leaves.
void StopStageTimer();
void RunStageTimer();
// The area's own tune from its beginning, looping.
void StartAreaTune();
// A scene's tune of its music slot, looping; and the music stopped with that tune released.
void StartSceneTune(int32_t slot);
void EndSceneTune(int32_t slot);
// Exactly one step of the world, for scenes that watch something step by step.
void StepWorldOnce(EventRunner& runner);
// One line over the speaker with its own name plate (or the plate given), colour and voice, in a
// thought balloon if asked; waits until it is read. Without a speaker it is narration.
void Line(EventRunner& runner, Entity* speaker, const char* text, const char* plate = nullptr, bool thought = false);
// When the speaker stands above the view, the camera climbs until the speaker can be seen.
void ShowSpeakerIfHigh(EventRunner& runner, const Entity* speaker);

// The camera glides (step tenths a step, kept on the map) to the view whose middle stands dx
// from the actor's middle, its top at viewY, and the scene waits until it is there: a scene's
// look round is made from wherever she stands on the map.
void ViewAround(EventRunner& runner, const Entity& actor, int32_t dx, int32_t viewY, int32_t step);

// A place pulled inside the current room, the actor's box above its bottom row of cells.
void KeepInRoom(const Entity& actor, int32_t& x, int32_t& y);
// The actor's move order to a place kept inside the room, then facing that way, waited for at most
// kMoveIntoSteps logic steps; an actor still on its way then is put there.
inline constexpr int32_t kMoveIntoSteps = 600;
void MoveInto(EventRunner& runner, ActorCommand command, Entity& actor, int32_t x, int32_t y, int32_t facing);

// The boss of a boss room, silent and unhurt while the entry plays: the map's own when it places
// one, else a new one, kept inside the room; the room then comes in without its tune. Null when
// no character could be made.
Character* SetUpBoss(EventRunner& runner, chars::Kind kind, int32_t x, int32_t y);
// An item (a heart or a magic refill, world/item_kinds.h) that falls into a boss room once the
// boss's hit points drop to that share.
struct BossTrigger {
  int32_t item, x, y, hpPercent;
};
void AddBossTriggers(std::span<const BossTrigger> triggers);
// The boss tune and the camera framing the heroine with the boss until it is gone.
void StartBossFight();

// The pending exit is dropped: she stays where she stands.
void StayHere();
// "Leave this place?" asked by the heroine; no keeps her here. True for yes.
bool AskLeaveArea(EventRunner& runner);
// The end of a chapter: the chapter counter rises, the stage is done, and she is sent back to
// the teacher's house.
void EndChapter(EventRunner& runner, FlagId stageFlag);

}  // namespace steps
