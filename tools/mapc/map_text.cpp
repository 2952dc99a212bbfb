/*
 * Compiles the text of an area map into cells and placements. The parser reads line by line in two
 * states: directives, split into words, and grid rows, taken character by character after a layer
 * line until the layer is full. Placements are turned into pixel points and checked as they are
 * read, while dress, scatter and backdrop lines are only collected. They are applied after the
 * last line, when both layers are known, and the finished map is then checked against the
 * catalogue and validated as a whole.
 */
#include "map_text.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

#include "actors/character_bodies.h"
#include "map_scenery.h"
#include "placement_points.h"
#include "core/catalogue_table.h"
#include "core/sheet_resources.h"
#include "tile_layout.h"
#include "world/gimmick_kinds.h"
#include "world/map_grid.h"

namespace mapc {

namespace {

constexpr int kCellPixels = 32;

// A character is placed by the corner of its sprite cell, so its point depends on its kind's box,
// alignment and sheet: the same values the game sets it up with.
Point CharacterHotSpot(const chars::Body& def) {
  int32_t cellW = 0, cellH = 0;
  // Gimmick sheets are passed over. The cell size stays 0 x 0 for a body without a sheet or when
  // no entry matches.
  for (const SheetResourceDef& d : kSheetResourceDefs)
    if (!d.gimmick && def.sheet != 0 && d.bitmapId == def.sheet) cellW = d.cellWidth, cellH = d.cellHeight;
  return HotSpot(def.width, def.height, def.align, cellW, cellH, def.raise);
}

Point CharacterPoint(uint32_t kind, int32_t c, int32_t r) {
  const chars::Body* def = chars::FindBody(kind);
  if (!def) return ItemPoint(c, r);  // not set up by the game at all
  return StandingPoint(def->width, def->height, CharacterHotSpot(*def), c, r);
}

// What one grid character writes into its cell.
struct LegendEntry {
  uint32_t kind;
  uint16_t param;
};

// The characters every map may use without declaring them.
std::map<char, LegendEntry> DefaultLegend() {
  // A legend line for one of these characters replaces its entry. The exception is '#', which
  // starts a comment in a directive and so can't be declared.
  return {
      {'.', {0, fmt::kNoParam}},   {'#', {100, fmt::kNoParam}}, {'g', {200, fmt::kNoParam}},
      {'~', {101, fmt::kNoParam}}, {'%', {103, fmt::kNoParam}}, {'-', {102, fmt::kNoParam}},
      {'=', {145, fmt::kNoParam}}, {'X', {120, fmt::kNoParam}}, {'b', {110, art::tiles::kBreakable}},
      {'B', {111, art::tiles::kBreakableHard}},
  };
}

// Carriage returns count as white space here, and a blank line gives an empty list.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string word;
  while (in >> word) out.push_back(word);
  return out;
}

// The bounds are long long so that one function serves both signed 32-bit values and cell kinds up
// to UINT32_MAX. On failure v keeps its old value.
bool ToInt(const std::string& s, long long lo, long long hi, long long& v) {
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const long long x = std::strtoll(s.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || x < lo || x > hi) return false;
  v = x;
  return true;
}

// A name in the source: ASCII, with \xNN for the bytes of Shift-JIS text.
bool DecodeName(const std::string& s, std::string& out) {
  out.clear();
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) return false;
    // "\x41" becomes the single byte 0x41, and the extra 3 skips the rest of the escape. A
    // backslash that does not begin such an escape is kept as it is. Since the escape is tested
    // before '_', \x5f is the way to write a real underscore.
    if (c == '\\' && i + 3 < s.size() && s[i + 1] == 'x') {
      const std::string hex = s.substr(i + 2, 2);
      char* end = nullptr;
      const long v = std::strtol(hex.c_str(), &end, 16);
      if (hex.size() != 2 || *end != '\0') return false;
      out.push_back(static_cast<char>(v));
      i += 3;
    } else if (c == '_') {
      out.push_back(' ');  // names are one word in the source; '_' stands for a space
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return true;
}

// Holds the state of one parse. layer_ tells which of the two line forms is expected, and cols_
// and rows_ mean something only once sized_ is set. The result and the error text belong to the
// caller and are held by reference, so both must outlive the parser. The first failure ends the
// run.
class Parser {
 public:
  Parser(const std::string& file, MapSource& out, std::string& error)
      : file_(file), out_(out), error_(error), legend_(DefaultLegend()) {}

