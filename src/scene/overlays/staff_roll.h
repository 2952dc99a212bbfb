// The staff roll of the ending: the credits scrolling up the right part of the screen beside the
// closing scene, row by row, until the row that stops it.
#pragma once
#include <cstdint>
#include <span>

#include "platform/gdi_api.h"

class EventRunner;

struct StaffRollRow {
  char text[40];       // the roll's font has Latin letters only; empty for a blank row
  int32_t end;         // non-zero on the last row, which is not drawn
  int32_t column;      // the text's left edge is at x = (column + 25) x 16 pixels
  int32_t stop;        // non-zero on the row at which the scrolling stops
  int32_t lineAdjust;  // 0, or -1 for the second line of a credit, 8 pixels closer to the first
};

inline constexpr int32_t kStaffRollRows = 66;
inline constexpr int32_t kStaffRollStart = 4800;  // tenths of a pixel: the first row just below the screen
// While the roll shows, the message window keeps within the screen's left 512 pixels and the
// roll's rows start at or right of that edge, so neither covers the other.
inline constexpr int32_t kStaffRollLeft = 512;

std::span<const StaffRollRow> StaffRoll();
// The left edge of a row's text on the screen, in pixels.
constexpr int32_t StaffRollX(int32_t column) { return (column + 25) * 16; }

// One logic step of the roll: it rises 0.2 pixel unless the row at the top is the stop row.
// Never ends a wait.
bool StepStaffRoll(EventRunner& runner);
// The rows on screen, written in the roll's font with their shadow and light edges.
void DrawStaffRoll(const EventRunner& runner, HDC dc);
