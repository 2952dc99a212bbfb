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
// The volcano's rock (the cave kinds' 506: the red-brown stone of its heart; the outdoor kinds'
// 503: the black rock of its foot) and lava (506, 503 and the mine kinds' 504), each in the 14
// shape variants, for maps that dress their ground (kind 100) and liquid 2 (kind 103) in them.
// Every liquid 2 is dressed in lava, so that it never reads as water.
inline constexpr int kVolcanicGround = 64;
inline constexpr int kLava = 80;
// The wall behind the volcano's ways, for a map's backdrop (kind 300): four pieces to mix.
inline constexpr int kVolcanicBack = 94;
inline constexpr int kVolcanicBackCount = 4;

// The caves' own materials, in the ground sheets of both cave families (506 and 504, at the same
// cells): the underground lake's wet rock, the goblins' works and mines, the labyrinth's old
// masonry (drawn in the mood ramp, which the labyrinth's dark palette mode turns cold and dim).
// Each holds its ground in kSets sets of the 14 shapes one after the other (`dress 100 kGround
// kSets`), a wall to mix behind the ways (`backdrop kBack kBackCount`) and scenery drawn over that
// wall for `scatter`: pieces that hang from a ceiling, stand on a floor or sit on the wall, and
// a column from floor to roof in three pieces (its foot, its shaft repeated, its head).
struct CaveMaterial {
  int ground;
  int back;
  int hanging, hangingCount;
  int standing, standingCount;
  int onWall, onWallCount;
  int column;  // foot, shaft, head
  int end;     // one past its last cell
};
inline constexpr int kMaterialSets = 4;
inline constexpr int kMaterialBackCount = 8;
inline constexpr CaveMaterial MaterialAt(int first, int hanging, int standing, int onWall) {
  const int back = first + 14 * kMaterialSets, scenery = back + kMaterialBackCount;
  const int column = scenery + hanging + standing + onWall;
  return {first, back, scenery, hanging, scenery + hanging, standing, scenery + hanging + standing, onWall,
          column, column + 3};
}
// Stalactites; stalagmites, glowing caps; moss, a seep glinting with water, crystals; a column of
// flowstone where a stalactite met its stalagmite.
inline constexpr CaveMaterial kLake = MaterialAt(100, 3, 3, 3);
// A hanging lamp, a roof beam on its brace, a hook and rope; a heap of ore, a crate, a pick and
// bucket, a lantern; a lamp on its bracket, a board of tools, a vein of ore; a timber prop under
// its cap.
inline constexpr CaveMaterial kMine = MaterialAt(176, 3, 4, 3);
// Chains, cobwebs, the keystone of an arch; bones, a skull, a broken pillar, an urn; a torch in
// its sconce, a tattered banner, shackles on the wall; a pillar from its plinth to its capital.
inline constexpr CaveMaterial kMaze = MaterialAt(256, 3, 4, 3);
// The sealed temple under the gnomes' village: dressed blocks carved with friezes and runes, a
// polished floor, the wall of reliefs and niches behind; hanging lamps, a lintel, a banner; a
// gnome's statue, an offering bowl, a fallen block, an urn; a relief mask, a niche with a candle,
// a rune tablet; a carved pillar.
inline constexpr CaveMaterial kTemple = MaterialAt(336, 3, 4, 3);
// The volcano's heart, mixed in four sets: red-brown stone with glowing fissures, basalt bands and
// obsidian, under a crust of cinders; its scorched wall with seeps of lava and soot; stalactites of
// cooled rock with a glowing drip, hanging cinders, a lip of crust; a smoking cinder cone,
// obsidian shards, a steam vent, charred bones; a vein of magma, nodules of black glass, an ember
// crack; a column of basalt.
inline constexpr CaveMaterial kVolcano = MaterialAt(416, 3, 4, 3);
// After the volcano's material: a column of basalt as wide as its cell, for the columns that stand
// in her way (kind 300 in layer 0, made solid from layer 1, so that she stops at its drawn face):
// its head, its top a floor she stands on; its shaft, repeated; its foot, in the heat of the lava.
// The Salamander's lava bath stands them at the ends of her shelf.
inline constexpr int kVolcanoPillar = kVolcano.end;  // head, shaft, foot
inline constexpr int kVolcanoPillarFoot = 2;
inline constexpr int kVolcanoPillarCount = 3;
static_assert(kLake.end <= kMine.ground && kMine.end <= kMaze.ground && kMaze.end <= kTemple.ground &&
              kTemple.end <= kVolcano.ground);
