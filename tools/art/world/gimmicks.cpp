// Gimmick sheets 301-305: platforms and the rail cart (301, 64 x 64), small mechanisms (302,
// 32 x 32), doors and tall pieces (303, 64 x 96), large scenery (304, 160 x 160) and
// furniture (305, 64 x 64).
#include <array>

#include "draw_util.h"
#include "world.h"

namespace art {
namespace {

using namespace pal;

void Slab(Canvas& c, int x, int y, int w, int h, Ramp r) {
  c.Rect(x, y, w, h, kOutline);
  c.RectShaded(x + 1, y + 1, w - 2, h - 2, r, 0, r.count - 1);
  c.Rect(x + 1, y + 1, w - 2, 1, r[0]);
}

// A block of dressed stone: two courses of grey ashlar under a lit top and left edge, in a dark
// outline that sets it off from the wall behind. Its shadows and wear are in the mood ramp, which
// each stage's palette mode turns to its own (the labyrinth's cold blue, the mines' earth, the
// volcano's red, the water caves' green), so the same stone sits in every stage's light.
void StoneBlock(Canvas& c, int seed) {
  const Ramp shade = kMood;
  c.Rect(0, 0, 32, 32, kOutline);
  struct Ashlar {
    int x, y, w, h;
  };
  // The upper course in two stones, the lower one in three with its joints offset.
  constexpr Ashlar kStones[] = {{1, 1, 15, 14}, {17, 1, 14, 14}, {1, 16, 7, 15}, {9, 16, 14, 15}, {24, 16, 7, 15}};
  int k = 0;
  for (const Ashlar& a : kStones) {
    Speckle(c, a.x, a.y, a.w, a.h, kGrey, 14, 20, seed + k);
    c.Rect(a.x, a.y, a.w, 1, kGrey[10]);                  // lit top
    c.Rect(a.x, a.y, 1, a.h, kGrey[10]);                  // lit left side
    c.Rect(a.x, a.y + a.h - 1, a.w, 1, shade[5]);         // shaded foot
    c.Rect(a.x + a.w - 1, a.y + 1, 1, a.h - 1, shade[4]);
    ++k;
  }
  c.Rect(1, 1, 30, 1, kGrey[6]);                          // the block's lit top edge
  // Wear: pits and a crack, different in the two pictures.
  c.Set(2 + static_cast<int>(Noise(1, 2, seed) % 10), 5 + static_cast<int>(Noise(2, 3, seed) % 6), shade[6]);
  c.Set(20 + static_cast<int>(Noise(3, 4, seed) % 8), 22 + static_cast<int>(Noise(4, 5, seed) % 6), shade[6]);
  c.Line(10 + static_cast<int>(Noise(5, 6, seed) % 6), 17, 13 + static_cast<int>(Noise(6, 7, seed) % 6), 24, shade[6]);
  c.Rect(29, 29, 2, 2, kOutline);                         // a chipped corner
}

// A deck of timber planks on a darker frame, bound with iron at its ends: the stages' platforms
// are boards, so the moving ones are boards too.
void TimberDeck(Canvas& c, int y, int w, int h) {
  c.Rect(0, y, w, h, kOutlineBrown);
  const int deck = h > 10 ? h - 5 : h - 2;
  Planks(c, 1, y + 1, w - 2, deck, deck, kWood, kOutlineBrown, w + y);
  for (int x = 9; x < w - 4; x += 16) c.Rect(x, y + 1, 1, deck - 1, kOutlineBrown);  // the boards' ends
  if (h > 10) {  // the frame under the deck
    c.Rect(1, y + deck + 1, w - 2, h - deck - 2, kDarkWood[2]);
    c.Rect(1, y + deck + 1, w - 2, 1, kDarkWood[1]);
  }
  for (const int x : {1, w - 5}) {  // iron straps with their rivets
    c.Rect(x, y, 4, h, kGrey[22]);
    c.Rect(x, y, 1, h, kGrey[16]);
    c.Set(x + 2, y + 2, kGrey[10]);
    c.Set(x + 2, y + h - 3, kGrey[10]);
  }
}

// A bookshelf standing on the floor: four shelves of books of every colour, lit from the left.
void Bookshelf(Canvas& c) {
  Slab(c, 6, 6, 52, 90, kDarkWood);
  const Ramp spines[] = {kRed, kBlue, kGreen, kGold, kTeal, kBrick};
  for (int shelf = 0; shelf < 4; ++shelf) {
    const int sy = 10 + shelf * 21;
    c.Rect(10, sy, 44, 18, kDarkWood[3]);
    for (int bx = 11, k = 0; bx < 53; ++k) {
      const int bw = 3 + static_cast<int>(Noise(k, shelf, 71) % 4), bh = 12 + static_cast<int>(Noise(k, shelf, 72) % 6);
      const int w = bw < 53 - bx ? bw : 53 - bx;
      const Ramp r = spines[Noise(k, shelf, 73) % 6];
      if (Noise(k, shelf, 74) % 7 == 0) {  // now and then a book leaning on its neighbour
        c.Line(bx, sy + 17, bx + w, sy + 19 - bh, r[1]);
        c.Line(bx + 1, sy + 17, bx + w + 1, sy + 19 - bh, r[2]);
      } else {
        c.Rect(bx, sy + 18 - bh, w, bh, r[1]);
        c.Rect(bx, sy + 18 - bh, 1, bh, r[0]);
        c.Rect(bx, sy + 21 - bh, w, 1, kGold[0]);
      }
      bx += bw + 1;
    }
    c.Rect(8, sy + 18, 48, 3, kDarkWood[0]);
    c.Rect(8, sy + 20, 48, 1, kDarkWood[2]);
  }
  c.Rect(6, 92, 52, 4, kDarkWood[2]);  // the plinth
}

// The cart's box stands on the rail's top (the game holds its bottom edge on the track's line),
// and the cell's last row is the box's: the wheels reach it, to run on the rail, not over it.
void Cart(Canvas& c, int frame) {
  constexpr int kAxle = 63 - 7;
  Slab(c, 4, 30, 56, 22, kBrick);
  c.Rect(4, 28, 56, 3, kGrey[20]);
  for (int k = 0; k < 2; ++k) {
    const int cx = 16 + k * 32;
    c.Circle(cx, kAxle, 7, kOutline);
    c.Circle(cx, kAxle, 5, kGrey[16]);
    if (frame) c.Line(cx - 4, kAxle, cx + 4, kAxle, kOutline); else c.Line(cx, kAxle - 4, cx, kAxle + 4, kOutline);
  }
}

void Furniture(Canvas& c, int k) {
  if (k == 10) {  // writing desk with a drawer
    Slab(c, 2, 28, 60, 8, kWood);
    Slab(c, 36, 36, 24, 16, kWood);
    c.Rect(45, 42, 6, 2, kGold[1]);
    c.Rect(6, 36, 5, 28, kDarkWood[1]);
    c.Rect(54, 52, 5, 12, kDarkWood[1]);
    Slab(c, 10, 20, 16, 8, kWhiteCloth);  // an open book
    return;
  }
  switch (k) {
    case 8:  // the goblins' inn counter, solid: the game centres the picture on its box, 24
             // pixels wide and 45 high, so the counter fills that box under the mug on its top
      c.Rect(20, 24, 24, 40, kOutline);
      for (int x = 21; x < 43; x += 6) c.RectShaded(x, 24, 5, 39, kDarkWood, 1, 3);  // rough planks
      for (const int y : {32, 52}) c.Rect(21, y, 22, 2, kDarkWood[0]);  // battens across them
      Slab(c, 17, 19, 30, 6, kWood);                 // the top board
      c.RectShaded(24, 12, 6, 7, kGrey, 14, 20);     // a mug
      c.Rect(30, 13, 2, 4, kGrey[18]);
      return;
    case 12:  // barrel
      c.Ellipse(6, 20, 52, 44, kOutline);
      c.Ellipse(7, 21, 50, 42, kWood[1]);
      c.Ellipse(12, 24, 14, 36, kWood[0]);
      for (const int y : {30, 52}) c.Rect(6, y, 52, 3, kGrey[22]);
      return;
    case 14:  // digging tools leant on a crate: a shovel and a pick
      Slab(c, 30, 40, 28, 24, kWood);
      c.Line(12, 10, 20, 58, kDarkWood[1]);
      c.Line(13, 10, 21, 58, kDarkWood[2]);
      Slab(c, 16, 52, 10, 12, kGrey);
      c.Line(34, 8, 44, 40, kDarkWood[1]);
      c.Line(26, 12, 34, 6, kGrey[12]);
      c.Line(34, 6, 46, 12, kGrey[12]);
      return;
    case 15:  // chest with a domed lid and iron bands
      Slab(c, 6, 44, 52, 20, kWood);
      Slab(c, 6, 36, 52, 10, kDarkWood);
      for (const int x : {12, 48}) c.Rect(x, 36, 4, 28, kGrey[20]);
      Slab(c, 28, 42, 8, 8, kGold);
      return;
    case 16: {  // bones of one who never got out, lying along the floor
      const uint8_t bone = kWhiteCloth[1], shade = kGrey[14];
      c.Ellipse(4, 46, 16, 14, kOutline);
      c.Ellipse(5, 47, 14, 12, bone);
      c.Rect(8, 52, 3, 3, kOutline);
      c.Rect(13, 52, 3, 3, kOutline);
      c.Rect(20, 55, 30, 2, shade);  // the spine
      for (int x = 24; x < 42; x += 4) c.Line(x, 49, x + 2, 62, bone);
      c.Line(42, 56, 60, 60, bone);
      c.Line(42, 57, 58, 63, shade);
      c.Line(22, 58, 30, 63, bone);
      return;
    }
    case 17:  // a stone altar: a carved column on a plinth under a wide top
      Slab(c, 8, 54, 48, 10, kGrey);
      Slab(c, 16, 22, 32, 33, kGrey);
      Slab(c, 10, 12, 44, 10, kGrey);
      c.Circle(32, 38, 5, kGlow[1]);
      c.Circle(32, 38, 3, kGrey[10]);
      return;
    case 18: {  // a girl's cuddly toys and dolls sitting on the floor: a bear, a doll, a rabbit
      c.Circle(14, 50, 9, kWood[1]);                 // the bear: body, head, ears, muzzle
      c.Circle(14, 36, 7, kWood[1]);
      c.Circle(8, 30, 3, kWood[2]);
      c.Circle(20, 30, 3, kWood[2]);
      c.Circle(14, 38, 3, kWood[0]);
      c.Rect(12, 35, 1, 1, kOutline);
      c.Rect(16, 35, 1, 1, kOutline);
      c.Ellipse(4, 56, 10, 8, kWood[2]);             // its feet
      c.Ellipse(15, 56, 10, 8, kWood[2]);
      c.Polygon(std::array<Point, 3>{{{26, 64}, {42, 64}, {34, 40}}}, kPink[1]);  // the doll's dress
      c.Circle(34, 36, 5, kSkin[1]);
      c.Rect(29, 30, 10, 4, kGold[1]);               // her hair
      c.Ellipse(46, 48, 14, 16, kWhiteCloth[0]);     // the rabbit: body, head, ears
      c.Circle(53, 42, 5, kWhiteCloth[0]);
      c.Rect(50, 30, 2, 9, kWhiteCloth[1]);
      c.Rect(55, 30, 2, 9, kWhiteCloth[1]);
      c.Rect(45, 62, 16, 2, kWhiteCloth[1]);
      return;
    }
    case 19:  // an inn's guest book lying open and its bell, on the top of a one-cell counter
      Slab(c, 2, 58, 18, 6, kRed);                 // the book's cover, its pages open on it
      c.Rect(4, 56, 7, 3, kWhiteCloth[0]);
      c.Rect(11, 56, 7, 3, kWhiteCloth[1]);
      c.Rect(6, 57, 4, 1, kGrey[20]);              // a line of names
      c.Ellipse(21, 53, 9, 14, kGold[1]);          // the bell's dome on its foot
      c.Rect(21, 60, 9, 4, kKey);
      c.Rect(20, 60, 11, 4, kGold[2]);
      c.Rect(20, 60, 11, 1, kGold[0]);
      c.Rect(24, 51, 3, 2, kGold[2]);              // its knob
      c.Set(23, 55, kGold[0]);
      return;
    default:
      break;
  }
  switch (k % 8) {
    case 0:  // table
      Slab(c, 2, 30, 60, 8, kWood);
      c.Rect(8, 38, 5, 26, kDarkWood[1]);
      c.Rect(51, 38, 5, 26, kDarkWood[1]);
      break;
    case 1:  // chest of drawers
      Slab(c, 6, 16, 52, 48, kWood);
      for (int y = 24; y < 60; y += 12) { c.Rect(8, y, 48, 1, kDarkWood[3]); c.Rect(29, y + 4, 6, 2, kGold[1]); }
      break;
    case 2:  // bed
      Slab(c, 0, 36, 64, 18, kWhiteCloth);
      Slab(c, 0, 26, 8, 38, kWood);
      Slab(c, 12, 38, 16, 8, kWhiteCloth);
      c.Rect(28, 40, 36, 14, kBlue[1]);
      break;
    case 3:  // barrel
      c.Ellipse(12, 14, 40, 50, kOutline);
      c.Ellipse(13, 15, 38, 48, kWood[1]);
      c.Rect(12, 24, 40, 3, kGrey[22]);
      c.Rect(12, 50, 40, 3, kGrey[22]);
      break;
    case 4:  // bookshelf
      Slab(c, 4, 0, 56, 64, kDarkWood);
      for (int y = 4; y < 60; y += 15)
        for (int x = 8; x < 56; x += 5) c.Rect(x, y, 4, 12, (x / 5) % 3 == 0 ? kRed[2] : (x / 5) % 3 == 1 ? kBlue[2] : kGreen[2]);
      break;
    case 5:  // crate
      Slab(c, 8, 16, 48, 48, kWood);
      c.Line(9, 17, 55, 63, kDarkWood[2]);
      c.Line(55, 17, 9, 63, kDarkWood[2]);
      break;
    case 6:  // pot plant
      c.Rect(22, 44, 20, 20, kBrick[1]);
      Lump(c, 12, 14, 40, 34, kFoliage, kOutline);
      break;
    default:  // stove
      Slab(c, 8, 20, 48, 44, kSlate);
      c.Rect(20, 40, 24, 16, kOutline);
      c.Rect(24, 46, 16, 10, kFire[3]);
      c.Rect(26, 0, 10, 20, kSlate[2]);
      break;
  }
}

}  // namespace

void DrawGimmicks(BitmapSet& out) {
  {
    SheetBuilder b(64, 64, 8);
    TimberDeck(b.Cell(0), 0, 64, 16);                     // moving platform
    TimberDeck(b.Cell(1), 24, 64, 12);                    // chained platform (hangs 24 lower)
    b.Cell(1).Circle(32, 24, 4, kGrey[20]);               // the ring its chain holds
    b.Cell(1).CircleOutline(32, 24, 4, kOutline);
    Canvas& ball = b.Cell(2);                             // spiked ball
    for (int k = 0; k < 8; ++k) {
      const int dx[8] = {0, 17, 24, 17, 0, -17, -24, -17}, dy[8] = {-24, -17, 0, 17, 24, 17, 0, -17};
      ball.Line(24, 24, 24 + dx[k], 24 + dy[k], kGrey[10]);
    }
    Lump(ball, 8, 8, 32, 32, kGrey, kOutline);
    Cart(b.Cell(4), 0);
    Cart(b.Cell(5), 1);
    TimberDeck(b.Cell(6), 20, 64, 8);                     // thin platform (drawn 20 lower)
    for (int k = 8; k < 16; ++k) Slab(b.Cell(k), 0, 0, 64, 16, k % 2 ? kRock : kWood);
    AddCanvas(out, 301, b.Build(16));
  }
  {
    SheetBuilder b(32, 32, 8);
    Canvas& torch = b.Cell(1);
    torch.Rect(13, 10, 6, 22, kWood[2]);
    torch.Rect(10, 6, 12, 6, kGrey[20]);
    StoneBlock(b.Cell(2), 31);                            // moving block, left and right
    StoneBlock(b.Cell(3), 57);
    b.Cell(6).Circle(16, 16, 5, kGrey[16]);               // chain link
    b.Cell(6).CircleOutline(16, 16, 5, kOutline);
    b.Cell(6).Circle(16, 16, 2, kKey);
    {                                                     // moving hazard: a spiked iron burr
      Canvas& hazard = b.Cell(7);
      Star(hazard, 10, 10, 10, kGrey[20]);
      Star(hazard, 10, 10, 7, kGrey[14]);
      hazard.Circle(10, 10, 4, kGrey[18]);
      hazard.Circle(9, 9, 2, kGrey[8]);                   // lit from the upper left
      hazard.Set(8, 8, kGrey[2]);
      hazard.Outline(kOutline);
    }
    for (int k = 0; k < 9; ++k) {                         // conveyor: 3 pieces x 3 frames
      Canvas& c = b.Cell(11 + k);
      Slab(c, 0, 0, 32, 32, kSlate);
      const int phase = k / 3 == 0 ? (k % 3) : k / 3 == 1 ? (k % 3) : (k % 3);
      for (int x = -8; x < 40; x += 8) c.Line(x + phase * 3, 4, x + phase * 3 + 6, 28, kGrey[24]);
      if (k % 3 == 0) c.Rect(0, 0, 3, 32, kOutline);
      if (k % 3 == 2) c.Rect(29, 0, 3, 32, kOutline);
    }
    for (int k = 0; k < 3; ++k) {                         // spring: idle, squeezed, stretched
      Canvas& c = b.Cell(20 + k);
      const int h = k == 1 ? 10 : k == 2 ? 22 : 16;
      for (int y = 31 - h; y < 31; y += 3) c.Line(8, y, 24, y + 2, kGrey[8]);
      Slab(c, 4, 31 - h - 4, 24, 5, kRed);
      Slab(c, 4, 28, 24, 4, kGrey);
    }
    for (int k = 0; k < 4; ++k) {                         // flame jet nozzle and flames
      Canvas& c = b.Cell(24 + k);
      c.Rect(6, 24, 20, 8, kOutline);                     // an iron grate, sooty in its slots
      c.Rect(7, 25, 18, 6, kGrey[20]);
      c.Rect(7, 25, 18, 1, kGrey[12]);
      for (int x = 9; x < 24; x += 4) c.Rect(x, 26, 2, 4, kGrey[30]);
      c.Set(8, 30, kGrey[26]);
      c.Set(23, 30, kGrey[26]);
      for (int f = 0; f < k * 2; ++f) c.Circle(16, 20 - f * 3, 5 - f / 2, kFire[2 + f % 3]);
    }
    AddCanvas(out, 302, b.Build(32));
  }
  {
    SheetBuilder b(64, 96, 4);
    {                                                     // door, closed (doors are placed facing left)
      Canvas& d = b.Cell(0);
      Slab(d, 0, 0, 32, 96, kDarkWood);
      for (int x = 6; x < 32; x += 8) d.Rect(x, 2, 1, 92, kDarkWood[3]);
      d.Rect(24, 48, 4, 4, kGold[1]);
    }
    Bookshelf(b.Cell(1));                                 // tall scenery 1: the bookshelves people read
    {                                                     // a tall chest: wardrobe or drawers
      Canvas& w = b.Cell(2);
      Slab(w, 6, 8, 52, 88, kWood);
      w.Rect(31, 12, 2, 40, kDarkWood[3]);                // the two doors above
      w.Rect(26, 30, 3, 6, kGold[1]);
      w.Rect(35, 30, 3, 6, kGold[1]);
      for (int y = 58; y < 92; y += 12) {                 // the drawers below
        w.Rect(8, y, 48, 1, kDarkWood[3]);
        w.Rect(29, y + 4, 6, 2, kGold[1]);
      }
    }
    Canvas& brazier = b.Cell(3);
    Slab(brazier, 8, 40, 48, 16, kGrey);
    brazier.Rect(28, 56, 8, 40, kGrey[18]);
    for (int k = 4; k < 12; ++k) {                        // tall scenery: trees, pillars, statues
      Canvas& c = b.Cell(k);
      if (k % 2) Tree(c, 0, 0, 64, 96, kDarkWood, kGrass, k);
      else Slab(c, 16, 0, 32, 96, kGrey);
    }
    AddCanvas(out, 303, b.Build(12));
  }
  {
    SheetBuilder b(160, 160, 2);
    const Canvas tree = HillBigTree();                     // the hill's big tree; the other facing
    b.Cell(0) = tree;
    b.Cell(1) = tree.Flipped();
    AddCanvas(out, 304, b.Build(2));
  }
  {
    SheetBuilder b(64, 64, 8);
    for (int k = 0; k < 24; ++k) Furniture(b.Cell(k), k);
    AddCanvas(out, 305, b.Build(24));
  }
}

}  // namespace art
