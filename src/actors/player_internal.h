// Helpers shared by the heroine's update files.
#pragma once
#include <cstdint>

#include "actors/player.h"
#include "core/game_globals.h"
#include "core/random.h"
#include "core/sound_slots.h"
#include "core/system_settings.h"
#include "core/voice_tables.h"
#include "world/area.h"

class SoundList;

namespace hero {

inline SoundList* Snd(int32_t slot) { return gg.g_SoundSlots[slot]; }
// A positional sound at the default level.
inline void Sound(Entity& e, int32_t slot) { e.PlaySoundNear(Snd(slot), 0, 2000, 0); }
// Takes the list's next copy and stops it: the sound the list played last goes quiet.
void StopCurrent(int32_t slot);
// A voice of the heroine's bank at her place.
inline void Voice(Player& p, int32_t group) { p.PlayVoice(gg.g_PlayerVoices, group, -300, 0); }
inline bool VoicesOn() { return gg.g_SystemSettings[core::SystemSettings::kVoice] != 1; }
inline int32_t Rand(int32_t below) { return RandomBelow(below); }
// The liquid type (0-3) of the current area's collision layer at a point; 0 without an area.
inline int32_t LiquidAt(int32_t px, int32_t py) {
  return gg.g_CurrentArea ? gg.g_CurrentArea->LiquidTypeAt(px, py) : 0;
}

// The spirit of the slot is out: its flag is set and the record is still hers.
bool SpiritOut(const Player& p, int32_t slot);
// Every out spirit reacts to her knock-out.
void AlarmCompanions(Player& p);
// The hurt reaction when she survives a hit, or the knock-out when she does not.
void HurtReaction(Player& p, bool knockedOut);

// The world the step started in is gone (a scene deactivated her or changed the area).
inline bool WorldChanged(const Entity& e, uint32_t generation) {
  return !e.active || gg.g_AreaGeneration != generation;
}

}  // namespace hero

namespace hero {
// What one step of the heroine's update carries between its parts.
struct StepContext {
  bool idleEligible = false;
  bool chargeFloat = false;
  bool busy = false;
  bool idlePlaying = false;
  uint32_t generation = 0;
};
// The special states; true when the step ends there.
bool RunState(Player& p, StepContext& ctx);
// Vertical motion, gravity, crouch, jumps and the wind boost (steps of ordinary play).
void VerticalMotion(Player& p, StepContext& ctx);
void HorizontalMotion(Player& p, StepContext& ctx);
void Liquid(Player& p);
void LightStep(Player& p);
}  // namespace hero
