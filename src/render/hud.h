// The head-up display: score, hearts, magic bar, spirit icons, time, money, difficulty mark, the
// boss bar or the key counter, the door mark and the markers pointing at enemies just off the
// screen; and, while F1 has switched it on, the status panel with the heroine's values in figures.
//
// The layout is worked out on plain values and drawn through a small canvas, so that the game
// draws onto the back buffer while the tests record every element with its place.
#pragma once
#include <cstdint>

#include "core/progress_record.h"

class Display;
class Entity;
class Player;
class Surface;
class SpriteSheet;

namespace hud {

struct HudValues;

// Where the HUD's pictures come from: cells of the interface sheet (32 x 32), rectangles of the
// bar picture, and text in the 16 x 32 letter picture (style 1 captions, 3 figures).
class HudCanvas {
 public:
  virtual ~HudCanvas() = default;
  virtual void Cell(int32_t cell, int32_t x, int32_t y) = 0;
  // A cell that belongs with the world rather than the display (the edge markers): drawn in the
  // world's colours, so that a scene's tint of the world (the game-over sepia, a fade) is on it
  // too. Plainly a cell unless the canvas knows the world's colours.
  virtual void WorldCell(int32_t cell, int32_t x, int32_t y) { Cell(cell, x, y); }
  virtual void Picture(int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t x, int32_t y) = 0;
  virtual void Text(int32_t x, int32_t y, const char* text, int32_t style) = 0;
  // The display's figures (DrawHudFigures): plainly its calls on this canvas, unless the canvas
  // keeps them drawn from pass to pass.
  virtual void Figures(const HudValues& v);
};

// The canvas of the game: the interface sheet, the bar picture and the letter picture blitted
// with their colour keys onto dest. A missing picture or cell draws nothing.
class SurfaceCanvas : public HudCanvas {
 public:
  SurfaceCanvas(Surface* dest, SpriteSheet* sheet, Surface* picture) : dest_(dest), sheet_(sheet), picture_(picture) {}
  void Cell(int32_t cell, int32_t x, int32_t y) override;
  // While the shown palette's world range differs from the world's own colours, each pixel of
  // the cell outside that range takes the world colour nearest to it.
  void WorldCell(int32_t cell, int32_t x, int32_t y) override;
  void Picture(int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t x, int32_t y) override;
  void Text(int32_t x, int32_t y, const char* text, int32_t style) override;

 protected:
  Surface* dest_;
  SpriteSheet* sheet_;
  Surface* picture_;
};

// Cells of the interface sheet.
inline constexpr int32_t kHeartCell = 12;       // + phase
inline constexpr int32_t kEmptyHeartCell = 60;
inline constexpr int32_t kEmptySpiritCell = 20;
inline constexpr int32_t kSpiritFrameCell = 21;  // 22 for the selected slot
inline constexpr int32_t kSpiritReadyOffset = 8;
inline constexpr int32_t kKeyCell = 45;
inline constexpr int32_t kDoorCell = 52;    // + phase
inline constexpr int32_t kMarkerCell = 56;  // + direction: left, right, above, below
inline constexpr int32_t kEasyCell = 61;
inline constexpr int32_t kHardCell = 62;

// The bar picture: the frame, and the fills' rows.
inline constexpr int32_t kBarFrameW = 110, kBarFrameH = 23;
inline constexpr int32_t kBarFillH = 11;
inline constexpr int32_t kBarFullWidth = 95;
inline constexpr int32_t kStretchRow = 24, kReadyFillRow = 36, kFillRow = 48;
inline constexpr int32_t kMagicReady = 50000;  // magic needed to call a spirit or cast

inline constexpr int32_t kHeartsPerRow = 6;
inline constexpr int32_t kHeartStep = 20;
// Rows of hearts whose 32-pixel cells still end on the 480-line screen; a doctored saved game
// with a huge maximum gets its hearts cut here rather than a loop of millions of blits.
inline constexpr int32_t kHeartRows = (480 - 32) / kHeartStep + 1;

inline constexpr int32_t kMarkerRange = 2560;  // tenths: 256 pixels past the view's edge

// The four-step animation of hearts, coins, the door mark and the marker kind.
constexpr int32_t Phase(int32_t ticks) { return (ticks / 16 % 4 + 4) % 4; }

// Width of a bar fill of value out of maximum, 95 pixels for a full bar, held to 0..95 so that a
// value above its maximum or below 0 never draws past the frame.
int32_t BarWidth(int64_t value, int64_t maximum);

// The camera rectangle (tenths, without the shake) and a box of the world.
struct Rect {
  int32_t x = 0, y = 0, w = 0, h = 0;
};

// The edge marker for a box outside the view: the cell drawn at (x, y) pixels, or false when the
// box is in the view or more than 256 pixels beyond it. Beyond a corner the vertical marker wins.
struct Marker {
  int32_t cell = 0, x = 0, y = 0;
};
bool MarkerFor(const Rect& box, const Rect& view, Marker& out);

// The heroine's life and magic, as the display and the status panel both show them.
struct Gauges {
  int32_t hp = 0, hpMax = 0, mp = 0, mpMax = 0;
};
// The gauges of her progress record.
void SetGauges(Gauges& g, const core::ProgressRecord& p);

// Everything the display shows, read from the records once per frame.
struct HudValues : Gauges {
  int32_t phase = 0;
  int32_t score = 0, money = 0, shownMp = 0;
  int32_t magicLocked = 0;
  int32_t difficulty = 0;
  core::SpiritSlot spirits[core::kUsedSpiritSlots] = {};
  int32_t selectedSpirit = 0;
  bool bossBar = false;  // a boss is there and the caller allows its bar
  int32_t bossHp = 0, bossHpMax = 0;
  int32_t groupCounter = 0;
  bool timerOn = false;
  int32_t stepsLeft = 0;
  bool doorMark = false;
  int32_t doorX = 0, doorY = 0;  // pixels, already relative to the view
};

// Draws the display's elements after the markers, in the game's order: score, boss bar or key
// counter, hearts, magic bar, spirit icons, time, money, difficulty mark (the figures, through
// canvas.Figures), then the door mark.
void DrawHudValues(const HudValues& v, HudCanvas& canvas);
// The figures alone: everything DrawHudValues draws but the door mark, which moves with the world.
void DrawHudFigures(const HudValues& v, HudCanvas& canvas);

// 1 when the entity's box, edges included, overlaps the rectangle (edges included).
int32_t OverlapsRect(const Entity& e, int32_t left, int32_t top, int32_t right, int32_t bottom);

// The whole display for the heroine from the program-wide records, onto any canvas (the tests'
// entry; DrawHud calls it with the back buffer). now is the tick for the frame counter.
void DrawHudFor(const Player& player, Display* display, int32_t withBossBar, HudCanvas& canvas, uint32_t now);

// Her display over the finished picture of that display (nothing without its back buffer).
void DrawHud(const Player& player, Display* display, int32_t withBossBar);

// The play loop's and scene director's entry: the heroine's display on the game's display, or
// nothing before she or the display exists.
void DrawGameHud(int32_t withBossBar);

}  // namespace hud
