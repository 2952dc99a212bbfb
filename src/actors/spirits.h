// The spirits: their fixed slots, set-up values and the operations the scripts use to bring
// companions out without the heroine's magic.
#pragma once
#include <cstdint>

#include "core/progress_record.h"

class Companion;
class Player;

namespace hero {

// The sheet a spirit is drawn from: the companions' sheet kept from start-up, or an actor sheet's
// slot, read on first use.
inline constexpr int8_t kCompanionSheet = -1;

struct SpiritDef {
  int32_t kind;
  int32_t slot;  // -1: has no slot
  int32_t nameColour;
  int32_t voice;
  int16_t baseFrame;
  int16_t rightFrameOffset;
  int32_t side;
  int8_t sheet;  // kCompanionSheet, or the actor sheet slot of its cells
};

// The dark spirit has no cells on the companions' sheet: its own stand first on the rival witch's.
inline constexpr SpiritDef kSpirits[] = {
    {core::kWindSpirit, 0, 0xff00ff, 4000, 0, 16, 1, kCompanionSheet},
    {core::kFireSpirit, 2, 0x00a0ff, 2000, 48, 16, 1, kCompanionSheet},
    {core::kWaterSpirit, 1, 0x00ff00, 6000, 24, 16, 1, kCompanionSheet},
    {core::kEarthSpirit, 3, 0x00c0c0, 3000, 72, 16, 1, kCompanionSheet},
    {core::kDarkSpirit, -1, 0xc04000, 3000, 0, 4, 0, 44},
};

const SpiritDef* FindSpirit(int32_t kind);
// The fixed slot of a spirit kind, -1 for anything else.
int32_t SlotOfSpirit(int32_t kind);
// The slot is 0-3 and holds its own spirit (the one whose slot it is).
bool SlotHoldsItsSpirit(int32_t slot);
// The slot is 0-3 and holds one of the five spirits, its own or another's: a kind a companion can
// be set up as. A saved game may put any kind in any slot; one that is no spirit has no set-up.
bool SlotHoldsASpirit(int32_t slot);

// The first free companion record set up as that spirit, or null (pool full, not a spirit).
Companion* SetUpCompanion(int32_t kind, int32_t x, int32_t y, int32_t facing, Player* owner);

}  // namespace hero

// An owner-less companion for scenes; *out gets it or null.
void SpawnCompanion(int32_t kind, int32_t x, int32_t y, int32_t facing, Companion** outCompanion);
// slot's state; the gauge 0 for states 0 and 1, 1000 for 2 and 3, kept for others.
void SetSpiritState(int32_t slot, int32_t state);
