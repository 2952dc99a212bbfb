// The people of the later stages' scenes: spirits called to the heroine's side for a scene and
// sent away after it, the three goblins with their plates and voices, the scenes' own tunes, and
// the moves and marks several actors make at once. Every step leaves out an actor that is not
// there, so a scene plays on with whoever is present.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>

#include "scene/events/actor_command_slot.h"
#include "scripts/conversation.h"
#include "scripts/story_spirits.h"

class Character;
class Companion;
class Entity;
class EventRunner;

namespace cast {

// One of her spirits called to a place `ahead` of her (negative: behind, by her facing) and
// `above` her (negative: below), and the frames until it is there (story::CallSpirit's way,
// waited for as the cast's moves are).
story::CalledSpirit CallSpiritAndWait(EventRunner& runner, int32_t kind, int32_t ahead, int32_t above,
                                      story::Facing facing);


// The three goblins of the map under those ids, each with their plate, colour and voice (their
// marker offsets kept); an absent one is null.
using Goblins = std::array<Character*, 3>;
Goblins FindGoblins(int32_t first, int32_t second, int32_t third);
void NameGoblin(Entity* goblin, int which);
// The goblins as speakers of lines played with them as the cast in that order, and a spirit
// played after them.
inline constexpr talk::Who kGoblin1 = talk::Who::kFirst, kGoblin2 = talk::Who::kSecond,
                           kGoblin3 = talk::Who::kThird, kGoblinsSpirit = talk::Who::kFourth;

// A scene's own tune from music slot `slot`, looping, after the current one stops; nothing plays
// in the demonstration without music. EndTune stops it and releases its data.
void StartTune(int32_t slot);
void EndTune(int32_t slot);

// The actor looks that way (0 left, 1 right); nothing without it.
void Face(Entity* actor, int32_t facing);
// The actor's move order (walk, run) to a place, facing that way at the end; nothing without it.
void Order(EventRunner& runner, ActorCommand command, Entity* actor, int32_t x, int32_t y, int32_t facing);
// The frames until every order given has been carried out, or `maxSteps` logic steps at most:
// an actor still on its way then is put at its place.
inline constexpr int32_t kMoveSteps = 600;
void WaitForOrders(EventRunner& runner, int32_t maxSteps = kMoveSteps);

}  // namespace cast