  bool Run(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      ++line_;
      // getline leaves the carriage return of a CRLF file in place, and a grid row would then be
      // one cell too wide.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // Grid rows go first, before comments are cut, because '#' is a cell character there. A
      // blank line inside a layer is likewise taken as a row and fails on its width.
      if (layer_ >= 0) {
        if (!GridLine(line)) return false;
        continue;
      }
      const size_t hash = line.find('#');
      // The cut is made before the words are split, so a name that needs '#' has to write it as
      // \x23.
      const std::string body = hash == std::string::npos ? line : line.substr(0, hash);
      const std::vector<std::string> w = Split(body);
      if (w.empty()) continue;
      if (!Directive(w)) return false;
    }
    if (layer_ >= 0) return Fail("layer " + std::to_string(layer_) + " has only " +
                                 std::to_string(gridRow_) + " of " + std::to_string(rows_) + " rows");
    return Finish();
  }

 private:
  // Returns false so that a check can hand the result straight on. Errors found after the last
  // line carry that line's number.
  bool Fail(const std::string& why) {
    error_ = file_ + ":" + std::to_string(line_) + ": " + why;
    return false;
  }

  bool Directive(const std::vector<std::string>& w) {
    const std::string& d = w[0];
    long long v = 0, v2 = 0;
    if (d == "map") {
      if (w.size() != 2 || !ToInt(w[1], 1, 65535, v)) return Fail("expected: map <resource id>");
      out_.mapId = static_cast<int>(v);
    } else if (d == "area") {
      if (w.size() != 2 || !ToInt(w[1], 1, INT32_MAX, v)) return Fail("expected: area <area id>");
      out_.areaId = static_cast<int>(v);
    } else if (d == "size") {
      if (sized_) return Fail("size given twice");
      // Read with the full range first, so that a number out of bounds gets the more exact
      // messages below rather than the general one.
      if (w.size() != 3 || !ToInt(w[1], LLONG_MIN, LLONG_MAX, v) ||
          !ToInt(w[2], LLONG_MIN, LLONG_MAX, v2))
        return Fail("expected: size <columns> <rows>");
      if (v < 1 || v > fmt::kMapMaxSide || v2 < 1 || v2 > fmt::kMapMaxSide)
        return Fail("size " + w[1] + " x " + w[2] + " outside 1..320 cells a side");
      if (v < kMinCols || v2 < kMinRows)
        return Fail("size " + w[1] + " x " + w[2] + " smaller than one screen: a map is at least " +
                    std::to_string(kMinCols) + " x " + std::to_string(kMinRows) +
                    " cells, so that the camera has room");
      cols_ = static_cast<uint32_t>(v);
      rows_ = static_cast<uint32_t>(v2);
      // Placements and layers both rely on this grid, which is why they are refused before the
      // size line.
      out_.map = fmt::MapResource::Empty(cols_, rows_);
      sized_ = true;
    } else if (d == "legend") {
      if (w.size() < 3 || w.size() > 4 || w[1].size() != 1 || w[1][0] == '#')
        return Fail("expected: legend <character> <cell kind> [param]");
      LegendEntry e{0, fmt::kNoParam};
      if (!ToInt(w[2], 0, UINT32_MAX, v)) return Fail("bad cell kind " + w[2]);
      e.kind = static_cast<uint32_t>(v);
      if (w.size() == 4) {
        if (!ToInt(w[3], 0, 65535, v)) return Fail("cell param " + w[3] + " outside 0..65535");
        e.param = static_cast<uint16_t>(v);
      }
      // Takes effect for rows read from here on; rows already written keep the kind they were
      // given.
      legend_[w[1][0]] = e;
    } else if (d == "layer") {
      if (!sized_) return Fail("layer before size");
      if (w.size() != 2 || !ToInt(w[1], 0, 1, v)) return Fail("expected: layer 0 or layer 1");
      if (layerSeen_[v]) return Fail("layer " + w[1] + " given twice");
      layerSeen_[v] = true;
      // Switches Run to grid rows, beginning with the next line.
      layer_ = static_cast<int>(v);
      gridRow_ = 0;
    } else if (d == "dress") {
      long long sets = 1;
      // The last bound keeps every frame within 16 bits: 4 sets take 4 * 14 = 56 frames, so the
      // highest first frame is 65480 and the last frame used is 65535.
      if ((w.size() != 3 && w.size() != 4) || !ToInt(w[1], 0, UINT32_MAX, v) || !ToInt(w[2], 0, 65535, v2) ||
          (w.size() == 4 && !ToInt(w[3], 1, 4, sets)) || v2 + kShapeVariants * sets > 65536)
        return Fail("expected: dress <cell kind> <first frame> [variant sets 1..4]");
      // Dress adds a shape variant to the first frame, so a kind that is not shaped by its
      // neighbours has no use for it.
      const std::optional<CellKindDef> def = FindCellKind(static_cast<int32_t>(v));
      if (!def || def->frameRule != CellFrame::kShaped || (def->edge != 1 && def->edge != 3))
        return Fail("cell kind " + w[1] + " is not shaped ground or liquid");
      dresses_.push_back({static_cast<uint32_t>(v), static_cast<uint16_t>(v2), static_cast<uint16_t>(sets)});
    } else if (d == "scatter") {
      Scatter s;
      long long count = 0, every = 0;
      // For a column the count is its greatest height, not a number of frames: it uses three
      // frames whatever the height. Its count starts at 2 because ScatterScenery refuses a column
      // of one cell.
      if (w.size() != 5 || !ParseScatterPlace(w[1], s.place) || !ToInt(w[2], 0, 65535, v) ||
          !ToInt(w[3], 1, 16, count) || !ToInt(w[4], 1, 64, every) ||
          v + (s.place == ScatterPlace::kColumn ? 3 : count) > 65536 || (s.place == ScatterPlace::kColumn && count < 2))
        return Fail("expected: scatter floor|ceiling|wall <first frame> <count 1..16> <one cell in 1..64>, "
                    "or scatter column <first frame> <tallest 2..16> <one floor cell in 1..64>");
      s.firstFrame = static_cast<uint16_t>(v);
      s.count = static_cast<uint16_t>(count);
      s.every = static_cast<uint16_t>(every);
      scatters_.push_back(s);
    } else if (d == "backdrop") {
      if (w.size() != 3 || !ToInt(w[1], 0, 65535, v) || !ToInt(w[2], 1, 16, v2) || v + v2 > 65536)
        return Fail("expected: backdrop <first frame> <count 1..16>");
      // A later backdrop line replaces an earlier one, whereas dress and scatter lines add up.
      backdrop_ = {static_cast<uint16_t>(v), static_cast<uint16_t>(v2)};
    } else if (d == "start" || d == "item" || d == "exit" || d == "character" || d == "gimmick") {
      return Placement(w);
    } else {
      return Fail("unknown line '" + d + "'");
    }
    return true;
  }

