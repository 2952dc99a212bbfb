// The gnome village's house fronts, cut into the rock under ground: pieces of S3 of the cave
// kinds (513, keyed 64 x 64, cells 16 and on) that a map puts behind the people with kind 168,
// every other cell, so that each piece covers its cell and the ones right of and below it.
#include "draw_util.h"
#include "tile_layout.h"
#include "world.h"

namespace art {
namespace {

using namespace pal;
namespace gnome = tiles::gnome;

// Dressed stone in courses, lit from the top left; nothing right of the box (the courses'
// offset bricks would run past it).
void Masonry(Canvas& c, int x, int w) {
  Bricks(c, x, 0, w, 64, 16, 12, kSlate, kGrey[26], 81);
  c.Rect(x + w, 0, 64 - x - w, 64, kKey);
}

void RoundWindow(Canvas& c, int cx, int cy) {
  c.Circle(cx, cy, 10, kWood[2]);
  c.Circle(cx, cy, 8, kLight[2]);  // lamplight inside
  c.Circle(cx - 2, cy - 2, 3, kLight[0]);
  c.Rect(cx - 1, cy - 8, 2, 16, kWood[2]);
  c.Rect(cx - 8, cy - 1, 16, 2, kWood[2]);
}

void Door(Canvas& c) {
  Masonry(c, 0, 64);
  c.Ellipse(2, 0, 28, 24, kDarkWood[3]);  // the arch over the door
  c.Rect(2, 12, 28, 52, kDarkWood[3]);
  c.Ellipse(4, 2, 24, 22, kWood[2]);
  c.Rect(4, 13, 24, 51, kWood[2]);
  for (int x = 9; x < 28; x += 6) c.Rect(x, 4, 1, 60, kWood[3]);
  c.Rect(4, 13, 2, 51, kWood[1]);
  c.Circle(22, 38, 2, kGold[1]);
  // A lantern on a bracket beside it.
  c.Rect(40, 14, 14, 2, kGrey[20]);
  c.Rect(44, 16, 8, 12, kGrey[22]);
  c.Rect(45, 17, 6, 10, kLight[1]);
  c.Rect(46, 18, 2, 3, kLight[0]);
}

void Ridge(Canvas& c, bool end) {
  const int w = end ? 32 : 64;
  // A heavy beam on the rock, and the rock face above it fading into the cave's dark.
  c.Rect(0, 40, w, 10, kDarkWood[1]);
  c.Rect(0, 40, w, 2, kDarkWood[0]);
  c.Rect(0, 49, w, 1, kOutline);
  Bricks(c, 0, 50, w, 14, 16, 12, kSlate, kGrey[26], 82);
  c.Rect(w, 0, 64 - w, 64, kKey);
  for (int x = 0; x < w; x += 8) c.Rect(x + 3, 36, 2, 4, kDarkWood[2]);  // beam pegs
}

}  // namespace

Canvas WithGnomeFronts(Canvas caveSheet) {
  SheetBuilder b(64, 64, 8);
  Canvas& window = b.Cell(gnome::kWindowWall);
  Masonry(window, 0, 64);
  RoundWindow(window, 32, 30);
  Door(b.Cell(gnome::kDoor));
  Masonry(b.Cell(gnome::kEnd), 0, 32);
  Canvas& upper = b.Cell(gnome::kUpperWall);
  Masonry(upper, 0, 64);
  RoundWindow(upper, 16, 34);
  Ridge(b.Cell(gnome::kRidge), false);
  Ridge(b.Cell(gnome::kRidgeEnd), true);
  Canvas fronts = b.Build(gnome::kRidgeEnd + 1);
  // The first 16 cells (two rows) stay those of the cave sheet.
  Canvas out(caveSheet.Width(), fronts.Height());
  out.Blit(caveSheet, 0, 0, false);
  out.BlitRect(fronts, 0, 128, caveSheet.Width(), fronts.Height() - 128, 0, 128, false);
  return out;
}

}  // namespace art
