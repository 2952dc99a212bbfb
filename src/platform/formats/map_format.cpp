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
    case PlacementFamily::Character: return kMaxCharacterPlacements;
    case PlacementFamily::Gimmick: return kMaxGimmickPlacements;
    case PlacementFamily::Item: return kMaxItemPlacements;
    default: return -1;  // not limited
  }
}

const char* FamilyName(PlacementFamily f) {
  switch (f) {
    case PlacementFamily::Character: return "character";
    case PlacementFamily::Gimmick: return "gimmick";
    case PlacementFamily::Item: return "item";
    default: return "other";
  }
}

// Offsets of the fields inside a placement record.
enum : size_t {
  kOffKind = 0, kOffParam = 4, kOffX = 8, kOffY = 12, kOffFlag = 16, kOffId = 20, kOffState = 24,
  kOffExitEntrance = 28, kOffExitArea = 32, kOffExitExtra = 36, kOffExitKind = 40,
  kOffDifficulty = 60, kOffP4 = 64, kOffP3 = 68, kOffP2 = 72, kOffP1 = 76, kOffBoxLeft = 80,
  kOffBoxTop = 84, kOffBoxRight = 88, kOffBoxBottom = 92, kOffName = 208,
};

uint32_t Get32(const uint8_t* p, size_t off) {
  return static_cast<uint32_t>(p[off]) | static_cast<uint32_t>(p[off + 1]) << 8 |
         static_cast<uint32_t>(p[off + 2]) << 16 | static_cast<uint32_t>(p[off + 3]) << 24;
}
int32_t GetI32(const uint8_t* p, size_t off) { return static_cast<int32_t>(Get32(p, off)); }

void Put32(uint8_t* p, size_t off, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[off + i] = static_cast<uint8_t>(v >> (8 * i));
}
void PutI32(uint8_t* p, size_t off, int32_t v) { Put32(p, off, static_cast<uint32_t>(v)); }

MapPlacement DecodePlacement(const uint8_t* r) {
  MapPlacement p;
  p.kind = Get32(r, kOffKind);
  p.param = static_cast<uint16_t>(Get32(r, kOffParam) & 0xFFFF);
  p.x = GetI32(r, kOffX);
  p.y = GetI32(r, kOffY);
  p.flag = Get32(r, kOffFlag);
  p.id = GetI32(r, kOffId);
  p.state = GetI32(r, kOffState);
  p.exitEntrance = GetI32(r, kOffExitEntrance);
  p.exitArea = GetI32(r, kOffExitArea);
  p.exitExtra = GetI32(r, kOffExitExtra);
  p.exitKind = GetI32(r, kOffExitKind);
  p.difficulty = GetI32(r, kOffDifficulty);
  p.p4 = GetI32(r, kOffP4);
  p.p3 = GetI32(r, kOffP3);
  p.p2 = GetI32(r, kOffP2);
  p.p1 = GetI32(r, kOffP1);
  p.boxLeft = GetI32(r, kOffBoxLeft);
  p.boxTop = GetI32(r, kOffBoxTop);
  p.boxRight = GetI32(r, kOffBoxRight);
  p.boxBottom = GetI32(r, kOffBoxBottom);
  // The record holds 1020 bytes from the name on; only 33 of them fit the tables.
  // Cut at a character boundary: a byte of 0x80 or above starts a two-byte character, and a
  // lead byte without its second byte is dropped rather than left dangling.
  size_t n = 0;
  while (n < kPlacementNameMax && r[kOffName + n] != 0) {
    if (r[kOffName + n] < 0x80) {
      ++n;
    } else if (n + 1 < kPlacementNameMax && r[kOffName + n + 1] != 0) {
      n += 2;
    } else {
      break;
    }
  }
  std::memcpy(p.name, r + kOffName, n);
  p.name[n] = '\0';
  return p;
}

