// The rival witch's story in the labyrinth's last room: its scenes and the people in them (the
// heroine's friend, the rival witch, the dark spirit that serves her, her own teacher).
#pragma once
#include <cstdint>

#include "scene/events/actor_command_slot.h"

class Character;
class Companion;
class Entity;
class EventRunner;

namespace stage5 {

inline constexpr int32_t kRivalId = 5001, kFriend = 50603;

// The meeting with her before the first fight, the quick set-up of every retry, and the rescue
// of her friend after the fight.
void RivalMeeting(EventRunner& runner);
void RivalQuickSetUp(EventRunner& runner);
void RivalRescue(EventRunner& runner);

// The rival witch made for a scene: unhurt, the room's boss, named. Null when no character record
// is left.
Character* SpawnRival(int32_t x, int32_t y, const char* name);
// Her dark spirit, following her; null when no companion record is left.
Companion* SetUpDarkSpirit(Character* mistress, int32_t x, int32_t y, int32_t facing);
// One of the sound lists of an arrival or a flight, played where the actor is.
void PlaySoundAt(Entity* actor, int32_t soundSlot, int32_t pitch);
// An actor's order, waited for; nothing without the actor.
void Order(EventRunner& runner, ActorCommand command, Entity* actor, int32_t x, int32_t y, int32_t facing,
           Entity* reference);
void Pause(EventRunner& runner, int32_t steps);
void Turn(Entity* who);
// Her friend, held up in the air over the room's floor as the rival witch's captive (the room's
// placement puts her on the floor); null when she is not in the room.
Character* HangFriend();
// The music stopped, the view put at that place, no HUD, the letterbox at once and the room
// brought in from black.
void OpenOnRoom(EventRunner& runner, int32_t viewX, int32_t viewY);

}  // namespace stage5
