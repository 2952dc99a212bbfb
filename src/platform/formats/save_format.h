// Saved games ("saves.tdx", "save%02d.tdx", "savef%d.tdx"), little-endian words throughout:
// the version (120; 110 for the oldest files, which have no header), 101 header words (the
// first is the writer's header value, the rest zero), the 1476-byte progress record, the flag
// count and the flags, then one block per area whose placements keep their state (the area id,
// the counts of characters, items and gimmicks, then the records of characters, gimmicks and
// items, 48 bytes each), and an area id of 0 at the end with nothing after it.
// The progress record is kept as raw bytes here; the game gives them their meaning.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace fmt {

inline constexpr uint32_t kSaveVersion = 120;
inline constexpr uint32_t kOldSaveVersion = 110;  // no header words
inline constexpr int kSaveHeaderWords = 101;
inline constexpr size_t kSaveProgressSize = 1476;
inline constexpr int kSavedFlagCount = 512;  // the flags kept; a file's further flags are dropped
inline constexpr size_t kPlacementRecordSize = 48;
inline constexpr int kMaxAreaBlocks = 256;
inline constexpr uint32_t kMaxSavedCharacters = 64;
inline constexpr uint32_t kMaxSavedItems = 128;
inline constexpr uint32_t kMaxSavedGimmicks = 64;
// The largest file the writer makes: 512 flags and 256 area blocks with every placement an area
// holds. A longer file is not a save.
inline constexpr uint32_t kMaxSaveSize = static_cast<uint32_t>(
    4 + 4 * kSaveHeaderWords + kSaveProgressSize + 4 + 4 * kSavedFlagCount +
    kMaxAreaBlocks * (16 + (kMaxSavedCharacters + kMaxSavedItems + kMaxSavedGimmicks) * kPlacementRecordSize) + 4);

// The state of one placement; the first four words find it in the area, the fifth is its state.
struct SavedPlacement {
  int32_t kind = 0, id = 0, x = 0, y = 0, state = 0;
  bool operator==(const SavedPlacement&) const = default;
};

struct SavedArea {
  int32_t areaId = 0;  // never 0: that is the end marker
  std::vector<SavedPlacement> characters, gimmicks, items;
  bool operator==(const SavedArea&) const = default;
};

struct SaveFile {
  uint32_t version = kSaveVersion;  // kSaveVersion or kOldSaveVersion
  int32_t header = 0;               // the first header word (0 in an old file)
  std::array<uint8_t, kSaveProgressSize> progress{};
  std::vector<int32_t> flags;  // at most kSavedFlagCount
  std::vector<SavedArea> areas;
  bool operator==(const SaveFile&) const = default;
};

// The areas the reading game has. The list of blocks ends at the first area it does not know
// (a file from a game with other areas): that block and the rest are not read.
class SaveAreaCatalogue {
 public:
  virtual ~SaveAreaCatalogue() = default;
  virtual bool Knows(int32_t /*areaId*/) const { return true; }
};

// Reads a whole save: fails when the version is unknown, anything is cut short, a block holds
// more placements than an area has, more than 256 blocks come, the end marker is missing or
// bytes follow it. out is changed only on success.
bool ReadSave(std::span<const uint8_t> bytes, SaveFile& out, const SaveAreaCatalogue& areas,
              std::string* error = nullptr);
// The bytes a diary list's summary reads: the version, the header and the progress record.
inline constexpr size_t kSaveSummarySize = 4 + 4 * kSaveHeaderWords + kSaveProgressSize;
// The progress record's bytes as far as the file holds them, read as a load reads them and no
// further: false for a file without a whole version word or of another version; true otherwise,
// with progress the record's bytes that are there (fewer than 1476, none at all, for a file cut
// short inside the header or the record).
bool ReadSaveProgress(std::span<const uint8_t> bytes, std::span<const uint8_t>& progress);

// The file for the record: header words only in a version-120 file; counts as the vectors hold
// them (callers keep them within the limits above).
std::vector<uint8_t> WriteSave(const SaveFile& save);

}  // namespace fmt
