// The staff roll's rows and its scrolling. The project's work is credited to the project and its
// contributors as a whole, then the free software, fonts and sounds the game runs on.
#include "scene/overlays/staff_roll.h"

#include <cstddef>
#include <cstring>

#include "scene/events/event_runner.h"
#include "core/game_globals.h"

namespace {

// Builds a row at compile time; N counts the terminator, so a text that is too long fails to
// compile. A lineAdjust of -1 lifts the row by 8 pixels, drawing the second line of a name closer
// to the first.
template <size_t N>
constexpr StaffRollRow Row(const char (&text)[N], int32_t column, int32_t lineAdjust = 0) {
  static_assert(N <= sizeof(StaffRollRow::text), "a row holds 39 bytes and its terminator");
  StaffRollRow r{};
  for (size_t i = 0; i < N; ++i) r.text[i] = text[i];
  r.column = column;
  r.lineAdjust = lineAdjust;
  return r;
}
constexpr StaffRollRow Blank() { return StaffRollRow{}; }
// Once the step's row counter arrives here, scrolling halts for good. The row has no text, so
// nothing is drawn for it.
constexpr StaffRollRow StopRow() {
  StaffRollRow r{};
  r.stop = 1;
  return r;
}
// Closes the table: drawing ends before this row and the row counter does not move past it.
constexpr StaffRollRow EndRow() {
  StaffRollRow r{};
  r.end = 1;
  return r;
}

// 32 pixels a row; the roll halts with its closing lines (rows 60 to 64) in view. Headings stand
// at column 7, the names under them one column in: every row lies between the message window's
// right edge and the screen's.
constexpr StaffRollRow kRows[kStaffRollRows] = {
    Row("T E S A R I", 8),                      // 0
    Blank(), Blank(),                           //
    Row("Planning", 7),                         // 3
    Row("Tesari project", 8),                   //
    Blank(),                                    //
    Row("Story and Dialogue", 7),               // 6
    Row("Tesari project", 8),                   //
    Row("writers", 8, -1),                      //
    Blank(),                                    //
    Row("Game Design", 7),                      // 10
    Row("Tesari project", 8),                   //
    Blank(),                                    //
    Row("Programming", 7),                      // 13
    Row("Tesari project", 8),                   //
    Row("contributors", 8, -1),                 //
    Blank(),                                    //
    Row("Graphics", 7),                         // 17
    Row("Tesari project", 8),                   //
    Row("artists", 8, -1),                      //
    Blank(),                                    //
    Row("Music and Sound", 7),                  // 21
    Row("Tesari project", 8),                   //
    Row("composers", 8, -1),                    //
    Blank(),                                    //
    Row("Stage Design", 7),                     // 25
    Row("Tesari project", 8),                   //
    Blank(),                                    //
    Row("Testing", 7),                          // 28
    Row("All contributors", 8),                 //
    Row("and all players", 8, -1),              //
    Blank(),                                    //
    Row("Built With", 7),                       // 32
    Row("SDL2", 8),                             //
    Row("FreeType", 8),                         //
    Row("FluidSynth", 8),                       //
    Blank(),                                    //
    Row("Fonts", 7),                            // 37
    Row("IPA Fonts", 8),                        //
    Row("Liberation Fonts", 8),                 //
    Blank(),                                    //
    Row("Sound Font", 7),                       // 41
    Row("General MIDI", 8),                     //
    Row("sound font", 8, -1),                   //
    Blank(),                                    //
    Row("Special Thanks", 7),                   // 45
    Row("All who share", 8),                    //
    Row("free software", 8, -1),                //
    Blank(), Blank(), Blank(), Blank(), Blank(),  // 48-52
    StopRow(),                                  // 53
    Blank(), Blank(), Blank(), Blank(), Blank(), Blank(),  // 54-59
    Row("Presented by", 7),                     // 60
    Row("The Tesari project", 7),               //
    Blank(),                                    //
    Row("Thank you", 8),                        // 63
    Row("for playing!", 8),                     //
    EndRow(),                                   // 65
};

// DrawStaffRoll writes the same height as 8 * 4, in units that lineAdjust shares, so the two must
// be changed together.
constexpr int32_t kRowPixels = 32;
// The scroll is counted in tenths of a pixel. At 2 a step the roll rises one pixel in 5 steps and
// a whole row in 160.
constexpr int32_t kStepTenths = 2;
constexpr COLORREF kShadow = 0x202020, kLight = 0x808080, kFace = 0xFFC0E0;  // 0x00BBGGRR

}  // namespace

std::span<const StaffRollRow> StaffRoll() { return kRows; }

// Moves the roll up and keeps staffRollRow at the first row whose top has not yet reached the
// screen's upper edge. The result is false in every case, so the roll does not end the runner's
// wait by itself.
bool StepStaffRoll(EventRunner& runner) {
  int32_t& row = runner.Staging().staffRollRow;
  // The range is tested before the table is read. On the stop row the scroll is left alone, which
  // is what keeps the closing lines standing still.
  if (row < 0 || row >= kStaffRollRows || kRows[row].stop) return false;
  runner.Staging().staffRollScroll -= kStepTenths;
  // Row 52 reaches the top when the scroll comes to -16640, and the counter then moves to the stop
  // row, 53. At that point row 60 stands at y 256 and row 64 at y 384, both in view. Adding or
  // removing rows before the stop row shifts this moment, while the blank rows after it set where
  // the closing lines come to rest.
  if (!kRows[row].end && runner.Staging().staffRollScroll / 10 + kRowPixels * row <= 0) ++row;
  return false;
}

// Leaves its font, text colour and background mode selected in the context; DrawSceneOverlays puts
// the stock font back before the release.
void DrawStaffRoll(const EventRunner& runner, HDC dc) {
  SelectObject(dc, gg.g_RomanFont);
  SetBkMode(dc, TRANSPARENT);
  for (int32_t i = 0; i < kStaffRollRows && !kRows[i].end; ++i) {
    const StaffRollRow& r = kRows[i];
    // Row 8 with a lineAdjust of -1 lies at 8 * 31 = 248 from the roll's top instead of 256.
    const int32_t y = runner.Staging().staffRollScroll / 10 + 8 * (4 * i + r.lineAdjust);
    // Skips blank rows and those outside the 480-pixel screen, with a margin of two row heights at
    // the top so that a row is not dropped while part of it still shows.
    if (y <= -64 || y > 480 || !r.text[0]) continue;
    const int32_t x = StaffRollX(r.column);
    // The length is bounded by the size of the array, so the count cannot run past the row.
    const int32_t n = static_cast<int32_t>(strnlen(r.text, sizeof r.text));
    // The text is drawn five times for a raised look: dark one pixel below and to the right, light
    // one pixel above and to the left, then the face. The face must come last, or the shifted
    // copies would cover it.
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
