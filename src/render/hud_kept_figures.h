// The display's figures (score, hearts, bars, spirits, time, money, difficulty mark) change only
// every few passes, while drawing them takes some forty keyed blits. They are kept drawn in up to
// two screen bands, each a keyed picture of the box its calls can write, and a pass copies each band with
// one keyed blit for as long as the band's calls and the pictures they draw from are the same.
//
// Why that gives the same pixels: every picture drawn is keyed with one key K (or has no pixel of
// K). Drawing them in order onto a picture filled with K, then copying that picture keyed by K,
// leaves each screen pixel at the last picture pixel drawn over it, or as it was: what drawing
// them in order onto the screen leaves. Two bands that share no pixel may be copied in any order.
// A pass whose pictures are keyed otherwise, or that draws more or longer than the bands keep,
// draws its figures directly as before.
#pragma once
#include <array>
#include <cstdint>

#include "platform/surface.h"
#include "render/hud.h"

namespace hud {

// Screen pixels from (left, top) up to (right, bottom); empty when either side is.
struct FigureBox {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return left >= right || top >= bottom; }
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  bool operator==(const FigureBox&) const = default;
};

// The longest text a kept call holds (the figures write at most ten digits and a colon).
inline constexpr int32_t kFigureTextMax = 15;
// The most calls a pass may make: all the hearts a screen holds and the rest of the figures.
inline constexpr int32_t kFigureCallsMax = kHeartRows * kHeartsPerRow + 48;

// One call of the figures as plain values, with the picture it draws from as it was then.
struct FigureCall {
  enum class Kind : uint8_t {
    Cell,     // a cell of the interface sheet: a = the cell
    Picture,  // a rectangle of the bar picture: from (a, b), w x h
    Text,     // a text of the letter picture: a = its style
  };
  Kind kind = Kind::Cell;
  int32_t a = 0, b = 0, w = 0, h = 0, x = 0, y = 0;
  char text[kFigureTextMax + 1] = {};  // zeros after the text, so that equal texts compare equal
  // The picture drawn from: which surface, its pixel buffer, its key and whether it is keyed.
  const Surface* source = nullptr;
  const uint8_t* pixels = nullptr;
  uint32_t key = 0;
  bool keyed = false;
  FigureBox box;  // the screen pixels the call can write
  bool operator==(const FigureCall&) const = default;
};

// A canvas that keeps the calls that would draw anything, in order, with their pictures, and
// draws nothing itself.
class FigureRecording : public HudCanvas {
 public:
  // A new pass onto a screen of width x height from these pictures.
  void Start(int32_t width, int32_t height, SpriteSheet* sheet, Surface* picture);
  void Cell(int32_t cell, int32_t x, int32_t y) override;
  // World cells take the shown palette into account: never kept.
  void WorldCell(int32_t, int32_t, int32_t) override { unkept_ = true; }
  void Picture(int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t x, int32_t y) override;
  void Text(int32_t x, int32_t y, const char* text, int32_t style) override;

  // Whether the pass made a call the recording cannot hold.
  bool Unkept() const { return unkept_; }
  int32_t Count() const { return count_; }
  const FigureCall& operator[](int32_t i) const { return calls_[static_cast<size_t>(i)]; }

 private:
  // Appends the call when it can write any pixel of the screen.
  void Add(const FigureCall& call);
  std::array<FigureCall, kFigureCallsMax> calls_;
  int32_t count_ = 0;
  int32_t width_ = 0, height_ = 0;
  SpriteSheet* sheet_ = nullptr;
  Surface* picture_ = nullptr;
  bool unkept_ = false;
};

// How the last pass drew the figures.
enum class FiguresPass : uint8_t {
  Direct,  // call by call onto the screen
  Kept,    // every band copied as it was kept
  Redrawn, // one band or both drawn anew into their pictures, then copied
};

class KeptHudFigures {
 public:
  // The pixels of DrawHudFigures(v, SurfaceCanvas(dest, sheet, picture)).
  void Draw(const HudValues& v, Surface* dest, SpriteSheet* sheet, Surface* picture);
  FiguresPass LastPass() const { return last_; }

 private:
  struct Band {
    Surface picture;  // the box's pixels, keyed
    std::array<FigureCall, kFigureCallsMax> calls;
    int32_t count = 0;
    FigureBox box;
    bool valid = false;
  };
  static constexpr int32_t kBands = 2;
  // The key every call's picture can be drawn by, or false when there is none.
  bool CommonKey(uint8_t& key) const;
  bool Matches(const Band& band, const int32_t* calls, int32_t count) const;
  bool Redraw(Band& band, const int32_t* calls, int32_t count, const FigureBox& box, uint8_t key, SpriteSheet* sheet,
              Surface* picture);

  FigureRecording recording_;
  Band bands_[kBands];
  FiguresPass last_ = FiguresPass::Direct;
};

// The game's canvas for the display with its figures kept in kept.
class KeptHudCanvas : public SurfaceCanvas {
 public:
  KeptHudCanvas(Surface* dest, SpriteSheet* sheet, Surface* picture, KeptHudFigures& kept)
      : SurfaceCanvas(dest, sheet, picture), kept_(kept) {}
  void Figures(const HudValues& v) override { kept_.Draw(v, dest_, sheet_, picture_); }

 private:
  KeptHudFigures& kept_;
};

}  // namespace hud