  bool GridLine(const std::string& line) {
    if (line.size() != cols_)
      return Fail("row " + std::to_string(gridRow_) + " of layer " + std::to_string(layer_) +
                  " is " + std::to_string(line.size()) + " cells wide, the map " +
                  std::to_string(cols_));
    for (uint32_t c = 0; c < cols_; ++c) {
      auto it = legend_.find(line[c]);
      if (it == legend_.end())
        return Fail(std::string("cell character '") + line[c] + "' is not in the legend");
      fmt::MapCell& cell = out_.map.Cell(c, gridRow_, static_cast<uint32_t>(layer_));
      cell.kind = it->second.kind;
      cell.param = it->second.param;
      int w = 1, h = 1;
      CellKindSize(cell.kind, w, h);
      // An object is written at its top-left cell and reaches right and down from it. In a map 40
      // columns wide, a kind 3 cells wide at column 38 would need 41 and is refused.
      if (c + static_cast<uint32_t>(w) > cols_ || gridRow_ + static_cast<uint32_t>(h) > rows_)
        return Fail("cell kind " + std::to_string(cell.kind) + " at column " + std::to_string(c) +
                    " covers " + std::to_string(w) + " x " + std::to_string(h) +
                    " cells and does not fit inside the map");
    }
    // A full layer puts Run back to reading directives.
    if (++gridRow_ == rows_) layer_ = -1;
    return true;
  }

