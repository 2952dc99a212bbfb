/*
 * Turns a saved game's bytes into a SaveFile and back, and can pick out the progress record alone.
 * A full read goes front to back through one reader (version, header, progress, flags, area
 * blocks), so each step relies on the one before having consumed exactly its own bytes. The result
 * is built in a local SaveFile and handed over at the end. The writer emits the same sequence, so
 * a change of layout has to be made on both sides and in the offset ReadSaveProgress computes.
 */
#include "platform/formats/save_format.h"

#include <algorithm>

#include "platform/formats/byte_io.h"

namespace fmt {

namespace {

bool ReadPlacements(ByteReader& in, uint32_t count, std::vector<SavedPlacement>& out) {
  // Checked before the resize, so that a damaged count cannot ask for a huge allocation; 64 bits
  // keep the product from wrapping.
  if (uint64_t{count} * kPlacementRecordSize > in.Remaining()) return false;
  out.resize(count);
  for (SavedPlacement& p : out) {
    p.kind = in.I32();
    p.id = in.I32();
    p.x = in.I32();
    p.y = in.I32();
    p.state = in.I32();
    in.Skip(kPlacementRecordSize - 20);
  }
  return in.Ok();
}

void WritePlacements(ByteWriter& out, const std::vector<SavedPlacement>& placements) {
  for (const SavedPlacement& p : placements) {
    for (int32_t v : {p.kind, p.id, p.x, p.y, p.state}) out.I32(v);
    out.Zeros(kPlacementRecordSize - 20);
  }
}

// The blocks up to the end marker, which must close the file; a block of an unknown area ends
// the list there.
bool ReadAreas(ByteReader& in, std::vector<SavedArea>& out, const SaveAreaCatalogue& catalogue) {
  // One turn more than the limit, so that 256 blocks can still be followed by their end marker; a
  // 257th non-zero id fails.
  for (int block = 0; block <= kMaxAreaBlocks; ++block) {
    const uint32_t id = in.U32();
    if (!in.Ok()) return false;
    if (id == 0) return in.Remaining() == 0;
    if (block == kMaxAreaBlocks) return false;
    if (!catalogue.Knows(static_cast<int32_t>(id))) return true;
    const uint32_t c = in.U32(), i = in.U32(), g = in.U32();
    if (!in.Ok() || c > kMaxSavedCharacters || i > kMaxSavedItems || g > kMaxSavedGimmicks) return false;
    SavedArea& area = out.emplace_back();
    area.areaId = static_cast<int32_t>(id);
    // The records come as characters, gimmicks, items, although the counts came as characters,
    // items, gimmicks.
    if (!ReadPlacements(in, c, area.characters) || !ReadPlacements(in, g, area.gimmicks) ||
        !ReadPlacements(in, i, area.items))
      return false;
  }
  return false;
}

}  // namespace

bool ReadSave(std::span<const uint8_t> bytes, SaveFile& out, const SaveAreaCatalogue& areas, std::string* error) {
  auto fail = [&](const char* why) {
    if (error) *error = why;
    return false;
  };
  ByteReader in(bytes);
  SaveFile save;
  save.version = in.U32();
  if (!in.Ok()) return fail("no version");
  if (save.version == kSaveVersion) {
    save.header = in.I32();
    if (!in.Skip(4 * (kSaveHeaderWords - 1))) return fail("header cut short");
  } else if (save.version != kOldSaveVersion) {
    return fail("unknown version");
  }
  if (!in.Read(save.progress.data(), kSaveProgressSize)) return fail("progress record cut short");
  const uint32_t count = in.U32();
  if (!in.Ok()) return fail("no flag count");
  if (uint64_t{count} * 4 > in.Remaining()) return fail("flags cut short");
  // Of 600 flags in a file 512 are kept, and the other 88 (352 bytes) are stepped over below so
  // that the area blocks are read from the right place.
  save.flags.resize(count < static_cast<uint32_t>(kSavedFlagCount) ? count : kSavedFlagCount);
  for (int32_t& flag : save.flags) flag = in.I32();
  in.Skip(4 * (count - save.flags.size()));
  if (!ReadAreas(in, save.areas, areas)) return fail("area blocks damaged");
  out = std::move(save);
  return true;
}

bool ReadSaveProgress(std::span<const uint8_t> bytes, std::span<const uint8_t>& progress) {
  ByteReader in(bytes);
  const uint32_t version = in.U32();
  if (!in.Ok() || (version != kSaveVersion && version != kOldSaveVersion)) return false;
  // The record starts at byte 408 with header words and at byte 4 without them; a version-120 file
  // of 1000 bytes yields 592 bytes. The span points into the caller's bytes and is valid only as
  // long as they are.
  const size_t at = version == kSaveVersion ? 4 + 4 * kSaveHeaderWords : 4;
  progress = bytes.size() > at ? bytes.subspan(at, std::min(bytes.size() - at, kSaveProgressSize)) : bytes.first(0);
  return true;
}

std::vector<uint8_t> WriteSave(const SaveFile& save) {
  ByteWriter out;
  out.U32(save.version);
  if (save.version != kOldSaveVersion) {
    out.I32(save.header);
    out.Zeros(4 * (kSaveHeaderWords - 1));
  }
  out.Bytes(save.progress.data(), save.progress.size());
  out.U32(static_cast<uint32_t>(save.flags.size()));
  for (int32_t flag : save.flags) out.I32(flag);
  for (const SavedArea& area : save.areas) {
    out.I32(area.areaId);
    out.U32(static_cast<uint32_t>(area.characters.size()));
    out.U32(static_cast<uint32_t>(area.items.size()));
    out.U32(static_cast<uint32_t>(area.gimmicks.size()));
    WritePlacements(out, area.characters);
    WritePlacements(out, area.gimmicks);
    WritePlacements(out, area.items);
  }
  out.U32(0);
  return std::move(out.Data());
}

}  // namespace fmt
