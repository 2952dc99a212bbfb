// What the character files share among themselves.
#pragma once
#include <cstdint>

#include "actors/character.h"
#include "actors/character_kinds.h"

class SoundList;
class SpriteSheet;

namespace chars {

// The actor sheet of a BITMAP number, read on first use; null when there is none.
SpriteSheet* ActorSheet(uint16_t bitmapId);
// The sound list of a slot, or null.
SoundList* Sound(int32_t slot);
// A positional sound from the character, at full volume with the usual fade.
void PlayNear(Character& c, int32_t slot, int32_t pitch);
void SetAnim(Character& c, Anim a);
// The character's box centre.
inline int32_t CentreX(const Character& c) { return c.x + c.width / 2; }
inline int32_t CentreY(const Character& c) { return c.y + c.height / 2; }

// The parts a boss or the shell enemy carries, attached after its own set-up.
void AttachKindParts(Character& c);

}  // namespace chars
