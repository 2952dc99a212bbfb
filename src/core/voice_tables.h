// The two voice banks built at start-up: the heroine's voices and the voices that belong to no
// actor (warnings, pickups, score); and the groups every bank is played by. Clips are added in
// table order, which decides which range wins a roll.
#pragma once
#include <array>
#include <cstdint>
#include <span>

class SoundSystem;
class VoiceBank;

struct VoiceClipDef {
  int8_t group;
  uint16_t waveId;
  uint32_t minInterval;
  int32_t priority;
  int32_t fromPercent;
  int32_t toPercent;
};

struct VoiceOrderDef {
  int8_t group;
  int8_t length;
  std::array<uint8_t, 16> rolls;
};

// System bank groups the game plays by name (3-6 are the pickups', named by the item table).
inline constexpr int kSystemVoiceHurryUp = 0;    // the stage timer near its end
inline constexpr int kSystemVoiceLastCall = 1;   // the stage timer all but out
inline constexpr int kSystemVoiceTimeUp = 2;     // the time-up scene
inline constexpr int kSystemVoiceExtraHeart = 7; // a score threshold crossed: a heart given
inline constexpr int kSystemVoiceCoinGift = 8;   // the same at full hearts: copper given instead

// The heroine's bank groups the game plays by name.
inline constexpr int kHeroineVoiceStomp = 0;     // stomping an enemy
inline constexpr int kHeroineVoiceHurt = 1;      // hurt and thrown back
inline constexpr int kHeroineVoiceKnockOut = 2;  // knocked out
inline constexpr int kHeroineVoicePitFall = 3;   // falling into a pit
inline constexpr int kHeroineVoiceSendAway = 4;  // sending the selected spirit away
inline constexpr int kHeroineVoiceCall = 5;      // calling the spirit of slot 0; slots 1-3 follow
inline constexpr int kHeroineVoiceSpiritArrives = 9;
inline constexpr int kHeroineVoiceFullCharge = 10;
inline constexpr int kHeroineVoiceWindSpell = 11;
inline constexpr int kHeroineVoiceWaterSpell = 12;
inline constexpr int kHeroineVoiceFireSpell = 13;
inline constexpr int kHeroineVoiceEarthSpell = 14;
inline constexpr int kHeroineVoiceNoMagic = 15;     // a spell cast with no magic left
inline constexpr int kHeroineVoiceStageClear = 16;
inline constexpr int kHeroineVoiceCheer = 17;       // the stage clear cheer's end

// The rival witch's bank groups (her clips are added with her, beside her actions).
inline constexpr int kWitchVoiceHomingTaunt = 1;  // a taunt with her homing shots
inline constexpr int kWitchVoiceFanTaunt = 2;     // a taunt with her fans of aimed shots
inline constexpr int kWitchVoiceSpiralCall = 3;   // her charge done, the spiral spell cast
inline constexpr int kWitchVoiceBombingCall = 4;  // her bombing run starting
inline constexpr int kWitchVoiceSummonCall = 5;   // her charge done, allies summoned
inline constexpr int kWitchVoiceChargeCall = 6;   // a charge under her magic circle starting
inline constexpr int kWitchVoiceGloat = 7;        // the heroine knocked out
inline constexpr int kWitchVoiceDefeated = 8;     // her fall
inline constexpr int kWitchVoiceFlinch = 9;       // hit and flinching

// The dark spirit's two lines, spoken as the rival witch it serves weakens.
inline constexpr int kDarkSpiritVoiceFirstLine = 0;  // her life below 95 in a hundred
inline constexpr int kDarkSpiritVoiceLastLine = 1;   // her life below 20 in a hundred

