// Large scenery (the big tree) stands where its crown shows. Wherever the camera comes to rest
// while she stands near a piece, every leaf of its crown that is on the screen's width is inside
// the view from top to bottom and clear of the head-up display's top parts (the hearts, the score,
// the magic bar, the spirit slots): a crown above the screen or behind the magic bar leaves her a
// trunk, and a trunk alone reads as a post.
//
// Where the camera rests is the game's own rule: her camera aim (Player::UpdateCamera) on the
// map's camera, for her standing anywhere over every place she reaches, the view led as far as it
// goes either way. The display's parts are where the display's own layout draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "actors/player.h"
#include "area_maps.h"
#include "core/fixed_sheets.h"
#include "core/game_globals.h"
#include "large_scenery.h"
#include "palette.h"
#include "render/hud.h"
#include "render/screen_text_slot.h"
#include "run_search.h"
#include "world/camera.h"

namespace {

using fmt::MapPlacement;
using fmt::MapResource;
using run::kCell;
using run::Place;
using scenery::kPicture;

constexpr int kScreenW = Camera::kViewWidth / 10, kScreenH = Camera::kViewHeight / 10;

// A part of the display on the screen, in pixels from (left, top) up to (right, bottom).
struct Part {
  int left, top, right, bottom;
  std::string what;
};

// The boxes of everything the display's layout draws in the screen's upper half: the hearts, the
// score, the magic bar and the spirit slots. Each cell is taken whole and each text from its first
// glyph's left edge to its last glyph's right edge, keyed pixels and all.
class TopParts : public hud::HudCanvas {
 public:
  void Cell(int32_t cell, int32_t x, int32_t y) override {
    constexpr FixedSheetDef kSheet = FixedSheetOf(812);
    Add({x, y, x + kSheet.cellWidth, y + kSheet.cellHeight, "cell " + std::to_string(cell)});
  }
  void Picture(int32_t, int32_t, int32_t w, int32_t h, int32_t x, int32_t y) override {
    Add({x, y, x + w, y + h, "the bar picture"});
  }
  void Text(int32_t x, int32_t y, const char* text, int32_t) override {
    int32_t pen = x, right = x, length = 1;
    for (const char* p = text; *p; p += length) {
      if (*p >= FIRST_GLYPH && *p <= LAST_GLYPH) right = std::max(right, pen + GLYPH_WIDTH);
      pen += GlyphAdvance(p, 0, &length);
    }
    Add({x, y, right, y + GLYPH_HEIGHT, "\"" + std::string(text) + "\""});
  }
  std::vector<Part> parts;

 private:
  void Add(Part p) {
    if (p.top < kScreenH / 2) parts.push_back(std::move(p));
  }
};

// The display at its fullest: two full rows of hearts (more than she ever has), every spirit slot
// held with none out, the magic bar full.
std::vector<Part> DisplayTop() {
  hud::HudValues v;
  v.hpMax = v.hp = 2 * hud::kHeartsPerRow;
  v.mpMax = v.mp = v.shownMp = 2 * hud::kMagicReady;
  const int32_t kinds[] = {core::kWindSpirit, core::kWaterSpirit, core::kFireSpirit, core::kEarthSpirit};
  for (int i = 0; i < core::kUsedSpiritSlots; ++i) v.spirits[i].kind = kinds[i];
  TopParts canvas;
  hud::DrawHudFigures(v, canvas);
  return canvas.parts;
}

// The leaves of the crown, either way the piece faces: the pixels of the picture in the foliage's
// colours, as (x, y) from its top-left corner.
struct Leaf {
  int x, y;
};
std::vector<Leaf> CrownOf(const scenery::Picture& picture) {
  std::vector<Leaf> leaves;
  for (int y = 0; y < kPicture; ++y)
    for (int x = 0; x < kPicture; ++x)
      for (const int px : {x, kPicture - 1 - x}) {
        const uint8_t c = picture.At(px, y);
        if (art::pal::kFoliage.Contains(c) || art::pal::kLeaf.Contains(c)) {
          leaves.push_back({x, y});
          break;
        }
      }
  return leaves;
}

// Where the camera comes to rest over a map: the view's top-left corner in tenths, with her box's
// middle at `middle` and her feet at `feet` (pixels) and the view led as far as it goes toward
// `facing`, by her own camera aim on a camera held inside the map.
class RestingView {
 public:
  explicit RestingView(const MapResource& m) : saved_(gg.g_Camera) {
    camera_.SetScrollLimits(static_cast<int32_t>(m.cols) * kCell * 10, static_cast<int32_t>(m.rows) * kCell * 10);
    gg.g_Camera = &camera_;
    her_.width = scenery::kHerWidth * 10;
    her_.height = scenery::kHerHeight * 10;
    // Facing one way long enough, the view's lead stops growing: that is as far as it leads.
    for (const int32_t f : {0, 1}) {
      her_.facing = her_.lookFacing = f;
      her_.lookRamp = 0;
      her_.lookOffset = 0;
      for (int16_t before = 1; before != her_.lookOffset;) {
        before = her_.lookOffset;
        for (int i = 0; i < 200; ++i) her_.UpdateCamera();
      }
      lead_[f] = her_.lookOffset;
    }
  }
  ~RestingView() { gg.g_Camera = saved_; }
  RestingView(const RestingView&) = delete;
  RestingView& operator=(const RestingView&) = delete;

