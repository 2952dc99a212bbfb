// The rival witch talks while she fights from a bank of her own: taunts with her aimed and
// homing shots, calls when she charges and summons, cries when she is hit and when she falls.
#include <array>

#include "actors/character.h"
#include "core/game_globals.h"
#include "core/voice_bank.h"
#include "core/voice_tables.h"

namespace {

// Added in this order: the order decides which range a roll lands in.
constexpr VoiceClipDef kWitchClips[] = {
    {1, 2501, 400, 2, 0, 30},    {1, 2505, 800, 2, 30, 60},   {2, 2502, 400, 2, 0, 30},
    {2, 2503, 800, 2, 30, 60},   {4, 2504, 1000, 2, 0, 100},  {3, 2506, 1000, 2, 0, 100},
    {5, 2508, 1000, 2, 0, 50},   {5, 2509, 1000, 2, 50, 100}, {6, 2507, 1000, 2, 0, 100},
    {7, 2510, 3000, 3, 0, 50},   {7, 2511, 3000, 3, 50, 100}, {8, 2512, 3000, 3, 0, 100},
    {9, 2513, 400, 2, 30, 50},   {9, 2514, 400, 2, 50, 70},   {9, 2515, 300, 2, 70, 100},
};

// Her taunts alternate with silence; every other flinch is silent and the spoken ones take the
// three cries in turn.
constexpr VoiceOrderDef kWitchOrders[] = {
    {1, 4, {0, 100, 30, 100}},
    {2, 4, {0, 100, 30, 100}},
    {5, 2, {0, 50}},
    {9, 6, {0, 30, 0, 50, 0, 70}},
};

}  // namespace

void Character::InitWitchVoices() {
  if (voiceBank) voiceBank->Destroy(1);
  voiceBank = new VoiceBank();
  FillVoiceBank(*voiceBank, gg.g_SoundSystem, kWitchClips, kWitchOrders);
}
