// The gnome village's house fronts, cut into the rock under ground, and the walls of the rooms
// behind them and of the other rooms in the rock (cellars, village rooms): pieces of S3 of the cave
// kinds (513, keyed 64 x 64, cells 16 and on) that a map puts behind the people with kind 168,
// every other cell, so that each piece covers its cell and the ones right of and below it.
#include <array>

#include "draw_util.h"
#include "tile_layout.h"
#include "trade_signs.h"
#include "world.h"

namespace art {
namespace {

using namespace pal;
namespace gnome = tiles::gnome;
namespace cave = tiles::cave;

// Dressed stone in courses, lit from the top left; nothing right of the box (the courses'
// offset bricks would run past it).
void Masonry(Canvas& c, int x, int w) {
  Bricks(c, x, 0, w, 64, 16, 12, kSlate, kGrey[26], 81);
  c.Rect(x + w, 0, 64 - x - w, 64, kKey);
}

// A lantern on a bracket, its left edge at x, its bracket at y.
void Lantern(Canvas& c, int x, int y = 14) {
  c.Rect(x, y, 14, 2, kGrey[20]);
  c.Rect(x + 4, y + 2, 8, 12, kGrey[22]);
  c.Rect(x + 5, y + 3, 6, 10, kLight[1]);
  c.Rect(x + 6, y + 4, 2, 3, kLight[0]);
}

void RoundWindow(Canvas& c, int cx, int cy) {
  c.Circle(cx, cy, 10, kWood[2]);
  c.Circle(cx, cy, 8, kLight[2]);  // lamplight inside
  c.Circle(cx - 2, cy - 2, 3, kLight[0]);
  c.Rect(cx - 1, cy - 8, 2, 16, kWood[2]);
  c.Rect(cx - 8, cy - 1, 16, 2, kWood[2]);
}

// An arched plank door in the left half of a piece, two cells high.
void ArchedDoor(Canvas& c) {
  c.Ellipse(2, 0, 28, 24, kDarkWood[3]);  // the arch over the door
  c.Rect(2, 12, 28, 52, kDarkWood[3]);
  c.Ellipse(4, 2, 24, 22, kWood[2]);
  c.Rect(4, 13, 24, 51, kWood[2]);
  for (int x = 9; x < 28; x += 6) c.Rect(x, 4, 1, 60, kWood[3]);
  c.Rect(4, 13, 2, 51, kWood[1]);
  c.Circle(22, 38, 2, kGold[1]);
}

// An open doorway in the left half of a piece, two cells high: a timber frame round the arch and
// the dark way through it, the lamplight of the room beyond on its floor.
void ArchedDoorway(Canvas& c) {
  c.Ellipse(2, 0, 28, 24, kDarkWood[2]);
  c.Rect(2, 12, 28, 52, kDarkWood[2]);
  c.Rect(2, 12, 2, 52, kDarkWood[0]);  // the frame lit on its left
  c.Ellipse(6, 4, 20, 18, kOutline);
  c.Rect(6, 13, 20, 51, kOutline);
  c.Rect(6, 30, 20, 28, kEarth[7]);   // the far room's wall in its lamplight
  c.Rect(6, 58, 20, 6, kEarth[5]);    // and its floor
  c.Rect(6, 58, 20, 1, kEarth[4]);
}

void Door(Canvas& c, bool open) {
  Masonry(c, 0, 64);
  if (open) ArchedDoorway(c);
  else ArchedDoor(c);
  Lantern(c, 40);
}

// Room pieces show their top 32 rows (one cell row; the piece anchored right of them covers
// their right half) and leave the rest keyed, so that the row below keeps its own cells.
constexpr int kRow = 32;

void Stone(Canvas& c) {
  Bricks(c, 0, 0, 64, kRow, 32, 16, kSlate, kGrey[26], 84);
  c.Rect(0, kRow, 64, 64 - kRow, kKey);
}

// Wooden panelling along the foot of a room's walls, a rail on top.
void Panelling(Canvas& c, int x, int w) {
  Planks(c, x, 0, w, kRow, 8, kWood, kDarkWood[3], 83);
  for (int px = x; px < x + w; px += 16) c.Rect(px, 4, 1, kRow - 4, kDarkWood[3]);
  c.Rect(x, 0, w, 4, kDarkWood[1]);
  c.Rect(x, 0, w, 1, kDarkWood[0]);
}

// A shelf with the household's pots, jars and a candle, across both halves of a piece.
void ShelfItems(Canvas& c) {
  c.Rect(4, 24, 56, 4, kWood[1]);
  c.Rect(4, 24, 56, 1, kWood[0]);
  c.Rect(8, 28, 3, 4, kDarkWood[2]);
  c.Rect(53, 28, 3, 4, kDarkWood[2]);
  c.RectShaded(8, 10, 9, 14, kBlue, 0, 3);  // a jar and its lid
  c.Rect(8, 8, 9, 3, kWood[2]);
  c.Ellipse(22, 12, 14, 12, kOrange[1]);   // a round pot
  c.Rect(25, 14, 3, 3, kOrange[0]);
  c.RectShaded(42, 6, 6, 18, kGreen, 0, 3);  // a bottle
  c.Rect(43, 2, 4, 4, kGreen[2]);
  c.Rect(53, 16, 4, 8, kWhiteCloth[0]);    // a candle
  c.Rect(54, 13, 2, 3, kLight[0]);
}

void ShelfWall(Canvas& c) {
  Stone(c);
  ShelfItems(c);
}

// The gnomes' homes: rough earthen plaster, warm in their lamps' light. The same seed in every
// piece, so neighbouring pieces meet without a seam.
void Plaster(Canvas& c) {
  Speckle(c, 0, 0, 64, kRow, kEarth, 1, 3, 85);
  for (int x = 3; x < 64; x += 11) c.Rect(x, 5 + x % 7, 3, 1, kEarth[4]);  // trowel marks
  c.Rect(0, kRow, 64, 64 - kRow, kKey);
}

// A beam under the ceiling, the stone (or the plaster) below it.
void BeamWall(Canvas& c, bool plaster) {
  if (plaster) Plaster(c);
  else Stone(c);
  c.Rect(0, 0, 64, 10, kDarkWood[1]);
  c.Rect(0, 0, 64, 2, kDarkWood[0]);
  c.Rect(0, 9, 64, 1, kOutline);
  for (int x = 4; x < 64; x += 16) c.Rect(x, 10, 2, 3, kDarkWood[2]);  // pegs
}

// The panelling along the floor in a whole piece's lower row, under the wall of its upper one.
void PanelledFoot(Canvas& c) {
  Canvas lower(64, 64);
  Panelling(lower, 0, 64);
  c.BlitRect(lower, 0, 0, 64, kRow, 0, kRow, false);
}

// A door two cells high in its left half, over the exit, or an open doorway; stone and panelling
// beside it.
void RoomDoor(Canvas& c, bool plaster, bool open = false) {
  if (plaster) Plaster(c);
  else Stone(c);
  PanelledFoot(c);
  if (open) ArchedDoorway(c);
  else ArchedDoor(c);
}

// The inn's bed for a guest, who lies down facing left: a low frame of logs under a patchwork
// quilt, the pillow at the headboard on the right.
void GuestBed(Canvas& c) {
  Plaster(c);
  PanelledFoot(c);
  c.RectShaded(54, 28, 8, 36, kDarkWood, 0, 2);  // the headboard log, lit on its left
  c.Ellipse(54, 25, 8, 6, kDarkWood[0]);
  c.RectShaded(2, 40, 6, 24, kDarkWood, 0, 2);   // the foot log
  c.Ellipse(2, 37, 6, 5, kDarkWood[0]);
  c.Rect(8, 44, 46, 8, kWhiteCloth[1]);          // the mattress
  c.Ellipse(40, 36, 14, 10, kWhiteCloth[0]);     // the pillow
  const Ramp patches[] = {kRed, kGold, kGreen, kTeal};
  for (int k = 0; k < 6; ++k) {
    c.Rect(8 + k * 6, 40, 6, 6, patches[k % 4][1]);
    c.Rect(8 + k * 6, 46, 6, 5, patches[(k + 2) % 4][2]);
  }
  c.Rect(8, 40, 36, 1, kWhiteCloth[0]);
  c.RectShaded(6, 52, 50, 5, kWood, 1, 3);       // the side log, and its legs on the floor
  c.Rect(6, 52, 50, 1, kWood[0]);
  c.Rect(10, 57, 4, 7, kDarkWood[2]);
  c.Rect(46, 57, 4, 7, kDarkWood[2]);
}

// The shop's rack of wares on the floor: lamps, potions and gems on top, books, a bag and rope in
// the middle, boots and a pick at the foot.
void WaresRack(Canvas& c) {
  Plaster(c);
  PanelledFoot(c);
  for (const int x : {3, 57}) {
    c.Rect(x, 2, 4, 62, kDarkWood[1]);
    c.Rect(x, 2, 1, 62, kDarkWood[0]);
  }
  for (const int y : {20, 40, 60}) {
    c.Rect(3, y, 58, 3, kWood[1]);
    c.Rect(3, y, 58, 1, kWood[0]);
  }
  c.Rect(10, 8, 8, 2, kGrey[20]);                // a miner's lamp
  c.Rect(11, 10, 6, 10, kGrey[22]);
  c.Rect(12, 11, 4, 8, kLight[1]);
  Flask(c, 21, 20, 7, kMagic);
  Flask(c, 30, 20, 7, kRed);
  const Ramp gems[] = {kTeal, kSky, kGlow};
  for (int k = 0; k < 3; ++k) {
    const int gx = 41 + k * 5;
    c.Polygon(std::array<Point, 4>{{{gx, 16}, {gx + 2, 12}, {gx + 4, 16}, {gx + 2, 20}}}, gems[k][1]);
    c.Set(gx + 2, 14, gems[k][0]);
  }
  const Ramp covers[] = {kBlue, kGreen, kMagic, kBrick};
  for (int k = 0; k < 4; ++k) {
    c.Rect(9 + k * 5, 25, 4, 15, covers[k][1]);
    c.Rect(9 + k * 5, 25, 1, 15, covers[k][0]);
  }
  c.Ellipse(32, 27, 12, 13, kBrick[1]);          // a bag tied at the neck
  c.Rect(36, 25, 4, 3, kBrick[2]);
  c.CircleOutline(51, 33, 5, kWood[2]);          // a coil of rope
  c.CircleOutline(51, 33, 3, kWood[1]);
  Boots(c, 9, 60, Ramp{static_cast<uint8_t>(kGrey.first + 16), 4});  // lead boots
  Boots(c, 29, 60, kWood);
  c.Line(44, 59, 56, 50, kDarkWood[1]);          // a pick lying with its handle up
  c.Line(50, 47, 58, 53, kGrey[14]);
}

// The stone over a doorway with a trade's board hung on two chains from iron eyes in it, the
// board's foot a little over the doorway's arch in the piece below.
void SignWall(Canvas& c, Trade trade) {
  Masonry(c, 0, 64);
  constexpr int kBoardX = 4, kBoardY = 18, kEyeY = 8;
  for (const int hx : {kBoardX + kHookInset, kBoardX + kBoardW - 1 - kHookInset}) {
    c.CircleOutline(hx, kEyeY, 2, kOutline);
    for (int y = kEyeY + 2; y < kBoardY - 1; ++y) c.Set(hx, y, (y - kEyeY) % 2 ? kGrey[26] : kGrey[18]);
  }
  TradeBoard(c, kBoardX, kBoardY, trade);
}

void Ridge(Canvas& c, bool end) {
  const int w = end ? 32 : 64;
  // A heavy beam on the rock, and the rock face above it fading into the cave's dark.
  c.Rect(0, 40, w, 10, kDarkWood[1]);
  c.Rect(0, 40, w, 2, kDarkWood[0]);
  c.Rect(0, 49, w, 1, kOutline);
  Bricks(c, 0, 50, w, 14, 16, 12, kSlate, kGrey[26], 82);
  c.Rect(w, 0, 64 - w, 64, kKey);
  for (int x = 0; x < w; x += 8) c.Rect(x + 3, 36, 2, 4, kDarkWood[2]);  // beam pegs
}

}  // namespace

Canvas WithGnomeFronts(Canvas caveSheet) {
  SheetBuilder b(64, 64, 8);
  Canvas& window = b.Cell(gnome::kWindowWall);
  Masonry(window, 0, 64);
  RoundWindow(window, 32, 30);
  Door(b.Cell(gnome::kDoor), false);
  Masonry(b.Cell(gnome::kEnd), 0, 32);
  Canvas& upper = b.Cell(gnome::kUpperWall);
  Masonry(upper, 0, 64);
  RoundWindow(upper, 16, 34);
  Ridge(b.Cell(gnome::kRidge), false);
  Ridge(b.Cell(gnome::kRidgeEnd), true);
  // The rooms cut into the rock: dressed stone over the whole piece, so the cave is not seen.
  Stone(b.Cell(cave::kStone));
  Stone(b.Cell(cave::kLantern));
  Lantern(b.Cell(cave::kLantern), 10, 4);
  ShelfWall(b.Cell(cave::kShelf));
  RoomDoor(b.Cell(cave::kDoor), false);
  Canvas& panelling = b.Cell(cave::kPanelling);
  Panelling(panelling, 0, 64);
  panelling.Rect(0, kRow, 64, 64 - kRow, kKey);
  BeamWall(b.Cell(cave::kBeam), false);
  Plaster(b.Cell(cave::kPlaster));
  Plaster(b.Cell(cave::kPlasterWindow));
  RoundWindow(b.Cell(cave::kPlasterWindow), 16, 16);
  Plaster(b.Cell(cave::kPlasterShelf));
  ShelfItems(b.Cell(cave::kPlasterShelf));
  BeamWall(b.Cell(cave::kPlasterBeam), true);
  RoomDoor(b.Cell(cave::kPlasterDoor), true);
  // The counter, a one-cell block of it in the piece's top-left quarter (the pieces right of and
  // under it cover the rest): a thick top board over the edge of the front, its boards upright.
  Canvas& counter = b.Cell(cave::kCounter);
  counter.Rect(0, 8, 32, 24, kDarkWood[3]);
  for (int x = 2; x < 32; x += 7) counter.RectShaded(x, 9, 6, 23, kWood, 1, 3);
  counter.Rect(0, 30, 32, 2, kOutline);
  counter.Rect(0, 0, 32, 8, kOutline);
  counter.RectShaded(0, 1, 32, 6, kWood, 0, 2);
  counter.Rect(0, 8, 32, 2, kDarkWood[3]);
  counter.Set(10, 3, kWood[0]);
  counter.Rect(20, 2, 6, 1, kWood[0]);
  GuestBed(b.Cell(cave::kPlasterBed));
  WaresRack(b.Cell(cave::kPlasterWares));
  Door(b.Cell(gnome::kDoorway), true);
  RoomDoor(b.Cell(cave::kDoorway), false, true);
  RoomDoor(b.Cell(cave::kPlasterDoorway), true, true);
  SignWall(b.Cell(gnome::kInnSign), Trade::kInn);
  SignWall(b.Cell(gnome::kShopSign), Trade::kShop);
  // The first 16 cells (two rows) stay those of the cave sheet.
  return KeepFirstRows(caveSheet, b.Build(gnome::kShopSign + 1), 128);
}

}  // namespace art