inline constexpr VoiceClipDef kSystemVoiceClips[] = {
    {0, 2301, 1000, 1, 0, 100},  {1, 2302, 1000, 1, 0, 50},   {1, 2303, 1000, 1, 50, 100},
    {2, 2304, 1000, 1, 0, 100},  {3, 2311, 3000, 1, 0, 50},   {3, 2312, 3000, 1, 50, 100},
    {4, 2313, 3000, 1, 0, 50},   {4, 2314, 3000, 1, 50, 100}, {5, 2315, 3000, 1, 0, 50},
    {5, 2316, 3000, 1, 50, 100}, {6, 2317, 3000, 1, 0, 100},  {7, 2332, 2000, 1, 0, 50},
    {7, 2333, 2000, 1, 50, 100}, {8, 2330, 2000, 1, 0, 50},   {8, 2331, 2000, 1, 50, 100},
};

inline constexpr VoiceOrderDef kSystemVoiceOrders[] = {
    {3, 3, {0, 0, 50}}, {4, 3, {0, 0, 50}}, {5, 3, {0, 0, 50}}, {7, 2, {0, 50}}, {8, 2, {0, 50}},
};

inline constexpr VoiceClipDef kPlayerVoiceClips[] = {
    {16, 2341, 1000, 1, 0, 25},  {16, 2342, 1000, 1, 25, 50}, {16, 2343, 1000, 1, 50, 75},
    {16, 2344, 1000, 1, 75, 100}, {17, 2345, 1000, 1, 0, 100},
    {0, 2023, 300, 2, 20, 25},   {0, 2024, 300, 2, 25, 30},   {0, 2025, 300, 2, 30, 35},
    {0, 2026, 300, 2, 35, 45},   {0, 2027, 300, 2, 45, 55},   {0, 2028, 300, 2, 55, 60},
    {0, 2029, 500, 2, 60, 65},
    {1, 2031, 500, 2, 0, 20},    {1, 2033, 500, 2, 20, 40},   {1, 2034, 500, 2, 40, 60},
    {1, 2035, 500, 2, 60, 80},   {1, 2038, 500, 2, 80, 90},   {1, 2039, 500, 2, 90, 100},
    {2, 2001, 2000, 3, 0, 100},
    {3, 2041, 2000, 3, 0, 40},   {3, 2043, 2000, 3, 40, 80},  {3, 2044, 2000, 3, 80, 100},
    {4, 2004, 1000, 3, 0, 25},   {4, 2005, 1000, 3, 25, 50},  {4, 2007, 1000, 3, 75, 100},
    {5, 2201, 300, 3, 0, 100},   {6, 2202, 300, 3, 0, 100},   {7, 2203, 300, 3, 0, 100},
    {8, 2204, 300, 3, 0, 100},   {10, 2211, 800, 3, 0, 100},  {9, 2221, 2000, 2, 0, 100},
    {11, 2101, 2000, 3, 0, 50},  {11, 2102, 2000, 3, 50, 100},
    {12, 2103, 2000, 3, 0, 50},  {12, 2104, 2000, 3, 50, 100},
    {13, 2105, 2000, 3, 0, 50},  {13, 2106, 2000, 3, 50, 100},
    {14, 2107, 2000, 3, 0, 50},  {14, 2108, 2000, 3, 50, 100},
    {15, 2109, 2000, 3, 0, 100},
};

// A roll of 100 lies above every range: that pick stays silent.
inline constexpr VoiceOrderDef kPlayerVoiceOrders[] = {
    {16, 4, {0, 25, 50, 75}},
    {0, 16, {25, 45, 100, 20, 30, 100, 100, 25, 100, 35, 100, 45, 55, 100, 60, 100}},
    {1, 10, {20, 90, 60, 80, 0, 20, 90, 60, 80, 40}},
    {4, 4, {0, 25, 0, 75}},
    {11, 2, {0, 50}}, {12, 2, {0, 50}}, {13, 2, {0, 50}}, {14, 2, {0, 50}},
};

// Adds the clips in order and sets the orders. A clip that cannot be loaded only makes its
// range silent; the number of clips added is returned.
int32_t FillVoiceBank(VoiceBank& bank, SoundSystem* owner, std::span<const VoiceClipDef> clips,
                      std::span<const VoiceOrderDef> orders);
// New banks with the start-up tables.
VoiceBank* CreateSystemVoices(SoundSystem* owner);
VoiceBank* CreatePlayerVoices(SoundSystem* owner);