  // kind, position, then key/value pairs.
  bool Placement(const std::vector<std::string>& w) {
    // Works through the words with i as cursor: the kind, then the position, then a start line's
    // direction, then the keys. Each part moves i past what it used.
    if (!sized_) return Fail("placement before size");
    const std::string& d = w[0];
    fmt::MapPlacement p;
    size_t i = 1;
    long long v = 0;
    if (d == "start") {
      p.kind = fmt::kStartKind;
    } else {
      if (w.size() < 2 || !ToInt(w[1], 0, UINT32_MAX, v)) return Fail("expected: " + d + " <kind> ...");
      p.kind = static_cast<uint32_t>(v);
      i = 2;
      // The word that opens the line must agree with the kind's number, so a mistyped number can't
      // turn an item into a character.
      const fmt::PlacementFamily f = fmt::FamilyOf(p.kind);
      const bool fits = (d == "item" && f == fmt::PlacementFamily::kItem) ||
                        (d == "exit" && (p.kind == 3011 || p.kind == 3012 || p.kind == 3013)) ||
                        (d == "character" && f == fmt::PlacementFamily::kCharacter) ||
                        (d == "gimmick" && f == fmt::PlacementFamily::kGimmick);
      if (!fits) return Fail("kind " + w[1] + " is not a " + d + " kind");
    }
    // Position: column and row of a cell, or "px X Y" in whole pixels.
    long long x = 0, y = 0;
    int32_t cellRow = -1;  // the row of a position given as a cell
    if (i < w.size() && w[i] == "px") {
      if (i + 2 >= w.size() || !ToInt(w[i + 1], INT32_MIN, INT32_MAX, x) ||
          !ToInt(w[i + 2], INT32_MIN, INT32_MAX, y))
        return Fail("expected: px <x> <y>");
      i += 3;
      // A point given in pixels is held to the map itself; a cell's point may lie a little
      // outside it (a sprite wider than its box, at the map's edge).
      if (x < 0 || y < 0 || x > static_cast<long long>(cols_) * kCellPixels ||
          y > static_cast<long long>(rows_) * kCellPixels)
        return Fail("position " + std::to_string(x) + ", " + std::to_string(y) + " lies outside the map");
    } else {
      long long c = 0, r = 0;
      if (i + 1 >= w.size() || !ToInt(w[i], 0, cols_ - 1, c) || !ToInt(w[i + 1], 0, rows_ - 1, r))
        return Fail("expected a cell inside the map (columns 0.." + std::to_string(cols_ - 1) +
                    ", rows 0.." + std::to_string(rows_ - 1) + ")");
      i += 2;
      // The heroine and characters stand on the cell's floor, items fill it, gimmicks take its
      // top-left corner, exits cover it: each by the point the game places that family from.
      const int32_t ci = static_cast<int32_t>(c), ri = static_cast<int32_t>(r);
      cellRow = ri;
      // A gimmick keeps this corner; the other families replace it with their own point below.
      Point pt{ci * kCellPixels, ri * kCellPixels};
      if (d == "start") pt = StartPoint(ci, ri);
      else if (d == "exit") pt = ExitPoint(ci, ri);
      else if (d == "item") pt = ItemPoint(ci, ri);
      else if (d == "character") pt = CharacterPoint(p.kind, ci, ri);
      x = pt.x;
      y = pt.y;
    }
    p.x = static_cast<int32_t>(x);
    p.y = static_cast<int32_t>(y);
    // Only a start line may carry a bare direction word. A flag key later on the line overrides
    // it.
    if (d == "start" && i < w.size() && (w[i] == "left" || w[i] == "right")) {
      p.flag = w[i] == "right" ? 1 : 0;
      ++i;
    }
    // These record that the key was written, which the field's value alone wouldn't tell.
    bool hasKind = false, hasArea = false;
    while (i < w.size()) {
      const std::string& key = w[i];
      // box takes four values, so it is handled before the code that expects one value for each
      // key. The bounds are a tenth of the 32-bit range, so ten times a value still fits.
      if (key == "box") {
        long long b[4];
        for (int k = 0; k < 4; ++k)
          if (i + 1 + k >= w.size() || !ToInt(w[i + 1 + k], INT32_MIN / 10, INT32_MAX / 10, b[k]))
            return Fail("expected: box <left> <top> <right> <bottom> in pixels");
        p.boxLeft = static_cast<int32_t>(b[0]);
        p.boxTop = static_cast<int32_t>(b[1]);
        p.boxRight = static_cast<int32_t>(b[2]);
        p.boxBottom = static_cast<int32_t>(b[3]);
        i += 5;
        continue;
      }
      if (i + 1 >= w.size()) return Fail("'" + key + "' needs a value");
      const std::string& val = w[i + 1];
      i += 2;
      if (key == "name") {
        std::string name;
        if (!DecodeName(val, name)) return Fail("name must be ASCII with \\xNN for other bytes");
        if (name.size() > fmt::kPlacementNameMax) return Fail("name longer than 33 bytes");
        // Copies the bytes without a terminator; the length test above keeps the copy within the
        // name limit.
        std::memcpy(p.name, name.data(), name.size());
        continue;
      }
      // Values may span the whole signed 32-bit range unless the key narrows it. The range is
      // checked before the key itself, so an unknown key with a bad value is reported for its
      // value.
      long long lo = INT32_MIN, hi = INT32_MAX;
      if (key == "param") lo = 0, hi = 65535;
      if (key == "difficulty") lo = 0, hi = 3;
      if (key == "kind") lo = 0, hi = 9;
      if (!ToInt(val, lo, hi, v))
        return Fail("value " + val + " of '" + key + "' outside " + std::to_string(lo) + ".." +
                    std::to_string(hi));
      const int32_t iv = static_cast<int32_t>(v);
      // A key given twice keeps the last value. The exit keys fall through to the final error on
      // lines of another sort.
      if (key == "id") p.id = iv;
      else if (key == "param") p.param = static_cast<uint16_t>(iv);
      else if (key == "flag") p.flag = static_cast<uint32_t>(iv);
      else if (key == "state") p.state = iv;
      else if (key == "difficulty") p.difficulty = iv;
      else if (key == "p1") p.p1 = iv;
      else if (key == "p2") p.p2 = iv;
      else if (key == "p3") p.p3 = iv;
      else if (key == "p4") p.p4 = iv;
      else if (key == "number" && d == "exit") p.exitEntrance = iv;
      else if (key == "area" && d == "exit") p.exitArea = iv, hasArea = true;
      else if (key == "arrival" && d == "exit") p.exitExtra = iv;
      else if (key == "kind" && d == "exit") p.exitKind = iv, hasKind = true;
      else return Fail("'" + key + "' is not a value of a " + d + " line");
    }
    // Furniture stands on its cell's floor, its box's height (by its param) above it.
    if (d == "gimmick" && cellRow >= 0 && p.kind == static_cast<uint32_t>(gimmicks::kFurniture))
      p.y = FurniturePoint(p.x / kCellPixels, cellRow, gimmicks::FurnitureSize(p.param).height).y;
    if (d == "exit") {
      if (!hasKind) return Fail("exit without a transition kind");
      // Transition kinds 1 to 5 need a catalogue area even when no area key was given. For the
      // other kinds the area may be left out or 0, but one that is written must exist.
      if (p.exitKind >= 1 && p.exitKind <= 5 && !catalogue::FindArea(p.exitArea))
        return Fail("exit to area " + std::to_string(p.exitArea) + ", which is not in the catalogue");
      if (hasArea && p.exitArea != 0 && !catalogue::FindArea(p.exitArea))
        return Fail("exit to area " + std::to_string(p.exitArea) + ", which is not in the catalogue");
    }
    out_.map.placements.push_back(p);
    std::string why;
    // Validating the whole map after each placement lets the error name the line that caused it.
    if (!fmt::ValidateMap(out_.map, &why)) return Fail(why);
    return true;
  }

