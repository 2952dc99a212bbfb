/*
 * Paints a map into an in-memory RGB canvas and then encodes that canvas as a PNG through libpng.
 * The cells go down first, row by row, and the placements after them, so a marker covers the
 * ground under it. Drawing ends in one bounds-checked pixel write, so a marker may hang over the
 * edge of the map and is simply cut off there. Placement points are in map pixels, 32 to a cell,
 * and are brought to the picture's scale before drawing. The output file is opened only once the
 * picture is complete.
 */
#include "map_view.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "map_text.h"
#include "placement_points.h"

namespace mapc {

namespace {

// Red, green, blue, in the order the canvas stores its bytes and the PNG rows expect them.
struct Rgb {
  uint8_t r, g, b;
};

// What a cell looks like from above: ground brown, liquids blue and red, platforms tan,
// walls grey, objects and decorations muted so that the placements stand out.
Rgb CellColour(uint32_t kind) {
  // Every kind gets some colour, so one without a case of its own shows as muted green instead of
  // stopping the picture. The 240 to 258 range is tested only under default, so a case label added
  // inside that range takes precedence over the track colour.
  switch (kind) {
    case 0: return {24, 24, 40};
    case 300: case 301: return {30, 28, 40};  // scenery and backdrops behind the way: as good as empty
    case 100: case 200: case 230: return {140, 96, 56};
    case 101: case 201: return {40, 96, 220};
    case 103: return {220, 80, 30};
    case 102: case 104: case 202: return {90, 130, 190};
    case 110: case 111: return {170, 130, 90};
    case 120: return {110, 110, 110};
    case 145: case 151: return {210, 180, 120};
    case 182: case 262: return {60, 120, 230};
    default:
      if (kind >= 240 && kind <= 258) return {150, 150, 170};  // track pieces
      return {80, 110, 80};
  }
}

// Pixels are packed three bytes each, rows from the top down with no padding. px must already hold
// w * h * 3 bytes before anything is drawn, because Put checks coordinates against w and h, not
// against the vector's size.
struct Canvas {
  int w, h;
  std::vector<uint8_t> px;
  // Clips, then writes one pixel at (y * w + x) * 3: on a canvas 80 wide, pixel (2, 1) starts at
  // byte 246. The other drawing methods rely on this check and do no clipping themselves.
  void Put(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 3];
    p[0] = c.r, p[1] = c.g, p[2] = c.b;
  }
  // x1 and y1 lie just outside the filled area, so neighbouring cells meet without overlapping,
  // and a box with x1 <= x0 draws nothing.
  void Fill(int x0, int y0, int x1, int y1, Rgb c) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) Put(x, y, c);
  }
  // A one-pixel outline lying inside the same kind of box as Fill takes, hence the - 1 on the
  // right and bottom edges.
  void Frame(int x0, int y0, int x1, int y1, Rgb c) {
    for (int x = x0; x < x1; ++x) Put(x, y0, c), Put(x, y1 - 1, c);
    for (int y = y0; y < y1; ++y) Put(x0, y, c), Put(x1 - 1, y, c);
  }
};

}  // namespace

