#include "render/hud_kept_figures.h"

#include <algorithm>
#include <cstring>

#include "core/game_globals.h"
#include "platform/sprite_sheet.h"
#include "render/screen_text_slot.h"

namespace hud {
namespace {

// The rectangle at (x, y), w x h, cut to the screen (worked in 64 bits: the values may be any).
FigureBox OnScreen(int64_t x, int64_t y, int64_t w, int64_t h, int32_t width, int32_t height) {
  const auto cut = [](int64_t v, int32_t limit) { return static_cast<int32_t>(std::clamp<int64_t>(v, 0, limit)); };
  return {cut(x, width), cut(y, height), cut(x + w, width), cut(y + h, height)};
}

FigureBox Union(const FigureBox& a, const FigureBox& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

bool Overlap(const FigureBox& a, const FigureBox& b) {
  return !a.Empty() && !b.Empty() && a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void NoteSource(FigureCall& call, const Surface& s) {
  call.source = &s;
  call.pixels = s.Pixels();
  call.key = s.colourKey;
  call.keyed = s.HasKey();
}

// Whether any pixel of the w x h rectangle at (x, y) of s is key.
bool HoldsKey(const Surface& s, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t key) {
  for (int32_t row = y; row < y + h; ++row)
    if (std::memchr(s.Pixels() + static_cast<size_t>(row) * s.width + x, key, static_cast<size_t>(w))) return true;
  return false;
}

}  // namespace

void FigureRecording::Start(int32_t width, int32_t height, SpriteSheet* sheet, Surface* picture) {
  count_ = 0;
  width_ = width;
  height_ = height;
  sheet_ = sheet;
  picture_ = picture;
  unkept_ = false;
}

void FigureRecording::Add(const FigureCall& call) {
  if (call.box.Empty()) return;
  if (count_ == kFigureCallsMax) {
    unkept_ = true;
    return;
  }
  calls_[static_cast<size_t>(count_++)] = call;
}

void FigureRecording::Cell(int32_t cell, int32_t x, int32_t y) {
  const Surface* s = sheet_ ? sheet_->Cell(cell) : nullptr;
  if (!s || s->IsEmpty()) return;  // an empty or missing cell draws nothing
  FigureCall call;
  call.kind = FigureCall::Kind::Cell;
  call.a = cell;
  call.x = x;
  call.y = y;
  NoteSource(call, *s);
  call.box = OnScreen(x, y, s->width, s->height, width_, height_);
  Add(call);
}

void FigureRecording::Picture(int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t x, int32_t y) {
  const Surface* s = picture_;
  if (!s || s->IsEmpty() || w <= 0 || h <= 0) return;
  // A rectangle reaching outside the picture is refused by the blit: nothing drawn.
  if (sx < 0 || sy < 0 || int64_t{sx} + w > s->width || int64_t{sy} + h > s->height) return;
  FigureCall call;
  call.kind = FigureCall::Kind::Picture;
  call.a = sx;
  call.b = sy;
  call.w = w;
  call.h = h;
  call.x = x;
  call.y = y;
  NoteSource(call, *s);
  call.box = OnScreen(x, y, w, h, width_, height_);
  Add(call);
}

void FigureRecording::Text(int32_t x, int32_t y, const char* text, int32_t style) {
  const Surface* font = gg.g_FontSurface;
  if (!text || !font || font->IsEmpty() || style < 0 || style > 3) return;
  const size_t length = std::strlen(text);
  if (length > static_cast<size_t>(kFigureTextMax)) {
    unkept_ = true;
    return;
  }
  FigureCall call;
  call.kind = FigureCall::Kind::Text;
  call.a = style;
  call.x = x;
  call.y = y;
  std::memcpy(call.text, text, length);
  NoteSource(call, *font);
  // The glyphs' cells as the strip lays them out: steps of at most 16 pixels, none backwards,
  // but worked out rather than trusted.
  int64_t pen = x, left = INT64_MAX, right = INT64_MIN;
  int32_t step = 1;
  for (const char* p = text; *p; p += step) {
    if (*p >= FIRST_GLYPH && *p <= LAST_GLYPH) {
      left = std::min(left, pen);
      right = std::max(right, pen + GLYPH_WIDTH);
    }
    pen += GlyphAdvance(p, 0, &step);
  }
  if (left > right) return;  // no glyph: nothing drawn
  call.box = OnScreen(left, y, right - left, GLYPH_HEIGHT, width_, height_);
  Add(call);
}

bool KeptHudFigures::CommonKey(uint8_t& key) const {
  const FigureRecording& r = recording_;
  int32_t first = 0;
  while (first < r.Count() && !r[first].keyed) ++first;
  if (first == r.Count()) return false;
  key = static_cast<uint8_t>(r[first].key);
  for (int32_t i = 0; i < r.Count(); ++i) {
    const FigureCall& c = r[i];
    if (c.keyed) {
      if (c.key != r[first].key) return false;
      continue;
    }
    // Unkept unless no pixel it copies is the key (a sheet cell without key pixels is unkeyed).
    const Surface& s = *c.source;
    switch (c.kind) {
      case FigureCall::Kind::Cell:
        if (HoldsKey(s, 0, 0, s.width, s.height, key)) return false;
        break;
      case FigureCall::Kind::Picture:
        if (HoldsKey(s, c.a, c.b, c.w, c.h, key)) return false;
        break;
      case FigureCall::Kind::Text:
        return false;  // a letter picture without key is copied whole, glyph by glyph
    }
  }
  return true;
}

bool KeptHudFigures::Matches(const Band& band, const int32_t* calls, int32_t count) const {
  if (count == 0) return true;  // a band without calls draws nothing, whatever it kept
  if (!band.valid || band.count != count) return false;
  for (int32_t i = 0; i < count; ++i)
    if (!(band.calls[static_cast<size_t>(i)] == recording_[calls[i]])) return false;
  return true;
}

bool KeptHudFigures::Redraw(Band& band, const int32_t* calls, int32_t count, const FigureBox& box, uint8_t key,
                            SpriteSheet* sheet, Surface* picture) {
  band.valid = false;
  Surface& p = band.picture;
  // Made anew only when the box's size or the key changes.
  if (p.IsEmpty() || p.width != box.Width() || p.height != box.Height() || p.colourKey != key) {
    p.Release();
    if (p.Init(nullptr, box.Width(), box.Height(), 0, key, 1) != 0 || !p.HasKey()) return false;
  }
  std::memset(p.Pixels(), key, static_cast<size_t>(p.width) * p.height);
  // Each call drawn where it falls in the box: the box holds every pixel the calls write on the
  // screen, and its edges are the screen's wherever the screen cuts a call, so the picture cuts
  // the same pixels away. (A call with pixels in the box is within a picture's width of it.)
  SurfaceCanvas canvas(&p, sheet, picture);
  for (int32_t i = 0; i < count; ++i) {
    const FigureCall& c = recording_[calls[i]];
    const int32_t x = c.x - box.left, y = c.y - box.top;
    switch (c.kind) {
      case FigureCall::Kind::Cell: canvas.Cell(c.a, x, y); break;
      case FigureCall::Kind::Picture: canvas.Picture(c.a, c.b, c.w, c.h, x, y); break;
      case FigureCall::Kind::Text: canvas.Text(x, y, c.text, c.a); break;
    }
    band.calls[static_cast<size_t>(i)] = c;
  }
  // Only the rows' runs of picture are copied each pass.
  p.ClassKeyPixels();
  band.count = count;
  band.box = box;
  band.valid = true;
  return true;
}

void KeptHudFigures::Draw(const HudValues& v, Surface* dest, SpriteSheet* sheet, Surface* picture) {
  last_ = FiguresPass::Direct;
  if (!dest || dest->IsEmpty()) return;  // nowhere to draw: the blits would draw nothing
  recording_.Start(dest->width, dest->height, sheet, picture);
  DrawHudFigures(v, recording_);
  SurfaceCanvas direct(dest, sheet, picture);
  if (recording_.Unkept()) return DrawHudFigures(v, direct);

  // The upper band takes the calls that begin in the screen's upper half; should the two
  // bands' boxes share a pixel (a screen of hearts), the upper one takes every call.
  int32_t calls[kBands][kFigureCallsMax];
  int32_t counts[kBands] = {};
  FigureBox boxes[kBands];
  for (int32_t i = 0; i < recording_.Count(); ++i) {
    const int32_t b = recording_[i].box.top < dest->height / 2 ? 0 : 1;
    calls[b][counts[b]++] = i;
    boxes[b] = Union(boxes[b], recording_[i].box);
  }
  if (Overlap(boxes[0], boxes[1])) {
    for (int32_t i = 0; i < recording_.Count(); ++i) calls[0][i] = i;
    counts[0] = recording_.Count();
    boxes[0] = Union(boxes[0], boxes[1]);
    counts[1] = 0;
    boxes[1] = {};
  }

  bool kept = true;
  for (int32_t b = 0; b < kBands; ++b) kept &= Matches(bands_[b], calls[b], counts[b]);
  if (!kept) {
    uint8_t key = 0;
    bool ready = CommonKey(key);
    for (int32_t b = 0; ready && b < kBands; ++b)
      if (!Matches(bands_[b], calls[b], counts[b]))
        ready = Redraw(bands_[b], calls[b], counts[b], boxes[b], key, sheet, picture);
    if (!ready) return DrawHudFigures(v, direct);
  }
  for (int32_t b = 0; b < kBands; ++b) {
    if (counts[b] > 0) bands_[b].picture.BltTo(dest, bands_[b].box.left, bands_[b].box.top);
  }
  last_ = kept ? FiguresPass::Kept : FiguresPass::Redrawn;
}

}  // namespace hud
