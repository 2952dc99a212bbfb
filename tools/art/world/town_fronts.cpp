// The house fronts of the town street: pieces of S3 of the outdoor kinds (508, keyed) that a
// map puts behind the townsfolk with kind 168, so that the sky shows around the roofs. The
// street's houses are built from them around their door exits.
#include "draw_util.h"
#include "tile_layout.h"
#include "trade_signs.h"
#include "world.h"

namespace art {
namespace {

using namespace pal;
namespace front = tiles::front;


// The wall a front is made of: the town's white plaster in a timber frame, or the villages'
// boards (light for the lake village, dark for the hot-spring village).
enum class Facing {
  kPlaster,     // white plaster, timber frame
  kLightBoards, // pale boards on posts
  kDarkBoards,  // dark boards on posts
};

void FrontWall(Canvas& c, Facing f = Facing::kPlaster) {
  if (f != Facing::kPlaster) {
    const Ramp boards = f == Facing::kLightBoards ? kWood : kDarkWood;
    Planks(c, 0, 0, 32, 32, 8, boards, kOutlineBrown, 75);
    c.Rect(0, 0, 3, 32, kDarkWood[2]);
    c.Rect(0, 0, 1, 32, kDarkWood[1]);
    return;
  }
  c.Rect(0, 0, 32, 32, kWhiteCloth[1]);
  for (int y = 2; y < 32; ++y)
    for (int x = 3; x < 29; ++x)
      if (Noise(x, y, 71) < 10) c.Set(x, y, kWhiteCloth[2]);
  c.Rect(0, 0, 3, 32, kDarkWood[1]);  // the timber frame
  c.Rect(0, 0, 1, 32, kDarkWood[0]);
  c.Rect(29, 0, 3, 32, kDarkWood[2]);
  c.Rect(0, 0, 32, 2, kDarkWood[1]);
}

void FrontWindow(Canvas& c, bool flowers, Facing f = Facing::kPlaster) {
  FrontWall(c, f);
  c.Rect(7, 5, 18, 18, kDarkWood[2]);
  c.RectShaded(9, 7, 14, 14, kSky, 2, 6);
  c.Rect(9, 7, 3, 3, kSky[0]);
  c.Rect(15, 7, 2, 14, kDarkWood[1]);
  c.Rect(9, 13, 14, 2, kDarkWood[1]);
  c.Rect(5, 23, 22, 3, kWood[1]);
  if (flowers) {
    c.Rect(6, 24, 20, 5, kWood[2]);
    for (int k = 0; k < 5; ++k) c.Circle(8 + k * 4, 23, 2, k % 2 ? kPink[1] : kRed[1]);
  }
}

void FrontDoor(Canvas& c, bool top, Facing f = Facing::kPlaster) {
  FrontWall(c, f);
  c.Rect(5, top ? 4 : 0, 22, top ? 28 : 32, kDarkWood[2]);
  c.RectShaded(8, top ? 7 : 0, 16, top ? 25 : 32, kWood, 1, 3);
  for (int px = 11; px < 24; px += 4) c.Rect(px, top ? 7 : 0, 1, top ? 25 : 32, kWood[3]);
  if (top) {
    c.Ellipse(8, 4, 16, 8, kWood[1]);  // the rounded head of the door
    c.Rect(5, 2, 22, 3, kDarkWood[1]);
  } else {
    c.Rect(19, 12, 3, 3, kGold[1]);
    c.Rect(3, 29, 26, 3, kGrey[18]);  // the doorstep
    c.Rect(3, 29, 26, 1, kGrey[12]);
  }
}

// Roof tiles in rows; `left`/`right`: the slope cuts the cell from its outer bottom corner.
void Roof(Canvas& c, bool left, bool right, Ramp tiles) {
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      if (left && x < 31 - y) continue;
      if (right && x > y) continue;
      const bool seam = y % 8 == 7 || (x + (y / 8) * 6) % 12 == 0;
      c.Set(x, y, seam ? tiles[3] : (y % 8 < 2 ? tiles[0] : tiles[1 + (Noise(x / 3, y / 8, 72) & 1)]));
    }
  if (left)
    for (int y = 0; y < 32; ++y) c.Rect(31 - y, y, 2, 1, kOutlineBrown);
  if (right)
    for (int y = 0; y < 32; ++y) c.Rect(y - 1, y, 2, 1, kOutlineBrown);
}

void Eaves(Canvas& c, Ramp tiles) {
  Roof(c, false, false, tiles);
  c.Rect(0, 22, 32, 10, kKey);
  c.Rect(0, 20, 32, 3, tiles[3]);
  c.Rect(0, 23, 32, 3, kShadow);  // the eaves' shadow on the wall below is the wall's own
}

void Chimney(Canvas& c) {
  Bricks(c, 8, 4, 16, 28, 8, 6, kBrick, kGrey[20], 73);
  c.Rect(6, 2, 20, 4, kGrey[16]);
  c.Rect(6, 2, 20, 1, kGrey[10]);
}

void Sign(Canvas& c, Facing f = Facing::kPlaster) {
  FrontWall(c, f);
  c.Rect(3, 4, 26, 14, kWood[1]);
  c.RectOutline(3, 4, 26, 14, kDarkWood[2]);
  c.Ellipse(10, 7, 12, 8, kGold[1]);  // a mug: the inn
  c.Rect(20, 8, 3, 5, kGold[2]);
}

// The shop's board: a bottle and a bag of coins, so that it is not taken for the inn's mug.
void ShopSign(Canvas& c, Facing f = Facing::kPlaster) {
  FrontWall(c, f);
  c.Rect(3, 4, 26, 14, kWood[1]);
  c.RectOutline(3, 4, 26, 14, kDarkWood[2]);
  c.Rect(8, 9, 5, 7, kGreen[1]);  // the bottle
  c.Rect(9, 6, 3, 3, kGreen[2]);
  c.Rect(8, 9, 1, 7, kGreen[0]);
  c.Ellipse(17, 9, 9, 8, kGold[1]);  // the bag of coins
  c.Rect(19, 7, 5, 2, kGold[2]);
  c.Set(19, 11, kGold[0]);
}

void Plinth(Canvas& c, Facing f = Facing::kPlaster) {
  FrontWall(c, f);
  Bricks(c, 0, 20, 32, 12, 16, 6, kSlate, kGrey[24], 74);
}

void AddWalkPosts(SheetBuilder& b) {
  // The plank lies in the front layer over the heads' cells.
  for (int right = 0; right < 2; ++right) {
    WalkPost(b.Cell(front::kPostTopLeft + right), right, kBelowPlank, true, false);
    WalkPost(b.Cell(front::kPostLeft + right), right, 0, false, false);
    WalkPost(b.Cell(front::kPostFootLeft + right), right, 0, false, true);
  }
}

// The hot spring's stones, rounded and lit from the top left: a wall of them for the pool's sides
// and bottom (solid through an invisible wall in layer 1), and a few on the ground at its rim.
void Boulder(Canvas& c, int x, int y, int w, int h, int seed) {
  c.Ellipse(x, y, w, h, kOutline);
  c.Ellipse(x + 1, y + 1, w - 2, h - 2, kRock[4 + static_cast<int>(Noise(x, y, seed) % 2)]);
  c.Ellipse(x + 2, y + 2, w * 2 / 3, h * 2 / 3, kRock[2 + static_cast<int>(Noise(y, x, seed) % 2)]);
  c.Ellipse(x + w / 5 + 1, y + h / 6 + 1, w / 4, h / 5, kRock[0]);
}

void SpringRocks(Canvas& c) {
  c.Rect(0, 0, 32, 32, kRock[6]);  // the dark gaps between them
  constexpr int kStones[][4] = {{-4, -3, 17, 13}, {11, -2, 15, 12}, {24, -4, 13, 13}, {-2, 9, 13, 13},
                                {9, 8, 17, 14},   {24, 8, 11, 13},  {-5, 20, 15, 14}, {8, 21, 13, 12},
                                {19, 19, 16, 14}};
  for (const auto& k : kStones) Boulder(c, k[0], k[1], k[2], k[3], 81);
}

void RimStones(Canvas& c) {
  Boulder(c, 1, 18, 14, 14, 82);
  Boulder(c, 17, 21, 13, 11, 83);
  Boulder(c, 9, 12, 12, 11, 84);
}

// A board on a post at the spring: the sign of a hot spring, a tub with three wisps of steam.
void SpringSign(Canvas& c) {
  c.Rect(14, 18, 4, 14, kDarkWood[2]);
  c.Rect(14, 18, 1, 14, kDarkWood[0]);
  c.Rect(3, 1, 26, 19, kOutlineBrown);
  c.RectShaded(4, 2, 24, 17, kWood, 0, 2);
  c.Ellipse(8, 11, 16, 6, kRed[1]);  // the tub
  c.Rect(8, 11, 16, 3, kWood[1]);
  c.Rect(8, 11, 16, 1, kRed[1]);
  for (int k = 0; k < 3; ++k)
    for (int y = 3; y < 11; ++y) c.Set(11 + k * 5 + ((y / 2) % 2), y, kRed[1]);
}

void AddSpringPieces(SheetBuilder& b) {
  SpringRocks(b.Cell(front::kSpringRocks));
  RimStones(b.Cell(front::kRimStones));
  SpringSign(b.Cell(front::kSpringSign));
}

// A trade's hanging sign, each way it hangs, cut into its four cells: the bracket's arm across the
// upper cells, the board hanging from it down to a little over the door's top.
void AddHangingSigns(SheetBuilder& b, int first, Trade trade) {
  constexpr int kArmY = 12, kBoardY = 22, kFromWall = 8;
  for (int left = 0; left < 2; ++left) {
    Canvas sign(64, 64);
    SignBracket(sign, kArmY, kFromWall, kBoardY);
    if (left) sign = sign.Flipped();
    TradeBoard(sign, left ? 64 - kFromWall - kBoardW : kFromWall, kBoardY, trade);
    for (int k = 0; k < front::kSignCells; ++k)
      b.Cell(first + left * front::kHangingLeft + k).BlitRect(sign, k % 2 * 32, k / 2 * 32, 32, 32, 0, 0);
  }
}

void AddFronts(SheetBuilder& b) {
  FrontWall(b.Cell(front::kWall));
  FrontWindow(b.Cell(front::kWindow), false);
  FrontWindow(b.Cell(front::kFlowerWindow), true);
  FrontDoor(b.Cell(front::kDoorTop), true);
  FrontDoor(b.Cell(front::kDoorBottom), false);
  Plinth(b.Cell(front::kPlinth));
  Sign(b.Cell(front::kSign));
  ShopSign(b.Cell(front::kShopSign));
  Chimney(b.Cell(front::kChimney));
  const Ramp roofs[2] = {kBrick, kSlate};
  for (int k = 0; k < 2; ++k) {
    const int base = front::kRoofLeft + k * front::kRoofStride;
    Roof(b.Cell(base), true, false, roofs[k]);
    Roof(b.Cell(base + 1), false, false, roofs[k]);
    Roof(b.Cell(base + 2), false, true, roofs[k]);
    Eaves(b.Cell(base + 3), roofs[k]);
  }
  // The villages' boarded fronts, one set each: wall, window, flower window, door, foot, board.
  const Facing boards[2] = {Facing::kLightBoards, Facing::kDarkBoards};
  for (int k = 0; k < 2; ++k) {
    const int base = front::kBoardsFirst + k * front::kBoardsStride;
    FrontWall(b.Cell(base), boards[k]);
    FrontWindow(b.Cell(base + 1), false, boards[k]);
    FrontWindow(b.Cell(base + 2), true, boards[k]);
    FrontDoor(b.Cell(base + 3), true, boards[k]);
    FrontDoor(b.Cell(base + 4), false, boards[k]);
    Plinth(b.Cell(base + 5), boards[k]);
    Sign(b.Cell(base + 6), boards[k]);
    ShopSign(b.Cell(base + 7), boards[k]);
  }
  AddWalkPosts(b);
  AddSpringPieces(b);
  AddHangingSigns(b, front::kShopHanging, Trade::kShop);
  AddHangingSigns(b, front::kInnHanging, Trade::kInn);
  AddHangingSigns(b, front::kTeacherHanging, Trade::kTeacher);
}

}  // namespace

Canvas WithHouseFronts(Canvas smallSheet) {
  SheetBuilder b(32, 32, 8);
  AddFronts(b);
  // The first 16 cells (two rows) stay those of the small sheet.
  return KeepFirstRows(smallSheet, b.Build(front::kFrontsEnd), 64);
}

}  // namespace art
