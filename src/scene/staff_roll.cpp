// The staff roll's rows and its scrolling. The project's work is credited to the project and its
// contributors as a whole, then the free software, fonts and sounds the game runs on.
#include "scene/staff_roll.h"

#include <cstddef>
#include <cstring>

#include "scene/event_runner.h"
#include "shell/game_globals.h"

namespace {

// N includes the terminator, so a literal of up to 39 characters fits and a longer one stops the
// build. Being constexpr, the whole table is built at compile time.
template <size_t N>
constexpr StaffRollRow Row(const char (&text)[N], int32_t column, int32_t lineAdjust = 0) {
  static_assert(N <= sizeof(StaffRollRow::text), "a row holds 39 bytes and its terminator");
  // The zero fill keeps stop and end at 0 and pads the text with terminators.
  StaffRollRow r{};
  for (size_t i = 0; i < N; ++i) r.text[i] = text[i];
  r.column = column;
  r.lineAdjust = lineAdjust;
  return r;
}
constexpr StaffRollRow Blank() { return StaffRollRow{}; }
// StepStaffRoll stops moving once its row index reaches this row. The row has no text, so drawing
// skips it and carries on to the closing lines below.
constexpr StaffRollRow StopRow() {
  StaffRollRow r{};
  r.stop = 1;
  return r;
}
// Marks the end of the table: drawing breaks off here and the row index does not move past it.
constexpr StaffRollRow EndRow() {
  StaffRollRow r{};
  r.end = 1;
  return r;
}

// 32 pixels a row; the roll halts with its closing lines (rows 60 to 64) in view.
constexpr StaffRollRow kRows[kStaffRollRows] = {
    Row("T E S A R I", 2),                      // 0
    Blank(), Blank(),                           //
    Row("Planning", 0),                         // 3
    Row("The Tesari project", 3),               //
    Blank(),                                    //
    Row("Story and Dialogue", 0),               // 6
    Row("The Tesari project", 3),               //
    Row("writers", 3, -1),                      //
    Blank(),                                    //
    Row("Game Design", 0),                      // 10
    Row("The Tesari project", 3),               //
    Blank(),                                    //
    Row("Programming", 0),                      // 13
    Row("The Tesari project", 3),               //
    Row("contributors", 3, -1),                 //
    Blank(),                                    //
    Row("Graphics", 0),                         // 17
    Row("The Tesari project", 3),               //
    Row("artists", 3, -1),                      //
    Blank(),                                    //
    Row("Music and Sound", 0),                  // 21
    Row("The Tesari project", 3),               //
    Row("composers", 3, -1),                    //
    Blank(),                                    //
    Row("Stage Design", 0),                     // 25
    Row("The Tesari project", 3),               //
    Blank(),                                    //
    Row("Testing", 0),                          // 28
    Row("Every contributor", 3),                //
    Row("and every player", 3, -1),             //
    Blank(),                                    //
    Row("Built With", 0),                       // 32
    Row("SDL2", 4),                             //
    Row("FreeType", 4),                         //
    Row("FluidSynth", 4),                       //
    Blank(),                                    //
    Row("Fonts", 0),                            // 37
    Row("IPA Fonts", 4),                        //
    Row("Liberation Fonts", 4),                 //
    Blank(),                                    //
    Row("Sound Font", 0),                       // 41
    Row("General MIDI", 4),                     //
    Row("sound font", 4, -1),                   //
    Blank(),                                    //
    Row("Special Thanks", 0),                   // 45
    Row("Everyone who shares", 3),              //
    Row("free software", 3, -1),                //
    Blank(), Blank(), Blank(), Blank(), Blank(),  // 48-52
    StopRow(),                                  // 53
    Blank(), Blank(), Blank(), Blank(), Blank(), Blank(),  // 54-59
    Row("Presented by", 2),                     // 60
    Row("The Tesari project", 2),               //
    Blank(),                                    //
    Row("Thank you", 5),                        // 63
    Row("for playing!", 5),                     //
    EndRow(),                                   // 65
};

// Must agree with the 8 * 4 pixels a row takes in DrawStaffRoll, or the roll would halt at the
// wrong place.
constexpr int32_t kRowPixels = 32;
// The scroll is kept in tenths of a pixel, so a step moves the roll 0.2 pixels and one row passes
// in 160 steps.
constexpr int32_t kStepTenths = 2;
constexpr COLORREF kShadow = 0x202020, kLight = 0x808080, kFace = 0xFFC0E0;  // 0x00BBGGRR

}  // namespace

// The span views the constant table, so it stays valid for the whole run.
std::span<const StaffRollRow> StaffRoll() { return kRows; }

// Moves the roll up one step; the result is false on every path. The row index names the first row
// whose top has not yet reached y 0. When row 52 gets there the scroll is -1664 pixels and the
// index becomes 53, the stop row, so later calls change nothing. Row 60 then stands at 1920 - 1664
// = 256 and row 64 at 384.
bool StepStaffRoll(EventRunner& runner) {
  int32_t& row = runner.staffRollRow;
  // The range test must come first, as it guards the table lookup after it.
  if (row < 0 || row >= kStaffRollRows || kRows[row].stop) return false;
  runner.staffRollScroll -= kStepTenths;
  if (!kRows[row].end && runner.staffRollScroll / 10 + kRowPixels * row <= 0) ++row;
  return false;
}

void DrawStaffRoll(const EventRunner& runner, HDC dc) {
  SelectObject(dc, gg.g_RomanFont);
  // Without a transparent background each pass of text would paint a box over the passes before
  // it.
  SetBkMode(dc, TRANSPARENT);
  for (int32_t i = 0; i < kStaffRollRows && !kRows[i].end; ++i) {
    const StaffRollRow& r = kRows[i];
    // lineAdjust counts in 8 pixels: row 8 with -1 lies at 248 instead of 256, closer to row 7 at
    // 224.
    const int32_t y = runner.staffRollScroll / 10 + 8 * (4 * i + r.lineAdjust);
    if (y <= -64 || y > 480 || !r.text[0]) continue;
    const int32_t x = StaffRollX(r.column);
    const int32_t n = static_cast<int32_t>(strnlen(r.text, sizeof r.text));
    // The shadow goes below and to the right, the light above and to the left, and the face comes
    // last so that it covers the middle of both.
    SetTextColor(dc, kShadow);
    TextOutA(dc, x, y + 1, r.text, n);
    TextOutA(dc, x + 1, y, r.text, n);
    SetTextColor(dc, kLight);
    TextOutA(dc, x, y - 1, r.text, n);
    TextOutA(dc, x - 1, y, r.text, n);
    SetTextColor(dc, kFace);
    TextOutA(dc, x, y, r.text, n);
  }
}