inline constexpr int kCaveMaterialsEnd = kVolcanoPillar + kVolcanoPillarCount;

// The Wind Hill's own ground in the fields' sheet (503), after the volcano's cells: grassy earth
// with a lit lip of turf, its underside in shadow, in kMaterialSets sets of the 14 shapes (`dress
// 100 kHillGround 4`); and keyed scenery for `scatter`, the sky showing through it: flowers,
// a clump of tall grass, a mossy stone and mushrooms standing on its tops, roots hanging under
// its overhangs.
inline constexpr int kHillGround = 100;
inline constexpr int kHillStanding = kHillGround + 14 * kMaterialSets, kHillStandingCount = 4;
inline constexpr int kHillHanging = kHillStanding + kHillStandingCount, kHillHangingCount = 2;
inline constexpr int kHillEnd = kHillHanging + kHillHangingCount;
// The same ground and scenery again in the cave family's sheet (506), after the caves' own
// materials, for the hill's hollows that the catalogue draws before the cave's backdrop: `dress
// 100 kHollowGround 4` and the scatter lines at the matching cells.
inline constexpr int kHollowGround = 496;
inline constexpr int kHollowStanding = kHollowGround + (kHillStanding - kHillGround);
inline constexpr int kHollowHanging = kHollowGround + (kHillHanging - kHillGround);
inline constexpr int kHollowEnd = kHollowGround + (kHillEnd - kHillGround);
static_assert(kCaveMaterialsEnd <= kHollowGround);

// The volcano's foot outside, in the fields' sheet after the hill's cells: black rock cooled from
// old flows under a crust of ash and cinders, in kMaterialSets sets of the 14 shapes (`dress 100
// kSlopeGround 4`: a faint glowing fissure, bands of ash, a pocket of black glass, a thin crack);
// and keyed scenery for `scatter`, the sky showing through it: a smoking cinder cone, shards of
// black glass, a steam vent and charred bones standing on its tops, cinders and a lip of crust
// hanging under its overhangs.
inline constexpr int kSlopeGround = kHillEnd;
inline constexpr int kSlopeStanding = kSlopeGround + 14 * kMaterialSets, kSlopeStandingCount = 4;
inline constexpr int kSlopeHanging = kSlopeStanding + kSlopeStandingCount, kSlopeHangingCount = 2;
inline constexpr int kSlopeEnd = kSlopeHanging + kSlopeHangingCount;

// The high mountain of the last stage, in the fields' sheet after the volcano's foot: grey granite
// and slate scoured by a cold wind, a lit lip over its tops and its undersides in shadow, in
// kMaterialSets sets of the 14 shapes (`dress 100 kMountGround 4`: cracks, lichen, a band of quartz,
// frost in the hollows); and keyed scenery for `scatter`, the sky showing through it: a boulder,
// a tuft of hardy grass, a cairn, a patch of old snow, bleached bones and a broken signpost
// standing on its tops, icicles and a beard of frozen lichen hanging under its overhangs.
inline constexpr int kMountGround = kSlopeEnd;
inline constexpr int kMountStanding = kMountGround + 14 * kMaterialSets, kMountStandingCount = 6;
inline constexpr int kMountHanging = kMountStanding + kMountStandingCount, kMountHangingCount = 2;
inline constexpr int kMountEnd = kMountHanging + kMountHangingCount;

// Small objects S3 (508 key; 32 x 32): 0 back wall, 1 block, 2 dark block,
// 3-15 decor (kind 168). Small pieces S4 (510; 32 x 32): 0-7 decor (kind 150),
// 8-15 platforms (kind 151).
inline constexpr int kS4Platforms = 8;

// Track pieces S7 (514; 32 x 32): cell k draws the piece of kind 240 + k (19 pieces).

// Large objects: S1 (501, 505 opaque/key 64 x 64) and S5 (516; the inn after them) hold 16
// pieces each, S2 (507, 512, 515; 64 x 96) 8 pieces: 0-3 waterfalls (kind 182), 4-7 columns.
// S6 (517, 518, 519; 64 x 64) 0-3 deep liquid (kind 262), 4-7 walls.

