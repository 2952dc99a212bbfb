// The player's commands: what this step's keys and buttons (core/step_input.h) mean in play (the
// heroine's command words, the examine key, the system keys) or in a demonstration.
#pragma once
#include <cstdint>

#include "core/step_input.h"
#include "scene/events/scene_kinds.h"

class Player;
class Entity;
class Companion;

namespace play {

// kPause, kQuitKey (F9), kGiveUp (F8), kDemo (F2) or kNone; reads this step's events first.
ResultCode ReadSystemKeys();
// The heroine's command words from live input; the examine key may start a talk or take an exit.
void ReadInput(Player& player);
// 1 when the examine key acted on the target (a talk was held or an exit taken).
int32_t TryExamine(Player& player, Entity& target);
// The next recorded record of a demonstration; kQuit at the end or on a confirm key, else kNone.
ResultCode ReplayStep(Player& player);
// The spirit key's request or selection move.
void SpiritRequest(Player& player);

}  // namespace play
