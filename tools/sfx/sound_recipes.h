// Every sound effect of the game as a recipe. Fields of a tone, in order:
//   start, length (s), wave, fromHz, toHz, attack (s), decay power (0 holds), volume,
//   vibratoHz, vibratoSemis, stepSemis, stepEvery (s), noise mix
// To change a sound, edit its row; the build renders it again.
#pragma once
#include "tools/sfx/synth.h"

namespace sfx {

using W = Wave;

// Ids must be unique, which tools/sfx/main.cpp asserts at compile time; it finds rows by id, so
// their order is free. Tone fields are positional and only trailing ones may be left out: hurt
// (1110) spells out zeros for vibrato and steps just to reach its noise mix of 0.2. Starts count
// from the beginning of the sound, not from the previous tone. In the coin (1108) the second tone
// starts at 0.06, exactly where the first ends; in the menu chime (1007) it starts at 0.08 and
// overlaps the first by 0.01 s; the alarm (1010) leaves gaps of 0.08 s.
constexpr SoundRecipe kSounds[] = {
    // Interface
    {1001, "typing tick", 0.30f, false, {{{0, 0.03f, W::kSquare, 1250, 1200, 0.001f, 2}}}},
    {1002, "typing tick, high voice", 0.30f, false, {{{0, 0.03f, W::kSquare, 1900, 1850, 0.001f, 2}}}},
    {1006, "spirit select click", 0.45f, false, {{{0, 0.05f, W::kPulse, 880, 920, 0.001f, 1.5f}}}},
    {1007, "menu confirm chime", 0.55f, false,
     {{{0, 0.09f, W::kTriangle, 660, 660, 0.002f, 1}, {0.08f, 0.16f, W::kTriangle, 990, 990, 0.002f, 1.5f}}}},
    {1008, "menu cursor blip", 0.45f, false, {{{0, 0.05f, W::kSine, 1500, 1600, 0.001f, 1}}}},
    {1010, "hurry-up alarm", 0.60f, false,
     {{{0, 0.12f, W::kSquare, 880, 880, 0.002f, 0},
       {0.2f, 0.12f, W::kSquare, 660, 660, 0.002f, 0},
       {0.4f, 0.12f, W::kSquare, 880, 880, 0.002f, 0},
       {0.6f, 0.12f, W::kSquare, 660, 660, 0.002f, 0}}}},
    {1116, "score tally ding", 0.55f, false,
     {{{0, 0.35f, W::kSine, 1319, 1319, 0.002f, 2}, {0, 0.25f, W::kSine, 1976, 1976, 0.002f, 3, 0.5f}}}},

    // Small effects
    {1003, "twinkle", 0.45f, false, {{{0, 0.3f, W::kTriangle, 1500, 1500, 0.002f, 1.5f, 1, 0, 0, 4, 0.05f}}}},
    {1004, "puff", 0.50f, false, {{{0, 0.25f, W::kNoise, 3000, 500, 0.01f, 1.5f}}}},
    {1005, "flicker crackle", 0.35f, false, {{{0, 0.08f, W::kNoise, 2000, 1200, 0.002f, 2}}}},

    // The heroine
    {1101, "jump", 0.50f, false, {{{0, 0.15f, W::kSquare, 300, 700, 0.003f, 1}}}},
    {1102, "landing", 0.50f, false,
     {{{0, 0.08f, W::kNoise, 800, 200, 0.002f, 1.5f}, {0, 0.08f, W::kSine, 120, 60, 0.002f, 1, 0.8f}}}},
    {1103, "skid", 0.40f, false, {{{0, 0.25f, W::kNoise, 3200, 1800, 0.01f, 0.7f, 1, 30, 1}}}},
    {1110, "hurt", 0.60f, false, {{{0, 0.22f, W::kSaw, 500, 150, 0.002f, 1, 1, 0, 0, 0, 0, 0.2f}}}},
    {1111, "thud", 0.60f, false,
     {{{0, 0.15f, W::kSine, 90, 40, 0.002f, 1}, {0, 0.1f, W::kNoise, 400, 100, 0.002f, 1.5f, 0.7f}}}},
    {1112, "air-jump whoosh", 0.45f, false,
     {{{0, 0.25f, W::kNoise, 800, 3000, 0.08f, 1.5f}, {0, 0.2f, W::kTriangle, 500, 900, 0.02f, 1, 0.3f}}}},
    {1120, "knock-out fall", 0.55f, false, {{{0, 0.6f, W::kSquare, 800, 100, 0.003f, 0.5f, 1, 9, 0.8f}}}},
    {1201, "splash", 0.55f, false,
     {{{0, 0.35f, W::kNoise, 4000, 600, 0.003f, 1.5f}, {0.02f, 0.08f, W::kSine, 400, 900, 0.002f, 1, 0.5f}}}},
    {1205, "bubbles", 0.40f, false,
     {{{0, 0.06f, W::kSine, 400, 1400, 0.002f, 1}, {0.08f, 0.06f, W::kSine, 500, 1600, 0.002f, 1, 0.7f}}}},

    // Pickups and hits
    {1108, "coin", 0.45f, false,
     {{{0, 0.06f, W::kPulse, 988, 988, 0.001f, 0}, {0.06f, 0.25f, W::kPulse, 1319, 1319, 0.001f, 1.5f}}}},
    {1115, "pickup sparkle", 0.50f, false, {{{0, 0.3f, W::kTriangle, 784, 784, 0.002f, 1, 1, 0, 0, 5, 0.06f}}}},
    {1104, "enemy hit", 0.55f, false,
     {{{0, 0.12f, W::kSquare, 200, 80, 0.001f, 1}, {0, 0.1f, W::kNoise, 2000, 300, 0.001f, 1.5f}}}},
    {1206, "explosion", 0.70f, false,
     {{{0, 0.6f, W::kNoise, 1500, 80, 0.003f, 1.2f}, {0, 0.4f, W::kSine, 90, 30, 0.003f, 1, 0.8f}}}},
    {1207, "rocks breaking", 0.60f, false,
     {{{0, 0.3f, W::kNoise, 2500, 400, 0.002f, 1.5f},
       {0, 0.1f, W::kSquare, 150, 60, 0.002f, 1, 0.6f},
       {0.12f, 0.12f, W::kNoise, 3000, 800, 0.002f, 2, 0.6f}}}},

    // Magic and the spirits
    {1109, "spirit comes and goes", 0.45f, false,
     {{{0, 0.4f, W::kSine, 600, 1200, 0.02f, 1, 1, 8, 0.5f}, {0.05f, 0.3f, W::kTriangle, 1800, 1800, 0.01f, 2, 0.3f, 0, 0, 3, 0.05f}}}},
    {1117, "spell release", 0.55f, false,
     {{{0, 0.5f, W::kSine, 1760, 880, 0.002f, 1, 1, 12, 0.5f}, {0, 0.2f, W::kNoise, 6000, 3000, 0.002f, 2, 0.5f}}}},
    {1118, "magic arpeggio", 0.50f, false,
     {{{0, 0.4f, W::kTriangle, 523, 523, 0.002f, 0.8f, 1, 0, 0, 4, 0.05f}, {0, 0.4f, W::kSine, 2093, 2093, 0.05f, 1, 0.2f, 7, 0.3f}}}},
    {1119, "magic charge", 0.50f, false, {{{0, 0.35f, W::kSaw, 200, 1200, 0.05f, 0.5f, 1, 0, 0, 0, 0, 0.2f}}}},
    {1105, "fire burst", 0.55f, false,
     {{{0, 0.3f, W::kNoise, 1200, 3000, 0.02f, 1}, {0, 0.3f, W::kSaw, 150, 90, 0.02f, 1, 0.3f}}}},
    {1106, "fire spirit roar", 0.55f, false,
     {{{0, 0.45f, W::kNoise, 600, 2500, 0.05f, 1}, {0, 0.45f, W::kSaw, 110, 100, 0.05f, 1, 0.3f, 10, 0.5f}}}},
    {1107, "rapid shot", 0.40f, false, {{{0, 0.08f, W::kPulse, 1400, 600, 0.001f, 1}}}},
    {1113, "wind swish", 0.50f, false,
     {{{0, 0.25f, W::kTriangle, 1200, 600, 0.003f, 1, 0.6f}, {0, 0.25f, W::kNoise, 2000, 2000, 0.03f, 1.5f}}}},
    {1114, "water spell", 0.50f, false,
     {{{0, 0.35f, W::kSine, 700, 300, 0.005f, 1, 1, 20, 1}, {0, 0.3f, W::kNoise, 5000, 2000, 0.005f, 2, 0.3f}}}},
    {1208, "earth stomp", 0.65f, false,
     {{{0, 0.35f, W::kSine, 70, 50, 0.003f, 1}, {0, 0.3f, W::kNoise, 600, 150, 0.003f, 1.2f, 0.8f}}}},

    // The world
    {1202, "quake rumble", 0.55f, true,
     {{{0, 1.0f, W::kNoise, 120, 120}, {0, 1.0f, W::kSine, 45, 45, 0.002f, 0, 0.6f, 3, 1}}}},
    // A big body landing (the King Slime falling in, the trap's chest): deeper and longer than a
    // character's landing, with the ground's rumble after it.
    {1203, "big body landing", 0.70f, false,
     {{{0, 0.45f, W::kSine, 55, 28, 0.002f, 1.2f},
       {0, 0.3f, W::kNoise, 260, 60, 0.002f, 1.5f, 0.9f},
       {0.05f, 0.5f, W::kNoise, 120, 40, 0.02f, 1, 0.5f}}}},
    {1204, "gust", 0.45f, false,
     {{{0, 0.5f, W::kNoise, 300, 1800, 0.25f, 0.3f}, {0.45f, 0.5f, W::kNoise, 1800, 500, 0.05f, 1.5f}}}},

    // Gimmicks and doors
    {1301, "machine hum", 0.35f, true,
     {{{0, 0.5f, W::kSquare, 80, 80, 0.002f, 0, 0.6f}, {0, 0.5f, W::kSaw, 81, 81, 0.002f, 0, 0.6f, 6, 0.2f}}}},
    {1306, "spring boing", 0.50f, false, {{{0, 0.3f, W::kSine, 200, 600, 0.002f, 1, 1, 10, 2}}}},
    {1307, "cart clank", 0.50f, false,
     {{{0, 0.08f, W::kSquare, 1200, 1100, 0.001f, 2},
       {0, 0.06f, W::kNoise, 5000, 3000, 0.001f, 2, 0.6f},
       {0.03f, 0.1f, W::kSquare, 760, 700, 0.001f, 2, 0.7f}}}},
    {1311, "glass chime", 0.45f, false, {{{0, 0.5f, W::kTriangle, 659, 659, 0.002f, 1, 1, 0, 0, 5, 0.07f}}}},
    {1312, "door creak and thump", 0.55f, false,
     {{{0, 0.4f, W::kSaw, 180, 140, 0.03f, 0.5f, 0.6f, 7, 0.8f, 0, 0, 0.15f}, {0.38f, 0.15f, W::kSine, 80, 50, 0.002f, 1}}}},
    {1328, "trap tick", 0.40f, false,
     {{{0, 0.03f, W::kPulse, 2000, 2000, 0.001f, 2}, {0, 0.02f, W::kNoise, 6000, 6000, 0.001f, 2, 0.5f}}}},

    // Characters and bosses
    {1302, "magic bolt", 0.45f, false,
     {{{0, 0.2f, W::kSine, 900, 1800, 0.002f, 1}, {0, 0.15f, W::kPulse, 450, 900, 0.002f, 1, 0.3f}}}},
    {1303, "enemy shot", 0.40f, false, {{{0, 0.12f, W::kPulse, 600, 300, 0.001f, 1}}}},
    {1304, "heavy landing", 0.65f, false,
     {{{0, 0.25f, W::kSine, 60, 35, 0.002f, 1}, {0, 0.2f, W::kNoise, 300, 80, 0.002f, 1.5f, 0.8f}}}},
    {1305, "monster growl", 0.50f, false, {{{0, 0.4f, W::kSaw, 140, 100, 0.03f, 0.8f, 1, 18, 0.6f, 0, 0, 0.3f}}}},
    {1308, "bat screech", 0.35f, false, {{{0, 0.15f, W::kSquare, 2500, 3500, 0.005f, 1, 1, 30, 1}}}},
    {1309, "bomb throw", 0.40f, false, {{{0, 0.2f, W::kTriangle, 300, 900, 0.003f, 1}}}},
    {1310, "slime squelch", 0.45f, false, {{{0, 0.2f, W::kSine, 300, 120, 0.005f, 1, 1, 25, 1.5f, 0, 0, 0.1f}}}},
    {1313, "energy zap", 0.45f, false, {{{0, 0.15f, W::kSaw, 1800, 400, 0.001f, 1}}}},
    {1314, "laser", 0.40f, false, {{{0, 0.2f, W::kSquare, 2000, 1000, 0.002f, 1, 1, 40, 0.7f}}}},
    {1315, "pop", 0.45f, false,
     {{{0, 0.06f, W::kSine, 600, 1200, 0.001f, 1}, {0, 0.03f, W::kNoise, 4000, 4000, 0.001f, 2, 0.4f}}}},
    {1316, "ghost wail", 0.40f, false, {{{0, 0.6f, W::kSine, 500, 700, 0.1f, 1, 1, 5, 1}}}},
    {1317, "footstep", 0.45f, false, {{{0, 0.1f, W::kNoise, 500, 200, 0.002f, 1.5f}}}},
    {1318, "beast roar", 0.60f, false, {{{0, 0.6f, W::kSaw, 120, 70, 0.05f, 0.8f, 1, 12, 0.8f, 0, 0, 0.4f}}}},
    {1319, "bleep", 0.35f, false, {{{0, 0.1f, W::kSine, 1000, 1000, 0.002f, 1}}}},
    {1320, "wing flap", 0.40f, false,
     {{{0, 0.08f, W::kNoise, 800, 400, 0.01f, 1.5f}, {0.12f, 0.08f, W::kNoise, 800, 400, 0.01f, 1.5f}}}},
    {1321, "chomp", 0.45f, false,
     {{{0, 0.06f, W::kSquare, 300, 150, 0.001f, 1.5f}, {0.09f, 0.06f, W::kSquare, 250, 120, 0.001f, 1.5f}}}},
    {1322, "hiss", 0.35f, false, {{{0, 0.4f, W::kNoise, 6000, 4000, 0.05f, 1}}}},
    {1323, "portal hum", 0.40f, false,
     {{{0, 0.6f, W::kSine, 200, 800, 0.05f, 1, 1, 6, 0.5f}, {0, 0.6f, W::kTriangle, 400, 1600, 0.05f, 1, 0.3f}}}},
    {1324, "dark charge", 0.50f, false,
     {{{0, 0.8f, W::kSaw, 150, 900, 0.1f, 0.5f, 0.6f, 8, 0.4f, 0, 0, 0.1f}, {0, 0.8f, W::kSine, 300, 1800, 0.1f, 0.5f, 0.5f}}}},
    {1325, "spell burst", 0.55f, false,
     {{{0, 0.3f, W::kNoise, 3000, 800, 0.002f, 1.2f}, {0, 0.15f, W::kSquare, 700, 1400, 0.002f, 1, 0.5f}}}},
    {1326, "orb launch", 0.45f, false, {{{0, 0.3f, W::kSine, 400, 1000, 0.003f, 1, 1, 12, 0.8f}}}},
    {1327, "dash whoosh", 0.50f, false, {{{0, 0.35f, W::kNoise, 500, 4000, 0.1f, 2}}}},
};

}  // namespace sfx
