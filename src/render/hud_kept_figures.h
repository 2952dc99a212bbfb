// The display's figures (score, hearts, bars, spirits, time, money, difficulty mark) change only
// every few passes, while drawing them takes some forty keyed blits. The calls of a pass are
// gathered into groups lying apart on the screen (the hearts, the magic bar with the spirits,
// the money...); each group of several calls is kept drawn in a keyed picture of its box, and a
// pass copies it with one keyed blit for as long as the group's calls and the pictures they draw
// from are the same. Only a group that changed is drawn again.
//
// Why that gives the same pixels: every picture of a kept group is keyed with one key K (or has
// no pixel of K). Drawing them in order onto a picture filled with K, then copying that picture
// keyed by K, leaves each screen pixel at the last picture pixel drawn over it, or as it was:
// what drawing them in order onto the screen leaves. Groups share no pixel, so they may be
// copied in any order. A group whose pictures are keyed otherwise is drawn call by call, and so
// is a whole pass that draws more or longer than the recording holds.
//
// Pictures are recognised by their surface, pixel buffer and key, as the text strips are: the
// interface pictures are never drawn into after loading.
#pragma once
#include <array>
#include <cstdint>
#include <type_traits>

#include "platform/surface.h"
#include "render/hud.h"

namespace hud {

// Screen pixels from (left, top) up to (right, bottom); empty when either side is.
struct FigureBox {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return left >= right || top >= bottom; }
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
};

// The longest text a kept call holds (the figures write at most ten digits and a colon).
inline constexpr int32_t kFigureTextMax = 15;
// The most calls a pass may make: all the hearts a screen holds and the rest of the figures.
inline constexpr int32_t kFigureCallsMax = kHeartRows * kHeartsPerRow + 48;

// One call of the figures as plain values, with the picture it draws from as it was then. It has
// no padding, so that two calls compare byte for byte.
struct FigureCall {
  enum class Kind : uint8_t {
    kCell,     // a cell of the interface sheet: a = the cell
    kPicture,  // a rectangle of the bar picture: from (a, b), w x h
    kText,     // a text of the letter picture: a = its style
  };
  // The picture drawn from: which surface, its pixel buffer, its key and whether it is keyed.
  const Surface* source = nullptr;
  const uint8_t* pixels = nullptr;
  int32_t a = 0, b = 0, w = 0, h = 0, x = 0, y = 0;
  uint32_t key = 0;
  FigureBox box;  // the screen pixels the call can write
  Kind kind = Kind::kCell;
  bool keyed = false;
  char text[kFigureTextMax + 1] = {};  // zeros after the text, so that equal texts compare equal
  uint8_t spare[2] = {};
  bool operator==(const FigureCall& o) const;
};
static_assert(std::has_unique_object_representations_v<FigureCall>, "a call compares byte for byte");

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
  // Whether both hold the same calls, byte for byte.
  bool SameCalls(const FigureRecording& o) const;
  // Takes o's calls (the screen and pictures it was started with aside).
  void CopyCalls(const FigureRecording& o);

 private:
  // The next call's room with its kind, place and picture filled in, or null when the recording
  // is full.
  FigureCall* Next(FigureCall::Kind kind, int32_t x, int32_t y, const Surface& source);
  // Keeps the call taken with Next when it can write any pixel of the screen.
  void Keep(FigureCall& call);
  std::array<FigureCall, kFigureCallsMax> calls_;
  int32_t count_ = 0;
  int32_t width_ = 0, height_ = 0;
  SpriteSheet* sheet_ = nullptr;
  Surface* picture_ = nullptr;
  bool unkept_ = false;
};

// How the last pass drew its groups of several calls (a lone call is drawn as it is).
struct FiguresPass {
  int32_t kept = 0;     // copied from their pictures as they were
  int32_t redrawn = 0;  // drawn anew into a picture, then copied
  int32_t direct = 0;   // drawn call by call: their pictures share no key, or no picture was free
  bool whole = false;   // the whole pass drawn call by call: the recording could not hold it
};

class KeptHudFigures {
 public:
  // The pixels of DrawHudFigures(v, SurfaceCanvas(dest, sheet, picture)).
  void Draw(const HudValues& v, Surface* dest, SpriteSheet* sheet, Surface* picture);
  const FiguresPass& LastPass() const { return last_; }

  static constexpr int32_t kKept = 8;  // groups kept drawn
  // Groups on the same rows nearer than this many pixels are joined: one blit over a gap is
  // cheaper than two. (Groups one above the other stay apart: the magic bar changes more often
  // than the spirits under it.)
  static constexpr int32_t kJoin = 32;

 private:
  struct Kept {
    Surface picture;  // the box's pixels, keyed
    std::array<FigureCall, kFigureCallsMax> calls;
    int32_t count = 0;
    FigureBox box;
    bool valid = false;
    bool used = false;  // by a group of this pass
  };
  // One group of this pass: the calls from first on whose owner_ it is, and their box.
  struct Group {
    FigureBox box;
    int32_t first = 0, count = 0;
    bool live = false;  // false once joined to another
  };
  // Gathers this pass's calls into groups_ whose boxes (widened by kJoin along the rows) share no
  // pixel.
  void Gather();
  // The kept picture of the group's very calls, or -1.
  int32_t Find(int32_t group) const;
  // The key every call of the group can be drawn by, or false when there is none.
  bool CommonKey(int32_t group, uint8_t& key) const;
  bool Redraw(Kept& kept, int32_t group, uint8_t key, SpriteSheet* sheet, Surface* picture);
  void DrawCalls(int32_t group, SurfaceCanvas& canvas, int32_t dx, int32_t dy) const;

  FigureRecording recording_;
  // The last pass's calls and each of its groups' kept picture (-1: drawn call by call), kept
  // when every group of several calls was copied from a kept picture: a pass that records the
  // same calls has the same groups and finds the same pictures, which nothing redrew since.
  FigureRecording lastCalls_;
  int32_t lastFrom_[kFigureCallsMax];
  bool lastAllKept_ = false;
  Kept kept_[kKept];
  Group groups_[kFigureCallsMax];
  int32_t groupCount_ = 0;
  int16_t owner_[kFigureCallsMax] = {};  // each call's group
  FiguresPass last_;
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
