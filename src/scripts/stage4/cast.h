// The people of the later stages' scenes: spirits called to the heroine's side for a scene and
// sent away after it, the three goblins with their plates and voices, the scenes' own tunes, and
// the moves and marks several actors make at once. Every step leaves out an actor that is not
// there, so a scene plays on with whoever is present.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>

class Character;
class Companion;
class Entity;
class EventRunner;

namespace cast {

// Which way a called spirit looks.
enum class Facing : int32_t {
  TowardHer = 0,  // the opposite of her facing: a spirit ahead of her looks at her
  HerWay = 1,     // her own facing
};

// A spirit in the scene: made for it (and so sent away after it), or already out beside her.
struct Called {
  Companion* spirit = nullptr;
  bool made = false;
};

// The spirit of that kind comes to a place `ahead` of her (negative: behind, by her facing) and
// `above` her (negative: below): a new one appears there, one already out walks over. Nothing
// when she has no such spirit. The caller runs the frames, so that several come at once.
Called CallSpirit(EventRunner& runner, int32_t kind, int32_t ahead, int32_t above, Facing facing);
// CallSpirit and the frames it takes.
Called CallSpiritAndWait(EventRunner& runner, int32_t kind, int32_t ahead, int32_t above, Facing facing);
// A spirit made for the scene rises and leaves; one that was out stays with her.
void SendAway(const Called& called);

// The three goblins of the map under those ids, each with their plate, colour and voice (their
// marker offsets kept); an absent one is null.
using Goblins = std::array<Character*, 3>;
Goblins FindGoblins(int32_t first, int32_t second, int32_t third);
void NameGoblin(Entity* goblin, int which);

// A scene's own tune from music slot `slot`, looping, after the current one stops; nothing plays
// in the demonstration without music. EndTune stops it and releases its data.
void StartTune(int32_t slot);
void EndTune(int32_t slot);

// A line of the speaker under another plate (its own colour and voice); nothing without it.
void SayAs(EventRunner& runner, Entity* speaker, const char* plate, const char* text);
// The actor looks that way (0 left, 1 right); nothing without it.
void Face(Entity* actor, int32_t facing);
// The message window closed before moves and pauses.
void CloseWindow(EventRunner& runner);
// The same mark over every actor given, waited out together.
void PlayMarks(EventRunner& runner, std::initializer_list<Entity*> actors, int32_t mark);
// A mark over the actor for the next lines (nothing without the actor); Drop takes it away.
void HoldMark(Entity* actor, int32_t mark);
void DropMark(Entity* actor);
// The actor's move order (walk, run) to a place, facing that way at the end; nothing without it.
void Order(EventRunner& runner, int32_t command, Entity* actor, int32_t x, int32_t y, int32_t facing);
// The frames until every order given has been carried out, or `maxSteps` logic steps at most:
// an actor still on its way then is put at its place.
inline constexpr int32_t kMoveSteps = 600;
void WaitForOrders(EventRunner& runner, int32_t maxSteps = kMoveSteps);

}  // namespace cast
