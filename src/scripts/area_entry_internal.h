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

}  // namespace entry