  struct Corner {
    int32_t x, y;
  };
  Corner At(int middle, int feet, int32_t facing) {
    her_.x = middle * 10 - her_.width / 2;
    her_.y = feet * 10 - her_.height;
    her_.facing = her_.lookFacing = facing;
    her_.lookOffset = lead_[facing];
    her_.UpdateCamera();
    camera_.JumpTo(camera_.targetX, camera_.targetY, 1);
    return {camera_.viewX, camera_.viewY};
  }

 private:
  Camera camera_;
  Camera* saved_;
  Player her_;
  int16_t lead_[2] = {};
};

// Where the camera rests while she stands at one place: the view's left edge anywhere from x0 to
// x1 (as she stands over the cell and the view leads her either way), its top at y; tenths.
struct Views {
  int32_t x0, x1, y;
  Place place;
};
std::vector<Views> ViewsFrom(const MapResource& m, const run::Reached& reached) {
  RestingView rest(m);
  std::vector<Views> views;
  for (const Place& place : reached.places) {
    const scenery::Span span = scenery::MiddleOver(m, place);
    const int feet = place.second * kCell;
    int32_t x0 = INT32_MAX, x1 = INT32_MIN, y = 0;
    for (const int middle : {span.lo, span.hi})
      for (const int32_t facing : {0, 1}) {
        const RestingView::Corner c = rest.At(middle, feet, facing);
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y = c.y;  // she stands on the same floor: the view's height is the same
      }
    views.push_back({x0, x1, y, place});
  }
  return views;
}

// A pixel of the world drawn on the screen, as the renderer places it (tenths, truncated).
int ScreenOf(int worldPixel, int32_t view) { return (worldPixel * 10 - view) / 10; }

// Why the crown of the piece does not show whole from some place she stands at near it, or "".
// She is near it where any drawn pixel of its picture can be on the screen.
std::string CrownFault(const std::vector<Views>& views, const scenery::Picture& picture,
                       const std::vector<Leaf>& crown, const std::vector<Part>& display, const MapPlacement& piece) {
  // The picture's drawn pixels, either way it faces, lie within these columns and rows.
  int left = kPicture, right = -1, top = kPicture, bottom = -1;
  for (int y = 0; y < kPicture; ++y)
    for (int x = 0; x < kPicture; ++x)
      if (picture.At(x, y) != scenery::kKey || picture.At(kPicture - 1 - x, y) != scenery::kKey) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  for (const Views& v : views) {
    // The screen's columns a picture column can come to, over the view's reach: from its place
    // in the view furthest right to its place in the view furthest left.
    struct Columns {
      int lo, hi;
    };
    auto reach = [&](int x) { return Columns{ScreenOf(piece.x + x, v.x1), ScreenOf(piece.x + x, v.x0)}; };
    const int seenTop = ScreenOf(piece.y + top, v.y), seenBottom = ScreenOf(piece.y + bottom, v.y);
    if (reach(right).hi < 0 || reach(left).lo >= kScreenW || seenBottom < 0 || seenTop >= kScreenH)
      continue;  // not near: none of it on the screen
    const std::string from = " while she stands at " + std::to_string(v.place.first) + "," +
                             std::to_string(v.place.second);
    for (const Leaf& leaf : crown) {
      const auto [lo, hi] = reach(leaf.x);
      if (hi < 0 || lo >= kScreenW) continue;  // off the screen's width wherever the view is
      const int y = ScreenOf(piece.y + leaf.y, v.y);
      if (y < 0) return "its crown reaches above the screen (to " + std::to_string(y) + ")" + from;
      if (y >= kScreenH) return "its crown reaches below the screen (to " + std::to_string(y) + ")" + from;
      for (const Part& p : display)
        if (y >= p.top && y < p.bottom && hi >= p.left && lo < p.right)
          return "its crown is under the display's " + p.what + " at " + std::to_string(p.left) + "," +
                 std::to_string(p.top) + from;
    }
  }
  return "";
}

class CrownView : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scenery::LoadPicture(picture));
    crown = CrownOf(picture);
    ASSERT_FALSE(crown.empty()) << "the picture has no leaves";
    display = DisplayTop();
    ASSERT_FALSE(display.empty());
  }
  std::string Fault(const MapResource& m, Place start, const MapPlacement& piece) {
    return CrownFault(ViewsFrom(m, run::Search(m, start)), picture, crown, display, piece);
  }
  scenery::Picture picture;
  std::vector<Leaf> crown;
  std::vector<Part> display;
};