  // The edge type of every cell of layer 0 as the game shapes by it: an object's kind covers all
  // its cells, the first object over a cell keeps it.
  std::vector<int8_t> Edges() const {
    std::vector<int8_t> edge(static_cast<size_t>(cols_) * rows_, 0);
    std::vector<bool> taken(edge.size(), false);
    for (uint32_t r = 0; r < rows_; ++r)
      for (uint32_t c = 0; c < cols_; ++c) {
        // The scan runs row by row, so the first object is the one whose corner lies highest, then
        // furthest left. A kind written under it adds no edge of its own.
        if (taken[r * cols_ + c]) continue;
        const std::optional<CellKindDef> def = FindCellKind(static_cast<int32_t>(out_.map.Cell(c, r, 0).kind));
        // A kind the table doesn't know keeps edge 0 and does not claim its cell.
        if (!def) continue;
        for (uint32_t dr = 0; dr < static_cast<uint32_t>(def->rows) && r + dr < rows_; ++dr)
          for (uint32_t dc = 0; dc < static_cast<uint32_t>(def->cols) && c + dc < cols_; ++dc)
            if (!taken[(r + dr) * cols_ + c + dc]) {
              taken[(r + dr) * cols_ + c + dc] = true;
              edge[(r + dr) * cols_ + c + dc] = def->edge;
            }
      }
    return edge;
  }

