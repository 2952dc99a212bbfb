// Small helpers shared by the pieces of the area-entry script.
#pragma once
#include <cstdint>

class Character;
class EventRunner;
class Entity;

namespace entry {

// Takes the character placed under that id out of the area; an absent id is skipped.
void RemoveById(int32_t id);
// The stage time stands still in the rooms where the heroine rests.
void StopStageTimer();
// The area's own tune from its beginning, looping.
void StartAreaTune();
// One line over the speaker with its own name plate, colour and voice; waits until it is read.
void Line(EventRunner& runner, Entity* speaker, const char* text);
// When the speaker stands above the view, the camera climbs until the speaker can be seen.
void ShowSpeakerIfHigh(EventRunner& runner, const Entity* speaker);

// A place pulled inside the current room, the actor's box above its bottom row of cells.
inline constexpr int32_t kFloorCell = 320;
void KeepInRoom(const Entity& actor, int32_t& x, int32_t& y);
// The actor's move order to a place kept inside the room, then facing that way, waited for at most
// kMoveIntoSteps logic steps; an actor still on its way then is put there.
inline constexpr int32_t kMoveIntoSteps = 600;
void MoveInto(EventRunner& runner, int32_t command, Entity& actor, int32_t x, int32_t y, int32_t facing);

}  // namespace entry
