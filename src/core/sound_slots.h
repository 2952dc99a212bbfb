// The program-wide sound lists (gg.g_SoundSlots), addressed by slot number: which sound each
// slot holds, how many copies it plays in turn, and whether it is loaded at start-up or on first
// use. The table's rows are the slots in use, from 0 on; the slots after them stay empty.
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

inline constexpr int kSoundSlots = 112;

// A row a slot, in slot order (each line's comment numbers its slots): a new sound is one row more.
inline constexpr auto kSoundSlotDefs = std::to_array<SoundSlotDef>({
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
});
inline constexpr int kUsedSoundSlots = static_cast<int>(kSoundSlotDefs.size());
static_assert(kUsedSoundSlots <= kSoundSlots);

// Every slot the game names in code, by the sound it holds. The code plays a slot by its name
// here; no other file gives a slot a name of its own.
inline constexpr int kSoundTyping = 0;        // typing tick: the message window's letters
inline constexpr int kSoundTypingHigh = 1;    // the same tick for a high speaker's voice
inline constexpr int kSoundTwinkle = 2;       // twinkle: an actor's exclamation mark jumping up
inline constexpr int kSoundPuff = 3;          // puff: an actor's sweat drop
inline constexpr int kSoundCrackle = 4;       // flicker crackle: an actor's light bulb blinking
inline constexpr int kSoundMenuCursor = 5;    // cursor blip: menus and choice windows
inline constexpr int kSoundConfirm = 6;       // confirm chime: menus, scenes, the pause screen
inline constexpr int kSoundSpiritSelect = 7;  // click: the player's command that picks a spirit
inline constexpr int kSoundHurryUp = 8;       // alarm: the stage timer running out
inline constexpr int kSoundJingle = 9;        // ding: score, coins, the tally, items, inn, diary
inline constexpr int kSoundHeavyLanding = 10;  // heavy landing: the slimes', crab's, mushrooms' and
                                               // beetles' landing, the King Slime throwing a minion
inline constexpr int kSoundHeavyThud = 11;    // a heavy body landing, in story scenes
inline constexpr int kSoundScreech = 12;      // screech: the pouncing goblin's leap
inline constexpr int kSoundBombThrow = 13;    // a bomb thrown: the bomber goblin's
inline constexpr int kSoundSquelch = 14;      // squelch: a bat calling the bats near it
inline constexpr int kSoundWail = 15;         // wail: the shadow beetle's leap
inline constexpr int kSoundFootstep = 16;     // footstep: the flying skull sighting her
inline constexpr int kSoundRoar = 17;         // beast roar: the drakes' breath, the salamander's
inline constexpr int kSoundWingFlap = 19;     // wing flap: the sea monster hurt
inline constexpr int kSoundChomp = 20;        // chomp: the golem's cry, the King Slime hurt
inline constexpr int kSoundHiss = 21;         // hiss: the toad and the goblin spitting
inline constexpr int kSoundGlowHum = 22;      // the hum of a glow of shadow or light
inline constexpr int kSoundDarkCharge = 23;   // the rival witch gathering a spell
inline constexpr int kSoundExplosion = 24;    // a defeated character bursting, a bomb's blast
inline constexpr int kSoundMagicBolt = 25;    // a bolt of magic: the witch's fans, the sea monster,
                                              // the shadow drake's orbs
inline constexpr int kSoundZap = 26;          // an energy zap: the tank's gun, a bolt leaving
inline constexpr int kSoundLaser = 27;        // laser: the eyes' and the wisps' shots
inline constexpr int kSoundPop = 28;          // pop: the spore fans and the seeking volleys
inline constexpr int kSoundSpellBurst = 29;   // the rival witch's shots
inline constexpr int kSoundGrowl = 30;        // monster growl: the ghosts hiding, emerging, casting
inline constexpr int kSoundEnemyShot = 31;    // an enemy's shot leaving: the spit
inline constexpr int kSoundBreak = 32;        // rocks breaking: map cells, falling rocks, spirits
inline constexpr int kSoundFireBurst = 33;    // a burst of fire: the salamander's rings, a flame
inline constexpr int kSoundWaterSpell = 34;   // the water spell's wave, and its sparks hitting
inline constexpr int kSoundWindSwish = 35;    // wind swish: the wind spell's crescent, out and hitting
inline constexpr int kSoundRapidShot = 36;    // a volley leaving: the meteors
inline constexpr int kSoundFireSpirit = 37;   // the fire spirit's roar, a meteor striking
inline constexpr int kSoundEarthSpirit = 38;  // the earth spirit's stomp
inline constexpr int kSoundOrbLaunch = 39;    // the rival witch's bombs
inline constexpr int kSoundDash = 40;         // dash whoosh: a witch dashing or flying in
inline constexpr int kSoundCartLoop = 41;     // machine hum: a running rail cart's loop
inline constexpr int kSoundCartKnock = 42;    // cart clank: a rail cart knocking or stopping
inline constexpr int kSoundSpring = 43;       // a spring's release
inline constexpr int kSoundSwitch = 44;       // the click of a switch or lever in story scenes
inline constexpr int kSoundDoor = 45;         // a door opening
inline constexpr int kSoundBlockRelease = 46; // a falling block letting go
inline constexpr int kSoundJump = 47;         // the heroine's jump
inline constexpr int kSoundLand = 48;         // her landing
inline constexpr int kSoundSkid = 49;         // her skid
inline constexpr int kSoundEnemyHit = 50;     // a character hurt or defeated
inline constexpr int kSoundPickup = 51;       // sparkle: an item or a coin gimmick picked up
inline constexpr int kSoundCoin = 52;         // a coin item picked up
inline constexpr int kSoundSpiritArrive = 53; // a spirit coming or going
inline constexpr int kSoundHurt = 54;         // the heroine hurt
inline constexpr int kSoundThud = 55;         // her fall to the ground when knocked down
inline constexpr int kSoundKnockOut = 56;     // her knock-out fall
inline constexpr int kSoundAirJump = 57;      // air-jump whoosh: her air jump, a witch flying off
inline constexpr int kSoundSpiritCommand = 58;  // a command given to an out spirit
inline constexpr int kSoundChargeStage1 = 59;   // a charge reaching its first stage
inline constexpr int kSoundChargeStage2 = 60;   // a charge reaching its second stage
inline constexpr int kSoundQuake = 61;        // quake rumble: the area's quakes, story scenes
inline constexpr int kSoundSplash = 62;       // a splash into liquid
inline constexpr int kSoundGust = 63;         // the area's gust
inline constexpr int kSoundBubbles = 64;      // bubbles: the heroine under water, a spirit's glow

// Clears every slot and makes the lists of kSoundSlotDefs, loading the start-up ones. Every list
// is made even when one fails; 0 when any start-up list could not be loaded (a failed start).
int32_t CreateSoundSlots(SoundSystem* owner, SoundList* (&slots)[kSoundSlots]);
// Releases the copies of every first-use list; the lists stay and load again on next use.
void ReleaseFirstUseSounds(SoundList* (&slots)[kSoundSlots]);
// Destroys and frees every list and clears the slots.
void DestroySoundSlots(SoundList* (&slots)[kSoundSlots]);
// The list of a slot, or null for a slot outside the table or an empty one.
SoundList* SoundSlot(SoundList* const (&slots)[kSoundSlots], int32_t slot);
