// Saved games and demonstrations read into the running game. Everything is parsed into
// temporaries first and checked against the bytes that are there; the game changes only when
// the file is good enough to play from.
#include "shell/save_load.h"

#include <climits>
#include <cstring>
#include <vector>

#include "platform/sys/files.h"
#include "platform/sys/resources.h"
#include "scene/event_flags.h"
#include "scene/save_game.h"
#include "core/scene_requests.h"
#include "core/fatal.h"
#include "core/game_globals.h"
#include "texts/shell.h"
#include "world/area.h"
#include "world/stage_record.h"

namespace save {

namespace {

// A cursor over bytes that never reads past their end.
struct Reader {
  // The cursor borrows these bytes and does not own them, so they must outlive it.
  std::span<const uint8_t> bytes;
  // Must stay at or below bytes.size(): Left() is unsigned and would wrap to a huge number past
  // it, which would let every length check through.
  size_t at = 0;
  size_t Left() const { return bytes.size() - at; }
  // Takes four bytes with the lowest first, so 78 00 00 00 (hex) reads as 120. When fewer than
  // four are left, neither v nor the cursor changes.
  bool U32(uint32_t& v) {
    if (Left() < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
    at += 4;
    return true;
  }
  bool Skip(size_t n) {
    if (Left() < n) return false;
    at += n;
    return true;
  }
};

// The leading five words of a stored placement. The first four only identify it; state is the one
// value carried back into the game.
struct StateRecord {
  int32_t kind, id, x, y, state;
};

// Records are matched by kind, id and place rather than by index, so their order in the file does
// not matter. A record that fits no placement has no effect, one that fits several sets them all,
// and of two records with the same key the later wins.
template <class P>
void ApplyRecords(const std::vector<StateRecord>& records, P* placements, int count) {
  for (const StateRecord& r : records)
    for (int i = 0; i < count; ++i) {
      P& p = placements[i];
      if (p.kind == r.kind && p.id == r.id && p.x == r.x && p.y == r.y) p.state = r.state;
    }
}

// On false, out may hold the records read so far, so the caller has to discard it.
bool ReadRecords(Reader& in, uint32_t n, std::vector<StateRecord>& out) {
  out.clear();
  for (uint32_t i = 0; i < n; ++i) {
    uint32_t v[5];
    for (uint32_t& w : v)
      if (!in.U32(w)) return false;
    // The five words take 20 of the 48 bytes; the other 28 are stepped over to reach the next
    // record.
    if (!in.Skip(kPlacementRecordSize - 20)) return false;
    out.push_back({static_cast<int32_t>(v[0]), static_cast<int32_t>(v[1]), static_cast<int32_t>(v[2]),
                   static_cast<int32_t>(v[3]), static_cast<int32_t>(v[4])});
  }
  return true;
}

// Keeps the loops in ApplyRecords inside the fixed tables whatever the signed count holds: -1
// gives 0, and 70 with a max of 64 gives 64.
int ClampCount(int16_t n, int max) { return n < 0 ? 0 : n > max ? max : n; }

// The header spells out 512, 64, 128 and 64 as plain numbers; this stops the build when they no
// longer agree with the real table sizes. The 16 is a block's id and its three counts.
static_assert(kMaxSaveSize == 4 + 4 * kHeaderWords + shell::kProgressRecordSize + 4 + 4 * kEventFlagCount +
                                  kMaxAreaBlocks * (16 + (Area::kMaxCharacters + Area::kMaxItems + Area::kMaxGimmicks) *
                                                             kPlacementRecordSize) +
                                  4);

// One area's block as read, applied only once the whole file has been found sound.
struct AreaBlock {
  Area* area = nullptr;
  std::vector<StateRecord> chars, gimmicks, items;
};

// Reads the area blocks up to the end marker. False when a block is cut short, holds more
// records than an area has placements, the marker is missing or bytes follow it: the writer never
// leaves any of these. An unknown area ends the list there and the rest is not read.
bool ReadAreaBlocks(Reader& in, std::vector<AreaBlock>& blocks) {
  blocks.clear();
  // Runs one pass more than the block limit, so that the end marker behind 256 full blocks is
  // still read; a 257th id is refused.
  for (int block = 0; block <= kMaxAreaBlocks; ++block) {
    uint32_t id = 0;
    if (!in.U32(id)) return false;
    if (id == 0) return in.Left() == 0;
    if (block == kMaxAreaBlocks) return false;
    Area* area = gg.FindArea(static_cast<int32_t>(id));
    if (!area) return true;
    uint32_t c = 0, i = 0, g = 0;
    if (!in.U32(c) || !in.U32(i) || !in.U32(g)) return false;
    // Checked before any record is read, so a huge count cannot make the vectors grow.
    if (c > Area::kMaxCharacters || i > Area::kMaxItems || g > Area::kMaxGimmicks) return false;
    AreaBlock& b = blocks.emplace_back();
    b.area = area;
    // The counts come as characters, items, gimmicks, but the records follow as characters,
    // gimmicks, items. Swapping either order would misread the file.
    if (!ReadRecords(in, c, b.chars) || !ReadRecords(in, g, b.gimmicks) || !ReadRecords(in, i, b.items)) return false;
  }
  return false;
}

void ApplyAreaBlocks(const std::vector<AreaBlock>& blocks) {
  for (const AreaBlock& b : blocks) {
    Area* area = b.area;
    // An area without a group, or in a group that does not keep its state, ignores what the file
    // says about it.
    if (!area->group || !area->group->keepState) continue;
    ApplyRecords(b.chars, area->characters, ClampCount(area->characterCount, Area::kMaxCharacters));
    ApplyRecords(b.gimmicks, area->gimmicks, ClampCount(area->gimmickCount, Area::kMaxGimmicks));
    ApplyRecords(b.items, area->items, ClampCount(area->itemCount, Area::kMaxItems));
  }
}

// Expects low <= high; the hp and mp calls meet this because their maxima have already been raised
// to at least 0.
int32_t Within(int32_t v, int32_t low, int32_t high) { return v < low ? low : v > high ? high : v; }

}  // namespace

// The area is the only ground for refusal and is tested first, so a refused record comes back
// unchanged. Everything else is corrected in place.
bool ValidateProgress(shell::ProgressRecord& p) {
  if (!gg.FindArea(p.areaId)) return false;
  if (p.selectedSpirit < 0 || p.selectedSpirit > 3) p.selectedSpirit = 0;
  // Each slot belongs to one spirit: it holds that kind or 0 for empty.
  static constexpr int32_t kOwnSpirit[shell::kUsedSpiritSlots] = {shell::kWindSpirit, shell::kWaterSpirit,
                                                                   shell::kFireSpirit, shell::kEarthSpirit};
  // A foreign kind resets the whole slot, before the loop below brings the values into range.
  for (int i = 0; i < shell::kUsedSpiritSlots; ++i)
    if (p.spirits[i].kind != 0 && p.spirits[i].kind != kOwnSpirit[i]) p.spirits[i] = shell::SpiritSlot{0, 1, 0, 0, 0, 0};
  for (int i = 0; i < shell::kUsedSpiritSlots; ++i) {
    shell::SpiritSlot& s = p.spirits[i];
    s.level = Within(s.level, 0, kMaxSpiritLevel);
    s.ringBonus = Within(s.ringBonus, 0, kMaxEquipmentValue);
    s.companionOut = Within(s.companionOut, 0, 1);
    s.state = Within(s.state, 0, 3);
    s.gauge = Within(s.gauge, 0, kMaxSpiritGauge);
  }
  if (p.costume < 1 || p.costume > 12) p.costume = 1;
  if (p.difficulty < 1 || p.difficulty > 3) p.difficulty = 2;
  p.score = Within(p.score, 0, INT32_MAX);
  p.money = Within(p.money, 0, INT32_MAX);
  // Each maximum is settled before the value it bounds: hpMax 1500 with hp 1200 becomes 999 and
  // 999, not 999 and 1200.
  p.hpMax = Within(p.hpMax, 0, kMaxHitPoints);
  p.hp = Within(p.hp, 0, p.hpMax);
  p.mpMax = Within(p.mpMax, 0, kMaxMagic);
  p.mp = Within(p.mp, 0, p.mpMax);
  p.summonChargeRate = Within(p.summonChargeRate, 0, kMaxChargeRate);
  p.spellChargeRate = Within(p.spellChargeRate, 0, kMaxChargeRate);
  p.stompDamage = Within(p.stompDamage, 0, kMaxEquipmentValue);
  p.wandLevel = Within(p.wandLevel, 0, kMaxEquipmentValue);
  for (int32_t* speed : {&p.runSpeedMax, &p.runSpeedMid, &p.runSpeedLow}) *speed = Within(*speed, 0, kMaxRunSpeed);
  return true;
}

// Works on locals until every check has passed, then commits in one run of steps that cannot
// refuse. Both error and headerWord may be null.
bool ApplySaveBytes(std::span<const uint8_t> bytes, int32_t* headerWord, std::string* error) {
  auto fail = [&](const char* why) {
    if (error) *error = why;
    return false;
  };
  Reader in{bytes};
  uint32_t version = 0;
  if (!in.U32(version)) return fail("no version");
  uint32_t header = 0;
  // Version 120 has 404 header bytes, so its progress record starts at byte 408. Version 110 has
  // none: its record starts at byte 4 and header stays 0.
  if (version == kSaveVersion) {
    if (!in.U32(header) || !in.Skip(4 * (kHeaderWords - 1))) return fail("header cut short");
  } else if (version != kOldSaveVersion) {
    return fail("unknown version");
  }
  shell::ProgressRecord progress;
  if (!shell::ProgressFromBytes(bytes.subspan(in.at), progress)) return fail("progress record cut short");
  // The conversion worked on its own subspan, so the cursor still has to be moved past the record.
  in.Skip(shell::kProgressRecordSize);
  uint32_t n = 0;
  if (!in.U32(n)) return fail("no flag count");
  // Widened to 64 bits because 0x40000001 * 4 would wrap to 4 and pass. This check is also why the
  // reads below need no test of their own.
  if (uint64_t{n} * 4 > in.Left()) return fail("flags cut short");
  // Starts at zero, so a file with fewer flags than the table clears the remaining ones.
  int32_t flags[kEventFlagCount] = {};
  // Flags beyond the table are read too, since the cursor must end up at the first area block.
  for (uint32_t i = 0; i < n; ++i) {
    uint32_t v = 0;
    in.U32(v);
    if (i < static_cast<uint32_t>(kEventFlagCount)) flags[i] = static_cast<int32_t>(v);  // the rest dropped
  }
  std::vector<AreaBlock> blocks;
  if (!ReadAreaBlocks(in, blocks)) return fail("area blocks damaged");
  if (!ValidateProgress(progress)) return fail("area not in the catalogue");

  // Nothing may fail from here on, or the game would be left half loaded.
  gg.g_Progress = progress;
  RestoreEventFlags(flags, kEventFlagCount);
  ApplyAreaBlocks(blocks);
  if (headerWord) *headerWord = static_cast<int32_t>(header);
  return true;
}

// On false the running game and *headerWord are untouched.
bool LoadSavedGame(int32_t kind, int32_t slot, int32_t* headerWord) {
  const std::string path = BuildSavePath(kind, slot);
  if (path.empty()) return false;
  // One byte more than the largest save, so that a longer file is seen and refused.
  const auto bytes = sys::fs::ReadAll(path, kMaxSaveSize + 1);
  if (!bytes || bytes->size() > kMaxSaveSize) return false;
  return ApplySaveBytes(*bytes, headerWord);
}

// Can be called again or with no list loaded: deleting null does nothing, and the pointer and both
// counters are reset together.
void FreeReplay() {
  delete[] gg.g_ReplayRecords;
  gg.g_ReplayRecords = nullptr;
  gg.g_ReplayNext = 0;
  gg.g_ReplayCount = 0;
}

bool ApplyDemoBytes(std::span<const uint8_t> bytes, std::string* error) {
  auto fail = [&](const char* why) {
    if (error) *error = why;
    return false;
  };
  if (bytes.size() < fmt::kDemoHeaderSize) return fail("shorter than its header");
  // The cursor starts behind the progress part, where the record count lies.
  Reader in{bytes, fmt::kDemoProgressSize};
  uint32_t count = 0;
  in.U32(count);
  // Dividing the room that is left avoids a product that could overflow, and the header check
  // above keeps the subtraction from wrapping. Bytes behind the last record are tolerated.
  if (count > (bytes.size() - fmt::kDemoHeaderSize) / fmt::kReplayRecordSize) return fail("count beyond its size");
  shell::ProgressRecord progress;
  shell::ProgressFromBytes(bytes, progress);
  if (!ValidateProgress(progress)) return fail("area not in the catalogue");
  // The previous list goes only after the last check, so a refused demonstration leaves it in
  // place.
  FreeReplay();
  gg.g_Progress = progress;
  // At least one element is allocated, so the pointer is not null even for an empty demonstration.
  gg.g_ReplayRecords = new ReplayRecord[count ? count : 1];
  if (count) std::memcpy(gg.g_ReplayRecords, bytes.data() + fmt::kDemoHeaderSize, count * fmt::kReplayRecordSize);
  gg.g_ReplayCount = static_cast<int32_t>(count);
  gg.g_ReplayNext = 0;
  return true;
}

// The tests run left to right, so the bytes are parsed only when the resource was found and has
// data.
void LoadDemo(int32_t n) {
  sys::ResourceView view;
  if (!sys::FindResource("DATA", static_cast<uint16_t>(9100 + n), view) || !view.data ||
      !ApplyDemoBytes({view.data, view.size}))
    ExitWithFatal(texts::shell::MISSING_FILE);
}

}  // namespace save
