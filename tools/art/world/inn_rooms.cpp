// The goblins' inn in the labyrinth and the girl's room behind it: wall pieces of S5 of the mine
// and labyrinth kinds (516, keyed 64 x 64, cells 16 and on) that a map puts behind the people
// with kind 260, each covering its cell and the three right of and below it.
#include "draw_util.h"
#include "tile_layout.h"
#include "world.h"

namespace art {
namespace {

using namespace pal;
namespace inn = tiles::inn;

// Upright boards between dark posts, lit from the top left.
void Timber(Canvas& c) {
  for (int x = 0; x < 64; x += 16) {
    c.RectShaded(x, 0, 16, 64, kWood, 1, 3);
    c.Rect(x, 0, 1, 64, kWood[0]);
    c.Rect(x + 15, 0, 1, 64, kDarkWood[3]);
    for (int y = 0; y < 64; ++y)
      if (Noise(x, y, 91) % 13 == 0) c.Rect(x + 3 + static_cast<int>(Noise(x, y, 92) % 10), y, 1, 2, kWood[3]);
  }
  c.Rect(0, 0, 4, 64, kDarkWood[1]);  // a post every piece
  c.Rect(0, 0, 1, 64, kDarkWood[0]);
}

void Lamp(Canvas& c) {
  Timber(c);
  c.Rect(26, 14, 12, 2, kDarkWood[0]);
  c.Rect(28, 16, 8, 14, kOutline);
  c.Rect(29, 17, 6, 12, kLight[1]);
  c.Rect(30, 18, 2, 4, kLight[0]);
}

// The goblins' bar: bottles and mugs on two shelves.
void Bottles(Canvas& c) {
  Timber(c);
  const Ramp glass[] = {kGreen, kBrick, kBlue, kGold};
  for (int shelf = 0; shelf < 2; ++shelf) {
    const int sy = 28 + shelf * 26;
    c.Rect(4, sy, 58, 3, kDarkWood[1]);
    c.Rect(4, sy, 58, 1, kDarkWood[0]);
    for (int k = 0; k < 6; ++k) {
      const int bx = 7 + k * 9, bh = 10 + static_cast<int>(Noise(k, shelf, 93) % 6);
      if ((k + shelf) % 3 == 2) {  // a mug
        c.RectShaded(bx, sy - 7, 6, 7, kGrey, 14, 20);
        c.Rect(bx + 6, sy - 6, 2, 4, kGrey[18]);
      } else {
        const Ramp g = glass[(k + shelf * 2) % 4];
        c.RectShaded(bx, sy - bh, 6, bh, g, 0, 3);
        c.Rect(bx + 2, sy - bh - 3, 2, 3, g[2]);
        c.Rect(bx + 1, sy - bh + 1, 1, bh - 2, g[0]);
      }
    }
  }
}

// The inn's board: a bed drawn on it for travellers who cannot read goblin script.
void Board(Canvas& c) {
  Timber(c);
  c.Rect(22, 6, 2, 8, kGrey[20]);
  c.Rect(42, 6, 2, 8, kGrey[20]);
  c.Rect(10, 14, 44, 26, kOutline);
  c.RectShaded(11, 15, 42, 24, kDarkWood, 0, 2);
  c.Rect(16, 28, 32, 6, kWhiteCloth[1]);  // the bed
  c.Rect(16, 24, 8, 4, kWhiteCloth[0]);
  c.Rect(16, 22, 2, 14, kWood[1]);
  c.Rect(46, 26, 2, 10, kWood[1]);
  c.Rect(26, 25, 18, 4, kRed[1]);
}

// The inn's bed for a guest, who lies down facing left: a straw mattress on a low frame of planks
// at the foot of the boards, under a worn blanket with a patch on it and damp stains, the pillow
// by the plank headboard on the right.
void GuestBed(Canvas& c) {
  Timber(c);
  c.RectShaded(55, 30, 6, 34, kDarkWood, 0, 2);  // the headboard plank
  c.Rect(54, 30, 8, 2, kDarkWood[0]);
  c.Rect(4, 46, 52, 7, kGold[2]);                // the straw mattress, wisps sticking out
  for (int x = 6; x < 54; x += 7) c.Line(x, 46, x - 2, 43 + x % 3, kGold[1]);
  c.Ellipse(40, 37, 15, 10, kWhiteCloth[2]);     // the pillow
  c.RectShaded(4, 41, 38, 9, kSlate, 1, 3);      // the blanket
  c.Rect(4, 41, 38, 1, kSlate[0]);
  c.Rect(18, 43, 7, 5, kBrick[2]);               // its patch
  for (int k = 0; k < 3; ++k) c.Ellipse(8 + k * 12, 45 + k % 2, 5, 3, kSlate[3]);  // damp
  c.Rect(2, 53, 56, 5, kDarkWood[1]);            // the frame, and its legs on the floor
  c.Rect(2, 53, 56, 1, kDarkWood[0]);
  c.Rect(5, 58, 4, 6, kDarkWood[2]);
  c.Rect(50, 58, 4, 6, kDarkWood[2]);
}

// A girl's room: pink paper with little flowers, a skirting board along its foot when `foot`.
void Paper(Canvas& c) {
  c.Rect(0, 0, 64, 64, kPink[0]);
  for (int x = 0; x < 64; x += 16) c.Rect(x + 8, 0, 2, 64, kPink[1]);
  for (int y = 4; y < 64; y += 16)
    for (int x = 2; x < 64; x += 16) {
      c.Rect(x, y, 3, 3, kRed[1]);
      c.Rect(x + 1, y + 1, 1, 1, kGold[0]);
      c.Rect(x + 1, y + 3, 1, 2, kGreen[1]);
    }
}

void PaperWindow(Canvas& c) {
  Paper(c);
  c.Rect(14, 10, 36, 34, kWhiteCloth[1]);
  c.Rect(16, 12, 32, 30, kSky[3]);
  c.Rect(31, 12, 2, 30, kWhiteCloth[1]);
  c.Rect(16, 26, 32, 2, kWhiteCloth[1]);
  c.RectShaded(10, 8, 8, 40, kPink, 1, 3);  // curtains
  c.RectShaded(46, 8, 8, 40, kPink, 1, 3);
  c.Rect(10, 6, 44, 3, kWood[1]);
}

void PaperPicture(Canvas& c) {
  Paper(c);
  c.Rect(20, 14, 24, 20, kGold[1]);
  c.Rect(22, 16, 20, 16, kSky[4]);
  c.Ellipse(25, 22, 14, 10, kGrass[3]);
  c.Circle(36, 20, 3, kLight[1]);
}

// The paper's lowest row, with the skirting board along the floor.
void PaperSkirting(Canvas& c) {
  Paper(c);
  c.Rect(0, 50, 64, 14, kWood[2]);
  c.Rect(0, 50, 64, 2, kWood[0]);
  c.Rect(0, 62, 64, 2, kDarkWood[3]);
}

// The room's floor: polished boards along the top cell she walks on, the joists under them.
void Floorboards(Canvas& c) {
  Planks(c, 0, 0, 64, 32, 8, kWood, kDarkWood[3], 93);
  for (int row = 0; row < 4; ++row) c.Rect((row * 23 + 9) % 64, row * 8, 1, 7, kDarkWood[3]);
  c.Rect(0, 0, 64, 2, kWood[0]);
  c.Rect(0, 32, 64, 32, kDarkWood[2]);
  for (int x = 6; x < 64; x += 20) c.Rect(x, 32, 8, 32, kDarkWood[1]);
  c.Rect(0, 32, 64, 2, kOutline);
}

// The beam the hall's roof rests on, the rock of the labyrinth above it left keyed.
void Beam(Canvas& c) {
  Timber(c);
  c.Rect(0, 0, 64, 32, kKey);
  c.Rect(0, 32, 64, 12, kDarkWood[1]);
  c.Rect(0, 32, 64, 2, kDarkWood[0]);
  c.Rect(0, 43, 64, 1, kOutline);
}

}  // namespace

Canvas WithInnRooms(Canvas mineSheet) {
  SheetBuilder b(64, 64, 8);
  Timber(b.Cell(inn::kTimber));
  Lamp(b.Cell(inn::kLamp));
  Bottles(b.Cell(inn::kBottles));
  Board(b.Cell(inn::kBoard));
  Beam(b.Cell(inn::kBeam));
  Paper(b.Cell(inn::kPaper));
  PaperWindow(b.Cell(inn::kPaperWindow));
  PaperPicture(b.Cell(inn::kPaperPicture));
  PaperSkirting(b.Cell(inn::kPaperSkirting));
  Floorboards(b.Cell(inn::kFloorboards));
  GuestBed(b.Cell(inn::kGuestBed));
  // The first 16 cells (two rows) stay those of the mine sheet.
  return KeepFirstRows(mineSheet, b.Build(inn::kGuestBed + 1), 128);
}

}  // namespace art