TEST_F(CrownView, LargeSceneryShowsItsCrownBelowTheDisplay) {
  const std::map<int32_t, MapResource> maps = LoadAreaMaps();
  int pieces = 0;
  for (const auto& [areaId, m] : maps) {
    std::vector<const MapPlacement*> here;
    for (const MapPlacement& p : m.placements)
      if (p.kind == scenery::kLargeScenery) here.push_back(&p);
    if (here.empty()) continue;
    const std::vector<Views> views = ViewsFrom(m, run::Search(m, scenery::EntryPlaces(maps, areaId)));
    for (const MapPlacement* piece : here) {
      ++pieces;
      EXPECT_EQ(CrownFault(views, picture, crown, display, *piece), "")
          << areaId << ": the large scenery at " << piece->x / kCell << "," << piece->y / kCell;
    }
  }
  EXPECT_GT(pieces, 0) << "the hill has its trees";
}

// A piece with its picture's top-left corner at a cell's.
MapPlacement Piece(int c, int r) {
  MapPlacement p;
  p.kind = scenery::kLargeScenery;
  p.x = c * kCell;
  p.y = r * kCell;
  return p;
}

// The measure over small maps with a floor and a rock at their right end, where the view stops:
// the crown shows when the camera's lowest view still has it under the display, and not when the
// map lets the view follow her down, when the tree stands too high over her, or when it stands
// in the middle of the way, where the view takes its crown under the display as she walks on.
TEST_F(CrownView, TheViewsReachDecides) {
  // cols x rows, her floor's row, the rock's top row at the right end.
  auto map = [](uint32_t cols, uint32_t rows, uint32_t floor, uint32_t rock) {
    MapResource m = MapResource::Empty(cols, rows);
    for (uint32_t c = 0; c < cols; ++c)
      for (uint32_t r = 0; r < rows; ++r)
        if (r >= floor || (c + 3 >= cols && r >= rock)) m.Cell(c, r, 0).kind = 100;
    return m;
  };
  const struct {
    const char* what;
    MapResource m;
    Place start;
    MapPlacement piece;
    const char* fault;  // the start of CrownFault's answer, "" none
  } cases[] = {
      {"on the rock, the view held low by the map's foot", map(60, 18, 15, 10), {2, 15}, Piece(55, 5), ""},
      {"on the rock, a row higher", map(60, 18, 15, 9), {2, 15}, Piece(55, 4), "its crown is under the display"},
      {"on the rock, the map deeper under her floor", map(60, 21, 15, 10), {2, 15}, Piece(55, 5),
       "its crown reaches above the screen"},
      {"on a screen as high as the map", map(60, 15, 12, 7), {2, 12}, Piece(55, 2), ""},
      {"on the same rock a row higher", map(60, 15, 12, 6), {2, 12}, Piece(55, 1), "its crown is under the display"},
      {"on the floor in the middle of the way", map(60, 15, 12, 7), {2, 12}, Piece(30, 7), ""},
      {"high over the middle of the way", map(60, 15, 12, 7), {2, 12}, Piece(30, 1), "its crown is under the display"},
  };
  for (const auto& k : cases) {
    const std::string fault = Fault(k.m, k.start, k.piece);
    EXPECT_EQ(fault.substr(0, std::string(k.fault).size()), k.fault) << k.what << ": " << fault;
    EXPECT_EQ(fault.empty(), *k.fault == 0) << k.what << ": " << fault;
  }
}

}  // namespace