  // A dressed kind keeps its cells as they are, for the collision and the shaping of their
  // neighbours, and is drawn over from layer 1 by other cells of the same sheet: the first frame
  // given plus the cell's shape variant, shown by kind 181 (drawn, not solid); with more than one
  // set of the 14 shapes, the set is mixed by the place. Where layer 1 already holds something
  // the cell keeps its own picture.
  void Dress() {
    if (dresses_.empty()) return;
    // Taken once before layer 1 is filled; dressing leaves layer 0 alone, so the edges stay valid
    // throughout.
    const std::vector<int8_t> edge = Edges();
    for (uint32_t r = 0; r < rows_; ++r) {
      uint32_t leftSet = kNoPick;  // the set of the dressed cell just left of this one
      for (uint32_t c = 0; c < cols_; ++c) {
        const uint32_t kind = out_.map.Cell(c, r, 0).kind;
        const uint32_t left = leftSet;
        // Cleared for each cell, so a gap in the dressed ground ends the comparison with the left
        // neighbour.
        leftSet = kNoPick;
        fmt::MapCell& over = out_.map.Cell(c, r, 1);
        for (const Dressing& dr : dresses_) {
          // Once a cell is dressed its layer 1 is no longer empty, so the first of several dress
          // lines for a kind wins.
          if (dr.kind != kind || over.kind != 0) continue;
          const int32_t variant = ShapeVariant(edge[r * cols_ + c], [&](int32_t dc, int32_t dy) {
            int64_t x = static_cast<int64_t>(c) + dc, y = static_cast<int64_t>(r) + dy;
            // A neighbour outside the map is read from the cell's own column or row: at column 0
            // the cell to the left is column 0 again, so the border itself does not count as a
            // change of edge.
            if (x < 0 || x >= cols_) x = c;
            if (y < 0 || y >= rows_) y = r;
            return static_cast<int32_t>(edge[static_cast<size_t>(y) * cols_ + static_cast<size_t>(x)]);
          });
          // Kind and area both enter the salt, so the same layout can be dressed differently in
          // another area.
          const uint32_t set = VariantPick(c, r, dr.sets, dr.kind + static_cast<uint32_t>(out_.areaId) * 7u, left);
          over.kind = kDressKind;
          // With first frame 200, set 2 and variant 5 the frame is 200 + 2 * 14 + 5 = 233.
          over.param = static_cast<uint16_t>(dr.firstFrame + set * kShapeVariants + variant);
          leftSet = set;
        }
      }
    }
  }