// The houses (background kind 5). Rooms are built from S3 (509, opaque): kind 190 the plain
// wall, 191 the floor and 192 the timber of walls and ceiling (both solid), kind 168 with
// param p any piece below (not solid). S1 (502, keyed 64 x 128) holds the furniture, each on
// the wall it stands against (plaster over one row of panelling): kind 162 for the two-cell
// high pieces, 165 for the table (its top is a platform), 160 for the three-cell high ones.
namespace room {
inline constexpr int kWall = 0;             // plaster (kind 190)
inline constexpr int kFloor = 1;            // floorboards (kind 191)
inline constexpr int kTimber = 2;           // beams of the walls and ceiling (kind 192)
inline constexpr int kWainscot = 3;         // the panelled row just above the floor
inline constexpr int kWindow = 4;
inline constexpr int kCurtainedWindow = 5;
inline constexpr int kPicture = 6;
inline constexpr int kShelf = 7;
inline constexpr int kClock = 8;
inline constexpr int kSconce = 9;
inline constexpr int kDoorTop = 10;         // a door two cells high, over an exit
inline constexpr int kDoorBottom = 11;
inline constexpr int kCornice = 12;         // plaster under the ceiling beam
inline constexpr int kBrick = 13;           // a kitchen's or a chimney's wall
inline constexpr int kStone = 14;           // a cellar's or a workroom's wall
inline constexpr int kDarkWall = 15;        // dark wood-stained plaster
// A stair against the wall: open steps a cell high and a cell deep, rising one cell to each
// column, that she passes in front of on the floor and climbs by hopping from tread to tread.
// Each step is a tread on a string fixed to the wall, the plaster or the panelling showing under
// it, drawn in layer 0 behind the people, with an undrawn platform (kind 151 with no param) over
// it in layer 1: the step on the cream plaster, the lowest step on the panelled row (the same for
// every plaster), and in a tinted plaster's block the step on that plaster at kTintedStairStep.
inline constexpr int kStairStep = 16;
inline constexpr int kStairStepLowest = 17;
inline constexpr int kTintedStairStep = 13;
// An inn's counter, one cell high, in the panelled row over the floor: its top board over a
// panelled front, made solid from layer 1, so that she stops at it. The same for every plaster.
inline constexpr int kCounterFront = 22;
inline constexpr int kRoomPiecesEnd = 23;
// The houses that are not cream have plaster of their own tint: tint t (0 to kTintCount - 1) has
// its block of cells from kTintedFirst + t * kTintStride, its plain wall (kind 168) at the
// block's kWall and the pieces drawn on plaster (kWindow to kCornice) at their own places in it,
// and its furniture at S1 cell (t + 1) * kFurnitureStride + the piece. The tints: rose, ochre,
// teal, sky blue, honey, terracotta, slate.
inline constexpr int kTintCount = 7;
inline constexpr int kTintedFirst = 32;
inline constexpr int kTintStride = 16;
inline constexpr int kFurnitureStride = 16;
// Furniture, S1 cells.
inline constexpr int kBed = 0;        // 2 x 2
inline constexpr int kTable = 1;      // 2 x 2, kind 165
inline constexpr int kCupboard = 2;   // 2 x 3
inline constexpr int kFireplace = 3;  // 2 x 3
inline constexpr int kBookcase = 4;   // 2 x 3
inline constexpr int kStove = 5;      // 2 x 2
inline constexpr int kPlant = 6;      // 2 x 2
inline constexpr int kArmchair = 7;   // 2 x 2
inline constexpr int kWorkbench = 8;  // 2 x 2
inline constexpr int kBarrels = 9;    // 2 x 2
inline constexpr int kCounter = 10;   // 2 x 2: a shop's counter, wares on its top
inline constexpr int kWares = 11;     // 2 x 3: shelves stocked with a shop's wares
// 2 x 2: an inn's bed, its pillow to the right, where a guest lies down facing left for the night.
inline constexpr int kGuestBed = 12;
}  // namespace room

