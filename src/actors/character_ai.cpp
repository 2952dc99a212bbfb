// The stage behaviour of play: each step an enemy decides where to walk or fly and when to turn,
// jump, hide or attack, by writing its command words and starting its action states.
#include "actors/character.h"
#include "actors/character_internal.h"

void Character::UpdateAi() {}
