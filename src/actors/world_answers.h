// The actors' answers to what the world asks of them (world/world_actors.h), installed when the
// pools are made.
#pragma once
#include "world/world_actors.h"

WorldActors& ActorsAnswers();
