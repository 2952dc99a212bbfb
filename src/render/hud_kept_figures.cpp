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

// Whether the boxes share rows and come nearer than margin pixels to each other along them.
bool Near(const FigureBox& a, const FigureBox& b, int32_t margin) {
  return a.left - margin < b.right && b.left < a.right + margin && a.top < b.bottom && b.top < a.bottom;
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

bool FigureCall::operator==(const FigureCall& o) const { return std::memcmp(this, &o, sizeof o) == 0; }

void FigureRecording::Start(int32_t width, int32_t height, SpriteSheet* sheet, Surface* picture) {
  count_ = 0;
  width_ = width;
  height_ = height;
  sheet_ = sheet;
  picture_ = picture;
  unkept_ = false;
}

FigureCall* FigureRecording::Next(FigureCall::Kind kind, int32_t x, int32_t y, const Surface& source) {
  if (count_ == kFigureCallsMax) {
    unkept_ = true;
    return nullptr;
  }
  FigureCall& call = calls_[static_cast<size_t>(count_)];
  call = FigureCall{};
  call.kind = kind;
  call.x = x;
  call.y = y;
  NoteSource(call, source);
  return &call;
}

bool FigureRecording::SameCalls(const FigureRecording& o) const {
  return count_ == o.count_ && std::memcmp(calls_.data(), o.calls_.data(), sizeof(FigureCall) * static_cast<size_t>(count_)) == 0;
}

void FigureRecording::CopyCalls(const FigureRecording& o) {
  count_ = o.count_;
  std::copy_n(o.calls_.begin(), count_, calls_.begin());
}

void FigureRecording::Keep(FigureCall& call) {
  if (!call.box.Empty()) ++count_;
}

void FigureRecording::Cell(int32_t cell, int32_t x, int32_t y) {
  const Surface* s = sheet_ ? sheet_->Cell(cell) : nullptr;
  if (!s || s->IsEmpty()) return;  // an empty or missing cell draws nothing
  FigureCall* next = Next(FigureCall::Kind::kCell, x, y, *s);
  if (!next) return;
  FigureCall& call = *next;
  call.a = cell;
  call.box = OnScreen(x, y, s->width, s->height, width_, height_);
  Keep(call);
}

void FigureRecording::Picture(int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t x, int32_t y) {
  const Surface* s = picture_;
  if (!s || s->IsEmpty() || w <= 0 || h <= 0) return;
  // A rectangle reaching outside the picture is refused by the blit: nothing drawn.
  if (sx < 0 || sy < 0 || int64_t{sx} + w > s->width || int64_t{sy} + h > s->height) return;
  FigureCall* next = Next(FigureCall::Kind::kPicture, x, y, *s);
  if (!next) return;
  FigureCall& call = *next;
  call.a = sx;
  call.b = sy;
  call.w = w;
  call.h = h;
  call.box = OnScreen(x, y, w, h, width_, height_);
  Keep(call);
}

void FigureRecording::Text(int32_t x, int32_t y, const char* text, int32_t style) {
  const Surface* font = gg.g_FontSurface;
  if (!text || !font || font->IsEmpty() || style < 0 || style > 3) return;
  const size_t length = std::strlen(text);
  if (length > static_cast<size_t>(kFigureTextMax)) {
    unkept_ = true;
    return;
  }
  FigureCall* next = Next(FigureCall::Kind::kText, x, y, *font);
  if (!next) return;
  FigureCall& call = *next;
  call.a = style;
  std::memcpy(call.text, text, length);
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
  Keep(call);
}

void KeptHudFigures::Gather() {
  groupCount_ = 0;
  for (int32_t i = 0; i < recording_.Count(); ++i) {
    const FigureBox& box = recording_[i].box;
    // The newest group first: the figures are drawn piece by piece along the screen.
    int32_t g = groupCount_ - 1;
    while (g >= 0 && !(groups_[g].live && Near(groups_[g].box, box, kJoin))) --g;
    if (g < 0) {
      g = groupCount_++;
      groups_[g] = {box, i, 0, true};
    }
    Group& group = groups_[g];
    const FigureBox before = group.box;
    group.box = Union(group.box, box);
    ++group.count;
    owner_[i] = static_cast<int16_t>(g);
    // A grown box may reach other groups: they join it.
    const bool grown = group.box.left != before.left || group.box.top != before.top ||
                       group.box.right != before.right || group.box.bottom != before.bottom;
    for (bool joined = grown; joined;) {
      joined = false;
      for (int32_t h = 0; h < groupCount_; ++h) {
        Group& other = groups_[h];
        if (h == g || !other.live || !Near(other.box, group.box, kJoin)) continue;
        for (int32_t j = other.first; j < i; ++j)
          if (owner_[j] == h) owner_[j] = static_cast<int16_t>(g);
        group.box = Union(group.box, other.box);
        group.first = std::min(group.first, other.first);
        group.count += other.count;
        other.live = false;
        joined = true;
      }
    }
  }
}

int32_t KeptHudFigures::Find(int32_t group) const {
  const Group& g = groups_[group];
  for (int32_t k = 0; k < kKept; ++k) {
    const Kept& kept = kept_[k];
    if (!kept.valid || kept.used || kept.count != g.count) continue;
    bool same = true;
    for (int32_t i = g.first, n = 0; same && i < recording_.Count(); ++i)
      if (owner_[i] == group) same = kept.calls[static_cast<size_t>(n++)] == recording_[i];
    if (same) return k;
  }
  return -1;
}

bool KeptHudFigures::CommonKey(int32_t group, uint8_t& key) const {
  const FigureRecording& r = recording_;
  int32_t first = groups_[group].first;
  while (first < r.Count() && !(owner_[first] == group && r[first].keyed)) ++first;
  if (first == r.Count()) return false;
  key = static_cast<uint8_t>(r[first].key);
  for (int32_t i = groups_[group].first; i < r.Count(); ++i) {
    const FigureCall& c = r[i];
    if (owner_[i] != group) continue;
    if (c.keyed) {
      if (c.key != r[first].key) return false;
      continue;
    }
    // Unkept unless no pixel it copies is the key (a sheet cell without key pixels is unkeyed).
    const Surface& s = *c.source;
    switch (c.kind) {
      case FigureCall::Kind::kCell:
        if (HoldsKey(s, 0, 0, s.width, s.height, key)) return false;
        break;
      case FigureCall::Kind::kPicture:
        if (HoldsKey(s, c.a, c.b, c.w, c.h, key)) return false;
        break;
      case FigureCall::Kind::kText:
        return false;  // a letter picture without key is copied whole, glyph by glyph
    }
  }
  return true;
}

void KeptHudFigures::DrawCalls(int32_t group, SurfaceCanvas& canvas, int32_t dx, int32_t dy) const {
  for (int32_t i = groups_[group].first; i < recording_.Count(); ++i) {
    if (owner_[i] != group) continue;
    const FigureCall& c = recording_[i];
    const int32_t x = c.x - dx, y = c.y - dy;
    switch (c.kind) {
      case FigureCall::Kind::kCell: canvas.Cell(c.a, x, y); break;
      case FigureCall::Kind::kPicture: canvas.Picture(c.a, c.b, c.w, c.h, x, y); break;
      case FigureCall::Kind::kText: canvas.Text(x, y, c.text, c.a); break;
    }
  }
}

bool KeptHudFigures::Redraw(Kept& kept, int32_t group, uint8_t key, SpriteSheet* sheet, Surface* picture) {
  const Group& g = groups_[group];
  kept.valid = false;
  Surface& p = kept.picture;
  // Made anew only when the box's size or the key changes.
  if (p.IsEmpty() || p.width != g.box.Width() || p.height != g.box.Height() || p.colourKey != key) {
    p.Release();
    if (p.Init(nullptr, g.box.Width(), g.box.Height(), 0, key, 1) != 0 || !p.HasKey()) return false;
  }
  std::memset(p.Pixels(), key, static_cast<size_t>(p.width) * p.height);
  // Each call drawn where it falls in the box: the box holds every pixel the calls write on the
  // screen, and its edges are the screen's wherever the screen cuts a call, so the picture cuts
  // the same pixels away. (A call with pixels in the box is within a picture's width of it.)
  SurfaceCanvas canvas(&p, sheet, picture);
  DrawCalls(group, canvas, g.box.left, g.box.top);
  int32_t n = 0;
  for (int32_t i = g.first; i < recording_.Count(); ++i)
    if (owner_[i] == group) kept.calls[static_cast<size_t>(n++)] = recording_[i];
  kept.count = n;
  kept.box = g.box;
  // Only the rows' runs of picture are copied each pass.
  p.ClassKeyPixels();
  kept.valid = true;
  return true;
}

void KeptHudFigures::Draw(const HudValues& v, Surface* dest, SpriteSheet* sheet, Surface* picture) {
  last_ = {};
  if (!dest || dest->IsEmpty()) return;  // nowhere to draw: the blits would draw nothing
  recording_.Start(dest->width, dest->height, sheet, picture);
  DrawHudFigures(v, recording_);
  SurfaceCanvas direct(dest, sheet, picture);
  if (recording_.Unkept()) {
    last_.whole = true;
    lastAllKept_ = false;
    return DrawHudFigures(v, direct);
  }
  if (lastAllKept_ && recording_.SameCalls(lastCalls_)) {
    for (int32_t g = 0; g < groupCount_; ++g) {
      if (!groups_[g].live) continue;
      if (lastFrom_[g] < 0) {
        DrawCalls(g, direct, 0, 0);
        continue;
      }
      kept_[lastFrom_[g]].picture.BltTo(dest, groups_[g].box.left, groups_[g].box.top);
      ++last_.kept;
    }
    return;
  }
  Gather();

  // The groups already kept first, so that a changed group takes a picture no group still uses.
  int32_t from[kFigureCallsMax];  // each group's kept picture, -1 for none
  for (Kept& k : kept_) k.used = false;
  for (int32_t g = 0; g < groupCount_; ++g) {
    from[g] = groups_[g].live && groups_[g].count > 1 ? Find(g) : -1;
    if (from[g] >= 0) kept_[from[g]].used = true;
  }
  for (int32_t g = 0; g < groupCount_; ++g) {
    const Group& group = groups_[g];
    if (!group.live) continue;
    if (group.count > 1 && from[g] < 0) {
      // A picture no group of this pass uses, one that holds nothing first.
      int32_t free = -1;
      for (int32_t k = 0; k < kKept; ++k)
        if (!kept_[k].used && (free < 0 || !kept_[k].valid)) free = k;
      uint8_t key = 0;
      if (free >= 0 && CommonKey(g, key) && Redraw(kept_[free], g, key, sheet, picture)) {
        from[g] = free;
        kept_[free].used = true;
        ++last_.redrawn;
      } else {
        ++last_.direct;
      }
    } else if (group.count > 1) {
      ++last_.kept;
    }
    if (from[g] >= 0) kept_[from[g]].picture.BltTo(dest, group.box.left, group.box.top);
    else DrawCalls(g, direct, 0, 0);
  }
  lastAllKept_ = last_.direct == 0;
  if (lastAllKept_) {
    lastCalls_.CopyCalls(recording_);
    std::copy_n(from, groupCount_, lastFrom_);
  }
}

}  // namespace hud
