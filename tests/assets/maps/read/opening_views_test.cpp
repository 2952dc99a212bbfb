// No two timed areas open on the same screen as a player sees it. Each is entered with the game's
// own assets, the heroine at her start and the view on her, and what the view shows is taken
// twice: the layout of its cells (solid, platform, liquid or free, and the coins), cell by cell
// from the view's corner, and the picture of its world (the tile layers with the dressing and the
// scenery strewn on them, the gimmicks, coins and characters). Two openings of one layout must
// look different by their pictures: the same hall with the same floor, its pillars, banners and
// torches only moved a little, reads as one place, and a player thinks the game sent her back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue_table.h"
#include "core/game_globals.h"
#include "render/frame_scene_suite.h"
#include "platform/display.h"
#include "platform/surface.h"
#include "render/world_renderer.h"
#include "actors/player.h"
#include "world/area.h"
#include "world/camera.h"
#include "world/entity_pools.h"
#include "world/item.h"
#include "world/item_kinds.h"
#include "core/map_cell.h"

namespace {

// The picture is read in blocks of 16 x 16 pixels, each by its mean colour, so that a place
// looks itself whatever the finer pattern of its dressing, and a stray pixel decides nothing.
constexpr int kBlock = 16, kWidth = 640, kHeight = 480;
constexpr int32_t kCell = kCellSize;  // world units
// Two blocks look alike when each channel of their mean colours lies this close.
constexpr int kNear = 12;

struct Mean {
  int r, g, b;
};
using Blocks = std::vector<Mean>;

Blocks BlocksOf(const std::vector<uint32_t>& colours) {
  Blocks out;
  for (int by = 0; by < kHeight / kBlock; ++by)
    for (int bx = 0; bx < kWidth / kBlock; ++bx) {
      int r = 0, g = 0, b = 0;
      for (int y = by * kBlock; y < (by + 1) * kBlock; ++y)
        for (int x = bx * kBlock; x < (bx + 1) * kBlock; ++x) {
          const uint32_t c = colours[static_cast<size_t>(y) * kWidth + x];
          r += (c >> 16) & 0xFF, g += (c >> 8) & 0xFF, b += c & 0xFF;
        }
      const int n = kBlock * kBlock;
      out.push_back({r / n, g / n, b / n});
    }
  return out;
}

// The share (per cent) of blocks two pictures show alike.
int Alike(const Blocks& a, const Blocks& b) {
  size_t same = 0;
  for (size_t i = 0; i < a.size(); ++i)
    same += std::abs(a[i].r - b[i].r) <= kNear && std::abs(a[i].g - b[i].g) <= kNear && std::abs(a[i].b - b[i].b) <= kNear;
  return static_cast<int>(same * 100 / a.size());
}

// Openings of one layout whose pictures are this much alike are one place to a player.
constexpr int kSamePlace = 60;

// Rows over her feet she can reach or see a way up to: the view's rows above them are its roof
// or its sky, which say little of the place.
constexpr int32_t kReach = 6;

// The layout the view shows: for every cell it overlaps, from its top-left one, the blocking
// type as the game reads it, then the coins in it by their cells.
std::string Layout() {
  const Camera& cam = *gg.g_Camera;
  const Player& p = *GetPlayer();
  const int32_t c0 = cam.viewX / kCell, r0 = std::max(cam.viewY / kCell, (p.y + p.height) / kCell - kReach);
  const int32_t c1 = (cam.viewX + Camera::kViewWidth - 1) / kCell, r1 = (cam.viewY + Camera::kViewHeight - 1) / kCell;
  const Area& area = *gg.g_CurrentArea;
  std::string key;
  for (int32_t r = r0; r <= r1; ++r)
    for (int32_t c = c0; c <= c1; ++c) {
      const bool inside = c >= 0 && r >= 0 && c < std::min(area.cols, kMapGridCols) && r < std::min(area.rows, kMapGridRows);
      key += static_cast<char>('0' + (inside ? gg.g_MapGrid[c][r][0].block : 9));
    }
  for (const Item* it : gg.g_ItemPool)
    if (it && it->active && items::IsCoin(it->kind) && it->x >= c0 * kCell && it->x < (c1 + 1) * kCell &&
        it->y >= r0 * kCell && it->y < (r1 + 1) * kCell)
      key += " c" + std::to_string(it->kind) + "@" + std::to_string(it->x / kCell - c0) + "," + std::to_string(it->y / kCell - r0);
  return key;
}

class OpeningViews : public FrameSceneSuite {};

struct View {
  std::string layout;
  Blocks picture;
};

TEST_F(OpeningViews, NoTwoTimedAreasOpenOnTheSameScreen) {
  std::map<int32_t, View> views;
  for (const catalogue::AreaRow& a : catalogue::kAreas) {
    if (!catalogue::GroupOf(a).timed) continue;
    SCOPED_TRACE(a.areaId);
    ASSERT_EQ(scene_->Enter(FindArea(a.areaId)), "");
    scene_->Frame();
    views[a.areaId] = {Layout(), BlocksOf(scene_->Colours())};
    std::set<int> colours;  // a picture of the place, not a blank screen
    for (const Mean& m : views[a.areaId].picture) colours.insert(m.r << 16 | m.g << 8 | m.b);
    EXPECT_GT(colours.size(), 8u);
  }
  ASSERT_GT(views.size(), 100u);
  for (auto i = views.begin(); i != views.end(); ++i)
    for (auto j = std::next(i); j != views.end(); ++j) {
      if (i->second.layout != j->second.layout) continue;
      const int alike = Alike(i->second.picture, j->second.picture);
      EXPECT_LT(alike, kSamePlace) << i->first << " and " << j->first << " open on one layout, their pictures "
                                   << alike << " % alike";
    }
}

}  // namespace
