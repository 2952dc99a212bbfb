/*
 * Translates area maps between resource bytes and a MapResource. Reading first proves the header
 * against the total size, so the cell and placement loops can take fixed slices without further
 * bounds checks; it then sorts placements into families by kind and drops those over a family's
 * capacity. Writing validates first and refuses what the reader would drop or reject. Two record
 * coders share the same field lists, which keeps both directions in step.
 */
#include "platform/formats/map_format.h"

#include <cstring>

#include "platform/formats/byte_io.h"

namespace fmt {

namespace {

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

int Capacity(PlacementFamily f) {
  switch (f) {
    case PlacementFamily::kCharacter: return kMaxCharacterPlacements;
    case PlacementFamily::kGimmick: return kMaxGimmickPlacements;
    case PlacementFamily::kItem: return kMaxItemPlacements;
    // The start and ignored families end up here; callers test for a negative value before
    // counting.
    default: return -1;  // not limited
  }
}

const char* FamilyName(PlacementFamily f) {
  switch (f) {
    case PlacementFamily::kCharacter: return "character";
    case PlacementFamily::kGimmick: return "gimmick";
    case PlacementFamily::kItem: return "item";
    default: return "other";
  }
}

// A placement record: the kind, the parameter in the low half of the next word, then 32-bit words
// in the order of the lists below, the flag between the place and the exit's words; nothing is read
// between the exit's kind and the difficulty, and the name's bytes start at kNameAt. The reader and
// the writer walk the same lists.
constexpr size_t kDifficultyAt = 60, kNameAt = 208;
using Word = int32_t MapPlacement::*;
// The order of these lists is the file layout. Place words fill bytes 8 to 15, the flag 16 to 19,
// the exit words 20 to 43 and the box words 60 to 95. Reordering or inserting an entry shifts the
// fields after it for reader and writer alike.
constexpr Word kPlaceWords[] = {&MapPlacement::x, &MapPlacement::y};
constexpr Word kExitWords[] = {&MapPlacement::id,       &MapPlacement::state,     &MapPlacement::exitEntrance,
                               &MapPlacement::exitArea, &MapPlacement::exitExtra, &MapPlacement::exitKind};
constexpr Word kBoxWords[] = {&MapPlacement::difficulty, &MapPlacement::p4,      &MapPlacement::p3,
                              &MapPlacement::p2,         &MapPlacement::p1,      &MapPlacement::boxLeft,
                              &MapPlacement::boxTop,     &MapPlacement::boxRight, &MapPlacement::boxBottom};

MapPlacement DecodePlacement(std::span<const uint8_t> record) {
  ByteReader r(record);
  MapPlacement p;
  p.kind = r.U32();
  // The upper half of this word is discarded; the writer stores it as zero.
  p.param = static_cast<uint16_t>(r.U32() & 0xFFFF);
  for (Word w : kPlaceWords) p.*w = r.I32();
  p.flag = r.U32();
  for (Word w : kExitWords) p.*w = r.I32();
  // Offset() counts from the record's start because the reader covers just this record. Here it is
  // 44, so 16 bytes are skipped. The subtraction is unsigned: lists grown past the target offset
  // would make it wrap.
  r.Skip(kDifficultyAt - r.Offset());
  for (Word w : kBoxWords) p.*w = r.I32();
  r.Skip(kNameAt - r.Offset());
  // The record holds 1020 bytes from the name on; only 33 of them fit the tables.
  uint8_t text[kPlacementNameMax] = {};
  r.Read(text, sizeof text);
  // Cut at a character boundary: a byte of 0x80 or above starts a two-byte character, and a
  // lead byte without its second byte is dropped rather than left dangling.
  size_t n = 0;
  // With 32 single-byte characters and a lead byte at index 32, n + 1 is 33, the loop stops and
  // the name keeps 32 bytes. n never passes 33, so the terminator fits the 34-byte field.
  while (n < kPlacementNameMax && text[n] != 0) {
    if (text[n] < 0x80) {
      ++n;
    } else if (n + 1 < kPlacementNameMax && text[n + 1] != 0) {
      n += 2;
    } else {
      break;
    }
  }
  std::memcpy(p.name, text, n);
  p.name[n] = '\0';
  return p;
}

void EncodePlacement(const MapPlacement& p, ByteWriter& w) {
  // The writer already holds the header, cells and earlier records, so padding is measured from
  // this record's start.
  const size_t start = w.Size();
  w.U32(p.kind);
  w.U32(p.param);
  for (Word f : kPlaceWords) w.I32(p.*f);
  w.U32(p.flag);
  for (Word f : kExitWords) w.I32(p.*f);
  w.Zeros(start + kDifficultyAt - w.Size());
  for (Word f : kBoxWords) w.I32(p.*f);
  w.Zeros(start + kNameAt - w.Size());
  w.Bytes(p.name, strnlen(p.name, sizeof p.name));
  // Fills up to 1228 bytes: after a 33-byte name at offset 208, 987 zeros follow.
  w.Zeros(start + kMapPlacementSize - w.Size());
}

}  // namespace

PlacementFamily FamilyOf(uint32_t kind) {
  // Tested first because 6010 also lies in the character range; otherwise a start placement would
  // use up one of the 64 character slots.
  if (kind == kStartKind) return PlacementFamily::kStart;
  if (kind >= 6000 && kind < 7000) return PlacementFamily::kCharacter;
  if (kind >= 2000 && kind < 6000) return PlacementFamily::kItem;
  if (kind >= 500 && kind < 2000) return PlacementFamily::kGimmick;
  return PlacementFamily::kIgnored;
}

MapResource MapResource::Empty(uint32_t cols, uint32_t rows) {
  MapResource m;
  m.cols = cols;
  m.rows = rows;
  // A default cell has kind 0 and param 0xFFFF, so an empty cell is not all zero bytes. The cast
  // makes the product size_t from the first factor on.
  m.cells.assign(static_cast<size_t>(cols) * rows * kMapLayers, MapCell{});
  return m;
}

uint64_t MapResourceSize(uint64_t cols, uint64_t rows, uint64_t layers, uint64_t placements) {
  // A 1 x 1 map with two layers and one placement takes 20 + 2 x 8 + 1228 = 1264 bytes.
  return kMapHeaderSize + cols * rows * layers * kMapCellSize + placements * kMapPlacementSize;
}

bool ReadMapHeader(std::span<const uint8_t> bytes, MapHeader& out, std::string* error) {
  if (bytes.size() < kMapHeaderSize) {
    SetError(error, "shorter than the 20-byte header");
    return false;
  }
  ByteReader r(bytes);
  MapHeader h;
  h.cols = r.U32();
  h.rows = r.U32();
  h.layers = r.U32();
  h.placementCount = r.U32();
  if (h.layers != kMapLayers) {
    SetError(error, "layer count " + std::to_string(h.layers) + ", not 2");
    return false;
  }
  // Layers and sides are bounded before the size is computed, so the cell part is at most 320 x
  // 320 x 2 x 8 = 1638400 bytes and the 64-bit sum cannot wrap. The header's fifth word is not
  // read.
  if (h.cols < 1 || h.cols > kMapMaxSide || h.rows < 1 || h.rows > kMapMaxSide) {
    SetError(error, "size " + std::to_string(h.cols) + " x " + std::to_string(h.rows) +
                        " outside 1..320");
    return false;
  }
  const uint64_t expected = MapResourceSize(h.cols, h.rows, h.layers, h.placementCount);
  if (expected != bytes.size()) {
    SetError(error, "size " + std::to_string(bytes.size()) + " bytes, the header needs " +
                        std::to_string(expected));
    return false;
  }
  out = h;
  return true;
}

// Whether every pixel value of the placement still fits 32 bits in tenths.
bool PixelsFitTenths(const MapPlacement& p) {
  // The limit is 214748364, and ten times that is 2147483640, just inside 32 bits. It is
  // symmetric, so INT32_MIN fails too.
  const int32_t values[] = {p.x, p.y, p.boxLeft, p.boxTop, p.boxRight, p.boxBottom};
  for (int32_t v : values)
    if (v > kMaxPlacementPixels || v < -kMaxPlacementPixels) return false;
  return true;
}

bool ReadMap(std::span<const uint8_t> bytes, MapResource& out, std::string* error,
             MapReadInfo* info, bool withCells) {
  MapHeader h;
  if (!ReadMapHeader(bytes, h, error)) return false;
  MapResource m;
  m.cols = h.cols;
  m.rows = h.rows;
  const size_t cellCount = static_cast<size_t>(h.cols) * h.rows * h.layers;
  // The header has checked the size: every cell and record below is there whole.
  ByteReader cells(bytes.subspan(kMapHeaderSize, cellCount * kMapCellSize));
  if (withCells) {
    m.cells.resize(cellCount);
    for (MapCell& c : m.cells) {
      c.kind = cells.U32();
      c.param = cells.U16();
      // A cell uses 6 of its 8 bytes; the last two are passed over.
      cells.Skip(kMapCellSize - 6);
    }
  }
  // Computed from the counts, not from the cell reader, so placements are found even when the
  // cells are not decoded.
  size_t at = kMapHeaderSize + cellCount * kMapCellSize;
  int characters = 0, gimmicks = 0, items = 0, ignored = 0;
  m.placements.reserve(h.placementCount);
  for (uint32_t i = 0; i < h.placementCount; ++i, at += kMapPlacementSize) {
    MapPlacement pl = DecodePlacement(bytes.subspan(at, kMapPlacementSize));
    // Checked before the capacity, so even a placement that would be left out can make the map
    // broken.
    if (!PixelsFitTenths(pl)) {
      SetError(error, "placement " + std::to_string(i) + " lies beyond what tenths of a pixel hold");
      return false;
    }
    int* count = nullptr;
    switch (FamilyOf(pl.kind)) {
      case PlacementFamily::kCharacter: count = &characters; break;
      case PlacementFamily::kGimmick: count = &gimmicks; break;
      case PlacementFamily::kItem: count = &items; break;
      // Start and ignored kinds have no counter: they are kept without limit and do not add to
      // ignoredPlacements.
      default: break;
    }
    if (count) {
      // The first records in file order win: with 65 characters the last one is dropped and
      // counted, and the loop header still advances to the next record.
      if (*count >= Capacity(FamilyOf(pl.kind))) {
        ++ignored;
        continue;
      }
      ++*count;
    }
    m.placements.push_back(pl);
  }
  // Both outputs are set only here, so a failed read leaves them as they were.
  if (info) info->ignoredPlacements = ignored;
  out = std::move(m);
  return true;
}

bool ValidateMap(const MapResource& map, std::string* error) {
  if (map.cols < 1 || map.cols > kMapMaxSide || map.rows < 1 || map.rows > kMapMaxSide) {
    SetError(error, "size " + std::to_string(map.cols) + " x " + std::to_string(map.rows) +
                        " outside 1..320");
    return false;
  }
  if (map.cells.size() != static_cast<size_t>(map.cols) * map.rows * kMapLayers) {
    SetError(error, "cell count does not match two layers of the map's size");
    return false;
  }
  // One counter per PlacementFamily value, indexed by the enum; a new family needs a larger array.
  int counts[5] = {};
  for (const MapPlacement& p : map.placements) {
    const PlacementFamily f = FamilyOf(p.kind);
    const int cap = Capacity(f);
    // The short circuit keeps unlimited families from being counted. Unlike ReadMap, which drops
    // the excess, this refuses the map.
    if (cap >= 0 && ++counts[static_cast<int>(f)] > cap) {
      SetError(error, std::string("more than ") + std::to_string(cap) + " " + FamilyName(f) +
                          " placements");
      return false;
    }
    // A name without a terminator measures 34, the field's full size, and is refused as well.
    if (strnlen(p.name, sizeof p.name) > kPlacementNameMax) {
      SetError(error, "placement name longer than 33 bytes");
      return false;
    }
    if (!PixelsFitTenths(p)) {
      SetError(error, "placement beyond what tenths of a pixel hold");
      return false;
    }
  }
  return true;
}

bool WriteMap(const MapResource& map, std::vector<uint8_t>& out, std::string* error) {
  // Validation guarantees the cell count the header implies, so the result passes ReadMapHeader's
  // size formula.
  if (!ValidateMap(map, error)) return false;
  ByteWriter w;
  w.U32(map.cols);
  w.U32(map.rows);
  w.U32(kMapLayers);
  w.U32(static_cast<uint32_t>(map.placements.size()));
  // The fifth header word, which completes the 20 bytes.
  w.U32(0);
  for (const MapCell& c : map.cells) {
    w.U32(c.kind);
    w.U16(c.param);
    w.U16(0);
  }
  for (const MapPlacement& p : map.placements) EncodePlacement(p, w);
  out = std::move(w.Data());
  return true;
}

}  // namespace fmt