bool WriteMapPicture(const fmt::MapResource& map, int scale, const std::string& path,
                     std::string& error) {
  // A scale outside 2 to 32 is replaced by 8, not reported as an error, so the picture's size may
  // differ from what the caller asked for.
  if (scale < 2 || scale > 32) scale = 8;
  Canvas cv{static_cast<int>(map.cols) * scale, static_cast<int>(map.rows) * scale, {}};
  // The widening to size_t comes before the multiplications, so the byte count is not worked out
  // in int.
  cv.px.assign(static_cast<size_t>(cv.w) * cv.h * 3, 0);
  // Two layers are expected, so 20 x 15 cells need 600 entries. With any other count no cell is
  // looked up: the whole grid is drawn as kind 0, and the placements are still marked on it.
  const bool haveCells = map.cells.size() == static_cast<size_t>(map.cols) * map.rows * 2;
  for (uint32_t r = 0; r < map.rows; ++r)
    for (uint32_t c = 0; c < map.cols; ++c) {
      const int x = static_cast<int>(c) * scale, y = static_cast<int>(r) * scale;
      const uint32_t front = haveCells ? map.Cell(c, r, 0).kind : 0;
      const uint32_t back = haveCells ? map.Cell(c, r, 1).kind : 0;
      // Layer 0 hides layer 1; the back cell's colour is used only where the front is empty.
      cv.Fill(x, y, x + scale, y + scale, CellColour(front != 0 ? front : back));
      if (front == 0 && back != 0) {  // layer 1 only: a lighter inner square
        const Rgb k = CellColour(back);
        // At scale 8 this covers pixels 2 to 5 of the cell, leaving a two-pixel rim in the plain
        // colour; below scale 4 the margin is 0 and the whole cell is lightened. Halving and
        // adding 100 gives at most 227, so the sums fit a byte.
        cv.Fill(x + scale / 4, y + scale / 4, x + scale - scale / 4, y + scale - scale / 4,
                Rgb{static_cast<uint8_t>(k.r / 2 + 100), static_cast<uint8_t>(k.g / 2 + 100),
                    static_cast<uint8_t>(k.b / 2 + 100)});
      }
      int ow = 1, oh = 1;
      CellKindSize(front, ow, oh);
      if (ow > 1 || oh > 1) cv.Frame(x, y, x + ow * scale, y + oh * scale, Rgb{230, 230, 230});
      if (c % 10 == 0 && r % 10 == 0) cv.Put(x, y, Rgb{200, 200, 200});  // a dot every 10 cells
    }
  // Placements, by the point the record holds (whole pixels; a cell is 32).
  for (const fmt::MapPlacement& p : map.placements) {
    // Multiplying before dividing keeps positions inside a cell: at scale 8 a point at 48 lands on
    // 12, where dividing first would give 8.
    const int x = p.x * scale / 32, y = p.y * scale / 32;
    const int s = scale;
    switch (fmt::FamilyOf(p.kind)) {
      case fmt::PlacementFamily::kStart: {  // green, her box (the point is her sprite's corner)
        // The hot spot is (-18, -8), so subtracting it moves right and down from the sprite's
        // corner to the box. For a start made for cell (5, 12) the point is (144, 352), the box
        // corner (162, 360), and at scale 8 that is (40, 90). The width and height are in tenths
        // of a pixel, hence the / 10: the box becomes 7 x 14 and ends at 104, the floor of row 12.
        const int l = (p.x - kHeroineHotSpot.x) * scale / 32, t = (p.y - kHeroineHotSpot.y) * scale / 32;
        cv.Fill(l, t, l + kHeroineWidth / 10 * scale / 32, t + kHeroineHeight / 10 * scale / 32, Rgb{60, 230, 60});
        break;
      }
      case fmt::PlacementFamily::kCharacter:  // orange, a cell from the sprite's corner
        cv.Fill(x, y, x + s, y + s, Rgb{250, 150, 30});
        cv.Frame(x, y, x + s, y + s, Rgb{120, 40, 0});
        break;
      case fmt::PlacementFamily::kGimmick:  // cyan, from the point down and right
        cv.Frame(x, y, x + s, y + s, Rgb{40, 230, 230});
        break;
      case fmt::PlacementFamily::kItem:
        if (p.kind >= 3011 && p.kind <= 3013) {  // the exit's 32-pixel box, magenta; examine ones white-cornered
          // The point of an exit is its centre, so the box reaches half a cell each way, unlike
          // the other markers, which extend down and right.
          cv.Frame(x - s / 2, y - s / 2, x + s / 2, y + s / 2, Rgb{255, 0, 255});
          // A second outline one pixel further in makes the border two pixels thick; at scale 2 it
          // is empty and draws nothing.
          cv.Frame(x - s / 2 + 1, y - s / 2 + 1, x + s / 2 - 1, y + s / 2 - 1, Rgb{255, 0, 255});
          // (x, y) is the exit's own point, so the white pixel falls in the middle of the box.
          if (p.kind == 3013) cv.Put(x, y, Rgb{255, 255, 255});
        } else if (p.kind >= 2010 && p.kind <= 2030) {  // coins: gold, silver, copper, in their sprite's cell
          const Rgb c = p.kind == 2010 ? Rgb{255, 215, 0} : p.kind == 2020 ? Rgb{220, 220, 230} : Rgb{200, 120, 60};
          // The + 1 puts the last pixel at three quarters of the cell: at scale 8 pixels 2 to 6
          // are filled, and at scale 2 the mark covers both pixels each way.
          cv.Fill(x + s / 4, y + s / 4, x + 3 * s / 4 + 1, y + 3 * s / 4 + 1, c);
        } else {
          cv.Fill(x + s / 4, y + s / 4, x + 3 * s / 4 + 1, y + 3 * s / 4 + 1, Rgb{255, 80, 120});
        }
        break;
      default:
        break;
    }
  }

  // Binary mode matters on Windows, where text mode would alter newline bytes inside the
  // compressed data.
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    error = "cannot write " + path;
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // With no error handlers given above, libpng reports a failure by jumping back to this setjmp,
  // which then returns non-zero. One branch therefore serves both a failed creation and an error
  // in any png_ call below. The null tests must come first, since png_jmpbuf needs a valid png.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    error = "libpng failed writing " + path;
    return false;
  }
  png_init_io(png, f);
  // Eight bits per channel without alpha matches the canvas layout, so rows can be passed on
  // unconverted. libpng rejects a zero width or height here, so a map without columns or rows ends
  // in the error branch above.
  png_set_IHDR(png, info, static_cast<png_uint_32>(cv.w), static_cast<png_uint_32>(cv.h), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Without interlacing each row is written exactly once, from the top down.
  for (int y = 0; y < cv.h; ++y) png_write_row(png, &cv.px[static_cast<size_t>(y) * cv.w * 3]);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
  return true;
}

}  // namespace mapc
