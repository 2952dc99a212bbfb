// The head-up display and interface sheet (812, 32 x 32 cells) and the bar picture (813).
// Everything here uses the interface colours, which keep their look through fades.
#include <cmath>

#include "draw_util.h"
#include "world.h"

namespace art {
namespace {

using namespace pal;

void CoinIcon(Canvas& c, int phase, uint8_t light, uint8_t mid, uint8_t dark) {
  const int w = phase == 2 ? 8 : phase == 1 || phase == 3 ? 14 : 18;
  c.Ellipse(16 - w / 2 - 1, 5, w + 2, 22, kFrameBlack);
  c.Ellipse(16 - w / 2, 6, w, 20, mid);
  c.Rect(15, 10, 2, 12, dark);
  c.Set(16 - w / 2 + 2, 9, light);
}

void Arrow(Canvas& c, int dir) {  // 0 left, 1 right, 2 up, 3 down
  Point p[3];
  switch (dir) {
    case 0: p[0] = {4, 16}; p[1] = {20, 6}; p[2] = {20, 26}; break;
    case 1: p[0] = {28, 16}; p[1] = {12, 6}; p[2] = {12, 26}; break;
    case 2: p[0] = {16, 4}; p[1] = {6, 20}; p[2] = {26, 20}; break;
    default: p[0] = {16, 28}; p[1] = {6, 12}; p[2] = {26, 12}; break;
  }
  c.Polygon(p, kLifeRed);
  c.Outline(kFrameBlack);
}

void SpiritIcon(Canvas& c, int kind, bool ready) {
  const uint8_t a = ready ? kText : kTextGrey;
  switch (kind) {
    case 0:  // wind: three swirls
      for (int k = 0; k < 3; ++k) c.Line(8, 10 + k * 6, 24 - k * 3, 10 + k * 6, ready ? kUiGreen : a);
      break;
    case 1: {  // fire: a flame
      Point p[5] = {{16, 6}, {23, 18}, {20, 26}, {12, 26}, {9, 18}};
      c.Polygon(p, ready ? kCursor : a);
      c.Circle(16, 21, 3, ready ? kTextYellow : kTextShadow);
      break;
    }
    case 2: {  // water: a drop
      Point p[3] = {{16, 6}, {22, 18}, {10, 18}};
      c.Polygon(p, ready ? kMagicBlue : a);
      c.Circle(16, 19, 6, ready ? kMagicBlue : a);
      break;
    }
    default:  // earth: a stone
      c.Ellipse(8, 10, 16, 14, ready ? kGoldText : a);
      c.Rect(12, 14, 3, 2, kTextShadow);
      break;
  }
}

void FramePiece(Canvas& c, int piece) {
  // Nine pieces of a rounded window: row r, column k of a 3 x 3 grid.
  const int r = piece / 3, k = piece % 3;
  c.Rect(0, 0, 32, 32, kWindowFill);
  if (r == 0) { c.Rect(0, 0, 32, 4, kFrameDark); c.Rect(0, 1, 32, 2, kFrameLight); }
  if (r == 2) { c.Rect(0, 28, 32, 4, kFrameDark); c.Rect(0, 29, 32, 2, kFrameMid); }
  if (k == 0) { c.Rect(0, 0, 4, 32, kFrameDark); c.Rect(1, 0, 2, 32, kFrameLight); }
  if (k == 2) { c.Rect(28, 0, 4, 32, kFrameDark); c.Rect(29, 0, 2, 32, kFrameMid); }
  // Round the outer corners: cut them back to the key.
  if (r != 1 && k != 1) {
    const int cx = k == 0 ? 0 : 31, cy = r == 0 ? 0 : 31;
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 6; ++x)
        if (x + y < 4) c.Set(k == 0 ? cx + x : cx - x, r == 0 ? cy + y : cy - y, kKey);
  }
  if (r == 1 && k == 1) {
    for (int y = 0; y < 32; y += 2) c.Rect(0, y, 32, 1, kWindowFill);
    for (int y = 1; y < 32; y += 4) c.Rect(0, y, 32, 1, kWindowFillLight);
  }
}

void Tail(Canvas& c, bool up, bool thought) {
  if (thought) {
    c.Circle(16, up ? 22 : 8, 5, kWindowFill);
    c.CircleOutline(16, up ? 22 : 8, 5, kFrameLight);
    c.Circle(12, up ? 10 : 20, 3, kWindowFill);
    c.CircleOutline(12, up ? 10 : 20, 3, kFrameLight);
    return;
  }
  Point p[3] = {{8, up ? 31 : 0}, {24, up ? 31 : 0}, {12, up ? 2 : 29}};
  c.Polygon(p, kFrameDark);
  Point q[3] = {{11, up ? 31 : 0}, {21, up ? 31 : 0}, {13, up ? 6 : 25}};
  c.Polygon(q, kWindowFill);
}

void Mark(Canvas& c, int which, int frame) {
  switch (which) {
    case 0:  // surprise
      c.Rect(14, 4, 5, 16, kTextYellow);
      c.Rect(14, 23, 5, 5, kTextYellow);
      break;
    case 1: {  // question
      c.CircleOutline(16, 11, 7, kText);
      c.CircleOutline(16, 11, 6, kText);
      c.Rect(8, 8, 8, 10, kKey);
      c.Rect(15, 18, 3, 5, kText);
      c.Rect(15, 25, 3, 3, kText);
      break;
    }
    case 2: {  // sweat drop
      Point p[3] = {{18, 4}, {24, 18}, {12, 18}};
      c.Polygon(p, kMagicBlue);
      c.Circle(18, 19, 6, kMagicBlue);
      break;
    }
    case 3:  // music note
      c.Rect(18, 4, 2, 18, kUiPink);
      c.Ellipse(11, 19, 9, 7, kUiPink);
      c.Rect(18, 4, 8, 3, kUiPink);
      break;
    case 4: Heart(c, 6, 6, 20, kUiPink, kText); break;
    case 5:  // sleep: z, drifting up
      for (int k = 0; k <= frame; ++k) {
        const int x = 6 + k * 7, y = 22 - k * 8, s = 4 + k;
        c.Line(x, y, x + s, y, kText);
        c.Line(x + s, y, x, y + s, kText);
        c.Line(x, y + s, x + s, y + s, kText);
      }
      break;
    case 6:  // anger vein, pulsing
      for (int k = 0; k < 4; ++k) {
        const double a = k * M_PI / 2 + M_PI / 4;
        const int r = frame ? 11 : 8;
        c.Line(16 + static_cast<int>(3 * std::cos(a)), 16 + static_cast<int>(3 * std::sin(a)),
               16 + static_cast<int>(r * std::cos(a)), 16 + static_cast<int>(r * std::sin(a)), kLifeRed);
      }
      break;
    default:  // dots of thought
      for (int k = 0; k <= frame; ++k) c.Rect(6 + k * 8, 20, 4, 4, kText);
      break;
  }
  c.Outline(kFrameBlack);
}

}  // namespace

