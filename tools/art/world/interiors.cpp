// The houses' sheets (background kind 5): the room pieces of S3 (509, opaque) and the
// furniture of S1 (502, keyed). A room is built in the map from the room pieces, so that the
// outdoor picture behind it is never seen; the furniture stands on the floor in front of the
// wall and carries that wall behind its own outline, because the cells it covers draw nothing.
// Light comes from the top left: lit edges on the top and left, shade on the bottom and right.
#include <algorithm>
#include <array>

#include "draw_util.h"
#include "tile_layout.h"
#include "world.h"

namespace art {
namespace {

using namespace pal;
namespace room = tiles::room;

// The colours of a room's plaster: its ground, its faint stripe and its flecks.
struct Plaster {
  uint8_t ground, stripe, fleck;
};
constexpr Plaster kCream{kWhiteCloth[1], kWhiteCloth[2], kWhiteCloth[0]};
// The tinted plasters of the houses that are not cream, in the order of their blocks of cells.
constexpr Plaster kTints[room::kTintCount] = {
    {kPink[0], kPink[1], kWhiteCloth[0]},   {kGold[0], kGold[1], kWhiteCloth[0]},
    {kTeal[0], kTeal[1], kWhiteCloth[0]},   {kSky[0], kSky[1], kWhiteCloth[0]},
    {kWood[0], kWood[1], kWhiteCloth[0]},   {kBrick[0], kBrick[1], kWhiteCloth[0]},
    {kSlate[0], kSlate[1], kWhiteCloth[0]},
};

// Plaster with a faint vertical stripe and a small sprig pattern.
void Wallpaper(Canvas& c, int x, int y, int w, int h, const Plaster& p = kCream) {
  c.Rect(x, y, w, h, p.ground);
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx) {
      const int px = x + xx, py = y + yy;
      if (px % 16 == 0) c.Set(px, py, p.stripe);
      else if (Noise(px, py, 51) < 14) c.Set(px, py, p.fleck);
    }
  for (int py = y; py < y + h; ++py)
    for (int px = x; px < x + w; ++px)
      if (px % 16 == 8 && py % 16 == 8) {
        c.Set(px, py, kGold[1]);
        c.Set(px - 1, py + 1, kGreen[1]);
        c.Set(px + 1, py + 1, kGreen[1]);
      }
}

// Wooden panelling on the lower wall, a rail on top and a skirting board at the foot.
void Wainscot(Canvas& c, int x, int y, int w) {
  c.Rect(x, y, w, 32, kWood[2]);
  for (int px = x; px < x + w; px += 16) {
    c.Rect(px + 2, y + 7, 12, 19, kWood[1]);
    c.Rect(px + 2, y + 7, 12, 1, kWood[3]);   // the panel's upper edge is in shade
    c.Rect(px + 2, y + 7, 1, 19, kWood[3]);
    c.Rect(px + 2, y + 25, 12, 1, kWood[0]);  // its lower edge catches the light
    c.Rect(px + 13, y + 7, 1, 19, kWood[0]);
  }
  c.Rect(x, y, w, 4, kDarkWood[1]);
  c.Rect(x, y, w, 1, kDarkWood[0]);
  c.Rect(x, y + 4, w, 1, kDarkWood[3]);
  c.Rect(x, y + 28, w, 4, kDarkWood[2]);
  c.Rect(x, y + 28, w, 1, kDarkWood[0]);
}

void Floorboards(Canvas& c) {
  Planks(c, 0, 0, 32, 32, 8, kWood, kDarkWood[3], 61);
  for (int row = 0; row < 4; ++row) c.Rect((row * 13 + 5) % 32, row * 8, 1, 7, kDarkWood[3]);
  c.Rect(0, 0, 32, 2, kWood[0]);
}

// Heavy beams of the walls and the ceiling.
void Timber(Canvas& c) {
  Planks(c, 0, 0, 32, 32, 16, kDarkWood, kOutlineBrown, 62);
  c.Rect(4, 6, 2, 2, kDarkWood[3]);
  c.Rect(26, 22, 2, 2, kDarkWood[3]);
  c.Rect(4, 6, 1, 1, kDarkWood[0]);
  c.Rect(26, 22, 1, 1, kDarkWood[0]);
}

void Window(Canvas& c, bool curtains, const Plaster& p) {
  Wallpaper(c, 0, 0, 32, 32, p);
  c.Rect(4, 3, 24, 24, kDarkWood[2]);
  c.RectShaded(6, 5, 20, 20, kSky, 1, 5);
  c.Rect(8, 7, 3, 3, kSky[0]);  // a glint in the upper left pane
  c.Rect(15, 5, 2, 20, kDarkWood[1]);
  c.Rect(6, 14, 20, 2, kDarkWood[1]);
  c.Rect(2, 27, 28, 3, kWood[1]);
  c.Rect(2, 27, 28, 1, kWood[0]);
  if (curtains) {
    for (int k = 0; k < 2; ++k) {
      const int cx = k == 0 ? 3 : 23;
      c.Rect(cx, 2, 6, 24, kRed[1]);
      c.Rect(cx + (k == 0 ? 4 : 0), 2, 2, 24, kRed[2]);
      c.Rect(cx, 2, 6, 1, kRed[0]);
    }
    c.Rect(2, 1, 28, 2, kDarkWood[1]);
  }
}

void Picture(Canvas& c, const Plaster& p) {
  Wallpaper(c, 0, 0, 32, 32, p);
  c.Rect(6, 6, 20, 16, kGold[2]);
  c.Rect(6, 6, 20, 1, kGold[0]);
  c.Rect(6, 6, 1, 16, kGold[0]);
  c.RectShaded(8, 8, 16, 12, kSky, 1, 3);
  c.Rect(8, 15, 16, 5, kGrass[2]);
  c.Ellipse(12, 11, 8, 6, kGrass[4]);
  c.Line(16, 2, 10, 6, kOutline);
  c.Line(16, 2, 22, 6, kOutline);
}

void Shelf(Canvas& c, const Plaster& p) {
  Wallpaper(c, 0, 0, 32, 32, p);
  c.Rect(1, 20, 30, 3, kWood[1]);
  c.Rect(1, 20, 30, 1, kWood[0]);
  c.Rect(4, 23, 2, 4, kDarkWood[2]);
  c.Rect(26, 23, 2, 4, kDarkWood[2]);
  c.RectShaded(4, 10, 6, 10, kBlue, 0, 3);  // a jar
  c.Rect(4, 9, 6, 2, kWood[2]);
  c.Ellipse(13, 12, 8, 8, kOrange[1]);      // a pot
  c.Rect(14, 13, 2, 2, kOrange[0]);
  c.RectShaded(23, 8, 5, 12, kGreen, 0, 3); // a bottle
  c.Rect(24, 5, 3, 3, kGreen[2]);
}

void Clock(Canvas& c, const Plaster& p) {
  Wallpaper(c, 0, 0, 32, 32, p);
  c.Rect(10, 4, 12, 26, kDarkWood[1]);
  c.Rect(10, 4, 12, 1, kDarkWood[0]);
  c.Circle(16, 11, 5, kWhiteCloth[0]);
  c.Line(16, 11, 16, 8, kOutline);
  c.Line(16, 11, 18, 12, kOutline);
  c.Rect(15, 18, 2, 8, kGold[2]);
  c.Circle(16, 26, 2, kGold[1]);
}

void Sconce(Canvas& c, const Plaster& p) {
  Wallpaper(c, 0, 0, 32, 32, p);
  c.Rect(14, 18, 4, 8, kGold[2]);
  c.Rect(11, 16, 10, 3, kGold[1]);
  c.Rect(15, 10, 2, 6, kWhiteCloth[0]);
  c.Ellipse(13, 3, 6, 8, kLight[1]);
  c.Ellipse(14, 5, 4, 5, kLight[0]);
}

// A door two cells high: the top half with its lintel, the bottom half with the latch.
void Door(Canvas& c, bool top) {
  c.Rect(0, 0, 32, 32, kDarkWood[2]);
  c.Rect(0, 0, 1, 32, kDarkWood[0]);
  c.Rect(31, 0, 1, 32, kDarkWood[3]);
  Planks(c, 6, top ? 5 : 0, 20, top ? 27 : 32, 32, kWood, kDarkWood[3], 63);
  for (int px = 6; px < 26; px += 5) c.Rect(px, top ? 5 : 0, 1, top ? 27 : 32, kWood[3]);
  if (top) {
    c.Rect(1, 0, 30, 5, kDarkWood[1]);
    c.Rect(1, 0, 30, 1, kDarkWood[0]);
  } else {
    c.Rect(21, 12, 3, 3, kGold[1]);
    c.Set(21, 12, kGold[0]);
  }
}

void Cornice(Canvas& c, const Plaster& p) {
  Wallpaper(c, 0, 0, 32, 32, p);
  c.Rect(0, 0, 32, 7, kDarkWood[1]);
  c.Rect(0, 6, 32, 1, kDarkWood[3]);
  c.Rect(0, 7, 32, 2, p.stripe);  // the shadow the beam throws on the plaster
}

void Brickwork(Canvas& c) { Bricks(c, 0, 0, 32, 32, 16, 8, kBrick, kGrey[20], 64); }

void Stonework(Canvas& c) { Bricks(c, 0, 0, 32, 32, 16, 16, kSlate, kGrey[26], 65); }

// An inn's counter in the panelled row, waist high to her: a light top board over a front of dark
// stained panels between two posts, in the shade of the board, on a plinth. It stands out from
// the panelling beside it, which is lighter below and has no top board.
void CounterFront(Canvas& c) {
  c.Rect(0, 0, 32, 32, kDarkWood[2]);
  for (const int px : {0, 29}) {  // the posts at its ends
    c.Rect(px, 7, 3, 21, kDarkWood[1]);
    c.Rect(px, 7, 1, 21, kDarkWood[0]);
  }
  c.RectShaded(4, 10, 24, 16, kDarkWood, 1, 3);  // the panel
  c.Rect(5, 11, 22, 1, kDarkWood[0]);
  c.Rect(5, 25, 22, 1, kOutlineBrown);
  c.Rect(0, 0, 32, 6, kWood[1]);  // the top board
  c.Rect(0, 0, 32, 1, kWood[0]);
  c.Rect(0, 5, 32, 1, kWood[3]);
  c.Rect(0, 6, 32, 2, kOutlineBrown);  // its shadow on the front
  c.Rect(0, 28, 32, 4, kDarkWood[3]);  // the plinth
  c.Rect(0, 28, 32, 1, kDarkWood[1]);
}

// An open step of a stair against the wall, seen from the side: a tread like the platforms'
// plank on a string fixed to the wall, which runs up from the step below (the cell's lower left)
// to this tread's nose (its upper right). Under the string and between the treads the wall shows,
// plaster or, for the lowest step, the panelled row, so that the stair reads as steps against the
// wall that she passes in front of, not as a block she should stop at.
void OpenStep(Canvas& c, const Plaster& p, bool lowest) {
  if (lowest) Wainscot(c, 0, 0, 32);
  else Wallpaper(c, 0, 0, 32, 32, p);
  constexpr int kString = 6;  // the string's depth under its upper edge
  for (int x = 0; x < 32; ++x) {
    const int top = 31 - x;  // its upper edge, from the floor of the step below to this tread
    for (int y = std::max(top, kBelowPlank + 1); y < std::min(top + kString, 32); ++y)
      c.Set(x, y, y == top ? kWood[1] : y == top + kString - 1 ? kOutlineBrown : kDarkWood[1]);
  }
  c.Rect(0, 0, 32, kBelowPlank + 1, kOutlineBrown);  // the tread, as the platforms' plank is drawn
  c.RectShaded(1, 1, 30, kBelowPlank - 1, kWood, 0, 3);
  for (int x = 6; x < 31; x += 8) c.Rect(x, 1, 1, kBelowPlank - 1, kDarkWood[3]);
  c.Rect(27, kBelowPlank + 1, 4, 3, kDarkWood[3]);  // the bracket under its nose, in shade
}

// The pieces drawn on the plaster, at their places from `first`.
void PlasterPieces(SheetBuilder& b, int first, const Plaster& p) {
  Window(b.Cell(first + room::kWindow), false, p);
  Window(b.Cell(first + room::kCurtainedWindow), true, p);
  Picture(b.Cell(first + room::kPicture), p);
  Shelf(b.Cell(first + room::kShelf), p);
  Clock(b.Cell(first + room::kClock), p);
  Sconce(b.Cell(first + room::kSconce), p);
  Cornice(b.Cell(first + room::kCornice), p);
}

Canvas RoomSheet() {
  SheetBuilder b(32, 32, 8);
  Wallpaper(b.Cell(room::kWall), 0, 0, 32, 32);
  Floorboards(b.Cell(room::kFloor));
  Timber(b.Cell(room::kTimber));
  Wainscot(b.Cell(room::kWainscot), 0, 0, 32);
  PlasterPieces(b, 0, kCream);
  Door(b.Cell(room::kDoorTop), true);
  Door(b.Cell(room::kDoorBottom), false);
  Brickwork(b.Cell(room::kBrick));
  CounterFront(b.Cell(room::kCounterFront));
  Stonework(b.Cell(room::kStone));
  Canvas& dark = b.Cell(room::kDarkWall);
  Wallpaper(dark, 0, 0, 32, 32);
  dark.Replace(kWhiteCloth[1], kWood[3]);
  dark.Replace(kWhiteCloth[2], kDarkWood[1]);
  dark.Replace(kWhiteCloth[0], kWood[2]);
  // A stair against the wall (its undrawn platforms in layer 1 over it).
  OpenStep(b.Cell(room::kStairStep), kCream, false);
  OpenStep(b.Cell(room::kStairStepLowest), kCream, true);
  for (int t = 0; t < room::kTintCount; ++t) {
    const int first = room::kTintedFirst + t * room::kTintStride;
    Wallpaper(b.Cell(first + room::kWall), 0, 0, 32, 32, kTints[t]);
    PlasterPieces(b, first, kTints[t]);
    OpenStep(b.Cell(first + room::kTintedStairStep), kTints[t], false);
  }
  return b.Build(room::kTintedFirst + room::kTintCount * room::kTintStride);
}

// ---- furniture (S1, 64 x 128 cells; the piece fills the top 64 or 96 pixels) ----

// The wall behind a piece `rows` cells high standing on the floor: plaster above the panelling.
void Backdrop(Canvas& c, int rows, const Plaster& p) {
  Wallpaper(c, 0, 0, 64, (rows - 1) * 32, p);
  Wainscot(c, 0, (rows - 1) * 32, 64);
}

// A bed, its headboard and pillow at the left, or at the right for an inn's guest, who lies
// down facing left. Each post keeps its lit edge on its left.
void Bed(Canvas& c, const Plaster& p, bool pillowRight = false) {
  Backdrop(c, 2, p);
  const auto at = [&](int x, int w) { return pillowRight ? 64 - x - w : x; };
  c.Rect(at(2, 6), 20, 6, 44, kDarkWood[1]);   // headboard post
  c.Rect(at(2, 6), 20, 2, 44, kDarkWood[0]);
  c.Rect(at(58, 5), 36, 5, 28, kDarkWood[2]);  // foot post
  c.Rect(at(6, 54), 38, 54, 14, kWhiteCloth[0]);
  c.RectShaded(at(18, 42), 34, 42, 18, kBlue, 0, 3);
  c.Rect(at(18, 42), 34, 42, 2, kBlue[0]);
  c.Ellipse(at(7, 14), 30, 14, 10, kWhiteCloth[0]);
  c.Rect(at(6, 56), 52, 56, 6, kDarkWood[2]);
  c.Rect(at(6, 56), 52, 56, 1, kDarkWood[0]);
}

// A board `thick` pixels high at `top` on two legs down to the floor (the piece's foot, 64).
void BoardOnLegs(Canvas& c, int top, int thick, Ramp r) {
  c.Rect(0, top, 64, thick, r[1]);
  c.Rect(0, top, 64, 2, r[0]);
  c.Rect(0, top + thick - 1, 64, 2, kDarkWood[3]);
  c.Rect(4, top + thick + 1, 6, 63 - top - thick, r[2]);
  c.Rect(54, top + thick + 1, 6, 63 - top - thick, r[3]);
  c.Rect(4, top + thick + 1, 2, 63 - top - thick, r[1]);
}

void Table(Canvas& c, const Plaster& p) {
  Backdrop(c, 2, p);
  BoardOnLegs(c, 0, 7, kWood);  // the top is what one stands on
  c.Rect(10, 10, 44, 4, kDarkWood[2]);
}

// The wooden carcass of a tall piece: its top and left edges `edge` pixels wide in the light,
// its right edge in shade.
void Carcass(Canvas& c, int x, int y, int w, int h, int edge) {
  c.Rect(x, y, w, h, kWood[2]);
  c.Rect(x, y, w, edge, kWood[0]);
  c.Rect(x, y, edge, h, kWood[1]);
  c.Rect(x + w - edge, y, edge, h, kWood[3]);
}

void Cupboard(Canvas& c, const Plaster& p) {
  Backdrop(c, 3, p);
  Carcass(c, 4, 4, 56, 92, 3);
  for (int shelf = 0; shelf < 2; ++shelf) {
    const int sy = 12 + shelf * 22;
    c.Rect(9, sy, 46, 20, kDarkWood[3]);
    for (int k = 0; k < 3; ++k) {
      c.Circle(17 + k * 15, sy + 10, 6, kWhiteCloth[0]);
      c.CircleOutline(17 + k * 15, sy + 10, 6, kBlue[1]);
    }
    c.Rect(9, sy + 18, 46, 2, kWood[1]);
  }
  c.Rect(9, 58, 22, 34, kWood[1]);
  c.Rect(33, 58, 22, 34, kWood[1]);
  c.Rect(27, 72, 2, 4, kGold[1]);
  c.Rect(35, 72, 2, 4, kGold[1]);
}

void Fireplace(Canvas& c, const Plaster& p) {
  Backdrop(c, 3, p);
  Bricks(c, 2, 16, 60, 80, 16, 8, kBrick, kGrey[20], 66);
  c.Rect(0, 12, 64, 6, kDarkWood[1]);
  c.Rect(0, 12, 64, 1, kDarkWood[0]);
  c.Rect(14, 52, 36, 44, kOutline);
  c.Ellipse(18, 70, 28, 26, kFire[5]);
  c.Ellipse(22, 76, 20, 20, kFire[3]);
  c.Ellipse(27, 82, 10, 12, kFire[1]);
  c.Rect(16, 90, 32, 4, kDarkWood[2]);
  c.Rect(8, 2, 8, 10, kGold[1]);  // a candlestick on the mantel
  c.Rect(11, 0, 2, 3, kLight[0]);
}

void Bookcase(Canvas& c, const Plaster& p) {
  Backdrop(c, 3, p);
  c.Rect(2, 2, 60, 94, kDarkWood[1]);
  c.Rect(2, 2, 60, 2, kDarkWood[0]);
  const Ramp spines[] = {kRed, kBlue, kGreen, kGold, kTeal, kBrick};
  for (int shelf = 0; shelf < 4; ++shelf) {
    const int sy = 6 + shelf * 22;
    c.Rect(6, sy, 52, 20, kDarkWood[3]);
    int bx = 7;
    for (int k = 0; bx < 56; ++k) {
      const int bw = 4 + static_cast<int>(Noise(k, shelf, 67) % 4);
      const int bh = 14 + static_cast<int>(Noise(k, shelf, 68) % 6);
      const Ramp r = spines[Noise(k, shelf, 69) % 6];
      const int w = bw < 57 - bx ? bw : 57 - bx;
      c.Rect(bx, sy + 20 - bh, w, bh, r[1]);
      c.Rect(bx, sy + 20 - bh, 1, bh, r[0]);
      c.Rect(bx, sy + 24 - bh, w, 1, kGold[0]);
      bx += bw + 1;
    }
    c.Rect(4, sy + 20, 56, 2, kDarkWood[0]);
  }
}

void Stove(Canvas& c, const Plaster& p) {
  Backdrop(c, 2, p);
  c.RectShaded(6, 22, 52, 42, kGrey, 18, 26);
  c.Rect(6, 22, 52, 2, kGrey[14]);
  c.Rect(14, 36, 36, 18, kOutline);
  c.Rect(18, 44, 28, 8, kFire[4]);
  c.Rect(40, 0, 8, 22, kGrey[22]);  // the flue
  c.Ellipse(12, 12, 22, 12, kGrey[24]);  // a pot on the plate
  c.Rect(14, 12, 18, 3, kGrey[16]);
}

void Plant(Canvas& c, const Plaster& p) {
  Backdrop(c, 2, p);
  c.Polygon(std::array<Point, 4>{{{20, 44}, {44, 44}, {40, 63}, {24, 63}}}, kOrange[2]);
  c.Rect(20, 44, 24, 3, kOrange[1]);
  Lump(c, 10, 6, 44, 40, kFoliage, kOutline);
  Lump(c, 18, 0, 24, 22, kGrass, kOutline);
}

void Armchair(Canvas& c, const Plaster& p) {
  Backdrop(c, 2, p);
  c.RectShaded(10, 10, 44, 40, kRed, 0, 3);
  c.Rect(10, 10, 44, 2, kRed[0]);
  c.RectShaded(4, 30, 12, 26, kRed, 1, 3);
  c.RectShaded(48, 30, 12, 26, kRed, 1, 3);
  c.Rect(14, 40, 36, 12, kRed[1]);
  c.Rect(8, 56, 4, 8, kDarkWood[2]);
  c.Rect(52, 56, 4, 8, kDarkWood[2]);
}

// The teacher's work table: flasks and an open book.
void Workbench(Canvas& c, const Plaster& p) {
  Backdrop(c, 2, p);
  BoardOnLegs(c, 30, 6, kDarkWood);
  c.Circle(14, 22, 7, kMagic[2]);
  c.Rect(12, 8, 4, 8, kGrey[10]);
  c.Set(11, 20, kMagic[0]);
  c.Rect(28, 14, 6, 16, kGreen[1]);
  c.Rect(29, 10, 4, 4, kGrey[10]);
  c.Rect(40, 24, 20, 6, kWhiteCloth[0]);
  c.Line(50, 24, 50, 29, kGrey[20]);
}

void Barrels(Canvas& c, const Plaster& p) {
  Backdrop(c, 2, p);
  for (int k = 0; k < 2; ++k) {
    const int bx = 2 + k * 30;
    c.Ellipse(bx, 22, 30, 42, kWood[2]);
    c.Ellipse(bx + 3, 24, 12, 36, kWood[1]);
    c.Rect(bx + 1, 30, 28, 3, kGrey[22]);
    c.Rect(bx + 1, 52, 28, 3, kGrey[22]);
  }
}

// A shop's counter: a panelled front under a lit top board, and on the top the wares for the
// asking: a jar of sweets, a row of potions, a folded cloth and a bag of coins' change.
void Counter(Canvas& c, const Plaster& p) {
  Backdrop(c, 2, p);
  c.Rect(0, 30, 64, 34, kWood[2]);
  for (int px = 3; px < 60; px += 20) {
    c.Rect(px, 36, 17, 22, kWood[1]);
    c.Rect(px, 36, 17, 1, kWood[3]);
    c.Rect(px, 36, 1, 22, kWood[3]);
  }
  c.Rect(0, 62, 64, 2, kDarkWood[2]);
  c.Rect(0, 24, 64, 6, kDarkWood[1]);  // the top board
  c.Rect(0, 24, 64, 1, kDarkWood[0]);
  c.Rect(0, 29, 64, 1, kOutlineBrown);
  c.RectShaded(4, 8, 12, 16, kSky, 0, 2);  // the jar of sweets
  c.Rect(4, 6, 12, 3, kWood[1]);
  for (int k = 0; k < 5; ++k) c.Circle(7 + (k % 3) * 3, 14 + (k / 3) * 5, 1, k % 2 ? kRed[1] : kGold[0]);
  Flask(c, 20, 24, 7, kMagic);
  Flask(c, 29, 24, 6, kRed);
  Flask(c, 37, 24, 7, kGreen);
  c.RectShaded(46, 16, 14, 8, kBlue, 0, 2);  // a folded cloth
  c.Rect(46, 19, 14, 1, kBlue[3]);
}

// Shelves stocked with a shop's wares, from the top: potions of every colour, books of spells,
// boots and bags.
void Wares(Canvas& c, const Plaster& p) {
  Backdrop(c, 3, p);
  Carcass(c, 2, 2, 60, 94, 2);
  for (int shelf = 0; shelf < 3; ++shelf) {
    const int top = 6 + shelf * 30, floor = top + 26;
    c.Rect(6, top, 52, 26, kDarkWood[3]);
    c.Rect(4, floor, 56, 3, kWood[1]);
    c.Rect(4, floor, 56, 1, kWood[0]);
    if (shelf == 0) {
      const Ramp potions[] = {kMagic, kRed, kGreen, kGold, kSky};
      for (int k = 0; k < 5; ++k) Flask(c, 7 + k * 10, floor, 8, potions[k]);
    } else if (shelf == 1) {
      const Ramp covers[] = {kRed, kBlue, kGreen, kMagic, kBrick, kTeal};
      for (int k = 0; k < 6; ++k) {
        const int h = 16 + static_cast<int>(Noise(k, 2, 81) % 6);
        c.Rect(8 + k * 6, floor - h, 5, h, covers[k][1]);
        c.Rect(8 + k * 6, floor - h, 1, h, covers[k][0]);
        c.Rect(8 + k * 6, floor - h + 3, 5, 1, kGold[0]);
      }
      c.Line(45, floor - 1, 55, floor - 16, kDarkWood[1]);  // one leaning on the side
      c.Line(46, floor - 1, 56, floor - 16, kRed[1]);
    } else {
      Boots(c, 7, floor, Ramp{static_cast<uint8_t>(kGrey.first + 16), 4});  // lead boots
      Boots(c, 26, floor, kWood);
      c.Ellipse(45, floor - 14, 12, 14, kBrick[1]);  // a bag tied at the neck
      c.Rect(49, floor - 16, 4, 3, kBrick[2]);
    }
  }
}

// The pieces of furniture against one plaster, at their places from `first`.
void FurniturePieces(SheetBuilder& b, int first, const Plaster& p) {
  Bed(b.Cell(first + room::kBed), p);
  Table(b.Cell(first + room::kTable), p);
  Cupboard(b.Cell(first + room::kCupboard), p);
  Fireplace(b.Cell(first + room::kFireplace), p);
  Bookcase(b.Cell(first + room::kBookcase), p);
  Stove(b.Cell(first + room::kStove), p);
  Plant(b.Cell(first + room::kPlant), p);
  Armchair(b.Cell(first + room::kArmchair), p);
  Workbench(b.Cell(first + room::kWorkbench), p);
  Barrels(b.Cell(first + room::kBarrels), p);
  Counter(b.Cell(first + room::kCounter), p);
  Wares(b.Cell(first + room::kWares), p);
  Bed(b.Cell(first + room::kGuestBed), p, true);
}

Canvas FurnitureSheet() {
  SheetBuilder b(64, 128, 8);
  FurniturePieces(b, 0, kCream);
  for (int t = 0; t < room::kTintCount; ++t) FurniturePieces(b, (t + 1) * room::kFurnitureStride, kTints[t]);
  return b.Build((room::kTintCount + 1) * room::kFurnitureStride);
}

}  // namespace

void DrawInteriors(BitmapSet& out) {
  AddCanvas(out, 509, RoomSheet());
  AddCanvas(out, 502, FurnitureSheet());
}

}  // namespace art