void EncodePlacement(const MapPlacement& p, uint8_t* r) {
  std::memset(r, 0, kMapPlacementSize);
  Put32(r, kOffKind, p.kind);
  Put32(r, kOffParam, p.param);
  PutI32(r, kOffX, p.x);
  PutI32(r, kOffY, p.y);
  Put32(r, kOffFlag, p.flag);
  PutI32(r, kOffId, p.id);
  PutI32(r, kOffState, p.state);
  PutI32(r, kOffExitEntrance, p.exitEntrance);
  PutI32(r, kOffExitArea, p.exitArea);
  PutI32(r, kOffExitExtra, p.exitExtra);
  PutI32(r, kOffExitKind, p.exitKind);
  PutI32(r, kOffDifficulty, p.difficulty);
  PutI32(r, kOffP4, p.p4);
  PutI32(r, kOffP3, p.p3);
  PutI32(r, kOffP2, p.p2);
  PutI32(r, kOffP1, p.p1);
  PutI32(r, kOffBoxLeft, p.boxLeft);
  PutI32(r, kOffBoxTop, p.boxTop);
  PutI32(r, kOffBoxRight, p.boxRight);
  PutI32(r, kOffBoxBottom, p.boxBottom);
  std::memcpy(r + kOffName, p.name, strnlen(p.name, sizeof p.name));
}

}  // namespace

PlacementFamily FamilyOf(uint32_t kind) {
  if (kind == kStartKind) return PlacementFamily::Start;
  if (kind >= 6000 && kind < 7000) return PlacementFamily::Character;
  if (kind >= 2000 && kind < 6000) return PlacementFamily::Item;
  if (kind >= 500 && kind < 2000) return PlacementFamily::Gimmick;
  return PlacementFamily::Ignored;
}

MapResource MapResource::Empty(uint32_t cols, uint32_t rows) {
  MapResource m;
  m.cols = cols;
  m.rows = rows;
  m.cells.assign(static_cast<size_t>(cols) * rows * kMapLayers, MapCell{});
  return m;
}

uint64_t MapResourceSize(uint64_t cols, uint64_t rows, uint64_t layers, uint64_t placements) {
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
  const uint8_t* p = bytes.data() + kMapHeaderSize;
  if (withCells) {
    m.cells.resize(cellCount);
    for (size_t i = 0; i < cellCount; ++i) {
      m.cells[i].kind = Get32(p + i * kMapCellSize, 0);
      m.cells[i].param = static_cast<uint16_t>(p[i * kMapCellSize + 4] | p[i * kMapCellSize + 5] << 8);
    }
  }
  p += cellCount * kMapCellSize;
  int characters = 0, gimmicks = 0, items = 0, ignored = 0;
  m.placements.reserve(h.placementCount);
  for (uint32_t i = 0; i < h.placementCount; ++i, p += kMapPlacementSize) {
    MapPlacement pl = DecodePlacement(p);
    if (!PixelsFitTenths(pl)) {
      SetError(error, "placement " + std::to_string(i) + " lies beyond what tenths of a pixel hold");
      return false;
    }
    int* count = nullptr;
    switch (FamilyOf(pl.kind)) {
      case PlacementFamily::Character: count = &characters; break;
      case PlacementFamily::Gimmick: count = &gimmicks; break;
      case PlacementFamily::Item: count = &items; break;
      default: break;
    }
    if (count) {
      if (*count >= Capacity(FamilyOf(pl.kind))) {
        ++ignored;
        continue;
      }
      ++*count;
    }
    m.placements.push_back(pl);
  }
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
  int counts[5] = {};
  for (const MapPlacement& p : map.placements) {
    const PlacementFamily f = FamilyOf(p.kind);
    const int cap = Capacity(f);
    if (cap >= 0 && ++counts[static_cast<int>(f)] > cap) {
      SetError(error, std::string("more than ") + std::to_string(cap) + " " + FamilyName(f) +
                          " placements");
      return false;
    }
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
  if (!ValidateMap(map, error)) return false;
  ByteWriter w;
  w.U32(map.cols);
  w.U32(map.rows);
  w.U32(kMapLayers);
  w.U32(static_cast<uint32_t>(map.placements.size()));
  w.U32(0);
  for (const MapCell& c : map.cells) {
    w.U32(c.kind);
    w.U16(c.param);
    w.U16(0);
  }
  uint8_t record[kMapPlacementSize];
  for (const MapPlacement& p : map.placements) {
    EncodePlacement(p, record);
    w.Bytes(record, sizeof record);
  }
  out = std::move(w.Data());
  return true;
}

}  // namespace fmt