void DrawInterface(BitmapSet& out) {
  SheetBuilder b(32, 32, 16);
  for (int p = 0; p < 4; ++p) {
    CoinIcon(b.Cell(p), p, kText, kGoldText, kCursor);
    CoinIcon(b.Cell(4 + p), p, kText, kTextGrey, kFrameMid);
    CoinIcon(b.Cell(8 + p), p, kTextYellow, kCursor, kLifeDark);
    // Hearts beat: the second and fourth phase are a pixel larger.
    const int w = p % 2 ? 18 : 16;
    Heart(b.Cell(12 + p), 16 - w / 2, 8 - (w - 16) / 2, w, kLifeRed, kText);
    b.Cell(12 + p).Outline(kFrameBlack);
  }
  for (int ready = 0; ready < 2; ++ready) {
    for (int k = 0; k < 4; ++k) SpiritIcon(b.Cell(16 + k + 8 * ready), k, ready);
    for (int sel = 0; sel < 2; ++sel) {
      Canvas& f = b.Cell(21 + sel + 8 * ready);
      f.RectOutline(1, 1, 30, 30, sel ? kCursor : kFrameMid);
      f.RectOutline(2, 2, 28, 28, sel ? kTextYellow : kFrameDark);
    }
  }
  b.Cell(20).RectOutline(10, 10, 12, 12, kTextShadow);  // an empty spirit slot
  Tail(b.Cell(32), false, false);
  Tail(b.Cell(33), true, false);
  for (int p = 0; p < 9; ++p) FramePiece(b.Cell(34 + p), p);
  Tail(b.Cell(43), false, true);
  Tail(b.Cell(44), true, true);
  {  // the group's key counter
    Canvas& k = b.Cell(45);
    k.CircleOutline(10, 16, 5, kGoldText);
    k.Rect(14, 15, 14, 3, kGoldText);
    k.Rect(24, 18, 2, 5, kGoldText);
    k.Outline(kFrameBlack);
  }
  for (int f = 0; f < 4; ++f) {  // star marker
    Star(b.Cell(48 + f), 16, 16, 6 + (f % 2) * 2 + (f == 2), kTextYellow);
    b.Cell(48 + f).Outline(kFrameBlack);
  }
  for (int f = 0; f < 4; ++f) {  // door mark: an arrow bobbing up
    Canvas& d = b.Cell(52 + f);
    const int y = 4 + (f == 1 || f == 3 ? 2 : f == 2 ? 4 : 0);
    Point p[7] = {{12, y}, {20, y}, {20, y + 10}, {26, y + 10}, {16, y + 20}, {6, y + 10}, {12, y + 10}};
    d.Polygon(p, kUiGreen);
    d.Outline(kFrameBlack);
  }
  for (int d = 0; d < 4; ++d) Arrow(b.Cell(56 + d), d);
  Heart(b.Cell(60), 8, 8, 16, kGaugeBack, kTextShadow);
  b.Cell(60).Outline(kTextGrey);
  {  // difficulty: a green leaf for easy, a red skull-like mark for hard
    Canvas& e = b.Cell(61);
    e.Ellipse(6, 8, 20, 14, kUiGreen);
    e.Line(8, 15, 24, 15, kFrameBlack);
    e.Outline(kFrameBlack);
    Canvas& h = b.Cell(62);
    h.Circle(16, 14, 9, kLifeRed);
    h.Rect(11, 11, 4, 4, kFrameBlack);
    h.Rect(18, 11, 4, 4, kFrameBlack);
    h.Rect(12, 22, 8, 4, kLifeRed);
    h.Outline(kFrameBlack);
  }
  for (int m = 0; m < 5; ++m) Mark(b.Cell(64 + m), m, 0);
  for (int f = 0; f < 3; ++f) {
    Mark(b.Cell(72 + f), 5, f);
    b.Cell(75 + f) = b.Cell(72 + f).Flipped();
    Mark(b.Cell(80 + f), 7, f);
    b.Cell(83 + f) = b.Cell(80 + f).Flipped();
  }
  for (int f = 0; f < 2; ++f) Mark(b.Cell(78 + f), 6, f);
  AddCanvas(out, 812, b.Build(96));

  // 813: the bar frame (0, 0, 110, 23) and the fills at rows 24, 36 and 48.
  Canvas bars(128, 64);
  bars.Rect(0, 0, 110, 23, kFrameBlack);
  bars.RectOutline(1, 1, 108, 21, kFrameLight);
  bars.RectOutline(2, 2, 106, 19, kFrameMid);
  bars.Rect(6, 7, 97, 13, kKey);  // the fill shows through here
  bars.RectOutline(5, 6, 99, 15, kFrameDark);
  for (int x = 0; x < 128; ++x) {
    // Up to the half mark: only a dotted rim over an empty bar, the length still to gather
    // before magic can be cast; filled pixels here would read as magic she has.
    bars.Rect(x, 24, 1, 11, kKey);
    if (x % 2 == 0) bars.Set(x, 24, kFrameLight), bars.Set(x, 34, kFrameLight);
    bars.Rect(x, 36, 1, 11, kMagicBlue);                        // full enough to cast
    bars.Rect(x, 48, 1, 11, kLifeRed);                          // below the mark / boss life
  }
  bars.Rect(0, 36, 128, 2, kText);
  bars.Rect(0, 48, 128, 2, kUiPink);
  bars.Rect(0, 45, 128, 2, kMagicDark);
  bars.Rect(0, 57, 128, 2, kLifeDark);
  AddCanvas(out, 813, bars);
}

}  // namespace art
