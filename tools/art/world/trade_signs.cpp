// The trades' boards and the bracket a street's sign hangs from (trade_signs.h).
#include "trade_signs.h"

#include <array>

#include "draw_util.h"

namespace art {
namespace {

using namespace pal;

// The picture area inside the frame: 44 x 32 pixels from (x, y).
constexpr int kPanelInset = 4, kPanelW = kBoardW - 2 * kPanelInset, kPanelH = kBoardH - 2 * kPanelInset;

// A round flask of red potion with a heart on its belly, a glass neck and a cork: 22 x 32.
void PotionFlask(Canvas& c, int x, int y) {
  c.Rect(x + 6, y, 10, 5, kOutlineBrown);  // the cork
  c.Rect(x + 7, y + 1, 8, 3, kWood[1]);
  c.Rect(x + 7, y + 1, 8, 1, kWood[0]);
  c.Rect(x + 6, y + 5, 10, 7, kOutline);  // the neck
  c.Rect(x + 7, y + 5, 8, 7, kSky[2]);
  c.Rect(x + 8, y + 5, 2, 7, kSky[0]);
  c.Ellipse(x, y + 10, 22, 22, kOutline);  // the belly
  c.Ellipse(x + 1, y + 11, 20, 20, kRed[1]);
  c.Ellipse(x + 6, y + 17, 14, 13, kRed[2]);
  c.Ellipse(x + 3, y + 13, 7, 5, kRed[0]);
  c.Rect(x + 4, y + 14, 2, 2, kWhiteCloth[0]);
  Heart(c, x + 7, y + 18, 9, kWhiteCloth[0], kWhiteCloth[0]);
}

// A laced boot, its toe to the right, on a dark sole: 20 x 30 from the sole's left end at x - 1.
void Boot(Canvas& c, int x, int y) {
  const std::array<Point, 7> outline{{{x, y}, {x + 12, y}, {x + 12, y + 17}, {x + 18, y + 20},
                                       {x + 19, y + 30}, {x - 1, y + 30}, {x, y + 17}}};
  c.Polygon(outline, kOutline);
  const std::array<Point, 7> leather{{{x + 1, y + 1}, {x + 11, y + 1}, {x + 11, y + 18}, {x + 17, y + 21},
                                       {x + 18, y + 27}, {x + 1, y + 27}, {x + 1, y + 17}}};
  c.Polygon(leather, kWood[2]);
  c.Rect(x + 1, y + 1, 3, 26, kWood[1]);   // lit on its left
  c.Rect(x + 1, y + 1, 11, 4, kWood[3]);   // the cuff
  c.Rect(x + 1, y + 5, 11, 1, kOutlineBrown);
  for (int k = 0; k < 4; ++k) c.Rect(x + 7, y + 8 + k * 3, 4, 1, kWhiteCloth[1]);  // the laces
  c.Rect(x - 1, y + 27, 20, 3, kOutline);  // the sole and its heel
  c.Rect(x, y + 27, 6, 2, kDarkWood[2]);
}

// A bed seen from its side: the high headboard on the left, a white pillow, a quilt over the
// mattress, the low footboard on the right; a crescent moon over it: 44 x 32.
void Bed(Canvas& c, int x, int y) {
  c.Rect(x, y + 7, 6, 25, kOutline);  // the headboard, a knob on its post
  c.Rect(x + 1, y + 8, 4, 24, kDarkWood[1]);
  c.Rect(x + 1, y + 8, 1, 24, kDarkWood[0]);
  c.Circle(x + 3, y + 5, 3, kOutline);
  c.Circle(x + 3, y + 5, 2, kDarkWood[1]);
  c.Rect(x + 38, y + 15, 6, 17, kOutline);  // the footboard
  c.Rect(x + 39, y + 16, 4, 16, kDarkWood[1]);
  c.Circle(x + 41, y + 14, 2, kOutline);
  c.Rect(x + 5, y + 18, 34, 8, kOutline);  // the mattress
  c.Rect(x + 5, y + 19, 34, 6, kWhiteCloth[1]);
  c.Ellipse(x + 5, y + 11, 15, 10, kOutline);  // the pillow
  c.Ellipse(x + 6, y + 12, 13, 8, kWhiteCloth[0]);
  c.Rect(x + 16, y + 14, 23, 10, kOutline);  // the quilt, folded back at the pillow
  c.Rect(x + 17, y + 15, 21, 8, kBlue[1]);
  c.Rect(x + 17, y + 15, 21, 1, kBlue[0]);
  c.Rect(x + 17, y + 15, 4, 8, kWhiteCloth[0]);
  c.Rect(x + 17, y + 15, 1, 8, kWhiteCloth[2]);
  c.Rect(x + 5, y + 25, 34, 3, kDarkWood[2]);  // the frame's rail
  // The moon: a gold disc with the board's cream bitten out of it.
  c.Circle(x + 30, y + 7, 6, kGold[1]);
  c.Circle(x + 33, y + 5, 5, kHighlight);
}

// A wizard's pointed hat, its tip bent over, a gold band and a star on it, stars about it: 44 x 32.
void WizardHat(Canvas& c, int x, int y) {
  const std::array<Point, 6> cone{{{x + 10, y + 27}, {x + 17, y + 9}, {x + 23, y + 2}, {x + 36, y + 6},
                                   {x + 28, y + 9}, {x + 33, y + 27}}};
  c.Polygon(cone, kOutline);
  const std::array<Point, 6> felt{{{x + 12, y + 27}, {x + 18, y + 10}, {x + 23, y + 4}, {x + 32, y + 6},
                                   {x + 27, y + 10}, {x + 31, y + 27}}};
  c.Polygon(felt, kBlue[2]);
  c.Line(x + 18, y + 11, x + 13, y + 25, kBlue[1]);  // lit on its left
  c.Line(x + 19, y + 11, x + 14, y + 25, kBlue[1]);
  c.Ellipse(x + 3, y + 23, 38, 9, kOutline);  // the brim
  c.Ellipse(x + 4, y + 24, 36, 7, kBlue[2]);
  c.Rect(x + 8, y + 25, 26, 1, kBlue[1]);
  c.Rect(x + 12, y + 21, 20, 3, kGold[1]);  // the band
  Star(c, x + 22, y + 15, 5, kGold[0]);
  Star(c, x + 40, y + 14, 3, kGold[1]);
  Star(c, x + 5, y + 8, 3, kGold[1]);
  Star(c, x + 8, y + 18, 2, kGold[1]);
}

}  // namespace

void TradeBoard(Canvas& c, int x, int y, Trade trade) {
  c.Rect(x, y, kBoardW, kBoardH, kOutline);
  c.Rect(x + 1, y + 1, kBoardW - 2, kBoardH - 2, kDarkWood[1]);  // the frame, lit from the top left
  c.Rect(x + 1, y + 1, kBoardW - 2, 1, kDarkWood[0]);
  c.Rect(x + 1, y + 1, 1, kBoardH - 2, kDarkWood[0]);
  c.Rect(x + kPanelInset - 1, y + kPanelInset - 1, kPanelW + 2, kPanelH + 2, kDarkWood[3]);
  const int px = x + kPanelInset, py = y + kPanelInset;
  c.Rect(px, py, kPanelW, kPanelH, kHighlight);
  switch (trade) {
    case Trade::kShop:
      PotionFlask(c, px + 1, py);
      Boot(c, px + 25, py + 1);
      break;
    case Trade::kInn:
      Bed(c, px, py);
      break;
    case Trade::kTeacher:
      WizardHat(c, px, py);
      break;
  }
  for (const int hx : {x + kHookInset, x + kBoardW - 1 - kHookInset}) c.Rect(hx - 1, y - 2, 3, 3, kGrey[22]);
}

void SignBracket(Canvas& c, int armY, int boardX, int boardY) {
  c.Rect(0, armY - 6, 4, 24, kOutline);  // the plate on the wall, a bolt through each end
  c.Rect(0, armY - 5, 3, 22, kGrey[22]);
  c.Set(1, armY - 3, kGrey[12]);
  c.Set(1, armY + 15, kGrey[12]);
  const int end = c.Width() - 3;
  c.Rect(0, armY, end, 4, kOutline);  // the arm and the knob at its end
  c.Rect(0, armY + 1, end - 1, 2, kGrey[22]);
  c.Rect(0, armY + 1, end - 1, 1, kGrey[16]);
  c.Circle(end, armY + 1, 2, kOutline);
  // The strut from the plate's foot up to the arm.
  for (int d = 0; d < 4; ++d) c.Line(3, armY + 11 + d, 15, armY + 2 + d, d == 0 || d == 3 ? kOutline : kGrey[22]);
  // Two chains from the arm to the board's hooks, a link every other row.
  for (const int hx : {boardX + kHookInset, boardX + kBoardW - 1 - kHookInset})
    for (int y = armY + 4; y < boardY - 1; ++y) c.Set(hx, y, (y - armY) % 2 ? kGrey[26] : kGrey[18]);
}

}  // namespace art
