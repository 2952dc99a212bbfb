// The 65 program-wide sound lists (gg.g_SoundSlots), addressed by slot number: which sound each
// slot holds, how many copies it plays in turn, and whether it is loaded at start-up or on first
// use. Slots 65 to 111 stay empty.
#pragma once
#include <array>
#include <cstdint>

class SoundList;
class SoundSystem;

struct SoundSlotDef {
  uint16_t waveId;
  int16_t copies;
  uint8_t preload;  // 1 start-up and kept, 0 first use (released with the area's assets)
};

inline constexpr int kSoundSlotTableSize = 112;
inline constexpr int kUsedSoundSlots = 65;

inline constexpr std::array<SoundSlotDef, kUsedSoundSlots> kSoundSlotDefs = {{
    {1001, 2, 1}, {1002, 2, 1}, {1003, 1, 1}, {1004, 1, 1}, {1005, 1, 1},  // 0-4
    {1008, 1, 1}, {1007, 1, 1}, {1006, 1, 1}, {1010, 1, 1}, {1116, 1, 1},  // 5-9
    {1304, 1, 0}, {1203, 1, 0}, {1308, 1, 0}, {1309, 1, 0}, {1310, 1, 0},  // 10-14
    {1316, 1, 0}, {1317, 2, 0}, {1318, 1, 0}, {1319, 1, 0}, {1320, 1, 0},  // 15-19
    {1321, 1, 0}, {1322, 1, 0}, {1323, 2, 0}, {1324, 1, 0}, {1206, 3, 1},  // 20-24
    {1302, 2, 0}, {1313, 2, 0}, {1314, 2, 0}, {1315, 2, 0}, {1325, 2, 0},  // 25-29
    {1305, 2, 0}, {1303, 2, 0}, {1207, 1, 1}, {1105, 1, 1}, {1114, 1, 1},  // 30-34
    {1113, 1, 1}, {1107, 4, 1}, {1106, 1, 1}, {1208, 1, 1}, {1326, 1, 0},  // 35-39
    {1327, 1, 0}, {1301, 3, 0}, {1307, 2, 0}, {1306, 2, 0}, {1311, 1, 0},  // 40-44
    {1312, 1, 0}, {1328, 2, 1}, {1101, 1, 1}, {1102, 1, 1}, {1103, 1, 1},  // 45-49
    {1104, 1, 1}, {1115, 1, 1}, {1108, 5, 1}, {1109, 1, 1}, {1110, 1, 1},  // 50-54
    {1111, 1, 1}, {1120, 1, 1}, {1112, 1, 1}, {1118, 1, 1}, {1119, 1, 1},  // 55-59
    {1117, 1, 1}, {1202, 1, 1}, {1201, 2, 1}, {1204, 2, 0}, {1205, 1, 1},  // 60-64
}};

// Slots the world and the shell name in code.
inline constexpr int kSoundTyping = 0;
inline constexpr int kSoundTypingHigh = 1;
inline constexpr int kSoundMenuCursor = 5;
inline constexpr int kSoundConfirm = 6;
inline constexpr int kSoundHurryUp = 8;
inline constexpr int kSoundJingle = 9;
inline constexpr int kSoundBreak = 32;
inline constexpr int kSoundQuake = 61;
inline constexpr int kSoundSplash = 62;
inline constexpr int kSoundGust = 63;

// Clears all 112 slots and makes lists 0-64, loading the start-up ones. Every list is made even
// when one fails; 0 when any start-up list could not be loaded (a failed start).
int32_t CreateSoundSlots(SoundSystem* owner, SoundList* (&slots)[kSoundSlotTableSize]);
// Releases the copies of every first-use list; the lists stay and load again on next use.
void ReleaseFirstUseSounds(SoundList* (&slots)[kSoundSlotTableSize]);
// Destroys and frees every list and clears the slots.
void DestroySoundSlots(SoundList* (&slots)[kSoundSlotTableSize]);
// The list of a slot, or null for a slot outside the table or an empty one.
SoundList* SoundSlot(SoundList* const (&slots)[kSoundSlotTableSize], int32_t slot);
