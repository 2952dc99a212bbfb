// What the cells of the tile and object sheets hold, for whoever writes maps: the frames a
// map's `param` picks for the kinds that draw "cell p" of a sheet.
#pragma once

namespace art::tiles {

// Ground sheet S0 (503, 504, 506; 32 x 32): 0-13 ground shapes, 16-29 liquid shapes,
// 29-51 flowing water (four pictures three cells apart), 42 the thin platform.
inline constexpr int kGroundFiller = 14;     // plain ground body without edges
inline constexpr int kGroundTuft = 15;       // grass tuft or rubble on top of ground
inline constexpr int kPlatform = 42;
inline constexpr int kBreakable = 52;        // cracked block (kinds 110, 111)
inline constexpr int kBreakableHard = 53;    // banded block (kind 111)
inline constexpr int kMire = 54;             // kind 140: the liquid the tests ignore
inline constexpr int kCliff = 55;            // kind 181: a cliff face under ground
inline constexpr int kFirstDecor = 56;       // 56-63: flowers, stones, signs (kinds 300, 301)
inline constexpr int kDecorCount = 8;

// Small objects S3 (508 key, 509 opaque; 32 x 32): 0 back wall, 1 block, 2 dark block,
// 3-15 decor (kind 168). Small pieces S4 (510; 32 x 32): 0-7 decor (kind 150),
// 8-15 platforms (kind 151).
inline constexpr int kS4Platforms = 8;

// Track pieces S7 (514; 32 x 32): cell k draws the piece of kind 240 + k (19 pieces).

// Large objects: S1 (501, 505 opaque/key 64 x 64; 502 64 x 128) and S5 (516) hold 16
// pieces each, S2 (507, 512, 515; 64 x 96) 8 pieces: 0-3 waterfalls (kind 182), 4-7 columns.
// S6 (517, 518, 519; 64 x 64) 0-3 deep liquid (kind 262), 4-7 walls.

}  // namespace art::tiles