  // The cells of layer 0 that an object larger than one cell covers, its own top-left one aside.
  std::vector<bool> Covered() const {
    std::vector<bool> covered(static_cast<size_t>(cols_) * rows_, false);
    for (uint32_t r = 0; r < rows_; ++r)
      for (uint32_t c = 0; c < cols_; ++c) {
        int w = 1, h = 1;
        // Asked of every cell, including those under another object, so overlapping objects all
        // mark their cells.
        CellKindSize(out_.map.Cell(c, r, 0).kind, w, h);
        for (uint32_t dr = 0; dr < static_cast<uint32_t>(h) && r + dr < rows_; ++dr)
          for (uint32_t dc = 0; dc < static_cast<uint32_t>(w) && c + dc < cols_; ++dc)
            if (dr || dc) covered[(r + dr) * cols_ + c + dc] = true;
      }
    return covered;
  }

  // A backdrop fills every empty cell of layer 0 that no object covers with one of `count`
  // cells of the ground sheet from the first frame on, picked by the place so that the wall
  // behind does not repeat, drawn by kind 300 (neither solid nor shaped, nor counted by the
  // shaping of its neighbours).
  void Backdrop() {
    // A parsed backdrop line has a count of at least 1, so 0 means there was none.
    if (backdrop_.count == 0) return;
    const std::vector<bool> covered = Covered();
    for (uint32_t r = 0; r < rows_; ++r)
      for (uint32_t c = 0; c < cols_; ++c) {
        fmt::MapCell& cell = out_.map.Cell(c, r, 0);
        if (cell.kind != 0 || covered[r * cols_ + c]) continue;
        // Column 4, row 3 with 4 frames gives 31676 + 314187 + 31 = 345894, and % 4 picks frame 2
        // after the first. The last product changes only every few cells, which breaks up the
        // regular step of the other two.
        const uint32_t pick = (c * 7919u + r * 104729u + (c / 3) * (r / 2) * 31u) % backdrop_.count;
        cell.kind = kBackdropKind;
        cell.param = static_cast<uint16_t>(backdrop_.firstFrame + pick);
      }
  }

