// The spirits as the story scenes meet them: their kinds, calling one into a scene and sending
// it off again, and the notices of a spirit joining the heroine.
#pragma once
#include <cstdint>

#include "actors/companion.h"
#include "core/progress_record.h"
class EventRunner;

namespace story {

// The spirit kinds are the progress record's.
using core::kEarthSpirit;
using core::kFireSpirit;
using core::kWaterSpirit;
using core::kWindSpirit;
using core::kDarkSpirit;

// Which way a called spirit looks.
enum class Facing : int32_t {
  kHer,     // toward the heroine
  kHerWay,  // the way she looks
};

// A spirit called into a scene: the companion (null when she does not own the spirit, or it
// could not come), and whether the scene made it.
struct CalledSpirit {
  Companion* spirit = nullptr;
  bool made = false;
};

// The spirit at an offset from the heroine (ahead by her facing, behind when negative; a negative
// dy is above her): a new one fades in where it stands, kept inside the room, and is waited for;
// one already out walks over. Null spirit when she has no such spirit or no companion record is
// left for it.
CalledSpirit CallSpirit(EventRunner& runner, int32_t kind, int32_t ahead, int32_t dy, Facing facing);
// The same, ending with the given facing (0 left, 1 right).
CalledSpirit CallSpirit(EventRunner& runner, int32_t kind, int32_t ahead, int32_t dy, int32_t facing);
// The spirit set on its way as CallSpirit does, without running frames, so that several come at
// once; the caller waits for the orders.
CalledSpirit SummonSpirit(EventRunner& runner, int32_t kind, int32_t ahead, int32_t dy, Facing facing);
// A spirit of the scene's own, owned by nobody (it stands for one that has not joined her yet),
// made in the first free companion record at a place kept inside the room, taking that action;
// null when the pool has no record left (the scene then leaves its lines and moves out).
Companion* MakeSceneSpirit(int32_t kind, int32_t x, int32_t y, int32_t facing, CompanionAction action);
// At the end of the scene a spirit the scene called up rises away; one that was out stays.
void SendAway(const CalledSpirit& called);

// A notice read to its end, the window closed after it.
void Announce(EventRunner& runner, const char* notice);

}  // namespace story