// House fronts of the town street: S3 of the outdoor kinds (508, keyed), cells 16 and on,
// drawn with kind 168 and the cell as param; the sky shows around the roofs.
namespace front {
inline constexpr int kWall = 16;
inline constexpr int kWindow = 17;
inline constexpr int kFlowerWindow = 18;
inline constexpr int kDoorTop = 19;     // over the street's door exit
inline constexpr int kDoorBottom = 20;  // the exit's own cell
inline constexpr int kPlinth = 21;      // the wall's stone foot beside the door
inline constexpr int kSign = 22;        // the inn's board
inline constexpr int kChimney = 23;
inline constexpr int kRoofLeft = 24;    // then the roof body, the right slope and the eaves
inline constexpr int kRoofStride = 4;   // a red roof at 24-27, a slate roof at 28-31
// The villages' boarded fronts in the order wall, window, flower window, door top, door
// bottom, foot, the inn's board, the shop's board: pale boards (the lake village) at 32-39, dark
// ones (the hot-spring village) at 40-47.
inline constexpr int kBoardsFirst = 32;
inline constexpr int kBoardsStride = 8;
// The posts of the street's raised walks, each a left and a right one (the cell after): the
// post's head in the plank's own cell (the plank in layer 1 over it) with a knee brace, the post,
// and its foot on a stone, the cell over the ground or over a lower plank.
inline constexpr int kPostTopLeft = 48;
inline constexpr int kPostLeft = 50;
inline constexpr int kPostFootLeft = 52;
// The hot spring of the hot-spring village: piled stones for the pool's sides and bottom (made
// solid by an invisible wall in layer 1), a few stones on the ground at its rim, its sign.
inline constexpr int kSpringRocks = 54;
inline constexpr int kRimStones = 55;
inline constexpr int kSpringSign = 56;
inline constexpr int kShopSign = 57;   // the shop's board on the town's plaster
// The trades' hanging signs, keyed, the sky around them: a board on an iron bracket fixed to the
// side of its house, each 2 x 2 cells laid top-left, top-right, bottom-left, bottom-right. A trade
// has its sign hanging right of the wall it is fixed to (the bracket's plate at the left edge of
// its left cells), then the same hanging left of it. Its board reaches down to the foot of its lower
// cells, so the sign goes in the two rows over the door's top.
inline constexpr int kSignCells = 4;
inline constexpr int kHangingLeft = kSignCells;  // from a trade's first cell: the left-hanging one
inline constexpr int kShopHanging = 58;          // a flask of potion and a boot
inline constexpr int kInnHanging = 66;           // a bed under the moon
inline constexpr int kTeacherHanging = 74;       // a wizard's hat under stars
inline constexpr int kFrontsEnd = 82;
}  // namespace front

// The gnome village's fronts: S3 of the cave kinds (513, keyed 64 x 64), cells 16 and on, kind
// 168 with the cell as param, put every other cell (each piece covers 2 x 2 cells). A house five
// cells wide with its door exit at x + 2 on floor row f: the window wall and the door (its left
// half over the exit) at row f - 2, columns x and x + 2, the end at x + 4; above them the upper
// wall at f - 4 and the ridge at f - 6, the ends again at x + 4.
namespace gnome {
inline constexpr int kWindowWall = 16;
inline constexpr int kDoor = 17;       // the door in its left half, a lantern in its right
inline constexpr int kEnd = 18;        // the house's right edge: its left half only
inline constexpr int kUpperWall = 19;
inline constexpr int kRidge = 20;      // the beam under the rock above
inline constexpr int kRidgeEnd = 21;
inline constexpr int kDoorway = 36;    // an open doorway in place of the door, the lantern beside it
// The inn's and the shop's signs: the stone over a doorway (the piece over the door's) with the
// trade's board hung on it, the inn's bed and the shop's potion and boot of the streets' signs.
inline constexpr int kInnSign = 39;
inline constexpr int kShopSign = 40;
}  // namespace gnome