  // The order matters. Dress goes first, since scenery keeps off cells whose layer 1 is filled.
  // Scattering goes before the backdrop, which fills the empty cells of layer 0 and would leave
  // none for scenery. All three wait for the end of the text because the area seeds the picks and
  // its line may stand anywhere.
  bool Finish() {
    if (!sized_) return Fail("no size line");
    if (!layerSeen_[0]) return Fail("no layer 0");
    Dress();
    ScatterScenery(out_.map, scatters_, Covered(), static_cast<uint32_t>(out_.areaId));
    Backdrop();
    if (out_.areaId == 0 || out_.mapId == 0) return Fail("the map needs its map and area lines");
    const catalogue::AreaRow* a = catalogue::FindArea(out_.areaId);
    if (!a) return Fail("area " + std::to_string(out_.areaId) + " is not in the catalogue");
    // The catalogue says which map an area reads, and the source must name the same pair.
    if (a->mapId != out_.mapId)
      return Fail("area " + std::to_string(out_.areaId) + " reads map " + std::to_string(a->mapId) +
                  ", not " + std::to_string(out_.mapId));
    std::string why;
    // Checked again because layers may be read after the last placement, and the steps above have
    // changed cells.
    if (!fmt::ValidateMap(out_.map, &why)) return Fail(why);
    return true;
  }

  // One dress line, kept until Finish.
  struct Dressing {
    uint32_t kind;
    uint16_t firstFrame;
    uint16_t sets;  // sets of the 14 shapes, one after the other
  };
  // Also the distance from one variant set to the next in the sheet. It is long long so that the
  // range check in Directive can't overflow.
  static constexpr long long kShapeVariants = 14;
  static constexpr uint32_t kDressKind = 181;
  struct BackdropCells {
    uint16_t firstFrame = 0, count = 0;
  };
  static constexpr uint32_t kBackdropKind = 300;

  std::string file_;
  MapSource& out_;
  std::string& error_;
  std::map<char, LegendEntry> legend_;
  int line_ = 0;
  bool sized_ = false;
  // Zero until the size line has been read.
  uint32_t cols_ = 0, rows_ = 0;
  int layer_ = -1;  // the layer whose rows are being read, -1 none
  uint32_t gridRow_ = 0;
  bool layerSeen_[2] = {false, false};
  std::vector<Dressing> dresses_;
  std::vector<Scatter> scatters_;
  BackdropCells backdrop_;
};

}  // namespace

// Gives the box, in whole pixels, of a character whose placement point is p, or false for a kind
// without a body.
bool CharacterBox(uint32_t kind, Point p, Box& box) {
  const chars::Body* def = chars::FindBody(kind);
  if (!def) return false;
  const Point hot = CharacterHotSpot(*def);
  // The hot spot is the offset from the box's corner to the point, so subtracting it leads back to
  // the corner. Body sizes are in tenths of a pixel, hence the factor 10: a left edge at 100 with
  // width 255 gives (1000 + 255) / 10 = 125. The 64-bit step keeps the product from overflowing.
  const int64_t left = (static_cast<int64_t>(p.x) - hot.x) * 10, top = (static_cast<int64_t>(p.y) - hot.y) * 10;
  box = {static_cast<int32_t>(left / 10), static_cast<int32_t>(top / 10),
         static_cast<int32_t>((left + def->width) / 10), static_cast<int32_t>((top + def->height) / 10)};
  return true;
}

// A kind that is not in the table counts as a single cell, so callers can loop over the size
// without a test of their own.
void CellKindSize(uint32_t kind, int& cols, int& rows) {
  cols = rows = 1;
  if (kind > static_cast<uint32_t>(INT32_MAX)) return;
  if (const std::optional<CellKindDef> def = FindCellKind(static_cast<int32_t>(kind))) cols = def->cols, rows = def->rows;
}

bool ParseMapText(const std::string& text, const std::string& file, MapSource& out,
                  std::string& error) {
  // Parsed into a local and moved out on success, so a failed parse leaves the caller's map
  // unchanged and sets only the error.
  MapSource result;
  Parser parser(file, result, error);
  if (!parser.Run(text)) return false;
  out = std::move(result);
  return true;
}

}  // namespace mapc