// The goblins' inn and the girl's room in the labyrinth (the mine and labyrinth kinds): S5 (516,
// keyed 64 x 64), cells 16 and on, kind 260 (2 x 2: written at its top-left cell, the three it
// covers left empty), put every other cell.
namespace inn {
inline constexpr int kTimber = 16;        // upright boards between posts
inline constexpr int kLamp = 17;          // boards with a lamp
inline constexpr int kBottles = 18;       // the bar's shelves of bottles and mugs
inline constexpr int kBoard = 19;         // the inn's board with a bed on it
inline constexpr int kBeam = 20;          // the roof beam, the rock above it keyed
inline constexpr int kPaper = 21;         // the girl's room: flowered paper
inline constexpr int kPaperWindow = 22;   // with a curtained window
inline constexpr int kPaperPicture = 23;  // with a picture
inline constexpr int kPaperSkirting = 24; // its lowest row, a skirting board along the floor
inline constexpr int kFloorboards = 25;   // a room's floor: boards over joists (solid from layer 1)
inline constexpr int kGuestBed = 26;      // boards with a straw bed at their foot, its pillow to the right
}  // namespace inn

// Rooms in the rock (the cave kinds: a cellar, the gnomes' and the villages' rooms): more 64 x 64
// pieces of 513 put every other cell the same way, opaque over the cave backdrop. The door has
// the door in its left half, over the exit; the piece right of it may cover its right half.
namespace cave {
inline constexpr int kStone = 22;      // dressed stone
inline constexpr int kLantern = 23;    // stone with a lantern
inline constexpr int kShelf = 24;      // stone with a shelf of pots
inline constexpr int kDoor = 25;       // a door in stone
inline constexpr int kPanelling = 26;  // wooden panelling along the floor
inline constexpr int kBeam = 27;       // stone under a ceiling beam
inline constexpr int kPlaster = 28;        // the gnomes' earthen plaster
inline constexpr int kPlasterWindow = 29;  // with a round lamplit window
inline constexpr int kPlasterShelf = 30;   // with a shelf of pots
inline constexpr int kPlasterBeam = 31;    // under a ceiling beam
inline constexpr int kPlasterDoor = 32;    // a door in the plaster
inline constexpr int kCounter = 33;        // one cell of a counter, in the top-left quarter only
// Whole 64 x 64 pieces standing on the floor over the panelled row, the cell right of them left
// empty: an inn's bed of logs, its pillow to the right, and a shop's rack of wares.
inline constexpr int kPlasterBed = 34;
inline constexpr int kPlasterWares = 35;
// The gnomes' homes have no doors: their ways out are open arched doorways, in the left half of
// a piece two cells high like the doors, in stone and in the plaster (and on the street's fronts,
// gnome::kDoorway).
inline constexpr int kDoorway = 37;
inline constexpr int kPlasterDoorway = 38;
}  // namespace cave

// The pictures that stand on what carries them, for the check that nothing hangs in the air: in
// each, the lowest drawn row is the cell's bottom row (for the gimmicks, their box's: the boxes
// stand on their cells' feet). Besides the cells listed here: the decor of every ground sheet,
// the caves' standing scenery and the feet of their columns (whose heads, to carry a roof or a
// rail, start at their cell's top row), and every track piece, each rail on a bed down to its
// cell's foot, so that it sits on the ground, a post or the bed of the piece below.
struct Cells {
  int bitmap;
  int cellW, cellH;
  int first, count;
};
inline constexpr int kGroundSheets[] = {503, 504, 506};
inline constexpr int kCaveSheets[] = {504, 506};
inline constexpr CaveMaterial kCaveMaterials[] = {kLake, kMine, kMaze, kTemple, kVolcano};
inline constexpr Cells kFieldStanding[] = {
    {503, 32, 32, kHillStanding, kHillStandingCount},
    {503, 32, 32, kSlopeStanding, kSlopeStandingCount},
    {503, 32, 32, kMountStanding, kMountStandingCount},
    {506, 32, 32, kHollowStanding, kHillStandingCount},
};
inline constexpr int kTrackSheet = 514, kTrackPieces = 19, kNoTrackPiece = 5;  // cell 5: no rail
inline constexpr Cells kGimmickStanding[] = {
    {301, 64, 64, 4, 2},     // the rail cart, both frames: its wheels on the rail's top
    {303, 64, 96, 0, 12},    // doors, bookshelves, wardrobes, the brazier, trees and pillars
    {304, 160, 160, 0, 2},   // the hill's big tree, both facings
    {305, 64, 64, 0, 20},    // furniture and the pieces on the floor of rooms and caves
};
}  // namespace art::tiles
